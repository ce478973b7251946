#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One starting design as the gallery of File > New from Template... shows it.
struct TemplateChoice
{
    QString name;
    QString path;   // its design file
    QImage picture; // drawn by the program; null when it cannot be drawn
};

// The largest picture of a template in the gallery, in pixels.
inline constexpr QSize templatePictureBound(180, 120);
