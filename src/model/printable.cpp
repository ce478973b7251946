/*
 * Walks the text one UTF-16 unit at a time, copying what displays as itself and replacing control,
 * format and line or paragraph separator characters with a backslash escape.
 */
#include "model/printable.h"

QString printable(QStringView text, bool keepLineFeeds)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format
                            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        if (!hidden || (keepLineFeeds && c == u'\n')) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\r':
            shown += QLatin1String("\\r");
            break;
        case u'\n':
            shown += QLatin1String("\\n");
            break;
        case u'\t':
            shown += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x100)
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return shown;
}
