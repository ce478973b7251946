#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "model/cutfigures.h"
#include "model/design.h"
#include "model/result.h"
#include "model/catalogue.h"
#include "render/boardcanvas.h"

// Where the window has put the controls that a run reads, in twips within the
// content panel. The defaults are the window's places at start.
struct BoardPlacement
{
    QPointF picture1 {5280, 1680};               // left, top of the edge-grain canvas
    double picture2left = 5280;                  // the end-grain canvas's left
    QRectF exportedge {9960, 1200, 1455, 375};   // the edge-grain export button
    QRectF label18 {240, 9720, 2775, 255};       // the strips line (moves with the rows)
};

// Everything one completed run puts on screen.
struct Regeneration
{
    QImage edgegrain; // snapshot of the edge-grain canvas's drawing area
    QImage endgrain;  // snapshot of the end-grain canvas's drawing area
    QRectF picture1;  // place and outer size of each canvas, in twips
    QRectF picture2;
    double label6top = 0;    // top of "End-Grain Cutting Board", Label6(1)
    double exportendtop = 0; // top of its export button
    CutFigures figures;
    QString text1;  // strips, as text
    QString text2;  // total width, as text
    QString wasted; // leftover, as text
    ResultTexts texts;       // Label12 to Label20
    MaterialsList materials; // Label21 to Label29
    bool label30visible = false; // "Add layers first ..."
    QSizeF panelsize;            // the content panel's new size, in twips
};

// The limits of a drawable board, maxcanvasside and maxcanvaspixels, and the
// cause of a run that breaks them, toolargecause, are in boardcanvas.h.

// One pass from the design to both pictures and every result text. Pure: on
// a failure nothing of the run escapes, and the caller keeps what it showed.
// Both canvas sizes are known and checked against the limits before either
// is allocated.
Result<Regeneration> regenerate(const Design& design, const BoardPlacement& placement = {});
