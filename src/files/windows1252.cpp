/*
 * Converts between Windows-1252 bytes and UTF-16 text, one byte to one code unit. Both directions
 * share one table for 0x80 to 0x9F, the range where the two can differ: decoding indexes it and
 * encoding searches it, so decoded bytes encode back to themselves.
 */
#include "files/windows1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones stand for
// themselves, as Windows decodes them.
constexpr std::array<char16_t, 32> upperControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// U+0080 to U+009F are left out: five of them have a byte, found through the table, and the rest,
// such as U+0080, have none.
constexpr bool isLatin1Byte(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? upperControls[b - 0x80] : char16_t(b);
    }
    return text;
}

qsizetype encodeWindows1252(QStringView text, QByteArray& out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isLatin1Byte(c)) {
            out.append(char(c));
            continue;
        }
        qsizetype index = -1;
        for (qsizetype k = 0; k < qsizetype(upperControls.size()); ++k) {
            if (upperControls[k] == c) {
                index = k;
                break;
            }
        }
        // A character outside the basic plane stops here too, at its first surrogate.
        if (index < 0)
            return i;
        out.append(char(0x80 + index));
    }
    return -1;
}
