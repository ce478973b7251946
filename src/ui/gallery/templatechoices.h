#pragma once

#include <QList>

#include "files/designtemplates.h"
#include "ui/gallery/templatechoice.h"

// The templates as the gallery shows them: each read and evaluated, its
// board (the final board of a second glue-up) drawn to fit the bound at the
// device pixel ratio. A template that cannot be read or evaluated keeps its
// place without a picture; choosing it tells why it cannot open.
QList<TemplateChoice> templateChoices(const QList<DesignTemplate>& templates, double devicePixelRatio = 1);
