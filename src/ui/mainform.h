#pragma once

#include <QFont>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;
class BoardImage;
class CommandButton;
struct Design;
struct Regeneration;

// The controls of the main window's panel and client area, as the window
// has always laid them out, each named and placed in twips. Made once by
// buildMainForm; the window binds them to the document and its controllers.
struct MainForm
{
    QWidget* panel = nullptr; // Picture3: everything the window scroll bars slide

    QLineEdit* thickness = nullptr;
    QLineEdit* length = nullptr;
    QLineEdit* kerf = nullptr;
    QLineEdit* ripThickness = nullptr;
    QCheckBox* flipStrips = nullptr;
    QCheckBox* blackBorders = nullptr;
    QCheckBox* showLeftoverStrip = nullptr;
    CommandButton* addLayer = nullptr;
    CommandButton* removeLayer = nullptr;
    CommandButton* generate = nullptr;
    CommandButton* exportEdgeGrain = nullptr;
    CommandButton* exportEndGrain = nullptr;
    QScrollBar* viewingScale = nullptr;
    QLabel* viewingScaleLabel = nullptr;
    // "mm" beside the thickness, length, kerf, layer width heading and
    // ripping thickness; hidden in an inch design, which looks as it always has.
    std::array<QLabel*, 5> unitLabels {};

    QWidget* edgeGrainPlace = nullptr; // never shown: the canvases' places
    QWidget* endGrainPlace = nullptr;
    BoardImage* edgeGrainPicture = nullptr;
    BoardImage* endGrainPicture = nullptr;
    QLabel* addLayersMessage = nullptr;       // "Add layers first ..."
    QLabel* numberMessage = nullptr;          // "Please put a number in the box(es)"
    QLabel* endGrainTitle = nullptr;          // moved under the edge-grain picture
    std::array<QLabel*, 9> resultLabels {};   // the figures of the Final Dimensions and the strips
    std::array<QLabel*, 9> materialLabels {}; // one line a species
    // Each result and materials line's own font, from which a longer text
    // is fitted to its box anew on every run.
    std::array<QFont, 9> resultFonts;
    std::array<QFont, 9> materialFonts;

    QWidget* firstDropZone = nullptr; // the zone above row 1
    QWidget* dropMarker = nullptr;

    // The end-grain section moves down as rows are added past the first 13.
    struct SectionControl
    {
        QWidget* widget;
        double startTop; // twips, with up to 13 rows
    };
    std::vector<SectionControl> endGrainSection;

    QScrollBar* hScroll = nullptr;
    QScrollBar* vScroll = nullptr;
};

// Client area at start, in twips.
inline constexpr double startClientWidth = 12330;
inline constexpr double startClientHeight = 10500;
// The panel at start, before a run sizes it to the boards, in twips.
inline constexpr double startPanelWidth = 11775;
inline constexpr double startPanelHeight = 10335;

// The controls on `client`: the panel with all it holds, and the window
// scroll bars over it. Captions are fitted to their boxes, and Tab goes
// through the controls as a person reads them.
MainForm buildMainForm(QWidget* client);

// The design's settings in their boxes, the check boxes, the viewing
// scale and the unit labels, written with signals blocked: showing raises
// no regeneration.
void showSettings(MainForm& form, const Design& design);

// A completed run: both pictures in the canvases' places, every figure and
// materials line, the messages, and the end-grain title and export button
// where the run puts them.
void showRun(MainForm& form, const Regeneration& run);
