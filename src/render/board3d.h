#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "model/evaluation.h"
#include "render/translatedtext.h"
#include "render/woodlook.h"

class QPainter;

// How the finished board is seen: turned about the vertical by `yaw` and
// tilted toward the viewer by `pitch`, in degrees.
struct ViewAngles
{
    double yaw = -30;
    double pitch = 35;

    bool operator==(const ViewAngles&) const = default;
};

// The tilt stays between edge-on and straight down on the top.
inline constexpr double leastPitch = 0;
inline constexpr double mostPitch = 90;

// The finished board as a solid: the end-grain board, or the final board
// of a second glue-up; its top (the end grain), its four sides (the long
// grain of the strips' outer pieces running through the thickness) and its
// size in inches. Made once per run: turning the view draws these again.
struct Board3dFaces
{
    QImage top;   // across: the board's length; down: its width
    QImage front; // the side at the top's last row, seen from outside, top edge up
    QImage back;  // the side at the top's first row
    QImage left;  // the side at the top's first column
    QImage right; // the side at the top's last column
    double length = 0;
    double width = 0;
    double thickness = 0;

    bool isEmpty() const { return top.isNull(); }
};

// Whether the run has a finished board to show: layers, and a board of some
// length, width and thickness.
bool hasBoard3d(const Evaluation& run);
// Why a run without one shows none.
inline constexpr TranslatedText noBoard3dCause {
    "Board3d",
    QT_TRANSLATE_NOOP("Board3d",
                      "The design makes no board to show in 3D: it needs layers and at least one whole strip.")};

// The longest side of the top's picture, in pixels: fine enough for a
// product photo, small enough to turn smoothly.
inline constexpr int board3dTextureSide = 1024;

// The faces of the run's finished board in the look, without the black
// borders (wood has none). Empty without layers, strips or thickness, or
// when memory runs out.
Board3dFaces board3dFaces(const Evaluation& run, BoardLook look = BoardLook::Wood);

// Paints the board lit from the upper left, centred in `size` at `zoom`
// (1 fits the whole board in the size whatever its turn) on a light
// background. A board of no faces paints the background alone.
void drawBoard3d(QPainter& painter, QSize size, const Board3dFaces& faces, ViewAngles angles, double zoom = 1);
// The same from a run, its faces made for the purpose.
void drawBoard3d(QPainter& painter, QSize size, const Evaluation& run, ViewAngles angles, double zoom = 1,
                 BoardLook look = BoardLook::Wood);

// Where a point of the top's picture, in its pixels, stands in a picture
// of that size at those angles and zoom.
QPointF board3dTopPoint(QSize size, const Board3dFaces& faces, ViewAngles angles, double zoom, QPointF topPixel);

// A picture of that size: what Export Picture and --export-3d write. Null
// when memory runs out.
QImage board3dPicture(const Board3dFaces& faces, QSize size, ViewAngles angles = {}, double zoom = 1);

// The pixel size of a 3D picture written from the command line.
inline constexpr QSize board3dPictureSize {1200, 900};
