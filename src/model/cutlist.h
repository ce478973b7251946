#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/design.h"
#include "model/result.h"
#include "model/shopsettings.h"

// What to buy of one species and how much of it goes into the board.
struct CutListRow
{
    int species = 0;   // catalogue index
    QString name;
    int strips = 0;    // the layers of this species
    QStringList widths; // their width texts in layer order
    double stockthickness = 0; // thickness + thickness allowance
    double stockwidth = 0;     // the materials list's width: the widths and a kerf between each two
    double stocklength = 0;    // length + length allowance
    double boardfeet = 0;      // thickness x width x length / 144, plus the waste
    std::optional<double> cost; // none when the species has no price

    bool operator==(const CutListRow&) const = default;
};

struct CutList
{
    QList<CutListRow> rows; // catalogue order, species in use only
    double totalboardfeet = 0;
    std::optional<double> totalcost; // none when no species in use has a price
    QStringList steps; // the cut steps, one text each

    bool operator==(const CutList&) const = default;
};

// The buy list and the cut steps of a design. Converts and fails as a
// regeneration does, in the same order, except for the limits of the board
// pictures, which only the drawing knows; a caller that shows the cut list
// of a design that may be too large to draw runs the regeneration first.
Result<CutList> cutlist(const Design& design, const ShopSettings& settings);

// Two decimals, an exact half to the even neighbour: 0.125 gives "0.12",
// 0.375 gives "0.38", 2 gives "2.00".
QString roundtwo(double value);

// The buy list as the text, the sheet and the Cut List window show it: the
// column headings, one row's cells and the totals row, in column order.
QStringList buylistheadings();
QStringList buylistcells(const CutListRow& row);
QStringList buylisttotals(const CutList& list);
// The columns of counts and figures, which read best right-aligned.
QList<int> buylistfigurecolumns();
// The cut steps as they are printed and shown: "1. Rip ...", one each.
QStringList numberedsteps(const CutList& list);

// The whole text as --cut-list prints it and Copy puts it on the
// clipboard: the buy list, the steps, then a "Plan" section of the plan's
// lines when there are any.
QString cutlisttext(const CutList& list, const QStringList& planlines = {});
// A header line and one line per species; numbers as totext writes them.
QString cutlistcsv(const CutList& list);
// design (its name), settings, species, totalboardfeet, totalcost, steps.
QJsonObject cutlistjson(const CutList& list, const QString& designname, const ShopSettings& settings);
