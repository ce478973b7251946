#pragma once

#include <QRandomGenerator>
#include <QString>

#include "model/lumber.h"

// The woods and the yard the lumber benchmarks plan with, the same in each.

inline QString benchSpecies(int i)
{
    static const QString species[] = {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    return species[i % 3];
}

// A yard's widths and lengths, a few boards on hand.
inline LumberList benchLumber(int rows)
{
    QRandomGenerator random(static_cast<quint32>(1000 + rows));
    LumberList lumber;
    for (int r = 0; r < rows; ++r) {
        LumberRow row;
        row.species = benchSpecies(r);
        row.thickness = r % 4 == 0 ? ThicknessClass::Q10 : ThicknessClass::Q8;
        row.surfacing = r % 2 == 0 ? Surfacing::Rough : Surfacing::Surfaced;
        row.width = 4 + random.bounded(13) / 2.0;
        row.length = 48 + 12 * random.bounded(7);
        row.onHand = r % 10 == 9;
        if (row.onHand)
            row.count = 1 + random.bounded(2);
        else
            row.price = 4 + random.bounded(12);
        lumber << row;
    }
    return lumber;
}
