// The settings file edited by hand and its numbers (margins, sizes, colours, switches): the input
// is the settings file, then "\0SET\0", then a header line text that is written into it. Every
// number reads as a finite value, a plain integer reads as itself, and writing one setting leaves
// every other one reading as before; a file that cannot be read is never written.
#include <climits>
#include <cmath>
#include <optional>

#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

using namespace v32;
using namespace v32fuzz;

namespace {

// Every key of the schema as the store reads it now.
QList<std::optional<QString>> schemaValues(const SettingsStore& store) {
    QList<std::optional<QString>> out;
    for (const SettingDef& d : SettingsSchema()) out.append(store.Value(QLatin1String(d.section), QLatin1String(d.key)));
    return out;
}

// A sign and up to 18 decimal digits, blanks around them allowed: a number nobody can read otherwise.
std::optional<qlonglong> plainInteger(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = (t.startsWith('+') || t.startsWith('-')) ? 1 : 0;
    if (t.size() == i || t.size() - i > 18) return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < u'0' || t.at(k) > u'9') return std::nullopt;
    return t.toLongLong();
}

QString checkNumber(const QString& text) {
    if (!std::isfinite(MarginToTwips(text))) return QStringLiteral("a margin reads as no finite number");
    const std::optional<qlonglong> plain = plainInteger(text);
    if (plain && *plain >= INT_MIN && *plain <= INT_MAX && ToInteger(text) != int(*plain))
        return QStringLiteral("a plain integer does not read as itself");
    ToBoolean(text);
    return {};
}

}  // namespace

V32_FUZZ_ENTRY(settings_numbers) {
    const auto [file, line] =
        SplitAt(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QByteArray("\0SET\0", 5));
    const QString folder = FreshFolder("settings_numbers");
    const QString path = folder + QStringLiteral("/Varnel32.ini");
    WriteFile(path, file);

    for (const QByteArray& text : file.split('\n'))
        if (const QString failure = checkNumber(QString::fromLatin1(text)); !failure.isEmpty()) return failure;

    QList<std::optional<QString>> before;
    {
        SettingsStore store(path);
        PrintSettings ps;
        LoadPrintSettings(store, ps);
        for (double m : {ps.LMrgn, ps.TMrgn, ps.RMrgn, ps.BMrgn})
            V32_CHECK(std::isfinite(m), "a margin loaded as no finite number");
        before = schemaValues(store);
        for (const auto& v : before)
            if (v)
                if (const QString failure = checkNumber(*v); !failure.isEmpty()) return failure;

        const QString header = QString::fromUtf8(line);
        const bool written = store.WriteSetting(kAppName, QStringLiteral("Printer"), QStringLiteral("HdrLn1"), header);
        if (!store.readable()) {
            V32_CHECK(!written && ReadFile(path) == file, "a settings file that could not be read was written");
            return {};
        }
        if (!written) return {};
        // Read back from the file by a fresh store, as the next start of the program does.
        const SettingsStore reread(path);
        V32_CHECK(reread.Value(QStringLiteral("Printer"), QStringLiteral("HdrLn1")) == header,
                  "a header line does not read back as written");
        QList<std::optional<QString>> after = schemaValues(reread);
        const auto defs = SettingsSchema();
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (QLatin1String(defs[i].key) == QLatin1String("HdrLn1") && QLatin1String(defs[i].section) == QLatin1String("Printer"))
                continue;
            V32_CHECK(after[i] == before[i], "writing one setting changed another");
        }
    }
    return {};
}
