#pragma once

class QWidget;

// The program has two windows on one document, and only one shows: a
// dialog or box meant for the hidden one goes over the one in use.

// The window a dialog for `widget` goes over: `widget` itself, unless its
// window is hidden while the window standing in for it shows; then that.
QWidget* windowInUse(QWidget* widget);

// While `window` is hidden, `standIn` shows in its place (none: nothing does).
void setStandIn(const QWidget* window, QWidget* standIn);

// A dialog or window made with `window` as its parent, placed centred over
// the window in use when that is another: where it would open on its own.
void centreOverWindowInUse(QWidget* dialog, QWidget* window);
