#pragma once

#include <QIcon>

// The program's icon: a small end-grain board, a checkerboard of Maple and
// Walnut, drawn at 16, 32, 48 and 64 pixels. Both windows carry it.
QIcon lamellatorIcon();
