#include "files/safesave.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <new>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The system's text for the error of the last failed call, when the device
// itself has none to give ("Unknown error" is what Qt says then, in the
// user's language when Qt's translation is installed).
QString causeOf(const QIODevice& device, int error)
{
    static const char* const unknown = "Unknown error";
    const QString said = device.errorString();
    if (!said.isEmpty() && said != QLatin1String(unknown) && said != QIODevice::tr(unknown))
        return said;
    if (error != 0)
        return qt_error_string(error);
    return said.isEmpty() ? QIODevice::tr(unknown) : said;
}

} // namespace

QString sentence(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString capitalised = text;
    capitalised[0] = capitalised[0].toUpper();
    if (capitalised.endsWith(u'.') || capitalised.endsWith(u'?') || capitalised.endsWith(u'!'))
        return capitalised;
    return capitalised + u'.';
}

QString cannotWriteMessage(const QString& path, const QString& cause)
{
    return QCoreApplication::translate("SafeSave", "Cannot write file %1: %2")
        .arg(QDir::toNativeSeparators(path), sentence(cause));
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

QString designFileRefusal(const QString& path)
{
    return QCoreApplication::translate("SafeSave", "Cannot write file %1: it is the design's own file.")
        .arg(QDir::toNativeSeparators(path));
}

bool writeAll(QIODevice& device, QByteArrayView bytes, QString* cause)
{
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        errno = 0;
        const qint64 n = device.write(data, left);
        if (n <= 0) {
            if (cause)
                *cause = causeOf(device, errno);
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

bool saveFileAtomically(const QString& path, QByteArrayView bytes, QString* errorString)
{
    const auto failed = [&](const QString& cause) {
        if (errorString)
            *errorString = cannotWriteMessage(path, cause);
        return false;
    };

    // A FIFO, a device or a socket would be replaced by a regular file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // The refusal's own wording, a clause after the colon rather than a
        // system's sentence.
        if (errorString)
            *errorString = QCoreApplication::translate("SafeSave", "Cannot write file %1: it is not a regular file.")
                               .arg(QDir::toNativeSeparators(path));
        return false;
    }

    // Unbuffered: QSaveFile's own buffer is flushed by commit(), which on
    // Qt 6.4 then reports success even when that flush failed; written
    // straight through, every write shows its failure with the system's cause.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString cause = causeOf(file, errno);
        // A file the user may write, in a folder that takes no new file:
        // the system's "Permission denied" alone would puzzle.
        const QFileInfo folder(target.absolutePath());
        if (target.exists() && target.isWritable() && folder.exists() && !folder.isWritable())
            return failed(QCoreApplication::translate("SafeSave",
                                                      "The folder %1 cannot take a new file (%2); saving writes the "
                                                      "new file beside the old one and then renames it")
                              .arg(QDir::toNativeSeparators(folder.filePath()), sentence(cause).chopped(1)));
        return failed(cause);
    }
    QString cause;
    if (!writeAll(file, bytes, &cause)) {
        file.cancelWriting();
        return failed(cause);
    }
#ifdef Q_OS_UNIX
    // Some file systems tell of a full disk or a lost connection only here;
    // commit() syncs too but does not look at the outcome.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        const int error = errno;
        file.cancelWriting();
        return failed(qt_error_string(error));
    }
#endif
    errno = 0;
    if (!file.commit())
        return failed(causeOf(file, errno));
    return true;
}

bool saveFileAtomically(const QString& path, const SaveContent& write, QString* errorString)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        QString reason;
        if (!write(buffer, &reason)) {
            if (errorString)
                *errorString = cannotWriteMessage(path, reason.isEmpty() ? buffer.errorString() : reason);
            return false;
        }
    } catch (const std::bad_alloc&) {
        if (errorString)
            *errorString = cannotWriteMessage(
                path, QCoreApplication::translate("SafeSave", "There is not enough memory to make its content."));
        return false;
    }
    return saveFileAtomically(path, QByteArrayView(buffer.data()), errorString);
}
