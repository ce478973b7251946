#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a JPEG file whatever the name's extension, through
// QSaveFile so that a failed write leaves an existing file whole. On failure
// returns false and sets errorString to the native path and the reason.
bool writejpeg(const QImage& image, const QString& path, QString* errorString);
