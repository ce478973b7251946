#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a whole file or nothing: the bytes go to a temporary file beside the
// target that replaces it only when every write and the final flush have
// succeeded, so a failure leaves an existing file byte for byte as it was and
// no temporary file behind. An existing target that is not a regular file
// (after following symlinks) is refused untouched.
//
// `write` puts the content on the device and returns false with a reason on
// failure. On failure errorString is "Cannot write file PATH: CAUSE" with the
// native path and the system's own cause.
using SaveContent = std::function<bool(QIODevice& device, QString* reason)>;
bool savefileatomically(const QString& path, const SaveContent& write, QString* errorString);

// "Cannot write file PATH: CAUSE", the one wording of a failed save.
QString cannotwritemessage(const QString& path, const QString& cause);
