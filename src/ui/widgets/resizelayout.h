#pragma once

#include <QtGlobal>

// What the resize layout reads: the client area (SW x SH), the content panel
// (PW x PH) and the thickness of the two window scroll bars, all in twips.
struct ResizeInput
{
    double clientWidth = 0;     // SW
    double clientHeight = 0;    // SH
    double panelWidth = 0;      // PW
    double panelHeight = 0;     // PH
    double hScrollHeight = 255; // HH
    double vScrollWidth = 255;  // VW
    double vScrollHeight = 0;   // the vertical bar's present height, kept when the client has no height
};

// Where the bars go and how far they scroll, in twips. A maximum of zero or
// less means the bar is out of sight and the panel does not scroll that way.
struct ResizeLayout
{
    double hScrollLeft = 0;
    double hScrollTop = 0;
    double hScrollWidth = 0;
    double vScrollLeft = 0;
    double vScrollTop = 0;
    double vScrollHeight = 0;
    qint32 hScrollMax = 0;
    qint32 vScrollMax = 0;
    qint32 hSmallChange = 1;
    qint32 hLargeChange = 1;
    qint32 vSmallChange = 1;
    qint32 vLargeChange = 1;

    bool operator==(const ResizeLayout&) const = default;
};

// Pure arithmetic of the layout; it cannot fail: the maxima are 32-bit and
// saturate far beyond any panel the canvases can produce.
ResizeLayout resizeLayout(const ResizeInput& input);
