#include "render/jpegexport.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QtGlobal>

#include "files/safesave.h"

namespace {

// High enough that the one-pixel outlines stay crisp; the pictures are flat
// colour, so the files stay small anyway.
constexpr int jpegQuality = 95;

// While it lives, what the JPEG library says through Qt's warnings is kept
// here instead of reaching standard error; everything else goes on to the
// handler that was there before. The program draws on one thread only.
class JpegMessages
{
public:
    JpegMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&JpegMessages::handle);
    }
    ~JpegMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    JpegMessages(const JpegMessages&) = delete;
    JpegMessages& operator=(const JpegMessages&) = delete;

    const QString& last() const { return m_last; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        JpegMessages* self = s_current;
        if (self && context.category && qstrncmp(context.category, "qt.gui.imageio", 14) == 0) {
            self->m_last = message;
            return;
        }
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    static inline JpegMessages* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QString m_last;
};

} // namespace

bool refusedAsEmpty(QSize pixels, const QString& path, QString* errorString)
{
    if (!pixels.isEmpty())
        return false;
    if (errorString)
        *errorString = cannotWriteMessage(path, QCoreApplication::translate("JpegExport", "The picture is empty."));
    return true;
}

bool writeJpeg(const QImage& image, const QString& path, QString* errorString)
{
    const auto fail = [&](const QString& cause) {
        if (errorString)
            *errorString = cannotWriteMessage(path, cause);
        return false;
    };
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return fail(QCoreApplication::translate(
            "JpegExport", "This system has no JPEG image writer (the Qt JPEG plug-in is missing)."));
    if (refusedAsEmpty(image.size(), path, errorString))
        return false;

    // Encoded in memory first: the JPEG library never meets a failing file
    // (its messages on one mean nothing to a user), and the file is then
    // saved whole or not at all.
    return saveFileAtomically(
        path,
        [&image](QIODevice& device, QString* reason) {
            JpegMessages messages;
            // The format is given, so the name's extension plays no part.
            QImageWriter writer(&device, "jpeg");
            writer.setQuality(jpegQuality);
            writer.setOptimizedWrite(true);        // optimal Huffman tables: smaller, same picture
            writer.setProgressiveScanWrite(false); // baseline, readable everywhere
            if (writer.write(image))
                return true;
            *reason = messages.last().isEmpty() ? writer.errorString() : messages.last();
            return false;
        },
        errorString);
}
