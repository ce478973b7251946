#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The rectangle wanted brought onto available: made no wider and no taller
// than it, then shifted the least distance that puts it inside. A rectangle
// that fits stays exactly where it is.
QRect fitRect(const QRect& wanted, const QRect& available);

// The same for a window given by its client area: the frame around it must
// fit, and the client area that results is returned.
QRect fitClient(const QRect& client, const QMargins& frame, const QRect& available);

// The frame the window system puts around window: the real one once the
// window has been framed, before that a usual title bar and border.
QMargins expectedFrame(const QWidget* window);

// When the top-level window is first shown: a size too large for the free
// area of its screen (the desktop less panels and docks) is made smaller,
// and a window that the program has placed itself is moved into that area.
// A window that the system places is left for the system to place.
void fitToScreen(QWidget* window);

// Where a client area of `size` in a frame of `frame` goes beside a window
// whose frame is `other`: just right of it and level with its top where the
// free area has room, else just left of it, else right of it fitted into
// the free area (over the other window, as nothing else fits).
QRect besideRect(const QRect& other, const QSize& size, const QMargins& frame, const QRect& available);

// A window that opens beside another, on that window's screen, at
// besideRect(): never over the other window where the screen has room.
void placeBeside(QWidget* window, const QWidget* other);
