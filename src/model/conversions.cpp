#include "model/conversions.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the whole grammar by hand, so that std::from_chars only ever sees
// texts that are numbers here: it would take "inf", "nan" and hex forms.
bool matchesGrammar(const char* s, const char* end)
{
    const qsizetype n = end - s;
    qsizetype i = 0;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

// Whether a nonzero text of the grammar, without its sign, stands for a
// magnitude below 1; only asked when the value is out of a double's range.
bool isBelowOne(const char* first, const char* last)
{
    // Decimal order of the first nonzero digit: 1 for "5", 0 for "0.5".
    qint64 order = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    const char* p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (!seenNonZero && *p == '0') {
            if (afterPoint)
                --order;
        } else {
            seenNonZero = true;
            if (!afterPoint)
                ++order;
        }
    }
    qint64 exponent = 0;
    bool negative = false;
    if (p != last) {
        ++p;
        if (*p == '+' || *p == '-')
            negative = *p++ == '-';
        // Saturates: beyond this the answer no longer changes.
        for (; p != last; ++p)
            exponent = std::min<qint64>(exponent * 10 + (*p - '0'), qint64(1) << 40);
    }
    return order + (negative ? -exponent : exponent) <= 0;
}

} // namespace

double roundHalfEven(double value)
{
    // Whatever the floating-point rounding mode happens to be.
    double rounded = std::round(value); // halves away from zero
    if (std::fabs(rounded - value) == 0.5 && std::fmod(rounded, 2.0) != 0.0)
        rounded -= std::copysign(1.0, value);
    return rounded;
}

std::optional<double> toNumber(const QString& text)
{
    // Every layer's width goes through here on each regeneration: work on
    // the raw characters, and narrow short texts on the stack.
    const char16_t* const chars = reinterpret_cast<const char16_t*>(text.constData());
    // Only spaces count as blanks around the number.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && chars[begin] == u' ')
        ++begin;
    while (end > begin && chars[end - 1] == u' ')
        --end;

    char small[64];
    QByteArray large;
    char* ascii = small;
    const qsizetype size = end - begin;
    if (size > qsizetype(sizeof small)) {
        large.resize(size);
        ascii = large.data();
    }
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[begin + i];
        if (c > 0x7f)
            return std::nullopt;
        ascii[i] = char(c);
    }
    const char* first = ascii;
    const char* last = ascii + size;
    if (!matchesGrammar(first, last))
        return std::nullopt;

    const bool negative = *first == '-';
    if (*first == '+') // from_chars takes no plus sign
        ++first;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports an underflow like an overflow; an underflow is
        // the nearest double, zero, and only an overflow fails.
        if (!isBelowOne(negative ? first + 1 : first, last))
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> toInteger(double value, IntegerWidth width)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    const double low = width == IntegerWidth::Bits16 ? double(std::numeric_limits<qint16>::min())
                                                     : double(std::numeric_limits<qint32>::min());
    const double high = width == IntegerWidth::Bits16 ? double(std::numeric_limits<qint16>::max())
                                                      : double(std::numeric_limits<qint32>::max());
    if (rounded < low || rounded > high)
        return std::nullopt;
    return qint32(rounded);
}

std::optional<qint32> toInteger(const QString& text, IntegerWidth width)
{
    const std::optional<double> value = toNumber(text);
    if (!value)
        return std::nullopt;
    return toInteger(*value, width);
}

QString toText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // negative zero too
    // Rounded to 15 digits, the top of the range would read back as an
    // overflow; cut it toward zero instead so that toNumber takes it.
    constexpr double largestWritable = 1.79769313486231e308;
    if (std::isfinite(value) && std::fabs(value) > largestWritable)
        return value < 0 ? QStringLiteral("-1.79769313486231e+308") : QStringLiteral("1.79769313486231e+308");
    // printf's %.15g: at most 15 significant digits, no trailing zeros, and
    // an exponent form ("1e+20", "1e-05") that toNumber reads back.
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, ptr - buffer);
}

QString countedText(double number, const QString& one, const QString& many)
{
    return (number == 1 ? one : many).arg(toText(number));
}

QString listedText(const QStringList& items)
{
    if (items.size() <= 1)
        return items.value(0);
    //: The end of a list: "1, 2 and 1.5" is "1, 2" and "1.5"
    return QCoreApplication::translate("Conversions", "%1 and %2")
        .arg(QStringList(items.begin(), items.end() - 1).join(QStringLiteral(", ")), items.last());
}

std::optional<double> roundToThreeDecimals(double value)
{
    // Beyond about 1e305 the product overflows, like any other figure too
    // large to compute.
    if (!std::isfinite(value * 1000.0))
        return std::nullopt;
    return roundHalfEven(value * 1000.0) / 1000.0;
}
