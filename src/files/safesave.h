#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// Writes a whole file or nothing: the bytes go to a temporary file beside the
// target that replaces it only when every write, the flush and the sync to
// the disk have succeeded, so a failure leaves an existing file byte for byte
// as it was and no temporary file behind. An existing target that is not a
// regular file (after following symlinks) is refused untouched: a FIFO or a
// device must not be replaced by a regular file.
//
// On failure errorString is "Cannot write file PATH: CAUSE" with the native
// path and the system's own cause ("No space left on device.").
bool saveFileAtomically(const QString& path, QByteArrayView bytes, QString* errorString);

// The same for content made by a writer on a device (an image or document
// writer): it writes into memory first, so that it never meets a failing
// device, and those bytes are then saved as above. `write` returns false with
// a reason when it cannot make the content.
using SaveContent = std::function<bool(QIODevice& device, QString* reason)>;
bool saveFileAtomically(const QString& path, const SaveContent& write, QString* errorString);

// Whether two names are one file: the same file where both exist, the same
// absolute path where one does not (yet).
bool sameFile(const QString& a, const QString& b);

// "Cannot write file PATH: it is the design's own file.", the refusal of an
// export or a sheet that would replace the design it is made from.
QString designFileRefusal(const QString& path);

// Puts all the bytes on the device, going on after a short write; false with
// the device's cause when a write fails or takes nothing.
bool writeAll(QIODevice& device, QByteArrayView bytes, QString* cause);

// A reason as a sentence: its first letter capitalised and a full stop at the
// end unless it ends in one already. The system's and the libraries' texts
// come in any case and mostly without a stop ("file to open is a directory").
QString sentence(const QString& text);

// "Cannot write file PATH: CAUSE.", the one wording of a failed save, with
// the cause made a sentence.
QString cannotWriteMessage(const QString& path, const QString& cause);
