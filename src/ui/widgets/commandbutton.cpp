#include "ui/widgets/commandbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The style's contents rectangle leaves no room in the small row buttons;
    // a two-pixel inset keeps the caption off the bevel everywhere.
    const QRect area = rect().adjusted(2, 1, -2, -1);
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                          isEnabled(), caption, QPalette::ButtonText);
}
