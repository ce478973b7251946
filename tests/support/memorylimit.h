#pragma once

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define LAMELLATOR_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAMELLATOR_SANITIZED 1
#endif
#endif

// While it lives, this process can map at most `extra` bytes beyond what it
// has mapped now, so that a larger allocation throws std::bad_alloc as on a
// machine out of memory. Not active under AddressSanitizer, whose shadow
// memory needs far more address space than any such limit leaves.
class MemoryLimit
{
public:
    explicit MemoryLimit(qint64 extra)
    {
#if defined(Q_OS_LINUX) && !defined(LAMELLATOR_SANITIZED)
        const qint64 mapped = mappedBytes();
        if (mapped <= 0 || getrlimit(RLIMIT_AS, &m_saved) != 0)
            return;
        rlimit limited = m_saved;
        limited.rlim_cur = rlim_t(mapped + extra);
        m_set = setrlimit(RLIMIT_AS, &limited) == 0;
#else
        Q_UNUSED(extra);
#endif
    }
    ~MemoryLimit()
    {
#ifdef Q_OS_LINUX
        if (m_set)
            setrlimit(RLIMIT_AS, &m_saved);
#endif
    }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

    bool active() const
    {
        return m_set;
    }

private:
    // VmSize of /proc/self/status, in bytes.
    static qint64 mappedBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }

#ifdef Q_OS_LINUX
    rlimit m_saved {};
#endif
    bool m_set = false;
};
