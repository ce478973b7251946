#pragma once

#include <QtGlobal>

// What the resize layout reads: the client area (SW x SH), the content panel
// (PW x PH) and the thickness of the two window scroll bars, all in twips.
struct ResizeInput
{
    double clientwidth = 0;   // SW
    double clientheight = 0;  // SH
    double panelwidth = 0;    // PW
    double panelheight = 0;   // PH
    double hscrollheight = 255; // HH
    double vscrollwidth = 255;  // VW
    double vscrollheight = 0; // the vertical bar's present height, kept when the client has no height
};

// Where the bars go and how far they scroll, in twips. A maximum of zero or
// less means the bar is out of sight and the panel does not scroll that way.
struct ResizeLayout
{
    double hscrollleft = 0;
    double hscrolltop = 0;
    double hscrollwidth = 0;
    double vscrollleft = 0;
    double vscrolltop = 0;
    double vscrollheight = 0;
    qint32 hscrollmax = 0;
    qint32 vscrollmax = 0;
    qint32 hsmallchange = 1;
    qint32 hlargechange = 1;
    qint32 vsmallchange = 1;
    qint32 vlargechange = 1;

    bool operator==(const ResizeLayout&) const = default;
};

// Pure arithmetic of the layout; it cannot fail: the maxima are 32-bit and
// saturate far beyond any panel the canvases can produce.
ResizeLayout resizelayout(const ResizeInput& input);
