#pragma once

#include <QImage>
#include <QSize>

// Canvas pictures of the same few sizes come and go on every run, and fresh
// memory of that size costs far more to touch for the first time than to
// fill again. A released picture's pixels are kept for the next picture of
// about the same size; pictures still referenced are never touched. Fresh
// memory for a large picture is asked for in huge pages where the system
// offers them, and rounded up to whole ones.

// An RGB32 image of that size with undefined pixels, on recycled memory when
// some fits; a null image when memory runs out.
QImage pooledImage(QSize size);

// Between runs idle memory sits beside the pictures on screen. Fresh memory
// costs several times the drawing, so the limit holds both pictures of a
// 200-layer board at scale 1000 even at a device pixel ratio of 2 (556 MB);
// beyond it a run takes fresh memory.
inline constexpr qint64 pooledBytesLimit = 640LL << 20;

// Idle memory kept for reuse, in bytes; for tests and benchmarks.
qint64 pooledBytes();
