#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// A figure of this process from /proc/self/status, in bytes: "VmRSS:" for
// the resident memory now, "VmHWM:" for its peak. -1 when there is none.
inline qint64 statusBytes(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
