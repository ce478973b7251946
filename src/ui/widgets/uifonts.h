#pragma once

#include <QFont>

// The faces of the window, as close as the system allows. Sizes are pixel
// sizes taken from the point sizes at 96 dpi, so that every caption fits
// the box it was laid out for whatever the screen's resolution.
enum class Face {
    SansSerif, // the window's default and "MS Sans Serif"
    Arial,
    ArialBlack,
};

// pointSize as the layout gives it (8.25, 9.75, 13.5, 14.25).
QFont uiFont(Face face, double pointSize, bool bold = false, bool underline = false);

// The window's default font: the default sans at 8.25 points.
QFont defaultUiFont();

class QWidget;

// Makes the caption of a label, push button or check box fit its box: when
// the system's face is wider than the one the layout was made for, the font
// is made smaller, a pixel at a time, down to a readable least.
void fitCaption(QWidget* widget);
// The same from `startFont` rather than the widget's own, which is set only
// if the fitted font differs from it.
void fitCaption(QWidget* widget, const QFont& startFont);
