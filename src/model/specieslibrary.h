#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "model/design.h"
#include "model/result.h"
#include "model/woodspecies.h"

// The library: the catalogue's nine first, in catalogue order with their
// catalogue colours, then the other woods in name order.
const std::vector<WoodSpecies>& speciesLibrary();

// The library's wood of exactly this name (case and blanks count), or none.
const WoodSpecies* libraryWood(const QString& name);

// A species's note as the reader sees it: a library wood's own note in the
// language loaded, any other note as written. The note itself stays in
// English, as files store it.
QString shownNote(const WoodSpecies& species);

// What a design may use beyond the nine and its own species records: with
// the library offered, every wood of the library and the user's species.
struct SpeciesOffer
{
    bool library = false;
    QList<WoodSpecies> user;

    bool operator==(const SpeciesOffer&) const = default;
};

// The species a layer names, found in this order: the nine (always, with
// the library's figures); the design's own species records (a record's
// missing figures taken from the library's wood of that name); with the
// library offered, the library, then the user's species. None when the
// name is none of these, which fails the design as an unknown species.
std::optional<WoodSpecies> lookUpSpecies(const QString& name, const Design& design, const SpeciesOffer& offer);

// The records a saved design carries: the design's own records, then one
// per further species beyond the nine that a layer uses, in order of first
// use, found as lookUpSpecies() finds it; a name found nowhere gets none.
QList<WoodSpecies> speciesRecordsFor(const Design& design, const SpeciesOffer& offer);

// The items of a stored species, as the design file's species record and
// the settings keep them after the name: the colour RRGGBB, then janka,
// density, open pores (0/1), oily (0/1), irritant (0/1), note, price. Any
// item after the colour may be empty or missing. Trailing empty items are
// left out when written.
QStringList speciesItems(const WoodSpecies& species);
// The species from its name and items, or the cause of the first fault
// ("The colour \"12345\" of the species \"Padauk\" is not six hex digits
// (RRGGBB).").
Result<WoodSpecies> speciesFromItems(const QString& name, const QStringList& items);

// Why a name cannot be a user species's, or none when it can: empty, with
// a character a design file cannot keep (` | or a line break), or that of a
// library wood (compared without regard to case and outer blanks).
std::optional<QString> userSpeciesNameFault(const QString& name);

// The user's species list changed, or the cause why not: a clash with a
// library wood or with another user species, a figure out of range (janka,
// density or price below 0 or not finite), a name not in the list.
Result<QList<WoodSpecies>> addUserSpecies(QList<WoodSpecies> list, const WoodSpecies& species);
Result<QList<WoodSpecies>> editUserSpecies(QList<WoodSpecies> list, const QString& name, const WoodSpecies& species);
Result<QList<WoodSpecies>> removeUserSpecies(QList<WoodSpecies> list, const QString& name);
