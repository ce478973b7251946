#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Design files are 8-bit Windows-1252, as the program has always written
// them. Qt's own converters offer it only with ICU, so the table is ours.

// Every byte has a character; the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 and so on.
QString decodeWindows1252(QByteArrayView bytes);

// Appends the bytes of text to out. Returns the position in text of the
// first character that Windows-1252 cannot hold (out then holds only the
// bytes before it), or -1 when the whole text was appended.
qsizetype encodeWindows1252(QStringView text, QByteArray& out);
