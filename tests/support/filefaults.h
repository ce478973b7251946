#pragma once

// The file system's faults that a test can bring about without root: a full
// disk for this process alone, and a target that is no regular file.

#include <QFile>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#define LAMELLATOR_HAS_FILESIZELIMIT 1
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Makes a FIFO at path; false where there are none or it cannot be made.
inline bool makeFifo(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// While it lives, this process can write no regular file beyond `bytes`:
// write() then fails with EFBIG ("File too large"), as on a full disk but
// without root and for this process alone. SIGXFSZ is ignored meanwhile, so
// the failure comes back as an error instead of ending the process. Pipes are
// not limited, so the test's own output still goes out.
class FileSizeLimit
{
public:
#ifdef LAMELLATOR_HAS_FILESIZELIMIT
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_set = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        if (!m_set)
            return;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool active() const
    {
        return m_set;
    }

private:
    rlimit m_saved {};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
#else
    explicit FileSizeLimit(long long) {}
    bool active() const
    {
        return false;
    }
#endif
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};
