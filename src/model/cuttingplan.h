#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/design.h"
#include "model/evaluation.h"
#include "model/lumber.h"
#include "model/shopsettings.h"

// Which board of the lumber list each strip of a design comes from.
//
// Each board is crosscut into pieces of the stock length with a kerf
// between pieces: a board of length B holds p pieces when
// p x stockLength + (p - 1) x kerf <= B. Each piece is ripped into strips
// with a kerf between strips: a piece holds strips whose widths, plus the rip
// allowance each, plus one kerf between each two, fit the board's usable
// width (its width less the edge allowance). A row serves a strip when it is
// of the strip's species and its net thickness is at least the stock
// thickness.
//
// The plan uses boards on hand first (they cost nothing), then buys the
// cheapest boards; when a board that could be bought has no price at all,
// it buys the fewest board feet instead. Ties go to fewer boards. Strips no
// listed board can take are named with their cause; the rest are planned.

// One strip to cut: a layer of the design.
struct PlanStrip
{
    int layer = 0;   // 1-based layer number
    QString species; // the species' name
    double width = 0;

    bool operator==(const PlanStrip&) const = default;
};

// The sizes every strip shares.
struct PlanGeometry
{
    double stockThickness = 0; // board thickness + thickness allowance
    double stockLength = 0;    // length + length allowance
    double kerf = 0;
    double edgeAllowance = 0.25; // taken off every board's width
    double ripAllowance = 0.0625;
    int boards = 1; // boards to make: every strip is needed this many times
    // The unit of every size here and of the strips' widths: a millimetre
    // design plans in mm, and each lumber row's sizes are converted to it.
    LengthUnit unit = LengthUnit::Inches;

    bool operator==(const PlanGeometry&) const = default;
};

// How long the solver may look for a better plan than the greedy one.
struct PlanLimits
{
    double seconds = 2;
    int patterns = 20000; // rip patterns the solver weighs in all; beyond, the plan is not proven

    bool operator==(const PlanLimits&) const = default;
};

// One board of the plan.
struct PlannedBoard
{
    int row = 0;          // index into the lumber list
    LumberRow lumber;     // that row
    double boardFeet = 0; // nominal, as the yard sells it (a metric row's volume in board feet)
    // What it costs: 0 on hand, price x board feet when bought, none when
    // bought without a price.
    std::optional<double> cost;
    double usableWidth = 0;
    // The crosscut pieces in cutting order, each the layer numbers it
    // yields in rip order.
    QList<QList<int>> pieces;

    bool operator==(const PlannedBoard&) const = default;
};

enum class UnplacedCause {
    NoSpecies, // no row of the strip's species
    TooThick,  // every row of its species is thinner than the stock
    TooWide,   // the strip and its rip allowance are wider than every thick enough row's usable width
    TooLong,   // no thick and wide enough row holds one piece of the stock length
    RunOut,    // the rows that fit it have no boards left
    TooMany    // the plan is beyond largestPlanStrips or largestPlanRows
};
// "too thick for every listed board" and so on, in the language loaded.
QString unplacedCauseText(UnplacedCause cause);
// The same in English whatever the language, as JSON writes it for the
// scripts that read it.
const char* unplacedCauseUntranslated(UnplacedCause cause);

struct UnplacedStrip
{
    int layer = 0;
    UnplacedCause cause = UnplacedCause::NoSpecies;

    bool operator==(const UnplacedStrip&) const = default;
};

struct CuttingPlan
{
    QList<PlannedBoard> boards; // on hand first, then bought; in lumber-list order within each
    QList<UnplacedStrip> unplaced;
    QList<PlanStrip> strips; // what it was made for, each once
    PlanGeometry geometry;
    double totalBoardFeet = 0;       // of the boards bought
    std::optional<double> totalCost; // of the boards bought; none when one has no price
    bool costObjective = false;      // the plan minimises cost (else board feet bought)
    double objective = 0;            // the cost or the board feet bought
    bool optimal = false;            // proven to have the least objective
    double bound = 0;                // a lower bound on the objective

    bool operator==(const CuttingPlan&) const = default;
};

// The largest plan made: strips (layers x boards to make) and lumber rows.
// Beyond, a plan places nothing; callers tell cuttingPlanRefusal() instead.
inline constexpr int largestPlanStrips = 5000;
inline constexpr int largestPlanRows = 1000;
// "A lumber plan takes at most 5000 strips (layers x boards to make); this
// one has 6000.", or the same of rows; empty within the limits.
QString cuttingPlanRefusal(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber);

// The plan for these strips. Never runs much beyond limits.seconds: when
// the solver stops or fails, the best plan found (at worst the greedy one)
// is the answer, with optimal false.
CuttingPlan cuttingPlan(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber,
                        const ShopSettings& settings, const PlanLimits& limits = {});
// The solver keeps memory for each thread that has planned, until the thread
// ends without freeing it: a worker thread that planned calls this when it is
// done (it may plan again after).
void releasePlanSolver();
// The same quick plan the solver starts from: first fit, widest strips first.
CuttingPlan greedyCuttingPlan(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber,
                              const ShopSettings& settings);

// A design's strips and sizes: stock thickness and length from its
// evaluation and the settings, the kerf of the crosscut, each layer a strip.
QList<PlanStrip> planStrips(const Evaluation& run);
// In the design's unit: the settings' allowances (inches) converted.
PlanGeometry planGeometry(const Evaluation& run, const ShopSettings& settings, LengthUnit unit = LengthUnit::Inches);

// The pieces a board of this length holds; 0 when not one.
int piecesPerBoard(double boardLength, double stockLength, double kerf);
// A rough or surfaced board's width less the edge allowance, both in `unit`.
double usableWidth(const LumberRow& row, double edgeAllowance, LengthUnit unit = LengthUnit::Inches);
// Whether strips of these widths fit one piece of this usable width.
bool stripsFit(const QList<double>& widths, double usableWidth, double ripAllowance, double kerf);

// "proven optimal", or "best found, within 3.5 % of the bound".
QString planQualityText(const CuttingPlan& plan);
