#include "ui/widgets/resizelayout.h"

#include <cmath>
#include <limits>

namespace {

// Nearest whole number, exact halves to the even neighbour, held in 32 bits.
qint32 roundToMax(double value)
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
qint32 stepFor(qint32 max, qint32 divisor)
{
    const qint64 quotient = qint64(max) / divisor; // truncates toward zero
    return qint32((quotient < 0 ? -quotient : quotient) + 1);
}

} // namespace

ResizeLayout resizeLayout(const ResizeInput& in)
{
    ResizeLayout out;
    out.hScrollLeft = 0;
    out.vScrollTop = 0;

    // A bar out of sight sits just beyond the client area's edge.
    out.hScrollTop = in.panelWidth > in.clientWidth ? in.clientHeight - in.hScrollHeight : in.clientHeight;

    if (in.panelHeight > out.hScrollTop) {
        out.vScrollLeft = in.clientWidth - in.vScrollWidth;
        // The vertical bar covers part of the view, which may now be too narrow.
        if (in.panelWidth > in.clientWidth - in.vScrollWidth)
            out.hScrollTop = in.clientHeight - in.hScrollHeight;
    } else {
        out.vScrollLeft = in.clientWidth;
    }

    out.hScrollWidth = in.clientWidth;
    // A client area of no height (minimized) keeps the vertical bar's height.
    out.vScrollHeight = out.hScrollTop > 0 ? out.hScrollTop : in.vScrollHeight;

    // At full scroll the panel's far edges meet the bars or the client edges.
    out.hScrollMax = roundToMax(in.panelWidth - out.vScrollLeft);
    out.vScrollMax = roundToMax(in.panelHeight - out.hScrollTop);

    out.hSmallChange = stepFor(out.hScrollMax, 16);
    out.hLargeChange = stepFor(out.hScrollMax, 4);
    out.vSmallChange = stepFor(out.vScrollMax, 16);
    out.vLargeChange = stepFor(out.vScrollMax, 4);
    return out;
}
