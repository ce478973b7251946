#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a JPEG file whatever the name's extension, saved
// whole or not at all (savefileatomically), so that a failed write leaves an
// existing file as it was. On failure returns false and sets errorString to
// "Cannot write file PATH: CAUSE".
bool writejpeg(const QImage& image, const QString& path, QString* errorString);
