#include "ui/widgets/resizelayout.h"

#include <cmath>
#include <limits>

namespace {

// Nearest whole number, exact halves to the even neighbour, held in 32 bits.
qint32 roundtomax(double value)
{
    const double rounded = std::nearbyint(value); // default rounding mode: to nearest even
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    if (!(rounded >= lowest)) // also catches a NaN
        return std::numeric_limits<qint32>::min();
    if (rounded > highest)
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}

// At least 1 even for a bar out of sight, whose maximum is zero or negative.
qint32 stepfor(qint32 max, qint32 divisor)
{
    const qint64 quotient = qint64(max) / divisor; // truncates toward zero
    return qint32((quotient < 0 ? -quotient : quotient) + 1);
}

} // namespace

ResizeLayout resizelayout(const ResizeInput& in)
{
    ResizeLayout out;
    out.hscrollleft = 0;
    out.vscrolltop = 0;

    // A bar out of sight sits just beyond the client area's edge.
    out.hscrolltop = in.panelwidth > in.clientwidth ? in.clientheight - in.hscrollheight : in.clientheight;

    if (in.panelheight > out.hscrolltop) {
        out.vscrollleft = in.clientwidth - in.vscrollwidth;
        // The vertical bar covers part of the view, which may now be too narrow.
        if (in.panelwidth > in.clientwidth - in.vscrollwidth)
            out.hscrolltop = in.clientheight - in.hscrollheight;
    } else {
        out.vscrollleft = in.clientwidth;
    }

    out.hscrollwidth = in.clientwidth;
    // A client area of no height (minimized) keeps the vertical bar's height.
    out.vscrollheight = out.hscrolltop > 0 ? out.hscrolltop : in.vscrollheight;

    // At full scroll the panel's far edges meet the bars or the client edges.
    out.hscrollmax = roundtomax(in.panelwidth - out.vscrollleft);
    out.vscrollmax = roundtomax(in.panelheight - out.hscrolltop);

    out.hsmallchange = stepfor(out.hscrollmax, 16);
    out.hlargechange = stepfor(out.hscrollmax, 4);
    out.vsmallchange = stepfor(out.vscrollmax, 16);
    out.vlargechange = stepfor(out.vscrollmax, 4);
    return out;
}
