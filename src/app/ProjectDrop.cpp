/*
 * Picks from a drop's URLs the project file to open, judging by name alone without looking at the
 * disk.
 */
#include "app/ProjectDrop.h"

#include <QMimeData>
#include <QUrl>

namespace v32 {

QString DroppedProjectFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        // Web and other remote URLs are passed over, not treated as failure.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (path.endsWith(QLatin1String(".vbp"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".mak"), Qt::CaseInsensitive))
            return path;
    }
    return {};
}

}  // namespace v32
