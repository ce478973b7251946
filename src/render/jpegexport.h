#pragma once

#include <QImage>
#include <QString>

// Whether a picture of that pixel size has no pixels to write, with
// errorString set to "Cannot write file PATH: The picture is empty." when
// so: the one check of an empty picture in every export format.
bool refusedAsEmpty(QSize pixels, const QString& path, QString* errorString);

// Writes the picture as a JPEG file whatever the name's extension, saved
// whole or not at all (saveFileAtomically), so that a failed write leaves an
// existing file as it was. On failure returns false and sets errorString to
// "Cannot write file PATH: CAUSE.".
bool writeJpeg(const QImage& image, const QString& path, QString* errorString);
