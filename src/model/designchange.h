#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>

#include "model/design.h"

// What one step changed in a design, small enough that a long history of
// typed edits costs little: the layers as the replacement of one range by
// new layers (a typed width is a range of one, a move the layers between
// its two places, replacing the list the whole of it), and the rest of the
// design only when some of it changed.
struct DesignChange
{
    // Everything but the layers, before and after, kept whole so that a
    // field added to the design is carried without being listed here.
    struct Settings
    {
        Design before; // their layers are empty
        Design after;
    };
    std::shared_ptr<const Settings> settings; // none when only layers changed
    // Layers [first, first + removed.size()) of the design before became
    // `inserted` in the design after.
    qsizetype first = 0;
    QList<Layer> removed;
    QList<Layer> inserted;

    bool isEmpty() const { return !settings && removed.isEmpty() && inserted.isEmpty(); }
};

// The change from `before` to `after`, its range of layers the smallest one
// outside their common first and last layers.
DesignChange diffDesigns(const Design& before, const Design& after);

// Turn the design before the change into the one after it, and back. Each
// returns false, leaving the design as it was, when the design's layers do
// not hold what the change expects there.
bool applyChange(Design& design, const DesignChange& change);
bool revertChange(Design& design, const DesignChange& change);

// The memory the change holds, in bytes, its texts counted as if it shared
// none of them.
qint64 changeBytes(const DesignChange& change);
