#pragma once

#include <QIcon>
#include <QList>

#include "model/woodspecies.h"

class QComboBox;

// Gives a row's editable species box its two ways of offering the species:
// the drop-down list, with rows tall enough for their text, and a pop-up of
// the names that hold what the user types, anywhere in the name and in any
// case. The pop-up never writes into the box by itself: only a name the user
// picks from it (a click, or Enter on the highlighted name) replaces the
// text, as if it had been typed. Enter with no name highlighted is Enter in
// the box.
void setUpWoodTypeBox(QComboBox* combo);

// Lists the nine in the box, exactly as they have always stood, and with
// `further` species after a separator, in the order given; then every name
// has its colour's swatch before it. The text in the box stays as it is,
// and no signal is raised.
void fillWoodTypeBox(QComboBox* combo, const QList<WoodSpecies>& further);

// A small square of the species's colour, framed so that a pale wood shows.
QIcon speciesSwatch(const WoodSpecies& species);
