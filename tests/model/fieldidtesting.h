#pragma once

// A FieldId as a column of a test table, shown by name when a comparison
// fails.

#include <QMetaType>
#include <QString>
#include <QTest>

#include <array>

#include "model/fieldid.h"

Q_DECLARE_METATYPE(FieldId)

inline char* toString(const FieldId& field)
{
    static const std::array<const char*, 12> kinds {
        "None",       "Thickness",    "Length",      "Kerf",        "RipThickness",       "WantedLength",
        "LayerWidth", "LayerSpecies", "ShopSetting", "SlideAmount", "SecondRipThickness", "SecondSlideAmount"};
    QString text = QString::fromLatin1(kinds.at(std::size_t(field.kind)));
    if (field.position != 0)
        text += QStringLiteral("(%1)").arg(field.position);
    if (!field.key.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(field.key);
    return qstrdup(text.toUtf8().constData());
}
