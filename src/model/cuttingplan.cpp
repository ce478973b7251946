#include "model/cuttingplan.h"

#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include "model/catalogue.h"

namespace {

// Measurements compare with this slack, so that a strip that fits exactly
// on paper is not refused for a rounding in the last bit.
constexpr double tolerance = 1e-9;

// Strips of one species and width: the solver counts them, not each one.
struct StripType
{
    QString species;
    double width = 0;
    std::vector<int> layers; // every copy, in layer order
};

// A row as the plan sees it.
struct RowFacts
{
    bool serves = false; // of a species in use, thick enough, holds a piece
    int pieces = 0;      // per board
    double usable = 0;
    double boardFeet = 0;
    std::optional<double> price; // per board foot, the row's or the species'
    double weight = 0;           // its share of the objective, per board
    std::optional<int> count;
};

// A piece's strips: how many of each type (index into the types).
using Pattern = std::vector<int>;

// What the plan decided, before the layers are handed out.
struct Decision
{
    std::vector<std::vector<Pattern>> pieces; // per row, one pattern per piece
};

struct Problem
{
    QList<PlanStrip> strips;
    PlanGeometry geometry;
    LumberList lumber;
    std::vector<StripType> types;
    std::vector<RowFacts> rows;
    std::vector<std::vector<int>> rowTypes; // per row, the types it can take
    std::vector<std::vector<char>> takes;   // the same as a table: takes[row][type]
    bool costObjective = false;
    double tieWeight = 0; // per board, so that ties go to fewer boards
};

double stripRoom(const Problem& problem, int type)
{
    return problem.types[std::size_t(type)].width + problem.geometry.ripAllowance + problem.geometry.kerf;
}

bool patternFits(const Problem& problem, const Pattern& pattern, double usable)
{
    double room = 0;
    for (std::size_t t = 0; t < pattern.size(); ++t)
        room += pattern[t] * stripRoom(problem, int(t));
    // n strips take their widths and allowances and n - 1 kerfs.
    return room <= usable + problem.geometry.kerf + tolerance;
}

bool fitsAlone(const Problem& problem, int type, double usable)
{
    return stripRoom(problem, type) <= usable + problem.geometry.kerf + tolerance;
}

Problem makeProblem(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber,
                    const ShopSettings& settings)
{
    Problem problem;
    problem.strips = strips;
    problem.geometry = geometry;
    problem.lumber = lumber;
    const int copies = std::max(1, geometry.boards);
    for (const PlanStrip& strip : strips) {
        auto found = std::find_if(problem.types.begin(), problem.types.end(), [&](const StripType& type) {
            return type.species == strip.species && type.width == strip.width;
        });
        if (found == problem.types.end()) {
            problem.types.push_back({strip.species, strip.width, {}});
            found = problem.types.end() - 1;
        }
        for (int c = 0; c < copies; ++c)
            found->layers.push_back(strip.layer);
    }
    for (StripType& type : problem.types)
        std::sort(type.layers.begin(), type.layers.end());
    // Widest first: the greedy plan and the pattern search both like it.
    std::stable_sort(problem.types.begin(), problem.types.end(),
                     [](const StripType& a, const StripType& b) { return a.width > b.width; });

    problem.rows.resize(std::size_t(lumber.size()));
    problem.rowTypes.resize(std::size_t(lumber.size()));
    problem.takes.resize(std::size_t(lumber.size()));
    bool everyBuyPriced = true;
    for (qsizetype r = 0; r < lumber.size(); ++r) {
        const LumberRow& row = lumber[r];
        RowFacts& facts = problem.rows[std::size_t(r)];
        facts.pieces = piecesPerBoard(row.length, geometry.stockLength, geometry.kerf);
        facts.usable = usableWidth(row, geometry.edgeAllowance);
        facts.boardFeet = boardFeet(row.thickness, row.width, row.length);
        facts.price = row.price ? row.price : speciesPrice(settings, row.species);
        facts.count = row.count;
        const bool thick = netThickness(row.thickness, row.surfacing) + tolerance >= geometry.stockThickness;
        // A size or price no figure can be made of serves nothing (and never
        // reaches the solver, which stops the program on such a number).
        const bool finite = std::isfinite(facts.usable) && facts.usable > 0 && std::isfinite(facts.boardFeet)
                            && (!facts.price || (std::isfinite(*facts.price) && *facts.price >= 0));
        if (!thick || !finite || facts.pieces < 1 || (row.count && *row.count <= 0))
            continue;
        problem.takes[std::size_t(r)].assign(problem.types.size(), 0);
        for (std::size_t t = 0; t < problem.types.size(); ++t) {
            if (problem.types[t].species == row.species && fitsAlone(problem, int(t), facts.usable)) {
                problem.rowTypes[std::size_t(r)].push_back(int(t));
                problem.takes[std::size_t(r)][t] = 1;
            }
        }
        facts.serves = !problem.rowTypes[std::size_t(r)].empty();
        if (facts.serves && !row.onHand && !facts.price)
            everyBuyPriced = false;
    }
    problem.costObjective = everyBuyPriced;
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
        RowFacts& facts = problem.rows[r];
        if (!facts.serves)
            continue;
        if (problem.lumber[qsizetype(r)].onHand)
            facts.weight = 0;
        else
            facts.weight = problem.costObjective ? *facts.price * facts.boardFeet : facts.boardFeet;
        if (facts.weight > 0)
            smallest = std::min(smallest, facts.weight);
    }
    // Small enough that no count of boards outweighs a real difference in
    // the objective, large enough for the solver to see.
    problem.tieWeight = std::isfinite(smallest) ? smallest * 1e-6 : 1e-6;
    return problem;
}

// The first fit of each strip, widest first, into a piece already begun,
// else a new piece of a board already taken, else a new board: on hand
// first, then the row with the least weight per piece.
Decision greedyDecision(const Problem& problem, std::vector<int> demand)
{
    Decision decision;
    decision.pieces.resize(problem.rows.size());
    // The room each piece has used, kept beside it: a strip's fit is then
    // one comparison.
    std::vector<std::vector<double>> used(problem.rows.size());
    std::vector<int> boardsUsed(problem.rows.size(), 0);
    const double slack = problem.geometry.kerf + tolerance;
    const auto canTake = [&](std::size_t r, std::size_t type) {
        return problem.rows[r].serves && problem.takes[r][type] != 0;
    };
    const auto open = [&](std::size_t r, std::size_t t) {
        Pattern piece(problem.types.size(), 0);
        piece[t] = 1;
        decision.pieces[r].push_back(std::move(piece));
        used[r].push_back(stripRoom(problem, int(t)));
    };
    for (std::size_t t = 0; t < problem.types.size(); ++t) {
        const double room = stripRoom(problem, int(t));
        while (demand[t] > 0) {
            bool placed = false;
            for (std::size_t r = 0; r < problem.rows.size() && !placed; ++r) {
                if (!canTake(r, t))
                    continue;
                for (std::size_t k = 0; k < used[r].size(); ++k) {
                    if (used[r][k] + room <= problem.rows[r].usable + slack) {
                        ++decision.pieces[r][k][t];
                        used[r][k] += room;
                        placed = true;
                        break;
                    }
                }
            }
            for (std::size_t r = 0; r < problem.rows.size() && !placed; ++r) {
                if (canTake(r, t) && int(decision.pieces[r].size()) < boardsUsed[r] * problem.rows[r].pieces) {
                    open(r, t);
                    placed = true;
                }
            }
            if (!placed) {
                int best = -1;
                for (std::size_t r = 0; r < problem.rows.size(); ++r) {
                    const RowFacts& facts = problem.rows[r];
                    if (!canTake(r, t) || (facts.count && boardsUsed[r] >= *facts.count))
                        continue;
                    const auto key = [&](std::size_t k) {
                        return std::pair(!problem.lumber[qsizetype(k)].onHand,
                                         problem.rows[k].weight / problem.rows[k].pieces);
                    };
                    if (best < 0 || key(r) < key(std::size_t(best)))
                        best = int(r);
                }
                if (best < 0)
                    break; // no board left for it: unplaced
                ++boardsUsed[std::size_t(best)];
                open(std::size_t(best), t);
            }
            --demand[t];
        }
    }
    return decision;
}

std::vector<int> demands(const Problem& problem)
{
    std::vector<int> demand;
    for (const StripType& type : problem.types)
        demand.push_back(int(type.layers.size()));
    return demand;
}

// Every piece a row can be ripped into that takes no more strips of a type
// than there are, and to which no further strip of its types can be added
// (a piece with room to spare is never better). False when there are more
// than the limit.
bool maximalPatterns(const Problem& problem, std::size_t row, const std::vector<int>& demand, std::size_t limit,
                     std::chrono::steady_clock::time_point deadline, std::vector<Pattern>& out)
{
    std::size_t visited = 0;
    const std::vector<int>& types = problem.rowTypes[row];
    const double room = problem.rows[row].usable + problem.geometry.kerf + tolerance;
    Pattern pattern(problem.types.size(), 0);
    bool complete = true;
    const auto search = [&](auto&& self, std::size_t i, double used) -> void {
        if (!complete)
            return;
        // The clock is read now and then, not at every step.
        if (++visited % 4096 == 0 && std::chrono::steady_clock::now() > deadline) {
            complete = false;
            return;
        }
        if (i == types.size()) {
            for (const int t : types) {
                if (pattern[std::size_t(t)] < demand[std::size_t(t)] && used + stripRoom(problem, t) <= room)
                    return; // another strip fits: not maximal
            }
            if (used == 0)
                return;
            if (out.size() >= limit) {
                complete = false;
                return;
            }
            out.push_back(pattern);
            return;
        }
        const int t = types[i];
        const double each = stripRoom(problem, t);
        int most = demand[std::size_t(t)];
        while (most > 0 && used + most * each > room)
            --most;
        for (int n = most; n >= 0; --n) {
            pattern[std::size_t(t)] = n;
            self(self, i + 1, used + n * each);
        }
        pattern[std::size_t(t)] = 0;
    };
    search(search, 0, 0.0);
    return complete;
}

// A greedy piece grown until nothing more fits, so that it is one of the
// maximal patterns.
Pattern grown(const Problem& problem, std::size_t row, Pattern piece, const std::vector<int>& demand)
{
    for (const int t : problem.rowTypes[row]) {
        while (piece[std::size_t(t)] < demand[std::size_t(t)]) {
            ++piece[std::size_t(t)];
            if (!patternFits(problem, piece, problem.rows[row].usable)) {
                --piece[std::size_t(t)];
                break;
            }
        }
    }
    return piece;
}

double decisionObjective(const Problem& problem, const Decision& decision, bool withTies)
{
    double total = 0;
    for (std::size_t r = 0; r < decision.pieces.size(); ++r) {
        const int pieces = int(decision.pieces[r].size());
        const int boards = (pieces + problem.rows[r].pieces - 1) / std::max(1, problem.rows[r].pieces);
        total += boards * (problem.rows[r].weight + (withTies ? problem.tieWeight : 0));
    }
    return total;
}

struct SolverOutcome
{
    std::optional<Decision> decision;
    bool optimal = false;
    double bound = -std::numeric_limits<double>::infinity();
};

struct Callback
{
    const std::vector<double>* start = nullptr; // the greedy plan, 1-based as GLPK counts columns
    bool started = false;
    double bound = -std::numeric_limits<double>::infinity();
    std::chrono::steady_clock::time_point deadline;
};

void onTree(glp_tree* tree, void* info)
{
    auto* callback = static_cast<Callback*>(info);
    switch (glp_ios_reason(tree)) {
    case GLP_IHEUR:
        if (!callback->started && callback->start) {
            callback->started = true;
            glp_ios_heur_sol(tree, callback->start->data());
        }
        break;
    case GLP_ISELECT:
    case GLP_IBINGO:
        if (const int best = glp_ios_best_node(tree); best != 0)
            callback->bound = glp_ios_node_bound(tree, best);
        break;
    default:
        break;
    }
    // The time limit of the solver counts only its search; this also stops
    // a long root relaxation as soon as it hands control back.
    if (std::chrono::steady_clock::now() > callback->deadline)
        glp_ios_terminate(tree);
}

// The integer program over rip patterns: per row and pattern the number of
// pieces ripped so, per row the boards, per strip type those left unplaced
// (at a price above any plan, so only when there is no board for them).
SolverOutcome solve(const Problem& problem, const Decision& greedy, const PlanLimits& limits)
{
    const auto began = std::chrono::steady_clock::now();
    const std::vector<int> demand = demands(problem);
    std::vector<std::vector<Pattern>> patterns(problem.rows.size());
    const double seconds = std::max(0.0, limits.seconds);
    const auto after = [&](double share) {
        return began
               + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(seconds * share));
    };
    // Rows of one species and usable width share their patterns; the search
    // for them has at most half the time.
    bool complete = true;
    std::size_t total = 0;
    std::map<std::pair<QString, double>, std::size_t> searched;
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
        if (!problem.rows[r].serves)
            continue;
        const std::pair key(problem.lumber[qsizetype(r)].species, problem.rows[r].usable);
        if (const auto found = searched.find(key); found != searched.end()) {
            patterns[r] = patterns[found->second];
            total += patterns[r].size();
            continue;
        }
        const std::size_t limit = std::size_t(std::max(0, limits.patterns));
        if (!complete || total >= limit || !maximalPatterns(problem, r, demand, limit - total, after(0.5), patterns[r]))
            complete = false;
        total += patterns[r].size();
        searched.emplace(key, r);
    }
    // The greedy pieces, grown, are patterns too: the start is then a
    // solution of the program even when the search above stopped early.
    std::vector<std::map<Pattern, int>> startCounts(problem.rows.size());
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
        for (const Pattern& piece : greedy.pieces[r]) {
            const Pattern big = grown(problem, r, piece, demand);
            if (std::find(patterns[r].begin(), patterns[r].end(), big) == patterns[r].end())
                patterns[r].push_back(big);
            ++startCounts[r][big];
        }
    }

    std::vector<bool> slack(problem.types.size(), true);
    double penalty = 1;
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
        const RowFacts& facts = problem.rows[r];
        if (!facts.serves)
            continue;
        if (!facts.count) {
            for (const int t : problem.rowTypes[r])
                slack[std::size_t(t)] = false;
        }
    }
    // Any plan costs less than every limited board and one unlimited
    // board per strip.
    const double allStrips = std::accumulate(demand.begin(), demand.end(), 0.0);
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
        const RowFacts& facts = problem.rows[r];
        if (facts.serves)
            penalty += (facts.count ? *facts.count : allStrips) * (facts.weight + problem.tieWeight);
    }

    // Strips of one species take only boards of that species: each species
    // is a program of its own, and the searches of small programs add up to
    // far less than the search of their product.
    const auto solveSpecies = [&](const QString& species, std::chrono::steady_clock::time_point deadline) {
        SolverOutcome outcome;
        glp_prob* lp = glp_create_prob();
        glp_set_obj_dir(lp, GLP_MIN);
        const int rowCount = int(problem.rows.size());
        const int typeCount = int(problem.types.size());
        glp_add_rows(lp, rowCount + typeCount);
        for (int r = 0; r < rowCount; ++r)
            glp_set_row_bnds(lp, r + 1, GLP_UP, 0, 0); // pieces - pieces per board x boards <= 0
        for (int t = 0; t < typeCount; ++t) {
            if (problem.types[std::size_t(t)].species == species)
                glp_set_row_bnds(lp, rowCount + t + 1, GLP_LO, demand[std::size_t(t)], 0);
            else
                glp_set_row_bnds(lp, rowCount + t + 1, GLP_FR, 0, 0);
        }

        std::vector<int> ia {0};
        std::vector<int> ja {0};
        std::vector<double> ar {0};
        std::vector<double> start {0};
        struct Column
        {
            int row;
            int pattern; // -1 for the boards of the row
        };
        std::vector<Column> columns {{-1, -1}};
        const auto addColumn = [&](double cost, double upper, Column what, double startValue) {
            const int j = glp_add_cols(lp, 1);
            glp_set_col_kind(lp, j, GLP_IV);
            glp_set_col_bnds(lp, j, upper > 0 ? GLP_DB : GLP_FX, 0, upper);
            glp_set_obj_coef(lp, j, cost);
            columns.push_back(what);
            start.push_back(startValue);
            return j;
        };
        for (int r = 0; r < rowCount; ++r) {
            const RowFacts& facts = problem.rows[std::size_t(r)];
            if (!facts.serves || problem.lumber[r].species != species)
                continue;
            const int greedyPieces = int(greedy.pieces[std::size_t(r)].size());
            const int greedyBoards = (greedyPieces + facts.pieces - 1) / facts.pieces;
            const double boardsUpper = facts.count ? *facts.count : allStrips;
            const int boards = addColumn(facts.weight + problem.tieWeight, boardsUpper, {r, -1}, double(greedyBoards));
            ia.push_back(r + 1);
            ja.push_back(boards);
            ar.push_back(-facts.pieces);
            for (std::size_t k = 0; k < patterns[std::size_t(r)].size(); ++k) {
                const Pattern& pattern = patterns[std::size_t(r)][k];
                const auto used = startCounts[std::size_t(r)].find(pattern);
                const int j = addColumn(0, boardsUpper * facts.pieces, {r, int(k)},
                                        used == startCounts[std::size_t(r)].end() ? 0.0 : double(used->second));
                ia.push_back(r + 1);
                ja.push_back(j);
                ar.push_back(1);
                for (int t = 0; t < typeCount; ++t) {
                    if (pattern[std::size_t(t)] > 0) {
                        ia.push_back(rowCount + t + 1);
                        ja.push_back(j);
                        ar.push_back(pattern[std::size_t(t)]);
                    }
                }
            }
        }
        std::vector<int> placedByGreedy(problem.types.size(), 0);
        for (const auto& pieces : greedy.pieces) {
            for (const Pattern& piece : pieces) {
                for (std::size_t t = 0; t < piece.size(); ++t)
                    placedByGreedy[t] += piece[t];
            }
        }
        for (int t = 0; t < typeCount; ++t) {
            if (!slack[std::size_t(t)] || problem.types[std::size_t(t)].species != species)
                continue;
            const int j = addColumn(penalty, demand[std::size_t(t)], {-1, t},
                                    std::max(0, demand[std::size_t(t)] - placedByGreedy[std::size_t(t)]));
            ia.push_back(rowCount + t + 1);
            ja.push_back(j);
            ar.push_back(1);
        }
        if (glp_get_num_cols(lp) == 0) {
            glp_delete_prob(lp);
            outcome.decision = Decision {std::vector<std::vector<Pattern>>(problem.rows.size())};
            outcome.optimal = true;
            outcome.bound = 0;
            return outcome;
        }
        glp_load_matrix(lp, int(ia.size()) - 1, ia.data(), ja.data(), ar.data());

        Callback callback;
        callback.start = &start;
        callback.deadline = deadline;
        const auto millisecondsLeft = [&]() {
            const double left =
                std::chrono::duration<double>(callback.deadline - std::chrono::steady_clock::now()).count();
            return std::max(1, int(left * 1000));
        };
        // The relaxation first, on the program as built: the start handed to
        // the search is in its columns, which a presolved program would not be.
        glp_smcp relaxation;
        glp_init_smcp(&relaxation);
        relaxation.msg_lev = GLP_MSG_OFF;
        relaxation.presolve = GLP_OFF;
        relaxation.tm_lim = millisecondsLeft();
        int error = glp_simplex(lp, &relaxation);
        if (error == 0 && glp_get_status(lp) == GLP_OPT) {
            glp_iocp parameters;
            glp_init_iocp(&parameters);
            parameters.msg_lev = GLP_MSG_OFF;
            parameters.presolve = GLP_OFF;
            parameters.mip_gap = 0;
            parameters.tm_lim = millisecondsLeft();
            parameters.cb_func = onTree;
            parameters.cb_info = &callback;
            error = glp_intopt(lp, &parameters);
        } else {
            error = GLP_EFAIL;
        }
        const int status = glp_mip_status(lp);
        if ((error == 0 || error == GLP_ETMLIM || error == GLP_ESTOP) && (status == GLP_OPT || status == GLP_FEAS)) {
            Decision decision;
            decision.pieces.resize(problem.rows.size());
            for (int j = 1; j <= glp_get_num_cols(lp); ++j) {
                const Column& column = columns[std::size_t(j)];
                if (column.row < 0 || column.pattern < 0)
                    continue;
                const int n = int(std::lround(glp_mip_col_val(lp, j)));
                for (int i = 0; i < n; ++i)
                    decision.pieces[std::size_t(column.row)].push_back(
                        patterns[std::size_t(column.row)][std::size_t(column.pattern)]);
            }
            outcome.decision = decision;
            outcome.optimal = error == 0 && status == GLP_OPT && complete;
            outcome.bound = outcome.optimal ? glp_mip_obj_val(lp) : (complete ? callback.bound : 0.0);
        }
        glp_delete_prob(lp);
        return outcome;
    };

    std::vector<QString> speciesInUse;
    for (const StripType& type : problem.types) {
        if (std::find(speciesInUse.begin(), speciesInUse.end(), type.species) == speciesInUse.end())
            speciesInUse.push_back(type.species);
    }
    SolverOutcome outcome;
    Decision decision;
    decision.pieces.resize(problem.rows.size());
    outcome.optimal = true;
    outcome.bound = 0;
    const auto end = after(1);
    for (std::size_t s = 0; s < speciesInUse.size(); ++s) {
        // Each species has its share of the time left.
        const auto now = std::chrono::steady_clock::now();
        const auto deadline = now + (end - now) / std::ptrdiff_t(speciesInUse.size() - s);
        SolverOutcome part = solveSpecies(speciesInUse[s], deadline);
        if (!part.decision) {
            // The greedy pieces of the species stand, unproven.
            part.decision = Decision {std::vector<std::vector<Pattern>>(problem.rows.size())};
            for (std::size_t r = 0; r < problem.rows.size(); ++r) {
                if (problem.lumber[qsizetype(r)].species == speciesInUse[s])
                    part.decision->pieces[r] = greedy.pieces[r];
            }
            part.optimal = false;
            part.bound = -std::numeric_limits<double>::infinity();
        }
        for (std::size_t r = 0; r < problem.rows.size(); ++r) {
            for (const Pattern& piece : part.decision->pieces[r])
                decision.pieces[r].push_back(piece);
        }
        outcome.optimal = outcome.optimal && part.optimal;
        outcome.bound += part.bound;
    }
    if (!std::isfinite(outcome.bound))
        outcome.bound = 0;
    outcome.decision = decision;
    return outcome;
}

// The layers handed out to the pieces a decision made, strips beyond the
// demand left out, empty pieces and boards dropped.
CuttingPlan realise(const Problem& problem, const Decision& decision)
{
    CuttingPlan plan;
    plan.strips = problem.strips;
    plan.geometry = problem.geometry;
    plan.costObjective = problem.costObjective;
    std::vector<std::vector<int>> left;
    for (const StripType& type : problem.types)
        left.push_back(type.layers);
    std::vector<std::size_t> next(problem.types.size(), 0);
    QList<PlannedBoard> onHand;
    QList<PlannedBoard> bought;
    for (std::size_t r = 0; r < decision.pieces.size(); ++r) {
        const RowFacts& facts = problem.rows[r];
        const LumberRow& row = problem.lumber[qsizetype(r)];
        // Fullest pieces first, so that any surplus falls on the last board.
        std::vector<Pattern> pieces = decision.pieces[r];
        std::stable_sort(pieces.begin(), pieces.end(), [](const Pattern& a, const Pattern& b) {
            return std::accumulate(a.begin(), a.end(), 0) > std::accumulate(b.begin(), b.end(), 0);
        });
        PlannedBoard board;
        const auto finish = [&]() {
            if (board.pieces.isEmpty())
                return;
            (row.onHand ? onHand : bought) << board;
            board.pieces.clear();
        };
        for (const Pattern& pattern : pieces) {
            if (board.pieces.size() == facts.pieces)
                finish();
            if (board.pieces.isEmpty()) {
                board.row = int(r);
                board.lumber = row;
                board.boardFeet = facts.boardFeet;
                board.usableWidth = facts.usable;
                if (row.onHand)
                    board.cost = 0;
                else if (facts.price)
                    board.cost = *facts.price * facts.boardFeet;
                else
                    board.cost.reset();
            }
            QList<int> strips;
            for (std::size_t t = 0; t < pattern.size(); ++t) {
                for (int n = 0; n < pattern[t] && next[t] < left[t].size(); ++n)
                    strips << left[t][next[t]++];
            }
            std::sort(strips.begin(), strips.end());
            if (!strips.isEmpty())
                board.pieces << strips;
        }
        finish();
    }
    plan.boards = onHand + bought;
    bool priced = true;
    double cost = 0;
    for (const PlannedBoard& board : std::as_const(plan.boards)) {
        if (board.lumber.onHand)
            continue;
        plan.totalBoardFeet += board.boardFeet;
        if (board.cost)
            cost += *board.cost;
        else
            priced = false;
    }
    if (priced)
        plan.totalCost = cost;
    plan.objective = plan.costObjective ? cost : plan.totalBoardFeet;

    // Why each strip left over has no board.
    for (std::size_t t = 0; t < problem.types.size(); ++t) {
        if (next[t] >= left[t].size())
            continue;
        const StripType& type = problem.types[t];
        UnplacedCause cause = UnplacedCause::NoSpecies;
        bool thick = false;
        bool wide = false;
        bool longEnough = false;
        bool species = false;
        for (qsizetype r = 0; r < problem.lumber.size(); ++r) {
            const LumberRow& row = problem.lumber[r];
            if (row.species != type.species)
                continue;
            species = true;
            if (netThickness(row.thickness, row.surfacing) + tolerance < problem.geometry.stockThickness)
                continue;
            thick = true;
            if (!fitsAlone(problem, int(t), problem.rows[std::size_t(r)].usable))
                continue;
            wide = true;
            if (problem.rows[std::size_t(r)].pieces >= 1)
                longEnough = true;
        }
        if (!species)
            cause = UnplacedCause::NoSpecies;
        else if (!thick)
            cause = UnplacedCause::TooThick;
        else if (!wide)
            cause = UnplacedCause::TooWide;
        else if (!longEnough)
            cause = UnplacedCause::TooLong;
        else
            cause = UnplacedCause::RunOut;
        for (std::size_t i = next[t]; i < left[t].size(); ++i)
            plan.unplaced << UnplacedStrip {left[t][i], cause};
    }
    std::stable_sort(plan.unplaced.begin(), plan.unplaced.end(),
                     [](const UnplacedStrip& a, const UnplacedStrip& b) { return a.layer < b.layer; });
    return plan;
}

// A bound that holds whatever the solver did: each strip takes its share
// of a piece's width on the row that serves it most cheaply.
double widthBound(const Problem& problem)
{
    double bound = 0;
    for (std::size_t t = 0; t < problem.types.size(); ++t) {
        double cheapest = std::numeric_limits<double>::infinity();
        for (std::size_t r = 0; r < problem.rows.size(); ++r) {
            if (!problem.rows[r].serves || problem.takes[r][t] == 0)
                continue;
            const RowFacts& facts = problem.rows[r];
            cheapest = std::min(cheapest, facts.weight / (facts.pieces * (facts.usable + problem.geometry.kerf)));
        }
        if (std::isfinite(cheapest))
            bound += cheapest * stripRoom(problem, int(t)) * double(problem.types[t].layers.size());
    }
    return bound;
}

} // namespace

QString unplacedCauseText(UnplacedCause cause)
{
    switch (cause) {
    case UnplacedCause::NoSpecies:
        return QStringLiteral("no board of its species is listed");
    case UnplacedCause::TooThick:
        return QStringLiteral("too thick for every listed board");
    case UnplacedCause::TooWide:
        return QStringLiteral("too wide for every listed board");
    case UnplacedCause::TooLong:
        return QStringLiteral("too long for every listed board");
    case UnplacedCause::RunOut:
        return QStringLiteral("the listed boards that fit it run out");
    case UnplacedCause::TooMany:
        return QStringLiteral("too many strips or lumber rows for one plan");
    }
    return {};
}

int piecesPerBoard(double boardLength, double stockLength, double kerf)
{
    if (!(stockLength > 0) || !std::isfinite(stockLength) || !(kerf >= 0) || !std::isfinite(kerf)
        || !(boardLength + tolerance >= stockLength))
        return 0;
    // p x stock + (p - 1) x kerf <= board
    const double most = std::floor((boardLength + kerf + tolerance) / (stockLength + kerf));
    return most > 1e6 ? 1000000 : std::max(1, int(most));
}

double usableWidth(const LumberRow& row, double edgeAllowance)
{
    // Surfaced two sides planes the faces only: the edges are still sawn.
    return row.width - edgeAllowance;
}

bool stripsFit(const QList<double>& widths, double usableWidth, double ripAllowance, double kerf)
{
    double used = 0;
    for (const double width : widths)
        used += width + ripAllowance;
    if (widths.size() > 1)
        used += double(widths.size() - 1) * kerf;
    return used <= usableWidth + tolerance;
}

QString cuttingPlanRefusal(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber)
{
    const qint64 copies = qint64(strips.size()) * std::max(1, geometry.boards);
    if (copies > largestPlanStrips)
        return QStringLiteral("A lumber plan takes at most %1 strips (layers x boards to make); this one has %2.")
            .arg(largestPlanStrips)
            .arg(copies);
    if (lumber.size() > largestPlanRows)
        return QStringLiteral("A lumber plan takes at most %1 lumber rows; this list has %2.")
            .arg(largestPlanRows)
            .arg(lumber.size());
    return {};
}

namespace {

// Beyond the limits, no board is weighed: every strip is told.
CuttingPlan refusedPlan(const QList<PlanStrip>& strips, const PlanGeometry& geometry)
{
    CuttingPlan plan;
    plan.strips = strips;
    plan.geometry = geometry;
    plan.totalCost = 0;
    for (const PlanStrip& strip : strips)
        plan.unplaced << UnplacedStrip {strip.layer, UnplacedCause::TooMany};
    return plan;
}

} // namespace

CuttingPlan greedyCuttingPlan(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber,
                              const ShopSettings& settings)
{
    if (!cuttingPlanRefusal(strips, geometry, lumber).isEmpty())
        return refusedPlan(strips, geometry);
    const Problem problem = makeProblem(strips, geometry, lumber, settings);
    CuttingPlan plan = realise(problem, greedyDecision(problem, demands(problem)));
    plan.bound = std::min(plan.objective, widthBound(problem));
    plan.optimal = plan.bound >= plan.objective;
    return plan;
}

void releasePlanSolver()
{
    glp_free_env();
}

CuttingPlan cuttingPlan(const QList<PlanStrip>& strips, const PlanGeometry& geometry, const LumberList& lumber,
                        const ShopSettings& settings, const PlanLimits& limits)
{
    if (!cuttingPlanRefusal(strips, geometry, lumber).isEmpty())
        return refusedPlan(strips, geometry);
    const Problem problem = makeProblem(strips, geometry, lumber, settings);
    const Decision greedy = greedyDecision(problem, demands(problem));
    CuttingPlan best = realise(problem, greedy);
    const double floor = widthBound(problem);
    best.bound = std::min(best.objective, floor);
    best.optimal = false;
    const SolverOutcome solved = solve(problem, greedy, limits);
    if (solved.decision) {
        CuttingPlan found = realise(problem, *solved.decision);
        // The solver's plan wins unless it places fewer strips or, when it
        // stopped early, does no better than the greedy one.
        const bool better =
            found.unplaced.size() < best.unplaced.size()
            || (found.unplaced.size() == best.unplaced.size()
                && decisionObjective(problem, *solved.decision, true) <= decisionObjective(problem, greedy, true));
        // Never a plan that places fewer strips, proven or not.
        const bool placesAll = found.unplaced.size() <= best.unplaced.size();
        if (placesAll && (solved.optimal || better)) {
            found.optimal = solved.optimal;
            // Less the tie weight of as many boards as there are strips,
            // which no plan needs more of.
            double allStrips = 0;
            for (const StripType& type : problem.types)
                allStrips += double(type.layers.size());
            const double solverBound = solved.bound - problem.tieWeight * allStrips;
            found.bound = found.optimal ? found.objective : std::min(found.objective, std::max(floor, solverBound));
            best = found;
        } else {
            best.bound = std::min(best.objective, std::max(floor, solved.bound - problem.tieWeight * 1e6));
        }
    }
    if (best.bound < 0)
        best.bound = 0;
    // A plan that meets a bound that holds has the least objective.
    if (!best.optimal && best.objective <= best.bound + 1e-9) {
        best.optimal = true;
        best.bound = best.objective;
    }
    return best;
}

QList<PlanStrip> planStrips(const Evaluation& evaluation)
{
    const Evaluation& run = drawnInInches(evaluation);
    QList<PlanStrip> strips;
    for (std::size_t i = 0; i < run.layers.size(); ++i) {
        const LayerValues& layer = run.layers[i];
        // The nine, then the further species the layers use.
        const QString name = layer.species >= 0 && std::size_t(layer.species) < run.species.size()
                                 ? run.species[std::size_t(layer.species)].name
                                 : QString();
        strips << PlanStrip {int(i + 1), name, layer.width};
    }
    return strips;
}

PlanGeometry planGeometry(const Evaluation& evaluation, const ShopSettings& settings)
{
    const Evaluation& run = drawnInInches(evaluation);
    PlanGeometry geometry;
    geometry.stockThickness = run.thickness + settings.thicknessAllowance;
    geometry.stockLength = run.measurements.length + settings.lengthAllowance;
    geometry.kerf = run.measurements.kerf;
    geometry.edgeAllowance = settings.edgeAllowance;
    geometry.ripAllowance = settings.ripAllowance;
    geometry.boards = settings.boards;
    return geometry;
}

QString planQualityText(const CuttingPlan& plan)
{
    if (plan.optimal)
        return QStringLiteral("proven optimal");
    const double gap = plan.objective > 0 ? (plan.objective - plan.bound) / plan.objective * 100 : 0;
    // Rounded up to a tenth, so the gap said is never less than the true one.
    const double shown = std::ceil(gap * 10 - 1e-9) / 10;
    return QStringLiteral("best found, within %1 % of the bound").arg(QString::number(shown, 'f', 1));
}
