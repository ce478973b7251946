/*
 * Tests cuttingPlan, which shares strips out over pieces and boards, together with the small
 * lumber functions around it. Hand-worked cases come from a data table, and small random ones are
 * checked against an exhaustive search written here on its own. Larger inputs cannot be searched
 * that way, so they are checked only for a plan that holds and for its bound. A plan made for real
 * input goes through planFaults, and only the facts a test cares about are compared after that.
 * The helpers at the top build inputs and flatten a plan into lists that QCOMPARE can print.
 */
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

#include "model/cuttingplan.h"
#include "support/planchecker.h"

namespace {

// Bundles the four arguments of cuttingPlan so that they fit in one column of the data table. The
// rows fill it by position, so the order of the fields matters.
struct PlanCase
{
    QList<PlanStrip> strips;
    PlanGeometry geometry;
    LumberList lumber;
    ShopSettings settings;
};

} // namespace

// Lets a PlanCase travel through the table's QVariant-like storage. The macro has to stand at
// global scope, which is why the unnamed namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(PlanCase)

namespace {

// Sets three fields and leaves the others at their defaults, which the worked figures below count
// on: one board to make, 0.25 in all off a board's width, and 1/16 added to each strip.
PlanGeometry shopGeometry()
{
    PlanGeometry geometry;
    geometry.stockThickness = 1.25;
    geometry.stockLength = 14;
    geometry.kerf = 0.125;
    return geometry;
}

// With the defaults this is a rough 8/4 board to be bought, 2.0 thick, so it clears the 1.25 stock
// and thickness plays no part unless a test asks for it. An empty count means any number can be
// had; an empty price means the row has none of its own.
LumberRow board(const QString& species, double width, double length, std::optional<int> count = {},
                std::optional<double> price = {}, bool onHand = false, ThicknessClass thickness = ThicknessClass::Q8,
                Surfacing surfacing = Surfacing::Rough)
{
    return LumberRow {species, thickness, surfacing, width, length, count, price, onHand};
}

// Layers are numbered from 1, so the expected texts for unplaced strips start at "1: ", not at an
// index of 0.
QList<PlanStrip> maple(const QList<double>& widths)
{
    QList<PlanStrip> strips;
    for (qsizetype i = 0; i < widths.size(); ++i)
        strips << PlanStrip {int(i + 1), QStringLiteral("Maple"), widths[i]};
    return strips;
}

// The numbers are indexes into the lumber list. A row used for two boards appears twice, so {0, 0}
// means two boards of the first row.
QList<int> boardRows(const CuttingPlan& plan)
{
    QList<int> rows;
    for (const PlannedBoard& board : plan.boards)
        rows << board.row;
    return rows;
}

QStringList unplacedTexts(const CuttingPlan& plan)
{
    QStringList texts;
    for (const UnplacedStrip& strip : plan.unplaced)
        texts << QStringLiteral("%1: %2").arg(strip.layer).arg(unplacedCauseText(strip.cause));
    return texts;
}

// The least objective over every way of sharing the strips out into
// pieces and the pieces onto rows, and the fewest boards among those.
std::pair<double, int> bruteForce(const PlanCase& c)
{
    // Each strip is needed once for every board to make: two strips with boards at 3 give six
    // widths. Species is dropped here and not looked at later, so the caller must pass a case of
    // one species.
    QList<double> widths;
    for (const PlanStrip& strip : c.strips) {
        for (int k = 0; k < c.geometry.boards; ++k)
            widths << strip.width;
    }
    // One row to be bought without a price turns the whole search to board feet, since money and
    // feet cannot be added up together. Rows on hand need no price.
    bool everyPriced = true;
    for (const LumberRow& row : c.lumber)
        everyPriced = everyPriced && (row.onHand || row.price);
    // Cost of one whole board of the row, with boards on hand free. The price is read only when
    // everyPriced holds, and for a row not on hand that means it has one. A rough 8/4 board of 4 x
    // 30 is 1.67 feet, so 16.67 at a price of 10.
    const auto weight = [&](const LumberRow& row) {
        if (row.onHand)
            return 0.0;
        const double feet = boardFeet(row.thickness, row.width, row.length);
        return everyPriced ? feet * *row.price : feet;
    };
    // Starting from infinity lets the first workable sharing win. If there is none, the objective
    // stays infinite.
    std::pair<double, int> best {std::numeric_limits<double>::infinity(), 0};
    std::vector<int> block(std::size_t(widths.size()), 0);
    // Strip i joins one of the pieces opened so far or opens the next one, b == blocks. Piece
    // numbers thus first appear in order and no sharing is visited twice: three strips give 5
    // ways, not the 27 of free numbering. It is a std::function because it calls itself.
    const std::function<void(int, int)> partitions = [&](int i, int blocks) {
        if (i < widths.size()) {
            for (int b = 0; b <= blocks; ++b) {
                block[std::size_t(i)] = b;
                partitions(i + 1, std::max(blocks, b + 1));
            }
            return;
        }
        // All strips have a piece number by now, so turn the numbers into lists of widths. No list
        // is empty, as a number is used as soon as it is opened.
        std::vector<QList<double>> pieces(static_cast<std::size_t>(blocks));
        for (qsizetype s = 0; s < widths.size(); ++s)
            pieces[std::size_t(block[std::size_t(s)])] << widths[s];
        std::vector<int> rowOf(static_cast<std::size_t>(blocks), 0);
        // Tries each row for piece b and goes on to the next piece. Thickness and width are judged
        // here, one piece at a time; length and count depend on how many pieces share a row, so
        // they wait until all pieces have one.
        const std::function<void(int)> assign = [&](int b) {
            if (b < blocks) {
                for (qsizetype r = 0; r < c.lumber.size(); ++r) {
                    const LumberRow& row = c.lumber[r];
                    if (netThickness(row.thickness, row.surfacing) < c.geometry.stockThickness
                        || !stripsFit(pieces[std::size_t(b)], usableWidth(row, c.geometry.edgeAllowance),
                                      c.geometry.ripAllowance, c.geometry.kerf))
                        continue;
                    // Needs no undoing: the next row tried overwrites it, and the total is worked
                    // out only when every piece has been given its row.
                    rowOf[std::size_t(b)] = int(r);
                    assign(b + 1);
                }
                return;
            }
            double objective = 0;
            int boards = 0;
            for (qsizetype r = 0; r < c.lumber.size(); ++r) {
                const int used = int(std::count(rowOf.begin(), rowOf.end(), int(r)));
                const int holds = piecesPerBoard(c.lumber[r].length, c.geometry.stockLength, c.geometry.kerf);
                // An unused row is passed over before its length is looked at, so a row too short
                // for the stock spoils only the assignments that use it.
                if (used == 0)
                    continue;
                // Rejects the whole assignment, and also keeps the division below from dividing by
                // zero.
                if (holds == 0)
                    return;
                // Rounds up to whole boards: 3 pieces at 2 a board are (3 + 1) / 2 = 2 boards.
                const int n = (used + holds - 1) / holds;
                if (c.lumber[r].count && n > *c.lumber[r].count)
                    return;
                objective += n * weight(c.lumber[r]);
                boards += n;
            }
            // Sums of the same boards in another order can differ in the last digits, so
            // objectives within 1e-9 count as equal and the number of boards decides.
            if (objective < best.first - 1e-9 || (objective < best.first + 1e-9 && boards < best.second))
                best = {objective, boards};
        };
        assign(0);
    };
    partitions(0, 0);
    return best;
}

} // namespace

class TestCuttingPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lumberFigures();
    // Qt Test pairs this with plans() by the _data suffix and runs plans() once for each row it
    // adds.
    void plans_data();
    void plans();
    void agreesWithBruteForce();
    void agreesWithBruteForceOverSpecies();
    void largePlanStaysWithinItsTime();
    void qualityText();
    void refusesBeyondItsLimits();
};

void TestCuttingPlan::lumberFigures()
{
    QCOMPARE(netThickness(ThicknessClass::Q8, Surfacing::Rough), 2.0);
    // Surfaced stock is thinner than its nominal class, while rough 8/4 keeps its full 2.0.
    QCOMPARE(netThickness(ThicknessClass::Q4, Surfacing::Surfaced), 13.0 / 16);
    QCOMPARE(netThickness(ThicknessClass::Q16, Surfacing::Surfaced), 3.75);
    QCOMPARE(netThickness(ThicknessClass::Q5, Surfacing::Surfaced), 1.0625);
    // Board feet on the nominal thickness, surfaced or not.
    QCOMPARE(boardFeet(ThicknessClass::Q8, 6, 96), 8.0);
    // Spaces around the text are ignored. A fraction that is no known class gives an empty
    // optional rather than the nearest class.
    QCOMPARE(thicknessClassFromText(" 10/4 "), std::optional<ThicknessClass>(ThicknessClass::Q10));
    QCOMPARE(thicknessClassFromText("7/4"), std::optional<ThicknessClass>());
    QCOMPARE(thicknessClassText(ThicknessClass::Q12), QStringLiteral("12/4"));
    // p x 14 + (p - 1) x 0.125 <= length
    QCOMPARE(piecesPerBoard(28.125, 14, 0.125), 2);
    // Two pieces need 28 + 0.125 = 28.125, so a thousandth less drops to one. A board shorter than
    // a single piece gives 0.
    QCOMPARE(piecesPerBoard(28.124, 14, 0.125), 1);
    QCOMPARE(piecesPerBoard(13.9, 14, 0.125), 0);
}

void TestCuttingPlan::plans_data()
{
    // Each row below must stream its values in this order and with exactly these types, hence 0.0
    // and not 0 for the feet. plans() fetches them by these names.
    QTest::addColumn<PlanCase>("plan");
    QTest::addColumn<QList<int>>("rows"); // of the boards, in order
    QTest::addColumn<QStringList>("unplaced");
    QTest::addColumn<double>("boardFeet");
    // An invalid QVariant expects a plan without a cost, which is not the same as QVariant(0.0), a
    // known cost of nothing.
    QTest::addColumn<QVariant>("cost");

    const PlanGeometry shop = shopGeometry();
    // 4.4375 of the 5.75 usable in one piece.
    QTest::newRow("one board fits all") << PlanCase {maple({1.5, 1.5, 1}), shop, {board("Maple", 6, 96, {}, 5)}, {}}
                                        << QList<int> {0} << QStringList() << 8.0 << QVariant(40.0);
    // Even the 7 in board has only 6.75 usable. The other strip still gets its board, from the
    // narrower row: 8 feet against 9.33.
    QTest::newRow("a strip too wide for every board")
        << PlanCase {maple({1.5, 7}), shop, {board("Maple", 6, 96), board("Maple", 7, 96)}, {}} << QList<int> {0}
        << QStringList {"2: too wide for every listed board"} << 8.0 << QVariant();
    QList<PlanStrip> mixed {{1, "Cherry", 1}, {2, "Walnut", 1}, {3, "Maple", 1}, {4, "Purpleheart", 1}};
    // Both walnut rows are too thin, the surfaced 5/4 at 1.0625, and the maple is half an inch
    // short of the 14 needed. Only the purpleheart is placed, on a board on hand, so nothing is
    // bought and the cost is a known 0.
    QTest::newRow("every cause") << PlanCase {mixed,
                                              shop,
                                              {board("Walnut", 6, 96, {}, {}, false, ThicknessClass::Q4),
                                               board("Walnut", 6, 96, {}, {}, false, ThicknessClass::Q5,
                                                     Surfacing::Surfaced),
                                               board("Maple", 6, 13.5), board("Purpleheart", 6, 96, 1, {}, true)},
                                              {}}
                                 << QList<int> {3}
                                 << QStringList {"1: no board of its species is listed",
                                                 "2: too thick for every listed board",
                                                 "3: too long for every listed board"}
                                 << 0.0 << QVariant(0.0);
    // 6/4 surfaced is 1 5/16 thick, enough for the 1.25 stock.
    QTest::newRow("on-hand boards used first")
        << PlanCase {maple({1.5, 1.5, 1.5}),
                     shop,
                     {board("Maple", 6, 96, {}, 1),
                      board("Maple", 4, 48, 1, {}, true, ThicknessClass::Q6, Surfacing::Surfaced)},
                     {}}
        << QList<int> {1} << QStringList() << 0.0 << QVariant(0.0);
    // A 3.5 strip takes 3.5625 of the 3.75 usable, so each needs a piece to itself, and a 14 in
    // board holds one piece. Two boards are on hand, which leaves the third strip over.
    QTest::newRow("on hand run out")
        << PlanCase {maple({3.5, 3.5, 3.5}), shop, {board("Maple", 4, 14, 2, {}, true)}, {}} << QList<int> {0, 0}
        << QStringList {"3: the listed boards that fit it run out"} << 0.0 << QVariant(0.0);
    PlanGeometry three = shop;
    three.boards = 3;
    // Six strips, two a piece, two pieces a 30 in board.
    QTest::newRow("boards to make 3") << PlanCase {maple({1.5, 1.5}), three, {board("Maple", 4, 30)}, {}}
                                      << QList<int> {0, 0} << QStringList() << 2 * 2 * 4 * 30 / 144.0 << QVariant();
    // Either row holds both strips in one piece, 3.25 wide. The narrow board costs 1.67 x 10 =
    // 16.67 and the wide one 3.33 x 4 = 13.33, so the wide one wins although it has twice the
    // feet.
    const LumberList yard {board("Maple", 4, 30, {}, 10), board("Maple", 8, 30, {}, 4)};
    QTest::newRow("a priced yard buys the cheapest")
        << PlanCase {maple({1.5, 1.5}), shop, yard, {}} << QList<int> {1} << QStringList() << 2 * 8 * 30 / 144.0
        << QVariant(4 * 2 * 8 * 30 / 144.0);
    ShopSettings unpriced;
    LumberList bare {board("Maple", 4, 30), board("Maple", 8, 30)};
    QTest::newRow("an unpriced yard buys the fewest board feet")
        << PlanCase {maple({1.5, 1.5}), shop, bare, unpriced} << QList<int> {0} << QStringList() << 2 * 4 * 30 / 144.0
        << QVariant();
    // The wide row has no price of its own and takes 4 from the settings, while the narrow one
    // keeps its 10. The choice is then the same as in the priced yard.
    ShopSettings mapleFour;
    mapleFour.prices[1] = 4; // Maple, catalogue order
    QTest::newRow("the species' price stands in")
        << PlanCase {maple({1.5, 1.5}), shop, {board("Maple", 4, 30, {}, 10), board("Maple", 8, 30)}, mapleFour}
        << QList<int> {1} << QStringList() << 2 * 8 * 30 / 144.0 << QVariant(4 * 2 * 8 * 30 / 144.0);
    // Nothing stands in for the missing price here, so the 4 on the wide row is ignored and the
    // narrow board wins on feet. It has no price, so the plan has no cost.
    QTest::newRow("one price missing buys by board feet")
        << PlanCase {maple({1.5, 1.5}), shop, {board("Maple", 4, 30), board("Maple", 8, 30, {}, 4)}, {}}
        << QList<int> {0} << QStringList() << 2 * 4 * 30 / 144.0 << QVariant();
    // 2 x (2.25 + 1/16) + 1/8 is the 4.75 usable; 2 x 14 + 1/8 the length.
    QTest::newRow("allowances and kerf fit exactly")
        << PlanCase {maple({2.25, 2.25, 2.25, 2.25}), shop, {board("Maple", 5, 28.125)}, {}} << QList<int> {0}
        << QStringList() << 2 * 5 * 28.125 / 144 << QVariant();
    // The wider strip can no longer share a piece. That makes three pieces where two did before,
    // and at two pieces a board the third needs a second board.
    QTest::newRow("a 64th over the width")
        << PlanCase {maple({2.25, 2.25 + 1.0 / 64, 2.25, 2.25}), shop, {board("Maple", 5, 28.125)}, {}}
        << QList<int> {0, 0} << QStringList() << 2 * 2 * 5 * 28.125 / 144 << QVariant();
    // With nothing lost to the saw or the edges, three 2 in strips fill the 6 in board exactly,
    // and its 14 in length is exactly one piece.
    PlanGeometry bareSaw = shop;
    bareSaw.kerf = 0;
    bareSaw.edgeAllowance = 0;
    bareSaw.ripAllowance = 0;
    QTest::newRow("no kerf and no allowances") << PlanCase {maple({2, 2, 2}), bareSaw, {board("Maple", 6, 14)}, {}}
                                               << QList<int> {0} << QStringList() << 2 * 6 * 14 / 144.0 << QVariant();
    // Such a row must never reach the solver.
    QTest::newRow("a board of no width")
        << PlanCase {maple({1}), shop, {board("Maple", std::numeric_limits<double>::quiet_NaN(), 96)}, {}}
        << QList<int> {} << QStringList {"1: too wide for every listed board"} << 0.0 << QVariant(0.0);
    // Leaves no usable width at all. The plan is empty, and its cost is a known 0 even though the
    // row has no price.
    PlanGeometry wideAllowance = shop;
    wideAllowance.edgeAllowance = 6;
    QTest::newRow("an edge allowance the whole width")
        << PlanCase {maple({1}), wideAllowance, {board("Maple", 6, 96)}, {}} << QList<int> {}
        << QStringList {"1: too wide for every listed board"} << 0.0 << QVariant(0.0);
}

void TestCuttingPlan::plans()
{
    // The names must match the columns. The local boardFeet hides the function of that name for
    // the rest of this test.
    QFETCH(PlanCase, plan);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, unplaced);
    QFETCH(double, boardFeet);
    QFETCH(QVariant, cost);

    const CuttingPlan made = cuttingPlan(plan.strips, plan.geometry, plan.lumber, plan.settings);
    // Checked before the expected values, so that a broken plan fails with its faults spelled out
    // and not with a bare mismatch.
    const QStringList faults = planFaults(made, plan.strips, plan.geometry, plan.lumber);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QCOMPARE(boardRows(made), rows);
    QCOMPARE(unplacedTexts(made), unplaced);
    QVERIFY(std::abs(made.totalBoardFeet - boardFeet) < 1e-9);
    // Guards the dereference below: a failed QCOMPARE returns from the test, so totalCost is read
    // only when it has a value.
    QCOMPARE(made.totalCost.has_value(), cost.isValid());
    if (cost.isValid())
        QVERIFY(std::abs(*made.totalCost - cost.toDouble()) < 1e-9);
    QVERIFY(made.optimal);
    // For a proven plan the lower bound has met the objective.
    QCOMPARE(made.bound, made.objective);

    // The greedy plan holds too, and is never better.
    const CuttingPlan greedy = greedyCuttingPlan(plan.strips, plan.geometry, plan.lumber, plan.settings);
    QVERIFY(planFaults(greedy, plan.strips, plan.geometry, plan.lumber).isEmpty());
    QVERIFY(greedy.objective >= made.objective - 1e-9);
}

void TestCuttingPlan::agreesWithBruteForce()
{
    // The fixed seed repeats the same cases on each run of a build, so the case number in a
    // failure message can be found again. An added or removed draw changes the cases after it.
    QRandomGenerator random(21);
    const double widths[] = {1, 1.5, 2, 2.5, 3.25};
    const double boardWidths[] = {3, 4, 5.25, 6};
    // These hold one, two and three pieces; three need 42 + 0.25 = 42.25.
    const double lengths[] = {14, 28.5, 43};
    for (int n = 0; n < 60; ++n) {
        PlanCase c;
        c.geometry = shopGeometry();
        c.geometry.boards = random.bounded(4) == 0 ? 2 : 1;
        // Keeps the search small. Two strips for two boards make 4 widths, otherwise there are 3
        // to 5, and 5 widths have 52 sharings, each tried over up to four rows.
        const int strips = c.geometry.boards == 2 ? 2 : 3 + random.bounded(3);
        for (int s = 0; s < strips; ++s)
            c.strips << PlanStrip {s + 1, "Maple", widths[random.bounded(5)]};
        // The rows are priced all together or not at all, so that both ways of weighing are tried,
        // by money and by board feet.
        const bool priced = random.bounded(2) == 0;
        const int rows = 1 + random.bounded(3);
        for (int r = 0; r < rows; ++r) {
            // Boards on hand always get a count of 1 or 2; of the rows to be bought, about half
            // have no limit.
            const bool onHand = random.bounded(3) == 0;
            c.lumber << board("Maple", boardWidths[random.bounded(4)], lengths[random.bounded(3)],
                              onHand || random.bounded(2) == 0 ? std::optional<int>(1 + random.bounded(2))
                                                               : std::nullopt,
                              priced ? std::optional<double>(2 + random.bounded(8)) : std::nullopt, onHand,
                              random.bounded(4) == 0 ? ThicknessClass::Q4 : ThicknessClass::Q8);
        }
        // A board that takes any strip, so that every case has a plan.
        c.lumber << board("Maple", 6, 43, {}, priced ? std::optional<double>(9) : std::nullopt);

        const CuttingPlan made = cuttingPlan(c.strips, c.geometry, c.lumber, c.settings);
        const QStringList faults = planFaults(made, c.strips, c.geometry, c.lumber);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QVERIFY(made.unplaced.isEmpty());
        // Comparing the number of boards as well checks the tie-break between plans of equal
        // objective.
        const auto [objective, boards] = bruteForce(c);
        QVERIFY2(std::abs(made.objective - objective) < 1e-9,
                 qPrintable(QStringLiteral("case %1: %2, not %3").arg(n).arg(made.objective).arg(objective)));
        QCOMPARE(made.boards.size(), boards);
        QVERIFY(made.optimal);
        // The objective is money here, so the feet are added up separately. Boards on hand count
        // for nothing in the total.
        if (priced) {
            double feet = 0;
            for (const PlannedBoard& b : made.boards)
                feet += b.lumber.onHand ? 0 : b.boardFeet;
            QVERIFY(std::abs(made.totalBoardFeet - feet) < 1e-9);
        }
    }
}

// Species share no board, so the least plan of a mix is the least plan of
// each species alone, added up.
void TestCuttingPlan::agreesWithBruteForceOverSpecies()
{
    QRandomGenerator random(27);
    const QString kinds[] = {QStringLiteral("Maple"), QStringLiteral("Walnut")};
    const double widths[] = {1, 1.5, 2, 2.5, 3.25};
    const double boardWidths[] = {3, 4, 5.25, 6};
    const double lengths[] = {14, 28.5, 43};
    for (int n = 0; n < 20; ++n) {
        PlanCase whole;
        whole.geometry = shopGeometry();
        // The same strips and rows split by species, because bruteForce does not look at species
        // and would put walnut strips on maple boards.
        PlanCase alone[2];
        double objective = 0;
        int boards = 0;
        for (int k = 0; k < 2; ++k) {
            alone[k].geometry = whole.geometry;
            const int strips = 2 + random.bounded(2);
            for (int s = 0; s < strips; ++s) {
                // Layers are numbered across both species, so that no two strips of the whole case
                // share a number.
                const PlanStrip strip {int(whole.strips.size()) + 1, kinds[k], widths[random.bounded(5)]};
                whole.strips << strip;
                alone[k].strips << strip;
            }
            const int rows = 1 + random.bounded(2);
            for (int r = 0; r < rows; ++r) {
                const bool onHand = random.bounded(3) == 0;
                // Each row has a price, which makes both results of bruteForce money. If one
                // species were weighed in board feet, the two could not be added.
                const LumberRow row = board(kinds[k], boardWidths[random.bounded(4)], lengths[random.bounded(3)],
                                            onHand ? std::optional<int>(1) : std::nullopt,
                                            std::optional<double>(2 + random.bounded(8)), onHand);
                whole.lumber << row;
                alone[k].lumber << row;
            }
            // Without a row of unlimited count that is wide and long enough, bruteForce could
            // return infinity and strips could be left unplaced.
            const LumberRow any = board(kinds[k], 6, 43, {}, std::optional<double>(9));
            whole.lumber << any;
            alone[k].lumber << any;
            const auto [least, fewest] = bruteForce(alone[k]);
            objective += least;
            boards += fewest;
        }
        // The rows of the two species interleaved, as a yard's list has them.
        std::stable_sort(whole.lumber.begin(), whole.lumber.end(),
                         [](const LumberRow& a, const LumberRow& b) { return a.width < b.width; });

        const CuttingPlan made = cuttingPlan(whole.strips, whole.geometry, whole.lumber, whole.settings);
        const QStringList faults = planFaults(made, whole.strips, whole.geometry, whole.lumber);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QVERIFY(made.unplaced.isEmpty());
        QVERIFY2(std::abs(made.objective - objective) < 1e-9,
                 qPrintable(QStringLiteral("case %1: %2, not %3").arg(n).arg(made.objective).arg(objective)));
        QCOMPARE(made.boards.size(), boards);
        QVERIFY(made.optimal);
    }
}

void TestCuttingPlan::largePlanStaysWithinItsTime()
{
    // More than the solver proves at once: the answer is a plan that holds,
    // with a bound below it, and says so.
    QRandomGenerator random(7);
    QList<PlanStrip> strips;
    // Widths run from 0.5 to 2.9375 in sixteenths.
    for (int s = 0; s < 200; ++s)
        strips << PlanStrip {s + 1, "Maple", 0.5 + random.bounded(40) / 16.0};
    LumberList lumber;
    for (int r = 0; r < 60; ++r)
        lumber << board("Maple", 3 + random.bounded(60) / 8.0, 24 + random.bounded(100), {}, 3 + random.bounded(10));
    PlanLimits limits;
    // Whether the proof finishes in this time depends on the machine, so the test accepts either
    // outcome and reads the quality text only when there is no proof.
    limits.seconds = 0.2;
    const PlanGeometry geometry = shopGeometry();
    const CuttingPlan made = cuttingPlan(strips, geometry, lumber, {}, limits);
    const QStringList faults = planFaults(made, strips, geometry, lumber);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY(made.unplaced.isEmpty());
    QVERIFY(made.bound <= made.objective + 1e-9);
    // Each row has to be bought at 3 or more a foot, so no plan is free and a bound of 0 would say
    // nothing.
    QVERIFY(made.bound > 0);
    if (!made.optimal)
        QVERIFY(planQualityText(made).startsWith("best found, within "));
}

void TestCuttingPlan::qualityText()
{
    CuttingPlan plan;
    plan.optimal = true;
    QCOMPARE(planQualityText(plan), QStringLiteral("proven optimal"));
    plan.optimal = false;
    plan.objective = 100;
    // The gap is measured against the objective: 3.45 of 100 shows as 3.5. Measured against the
    // bound it would be 3.57 and show as 3.6.
    plan.bound = 96.55;
    QCOMPARE(planQualityText(plan), QStringLiteral("best found, within 3.5 % of the bound"));
}

void TestCuttingPlan::refusesBeyondItsLimits()
{
    PlanGeometry geometry = shopGeometry();
    const LumberList lumber {board("Maple", 6, 96)};
    QList<PlanStrip> strips;
    // Gives 997 different widths, from 0.25 to just under 2.2, which then repeat. Any of them fits
    // the 5.75 usable of the board.
    for (int s = 0; s < largestPlanStrips; ++s)
        strips << PlanStrip {s + 1, "Maple", 0.25 + (s % 997) / 512.0};
    // At the limit, every distinct width: a plan that holds, in its time.
    QCOMPARE(cuttingPlanRefusal(strips, geometry, lumber), QString());
    const CuttingPlan largest = cuttingPlan(strips, geometry, lumber, {});
    QVERIFY(planFaults(largest, strips, geometry, lumber).isEmpty());
    QVERIFY(largest.unplaced.isEmpty());

    // The limit counts strips times boards to make, so the same list of 5000 now counts as 10000.
    geometry.boards = 2;
    QCOMPARE(cuttingPlanRefusal(strips, geometry, lumber),
             QStringLiteral("A lumber plan takes at most 5000 strips (layers x boards to make); this one has 10000."));
    // cuttingPlan refuses by itself, without a prior call to cuttingPlanRefusal. It returns no
    // boards and lists each strip once as unplaced, not once per board to make.
    const CuttingPlan refused = cuttingPlan(strips, geometry, lumber, {});
    QVERIFY(refused.boards.isEmpty());
    QCOMPARE(refused.unplaced.size(), strips.size());
    QCOMPARE(unplacedCauseText(refused.unplaced.first().cause),
             QStringLiteral("too many strips or lumber rows for one plan"));
    // One strip with one row too many, to show that the rows have a limit of their own. The
    // geometry is made afresh because the local one now asks for two boards.
    QCOMPARE(cuttingPlanRefusal(strips.mid(0, 1), shopGeometry(), LumberList(largestPlanRows + 1, lumber.first())),
             QStringLiteral("A lumber plan takes at most 1000 lumber rows; this list has 1001."));
}

// Runs the tests without creating an application object, so nothing called here may depend on one.
// The moc output is included after it because a class with Q_OBJECT in a .cpp file must be defined
// before that code is compiled.
QTEST_APPLESS_MAIN(TestCuttingPlan)
#include "test_cuttingplan.moc"
