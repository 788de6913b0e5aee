#include "common/ui/Icons.h"

#include <array>

// The pictures live in the ui library, a static library: its resources must be registered by a
// call, or the linker drops them.
static void initVarnel32Resources() { Q_INIT_RESOURCE(varnel32); }

namespace v32 {

namespace {
constexpr std::array<const char*, kImageListCount> kImageFiles = {
    "01-open",    "02-update", "03-help",   "04-clearall", "05-selectall", "06-scan",
    "07-project", "08-objects", "09-index", "10-print",    "11-margins",   "12-hdrftr",
    "13-exit",    "14-save",    "15-clear", "16-defaults", "17-viewcode",  "18-colors",
};
}  // namespace

void EnsureResources()
{
    static const bool done = [] {
        initVarnel32Resources();
        return true;
    }();
    (void)done;
}

QString ImageListPath(int picture)
{
    EnsureResources();
    if (picture < 1 || picture > kImageListCount)
        return {};
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kImageFiles[picture - 1]));
}

QIcon ImageListIcon(int picture)
{
    const QString path = ImageListPath(picture);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QIcon ProgramIcon()
{
    EnsureResources();
    return QIcon(QStringLiteral(":/icons/varnel32.svg"));
}

}  // namespace v32
