/*
 * Turns a face and a point size into a font of fixed pixel size, and shrinks a widget's font until
 * its caption fits. The family lists give the system several names to match in order. fitCaption()
 * takes the widget's text and free area, then measures the caption at one pixel size after
 * another. It uses the widget's present size, so it belongs after the widget has been sized.
 */
#include "ui/widgets/uifonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>

#include <cmath>

namespace {

QStringList familiesFor(Face face)
{
    // The metric-compatible Liberation faces stand in for the Windows ones;
    // the style hint falls back to the default sans when none is present.
    switch (face) {
    case Face::Arial:
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    case Face::ArialBlack:
        return {QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    case Face::SansSerif:
        break;
    }
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arial")};
}

} // namespace

QFont uiFont(Face face, double pointSize, bool bold, bool underline)
{
    QFont font;
    font.setFamilies(familiesFor(face));
    font.setStyleHint(QFont::SansSerif);
    // At 96 dpi a point is 96/72 of a pixel: 8.25 points make 11 pixels, 9.75 make 13, 13.5 make
    // 18.
    font.setPixelSize(int(std::lround(pointSize * 96.0 / 72.0)));
    // Arial Black brings its own weight, so `bold` changes nothing for it.
    if (face == Face::ArialBlack)
        font.setWeight(QFont::Black);
    else if (bold)
        font.setWeight(QFont::Bold);
    font.setUnderline(underline);
    return font;
}

QFont defaultUiFont()
{
    return uiFont(Face::SansSerif, 8.25);
}

namespace {

constexpr int leastPixelSize = 8;

// Whether the caption, wrapped at word boundaries, stays inside the area.
bool fits(const QFont& font, const QString& caption, QSize area, bool wrap)
{
    const QFontMetrics metrics(font);
    const int flags = Qt::TextShowMnemonic | (wrap ? Qt::TextWordWrap : 0);
    // The huge height leaves only the width to bound the wrapping; one word wider than the area
    // still shows up in needed.width().
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, caption);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

} // namespace

void fitCaption(QWidget* widget)
{
    fitCaption(widget, widget->font());
}

void fitCaption(QWidget* widget, const QFont& startFont)
{
    QString caption;
    QSize area = widget->size();
    bool wrap = true;
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
        wrap = label->wordWrap();
    } else if (const auto* check = qobject_cast<QCheckBox*>(widget)) {
        caption = check->text();
        const QStyle* style = check->style();
        area.rwidth() -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check)
                         + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        wrap = false;
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
        caption = button->text();
        area -= QSize(4, 2); // the inset the command buttons paint their caption in
    }

    QFont font = startFont;
    // pixelSize() is -1 for a font sized in points; such a font is passed on without shrinking.
    if (!caption.isEmpty() && font.pixelSize() > 0) {
        // Ends at the least size even when the caption is still too big.
        while (!fits(font, caption, area, wrap) && font.pixelSize() > leastPixelSize)
            font.setPixelSize(font.pixelSize() - 1);
    }
    // Setting an equal font would still relayout and repaint the widget.
    if (font != widget->font() || font.resolveMask() != widget->font().resolveMask())
        widget->setFont(font);
}
