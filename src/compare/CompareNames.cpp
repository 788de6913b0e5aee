#include "compare/CompareNames.h"

#include <QSet>
#include <QStringList>

#include "compare/CompareFiles.h"
#include "project/ProjectFiles.h"

namespace v32 {

namespace {
// The name the numbered compare files share, before "ld" or "sf": util.b with number 2 gives util~2.b.
QString numberedBase(const QString& base, int number) {
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    const QString mark = QLatin1Char('~') + QString::number(number);
    return dot < 0 ? base + mark : base.left(dot) + mark + base.mid(dot);
}
}  // namespace

CompareNames::CompareNames(const ProjectFiles& files) : projDir_(files.ProjDir()) {
    // The sources by the name their compare files would take, in the project's order.
    QHash<QString, QStringList> byBase;
    QStringList bases;  // in order of first appearance
    for (const QString& entry : files.Entries()) {
        const QString key = CmpBaseName(entry).toCaseFolded();
        QStringList& group = byBase[key];
        if (group.isEmpty()) bases << key;
        if (!group.contains(entry)) group << entry;
    }
    QSet<QString> taken(bases.begin(), bases.end());
    for (const QString& key : std::as_const(bases)) {
        const QStringList& group = byBase[key];
        if (group.size() < 2) continue;
        // The files of the group, one each, however often and in whatever letter case they are named,
        // with the base name each gets.
        QStringList groupFiles;
        QStringList groupBases;
        for (const QString& entry : group) {
            const QString onDisk = files.Resolve(entry);
            const QString file = onDisk.isEmpty() ? QStringLiteral("?") + entry.toCaseFolded() : onDisk;
            const qsizetype k = groupFiles.indexOf(file);
            if (k == 0) continue;
            if (k > 0) {
                numbered_.insert(entry.toCaseFolded(), groupBases.at(k));
                continue;
            }
            groupFiles << file;
            groupBases << CmpBaseName(entry);
            if (groupFiles.size() == 1) continue;
            // The n-th file keeps its number from one run to the next unless the name of another
            // source takes it.
            int number = int(groupFiles.size());
            QString base;
            do {
                base = numberedBase(CmpBaseName(entry), number++);
            } while (taken.contains(base.toCaseFolded()));
            taken.insert(base.toCaseFolded());
            groupBases.last() = base;
            numbered_.insert(entry.toCaseFolded(), base);
        }
    }
}

QString CompareNames::baseOf(const QString& entry) const {
    const auto it = numbered_.constFind(entry.toCaseFolded());
    return it != numbered_.constEnd() ? *it : CmpBaseName(entry);
}

QString CompareNames::FileName(const QString& entry) const { return CmpPathIn(projDir_, baseOf(entry) + QStringLiteral("ld")); }

QString CompareNames::ListName(const QString& entry) const { return CmpPathIn(projDir_, baseOf(entry) + QStringLiteral("sf")); }

}  // namespace v32
