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
bool printimage(const QImage& image, QPrinter& printer, QString* errorString = nullptr);

// printimage on the system's default printer; "There is no default printer."
// and false when there is none.
bool printtodefaultprinter(const QImage& image, QString* errorString = nullptr);

// The image of a window's client area as it looks now: for a QMainWindow its
// central widget (no menu bar), for any other window the whole widget.
QImage clientimage(QWidget* window);

// The palette role a widget's background is painted with: Base for text
// boxes and editable combo boxes, Button for push buttons and plain combo
// boxes, Window for everything else (labels, frames, check boxes, panels).
QPalette::ColorRole backgroundrole(const QWidget* widget);
// False for the controls that have no background of their own: scroll bars,
// menus and the menu bar, labels that show a picture, and Qt's internal parts
// of composite widgets.
bool hasbackground(const QWidget* widget);
// Sets the background colour through backgroundrole(); a Window background is
// made opaque so the colour shows whatever lies behind it.
void setbackground(QWidget* widget, const QColor& colour);
QColor background(const QWidget* widget);

// Every control of window whose background Print colours, in the order of
// the widget tree: its descendants on the same window, without the parts
// inside composite controls (a combo box's own text box, ...), without
// other windows (the About window, dialogs) and without those that have no
// background or that passover names.
QList<QWidget*> backgroundcontrols(QWidget* window, const std::function<bool(const QWidget*)>& passover = {});

// What Print colours, and how it puts the colours back.
struct PrintBackgrounds
{
    QWidget* window = nullptr;
    QList<QWidget*> settingboxes; // thickness, length, kerf, ripthickness, in that order
    QList<QWidget*> rowboxes;     // for each layer in order: its width box, then its species box
    QColor face;                  // the button face: what every other background returns to
    QColor boxes = QColor(Qt::white);             // what the boxes return to
    std::function<bool(const QWidget*)> passover; // more controls without a background (Image1, Image2)
};

// Whitens every background of the window and the window itself, runs print
// (which grabs and prints the window; it reports its failure through its
// argument), then gives every background the face colour, the setting boxes
// the boxes colour, the window the face colour and each layer's width and
// species boxes the boxes colour, in that order. The colours come back also
// when print fails or throws; a std::exception from print becomes a failure
// with its message.
bool printwhitened(const PrintBackgrounds& backgrounds, const std::function<bool(QString*)>& print,
                   QString* errorString = nullptr);
