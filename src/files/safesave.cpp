#include "files/safesave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString cannotwritemessage(const QString& path, const QString& cause)
{
    return QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), cause);
}

bool savefileatomically(const QString& path, const SaveContent& write, QString* errorString)
{
    const auto failed = [&](const QString& cause) {
        if (errorString)
            *errorString = cannotwritemessage(path, cause);
        return false;
    };

    // A FIFO, a device or a socket would be replaced by a regular file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return failed(QStringLiteral("it is not a regular file."));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    QString reason;
    if (!write(file, &reason)) {
        file.cancelWriting();
        return failed(reason.isEmpty() ? file.errorString() : reason);
    }
    // commit() does not report a flush that failed: flush first and look.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return failed(cause);
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}
