#include "render/jpegexport.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// High enough that the one-pixel outlines stay crisp; the pictures are flat
// colour, so the files stay small anyway.
constexpr int jpegquality = 95;

bool fail(QString* errorString, const QString& path, const QString& reason)
{
    if (errorString)
        *errorString = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

} // namespace

bool writejpeg(const QImage& image, const QString& path, QString* errorString)
{
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return fail(errorString, path, QStringLiteral("this system has no JPEG image writer (the Qt JPEG plug-in is missing)."));
    if (image.isNull())
        return fail(errorString, path, QStringLiteral("the picture is empty."));

    // The picture goes to a temporary file that replaces the named one only
    // when complete, so a failure leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(errorString, path, file.errorString());
    // The format is given, so the name's extension plays no part.
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(jpegquality);
    writer.setOptimizedWrite(true);      // optimal Huffman tables: smaller, same picture
    writer.setProgressiveScanWrite(false); // baseline, readable everywhere
    if (!writer.write(image)) {
        const QString reason = writer.errorString();
        file.cancelWriting();
        return fail(errorString, path, reason);
    }
    if (!file.commit())
        return fail(errorString, path, file.errorString());
    return true;
}
