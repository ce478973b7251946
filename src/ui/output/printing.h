#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Prints the image as one page on printer, scaled to fit the printable area
// with its proportions kept, at the top of the page and centred across it.
// On failure returns false and, when errorString is given, a sentence for the
// user naming the printer (or output file) and the reason.
bool printImage(const QImage& image, QPrinter& printer, QString* errorString = nullptr);

// printImage on the system's default printer; "There is no default printer."
// and false when there is none.
bool printToDefaultPrinter(const QImage& image, QString* errorString = nullptr);

// The image of a window's client area as it looks now: for a QMainWindow its
// central widget (no menu bar), for any other window the whole widget.
QImage clientImage(QWidget* window);

// The palette role a widget's background is painted with: Base for text
// boxes and editable combo boxes, Button for push buttons, check boxes and
// plain combo boxes (Qt fills a check box with Button), Window for everything
// else (labels, frames, panels).
QPalette::ColorRole backgroundRole(const QWidget* widget);
// False for the controls that have no background of their own: scroll bars,
// menus and the menu bar, labels that show a picture, and Qt's internal parts
// of composite widgets.
bool hasBackground(const QWidget* widget);
// Sets the background colour through backgroundRole(); a Window background is
// made opaque so the colour shows whatever lies behind it. A check box's own
// little box takes the colour too.
void setBackground(QWidget* widget, const QColor& colour);
QColor background(const QWidget* widget);

// Every control of window whose background Print colours, in the order of
// the widget tree: its descendants on the same window, without the parts
// inside composite controls (a combo box's own text box, ...), without
// other windows (the About window, dialogs) and without those that have no
// background or that passOver names.
QList<QWidget*> backgroundControls(QWidget* window, const std::function<bool(const QWidget*)>& passOver = {});

// Whitens the window and every background of backgroundControls(window,
// passOver), runs print (which grabs and prints the window; it reports its
// failure through its argument), then gives every one of them back the
// palette, background filling and style sheet it had, so the window looks
// exactly as before. That happens also when print fails or throws; a
// std::exception from print becomes a failure with its message.
bool printWhitened(QWidget* window, const std::function<bool(const QWidget*)>& passOver,
                   const std::function<bool(QString*)>& print, QString* errorString = nullptr);
