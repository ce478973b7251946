#pragma once

#include <QPalette>
#include <QStringList>
#include <QWidget>

// What Print may touch on every widget of the window (the window itself and
// its descendants, not other windows), one line each: the palette of its own
// or not, every colour it paints with, its background filling and style
// sheet. Two lists compare equal when the widgets look exactly the same.
inline QStringList widgetLooks(const QWidget& window)
{
    QList<const QWidget*> widgets {&window};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window)
            widgets.append(widget);
    }
    QStringList lines;
    for (const QWidget* widget : widgets) {
        QString colours;
        const QPalette palette = widget->palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                colours += palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name(QColor::HexArgb);
        }
        lines << QStringLiteral("%1/%2 own %3 mask %4 fill %5 sheet \"%6\" colours %7")
                     .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()))
                     .arg(widget->testAttribute(Qt::WA_SetPalette))
                     .arg(palette.resolveMask())
                     .arg(widget->autoFillBackground())
                     .arg(widget->styleSheet(), colours);
    }
    return lines;
}
