#pragma once

#include <QColor>
#include <QPixmap>

#include <array>

class QComboBox;
class QRect;
class QString;
class QLabel;
class QLineEdit;
class QWidget;
class CommandButton;

// The controls of one layer row. Row i always shows layer position i; only
// the rows in and near the view have controls, which move on to other rows
// as the view scrolls.
struct LayerRow
{
    int number = 0;
    CommandButton* removeButton = nullptr; // "X": deletes this layer
    CommandButton* insertButton = nullptr; // "<": inserts a layer before this one
    QWidget* dropZone = nullptr;           // invisible drop zone below the row
    QLabel* numberLabel = nullptr;         // the row number
    QComboBox* speciesBox = nullptr;       // species, editable
    QLineEdit* widthBox = nullptr;         // width in inches
    QLabel* arrow = nullptr;               // drag handle
};

// Top of row i in twips: the first row stands at 1700, one row pitch apart.
inline constexpr double firstRowTop = 1300;
inline constexpr double rowPitch = 400;
constexpr double rowTop(int i)
{
    return firstRowTop + rowPitch * i;
}

// Creates the controls of row i on the panel, placed and visible, with no
// texts and no signal connected yet.
LayerRow createLayerRow(QWidget* panel, int i);

// The seven controls, in the order in which they are shown and taken away.
std::array<QWidget*, 7> rowControls(const LayerRow& row);

// Where control k of rowControls() stands as row i, in the panel's pixels
// (the species box as high as the box itself makes it), and what it is
// called for assistive tools.
QRect rowControlPlace(int control, int i, int comboHeight);
QString rowControlName(int control, int i);

// Makes the controls stand as row i: its number, names and places.
void placeLayerRow(LayerRow& row, int i);

// Takes the row away. The controls are hidden and unnamed at once and deleted
// from the event loop, since the running click may be the row's own button.
void destroyLayerRow(LayerRow& row);

// The double-headed vertical arrow of the drag handles, 15 x 26 pixels,
// stretched by the handle to its size: black on white unless a dark palette
// asks for its own colours.
QPixmap arrowPixmap(const QColor& ink = Qt::black, const QColor& paper = Qt::white);

// The nine species names in catalogue order, as every species box lists them.
QStringList speciesNames();
