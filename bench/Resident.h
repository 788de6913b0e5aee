#pragma once
// The benchmarks' memory probe: this process's resident set, as the kernel counts it now.
#include <unistd.h>

#include <QFile>
#include <QList>

inline long ResidentKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}
