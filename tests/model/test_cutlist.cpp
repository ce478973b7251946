/*
 * Checks the cut list made from a design and the shop settings: stock rows by species, board feet
 * or metric volumes, cost, and the written work steps. Most tests build a Design with designOf,
 * pass it to cutList and compare rounded summaries, whole step lists or the failure. Others follow
 * one list into its text, CSV and JSON forms, or feed a panel length from makePlan back in as the
 * length to see that both count the same strips. Expected values assume the default allowances and
 * waste unless a test sets its own.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/cutlist.h"
#include "model/failures.h"
#include "support/testdesigns.h"
#include "model/plan.h"
#include "model/shopplan.h"

// Lets these types be used as test columns. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(ShopSettings)
Q_DECLARE_METATYPE(Failure)

namespace {

// Prices are keyed by the index in the species catalogue; the rows below use 0 for Purpleheart, 1
// for Maple and 3 for Walnut. All other settings keep their defaults, and a species given twice
// keeps the later price.
ShopSettings priced(std::initializer_list<std::pair<int, double>> prices)
{
    ShopSettings settings;
    for (const auto& [species, price] : prices)
        settings.prices[species] = price;
    return settings;
}

// One row as a person checks it: the stock figures as toText writes them,
// board feet and cost as shown.
QString summary(const CutListRow& row)
{
    // Each single arg() fills the lowest marker still open, so name and strips must come first and
    // in this order. The last call fills the remaining six at once, so that a percent sign in one
    // of those texts is not taken for a marker. A row without a cost shows a dash.
    return QStringLiteral("%1 %2 [%3] %4 x %5 x %6 %7 %8")
        .arg(row.name)
        .arg(row.strips)
        .arg(row.widths.join(QLatin1Char(' ')), toText(row.stockThickness), toText(row.stockWidth),
             toText(row.stockLength), roundToTwoDecimals(row.boardFeet),
             row.cost ? roundToTwoDecimals(*row.cost) : QStringLiteral("-"));
}

} // namespace

// The slots go from the figures to the steps and failures and then to the output forms, with the
// metric designs last.
class TestCutList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void boardfeetFormula();
    void steps_data();
    void steps();
    void failures_data();
    void failures();
    void someSpeciesUnpricedAndWidthsGrouped();
    void exactCountAgreesWithThePlan_data();
    void exactCountAgreesWithThePlan();
    void roundtwoHalvesToEven_data();
    void roundtwoHalvesToEven();
    void formats();
    void fractionsWritten();
    void metricVolumes_data();
    void metricVolumes();
    void metricFormats();
};

// In the first row Maple has two strips, so its stock is 1 + 2 plus one kerf of 0.125 between
// them, 3.125 wide. 1.75 x 3.125 x 22 / 144 with 10 % on top is 0.919 board feet. Purpleheart
// comes first although a Maple layer does in the design: rows follow the catalogue. The total adds
// the unrounded figures.
void TestCutList::rows_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<ShopSettings>("settings");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("totalboardfeet");
    QTest::addColumn<QString>("totalcost");

    // Stock 1.75 x ... x 22 with the default allowances and 10 % waste.
    QTest::newRow("kerf in stock width, catalogue order")
        << designOf({{"Maple", "1"}, {"Purpleheart", "1.5"}, {"Maple", "2"}}) << ShopSettings()
        << QStringList {"Purpleheart 1 [1.5] 1.75 x 1.5 x 22 0.44 -", "Maple 2 [1 2] 1.75 x 3.125 x 22 0.92 -"}
        << "1.36"
        << "none";
    // Cherry has no price and shows a dash, and the price for Maple is not used because no layer
    // is Maple. The total cost covers Walnut alone: 1.75 x 2 x 22 / 144 x 1.1 = 0.588 board feet
    // at 8 make 4.71. A species with a single strip needs no kerf in its stock width.
    QTest::newRow("a species used once, prices on some species only")
        << designOf({{"Walnut", "2"}, {"Cherry", "1"}}) << priced({{3, 8}, {1, 5}})
        << QStringList {"Cherry 1 [1] 1.75 x 1 x 22 0.29 -", "Walnut 1 [2] 1.75 x 2 x 22 0.59 4.71"} << "0.88"
        << "4.71";
    // With nothing added the stock is the panel itself: 1.5 x 1 x 20 / 144 = 0.2083 board feet, at
    // 10 a cost of 2.08. The width keeps its leading space and its zero in the list of widths,
    // while the stock width is written as a number.
    ShopSettings bare = priced({{0, 10}});
    bare.thicknessAllowance = 0;
    bare.lengthAllowance = 0;
    bare.waste = 0;
    QTest::newRow("no allowances or waste, widths as typed")
        << designOf({{"Purpleheart", " 1.0"}}) << bare << QStringList {"Purpleheart 1 [ 1.0] 1.5 x 1 x 20 0.21 2.08"}
        << "0.21"
        << "2.08";
    // An empty design is a valid one. It gives no rows and 0 board feet, but no total cost at all
    // and not a cost of 0, even though a price is set.
    QTest::newRow("no layers") << Design() << priced({{0, 10}}) << QStringList() << "0.00"
                               << "none";
}

void TestCutList::rows()
{
    QFETCH(Design, design);
    QFETCH(ShopSettings, settings);
    QFETCH(QStringList, rows);
    QFETCH(QString, totalboardfeet);
    QFETCH(QString, totalcost);

    const Result<CutList> list = cutList(design, settings);
    QVERIFY(list.ok());
    QStringList got;
    // The loop first checks that a row's species index and its name belong together, since other
    // code looks up prices and names by that index.
    for (const CutListRow& row : list->rows) {
        QCOMPARE(row.name, speciesCatalogue()[row.species].name);
        got << summary(row);
    }
    QCOMPARE(got, rows);
    QCOMPARE(roundToTwoDecimals(list->totalBoardFeet), totalboardfeet);
    // The total cost is optional. Without the test for it, the row with no layers would read a
    // value that is not there.
    QCOMPARE(list->totalCost ? roundToTwoDecimals(*list->totalCost) : QStringLiteral("none"), totalcost);
    if (design.layers.isEmpty())
        QVERIFY(list->steps.isEmpty());
}

// Compares the unrounded figures, where rows() sees them with two decimals.
void TestCutList::boardfeetFormula()
{
    // 1.75 x 3.125 x 22 cubic inches are 0.835503... board feet, plus 10 %.
    const Result<CutList> list = cutList(designOf({{"Maple", "1"}, {"Maple", "2"}}), priced({{1, 6.5}}));
    QVERIFY(list.ok());
    QCOMPARE(list->rows.size(), 1);
    // The numerator is 120.3125 cubic inches of stock times 1.1 for waste, and a board foot is 144
    // cubic inches. With one species the totals must equal its row.
    QCOMPARE(list->rows[0].boardFeet, 132.34375 / 144);
    QCOMPARE(*list->rows[0].cost, 132.34375 / 144 * 6.5);
    QCOMPARE(list->totalBoardFeet, list->rows[0].boardFeet);
    QCOMPARE(*list->totalCost, *list->rows[0].cost);
}

// Whole step lists are compared, so a change of wording, of order or of number formatting shows up
// here. The steps give lengths and widths as numbers, not as typed.
void TestCutList::steps_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QStringList>("steps");

    // A single layer needs no glue-up, so a sentence says that it is the panel. Further on, 14
    // strips of thickness 1.5 make a board 21 long that is as thick as the ripping width of 1.25,
    // and flattening takes 1/16 off: 1.1875.
    QTest::newRow("one layer") << designOf({{"Purpleheart", "1"}})
                               << QStringList {
                                      "Rip 1 strip of Purpleheart, 1 wide, from stock 1.75 thick and 22 long.",
                                      "Layer 1 alone is the panel, 1 wide, 22 long and 1.75 thick.",
                                      "Trim the ends of the panel to a length of 20 and plane it to 1.5 thick.",
                                      "Crosscut the panel into 14 strips 1.25 thick with a kerf of 0.125 (1.75 lost "
                                      "to the blade); the leftover strip is 0.75 wide.",
                                      "Glue the strips into the end-grain board, 21 long, 1 wide and 1.25 thick.",
                                      "Flatten the board by sanding or routing to a finished thickness of 1.1875.",
                                  };
    // The widths 1 and 1.0 are equal in value and are counted together as 2 x 1. The length of 11
    // takes 8 pitches of 1.375 with nothing left, and 8 x 1.5 makes the board 12 long. The stock
    // is 11 + 2 = 13 long.
    Design flipped = designOf({{"Maple", "1"}, {"Walnut", "0.5"}, {"Maple", "1.0"}, {"Maple", "2"}});
    flipped.length = QStringLiteral("11.0");
    flipped.ripThickness = QStringLiteral("1.250");
    // 1 is the value that turns strips; the next design shows that 2 does not.
    flipped.flipEveryOtherStrip = 1;
    QTest::newRow("flip on, figures as totext writes them")
        << flipped
        << QStringList {
               "Rip 3 strips of Maple, 2 x 1 and 2 wide, from stock 1.75 thick and 13 long.",
               "Rip 1 strip of Walnut, 0.5 wide, from stock 1.75 thick and 13 long.",
               "Glue the layers up in order, 1 to 4, into a panel 4.5 wide, 13 long and 1.75 thick.",
               "Trim the ends of the panel to a length of 11 and plane it to 1.5 thick.",
               "Crosscut the panel into 8 strips 1.25 thick with a kerf of 0.125 (1 lost to the blade); the leftover "
               "strip is 0 wide.",
               "Turn every other strip end for end.",
               "Glue the strips into the end-grain board, 12 long, 4.5 wide and 1.25 thick.",
               "Flatten the board by sanding or routing to a finished thickness of 1.1875.",
           };
    Design dimmed = designOf({{"Purpleheart", "1"}});
    dimmed.flipEveryOtherStrip = 2; // draws as off, so no turning either
    // 1.5 / 1.0625 gives one strip, which also checks the singular wording. The steps write 0.0625
    // and 0.4375 in full, where the result texts of the same measurements show 0.062 and 0.438.
    dimmed.length = QStringLiteral("1.5");
    dimmed.kerf = QStringLiteral("0.0625");
    dimmed.ripThickness = QStringLiteral("1");
    QTest::newRow("dimmed flip, sixty-fourths kept")
        << dimmed
        << QStringList {
               "Rip 1 strip of Purpleheart, 1 wide, from stock 1.75 thick and 3.5 long.",
               "Layer 1 alone is the panel, 1 wide, 3.5 long and 1.75 thick.",
               "Trim the ends of the panel to a length of 1.5 and plane it to 1.5 thick.",
               "Crosscut the panel into 1 strip 1 thick with a kerf of 0.0625 (0.0625 lost to the blade); the "
               "leftover strip is 0.4375 wide.",
               "Glue the strips into the end-grain board, 1.5 long, 1 wide and 1 thick.",
               "Flatten the board by sanding or routing to a finished thickness of 0.9375.",
           };
    // The glue-up in the panels the planer takes, each planed alone.
    QTest::newRow("split for the planer")
        << designOf({{"Maple", "8"}, {"Walnut", "1"}, {"Maple", "8"}})
        << QStringList {
               "Rip 2 strips of Maple, 2 x 8 wide, from stock 1.75 thick and 22 long.",
               "Rip 1 strip of Walnut, 1 wide, from stock 1.75 thick and 22 long.",
               "Layer 1 alone is panel 1, 8 wide, 22 long and 1.75 thick.",
               "Plane panel 1 to 1.5 thick.",
               "Glue layers 2 to 3 up in order into panel 2, 9 wide, 22 long and 1.75 thick.",
               "Plane panel 2 to 1.5 thick.",
               "Join panels 1 to 2 in order into the full panel, 17 wide, 22 long and 1.5 thick.",
               "Trim the ends of the panel to a length of 20.",
               "Crosscut the panel into 14 strips 1.25 thick with a kerf of 0.125 (1.75 lost to the blade); the "
               "leftover strip is 0.75 wide.",
               "Glue the strips into the end-grain board, 21 long, 17 wide and 1.25 thick.",
               "Flatten the board by sanding or routing to a finished thickness of 1.1875.",
           };
    // Splitting works for widths of 8, 1 and 8, as panels of 8 and 9 both pass a 13 in planer. A
    // layer of 14 does not pass in any grouping, so the panel of 15 is glued up whole and the
    // trimming step tells the user to thickness it another way.
    QTest::newRow("one layer wider than the planer")
        << designOf({{"Maple", "1"}, {"Walnut", "14"}})
        << QStringList {
               "Rip 1 strip of Maple, 1 wide, from stock 1.75 thick and 22 long.",
               "Rip 1 strip of Walnut, 14 wide, from stock 1.75 thick and 22 long.",
               "Glue the layers up in order, 1 to 2, into a panel 15 wide, 22 long and 1.75 thick.",
               "Trim the ends of the panel to a length of 20; layer 2 alone is wider than the 13 in planer, so "
               "bring the panel to 1.5 thick by other means.",
               "Crosscut the panel into 14 strips 1.25 thick with a kerf of 0.125 (1.75 lost to the blade); the "
               "leftover strip is 0.75 wide.",
               "Glue the strips into the end-grain board, 21 long, 15 wide and 1.25 thick.",
               "Flatten the board by sanding or routing to a finished thickness of 1.1875.",
           };
    // 14 / (1.3 + 0.1) is 10 exactly; in doubles it is 9.999999999999998.
    Design exact = designOf({{"Cherry", "2"}});
    // The exact count changes several sentences together: 10 strips, 1 lost to the blade, 0 left
    // over and a board 10 x 1.5 = 15 long. The finished thickness 1.3 - 0.0625 = 1.2375 is no
    // whole number of sixty-fourths and is rounded to 1.238, while 1.1875 above is written in
    // full.
    exact.length = QStringLiteral("14");
    exact.kerf = QStringLiteral("0.1");
    exact.ripThickness = QStringLiteral("1.3");
    QTest::newRow("exact count")
        << exact
        << QStringList {
               "Rip 1 strip of Cherry, 2 wide, from stock 1.75 thick and 16 long.",
               "Layer 1 alone is the panel, 2 wide, 16 long and 1.75 thick.",
               "Trim the ends of the panel to a length of 14 and plane it to 1.5 thick.",
               "Crosscut the panel into 10 strips 1.3 thick with a kerf of 0.1 (1 lost to the blade); the leftover "
               "strip is 0 wide.",
               "Glue the strips into the end-grain board, 15 long, 2 wide and 1.3 thick.",
               "Flatten the board by sanding or routing to a finished thickness of 1.238.",
           };
    // Turned, a mirrored strip looks as it did: the step stays, and says so.
    Design mirrored = designOf({{"Maple", "1"}, {"Walnut", "19mm"}, {"Maple", "1"}});
    // Replaces the text with the unit, which would be refused as no number. The steps round it to
    // 0.748, and the panel width 2.748031... to 2.748.
    mirrored.layers[1].width = QStringLiteral("0.748031496062992"); // 19mm converted
    mirrored.flipEveryOtherStrip = 1;
    QTest::newRow("mirrored with flip on, a converted width rounded")
        << mirrored
        << QStringList {
               "Rip 2 strips of Maple, 2 x 1 wide, from stock 1.75 thick and 22 long.",
               "Rip 1 strip of Walnut, 0.748 wide, from stock 1.75 thick and 22 long.",
               "Glue the layers up in order, 1 to 3, into a panel 2.748 wide, 22 long and 1.75 thick.",
               "Trim the ends of the panel to a length of 20 and plane it to 1.5 thick.",
               "Crosscut the panel into 14 strips 1.25 thick with a kerf of 0.125 (1.75 lost to the blade); the "
               "leftover strip is 0.75 wide.",
               "Turn every other strip end for end; the layers read the same both ways, so for this design it "
               "changes nothing.",
               "Glue the strips into the end-grain board, 21 long, 2.748 wide and 1.25 thick.",
               "Flatten the board by sanding or routing to a finished thickness of 1.1875.",
           };
    // Turned by the flip and the list (strip 20 is beyond the 14), slid
    // and trimmed; the stock is as without the moves.
    Design brick = designOf({{"Maple", "2"}, {"Walnut", "2"}});
    // The flip and the list work together: the steps first turn every other strip and then name
    // strip 3 as an extra one.
    brick.flipEveryOtherStrip = 1;
    brick.turnedStrips = {3, 20};
    // Every other strip is shifted by 0.5, so both long edges are ragged by that much. Trimming
    // them straight leaves 4 - 0.5 = 3.5.
    brick.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    // Steps shared by the rows with two layers of 2 and default measurements. Turning and sliding
    // happen after the crosscut, so these sentences stay the same.
    const QStringList cut = {
        "Glue the layers up in order, 1 to 2, into a panel 4 wide, 22 long and 1.75 thick.",
        "Trim the ends of the panel to a length of 20 and plane it to 1.5 thick.",
        "Crosscut the panel into 14 strips 1.25 thick with a kerf of 0.125 (1.75 lost to the blade); the leftover "
        "strip is 0.75 wide.",
    };
    // Flattening comes last in these lists, after the second glue-up if there is one.
    const QString flatten =
        QStringLiteral("Flatten the board by sanding or routing to a finished thickness of 1.1875.");
    QTest::newRow("brick, strips turned by the flip and the list")
        << brick
        << QStringList {"Rip 1 strip of Maple, 2 wide, from stock 1.75 thick and 22 long.",
                        "Rip 1 strip of Walnut, 2 wide, from stock 1.75 thick and 22 long."}
               + cut
               + QStringList {"Turn every other strip end for end.", "Also turn strip 3 end for end.",
                              "Slide every other strip 0.5 along its length, glue, then trim 0.5 off the long edges; "
                              "the end-grain board is 21 long, 3.5 wide and 1.25 thick.",
                              flatten};
    // Stepped by 0.1 over 14 strips: 2.7 wide, ripped again into 4 strips
    // of 0.5, turned and stepped by 0.25 over them.
    Design second = designOf({{"Walnut", "2"}, {"Maple", "2"}});
    // The flip is off here, so the list alone decides which strips are turned and the sentence
    // names both.
    second.turnedStrips = {1, 2};
    // A step adds up from strip to strip: the last of 14 is 13 x 0.1 = 1.3 away from the first.
    // That much is trimmed, and 4 - 1.3 = 2.7 is left.
    second.slide = {SlideKind::Step, QStringLiteral("0.1")};
    // The 2.7 is ripped at a pitch of 0.5 + 0.125: 2.7 / 0.625 gives 4 strips, with 4 x 0.125 =
    // 0.5 lost and 0.2 left. They are turned because the second value is 1. Their own step moves
    // the last one by 3 x 0.25 = 0.75, so the board gets 21 - 0.75 = 20.25 long and 4 x 0.5 = 2
    // wide.
    second.second = SecondGlueUp {QStringLiteral("0.5"), 1, {SlideKind::Step, QStringLiteral("0.25")}};
    // Maple is ripped first although Walnut is the first layer: these steps follow the catalogue
    // as the rows do.
    const QStringList rips = {"Rip 1 strip of Maple, 2 wide, from stock 1.75 thick and 22 long.",
                              "Rip 1 strip of Walnut, 2 wide, from stock 1.75 thick and 22 long."};
    QTest::newRow("second glue-up, turned and stepped twice")
        << second
        << rips + cut
               + QStringList {"Turn strips 1 and 2 end for end.",
                              "Slide each strip 0.1 along its length past the one before it, glue, then trim 1.3 off "
                              "the long edges; the end-grain board is 21 long, 2.7 wide and 1.25 thick.",
                              "Rip the end-grain board again along its length into 4 strips 0.5 wide with a kerf of "
                              "0.125 (0.5 lost to the blade); the leftover strip is 0.2 wide.",
                              "Turn every other of these strips end for end.",
                              "Slide each strip 0.25 along its length past the one before it, glue, then trim 0.75 off "
                              "the ends; the final board is 20.25 long, 2 wide and 1.25 thick.",
                              flatten};
    Design checker = designOf({{"Walnut", "2"}, {"Maple", "2"}});
    // A brick slide of 0 moves nothing, so the steps read as for no slide, without a trimming
    // sentence. 4 / 2.125 gives one strip with 4 - 2.125 = 1.875 left over.
    checker.second = SecondGlueUp {QStringLiteral("2"), 0, {SlideKind::Brick, QStringLiteral("0")}};
    QTest::newRow("second glue-up, neither turned nor slid")
        << checker
        << rips + cut
               + QStringList {"Glue the strips into the end-grain board, 21 long, 4 wide and 1.25 thick.",
                              "Rip the end-grain board again along its length into 1 strip 2 wide with a kerf of "
                              "0.125 (0.125 lost to the blade); the leftover strip is 1.875 wide.",
                              "Glue the strips into the final board, 21 long, 2 wide and 1.25 thick.", flatten};
    // 14 / (1.3 + 0.1) is 9 strips in the window's arithmetic and 10 counted
    // exactly: the end-grain and the final board follow the exact count.
    Design counted = designOf({{"Walnut", "1"}, {"Maple", "1"}});
    // With the floating count of 9 the board would be 13.5 long; the exact 10 make it 15. The
    // second rip has a pitch of 0.75 + 0.1 = 0.85, so a width of 2 gives 2 strips, loses 0.2 and
    // leaves 0.3.
    counted.length = QStringLiteral("14");
    counted.kerf = QStringLiteral("0.1");
    counted.ripThickness = QStringLiteral("1.3");
    counted.second = SecondGlueUp {QStringLiteral("0.75"), 0, {SlideKind::None, QStringLiteral("0")}};
    QTest::newRow("second glue-up, counted exactly")
        << counted
        << QStringList {"Rip 1 strip of Maple, 1 wide, from stock 1.75 thick and 16 long.",
                        "Rip 1 strip of Walnut, 1 wide, from stock 1.75 thick and 16 long.",
                        "Glue the layers up in order, 1 to 2, into a panel 2 wide, 16 long and 1.75 thick.",
                        "Trim the ends of the panel to a length of 14 and plane it to 1.5 thick.",
                        "Crosscut the panel into 10 strips 1.3 thick with a kerf of 0.1 (1 lost to the blade); the "
                        "leftover strip is 0 wide.",
                        "Glue the strips into the end-grain board, 15 long, 2 wide and 1.3 thick.",
                        "Rip the end-grain board again along its length into 2 strips 0.75 wide with a kerf of 0.1 "
                        "(0.2 lost to the blade); the leftover strip is 0.3 wide.",
                        "Glue the strips into the final board, 15 long, 1.5 wide and 1.3 thick.",
                        "Flatten the board by sanding or routing to a finished thickness of 1.238."};
}

// Runs with default settings, which is where the allowances and the 13 in planer in the expected
// sentences come from.
void TestCutList::steps()
{
    QFETCH(Design, design);
    QFETCH(QStringList, steps);
    const Result<CutList> list = cutList(design, ShopSettings());
    QVERIFY(list.ok());
    QCOMPARE(list->steps, steps);
}

// As long as a regeneration would fail too, the cut list has to name the same field with the same
// cause. The later rows are designs that can be drawn but not bought or cut.
void TestCutList::failures_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<ShopSettings>("settings");
    QTest::addColumn<Failure>("failure");

    // Each row begins with a fresh, valid design of two layers and breaks just what it is about.
    // The change takes the design by reference, so what it sets is in the design returned.
    const auto with = [](auto change) {
        Design design = designOf({{"Purpleheart", "1"}, {"Maple", "2"}});
        change(design);
        return design;
    };
    const ShopSettings shop = priced({{0, 1}});
    // Where a regeneration would fail first, the cut list fails the same way.
    QTest::newRow("length before a width") << with([](Design& d) {
        d.length = "20 in";
        d.layers[0].width = "x";
    }) << shop << notNumberFailure(FieldId::length());
    // The unknown wood is in layer 1 and the empty width in layer 2, yet the width is reported. So
    // all widths are read before the first species is looked up, not layer by layer.
    QTest::newRow("a width before the species") << with([](Design& d) {
        d.layers[0].woodType = "Oak";
        d.layers[1].width = "";
    }) << shop << notNumberFailure(FieldId::layerWidth(2));
    // Species names are matched with their case: maple is not Maple. The check comes before the
    // thickness is read.
    QTest::newRow("species before the thickness") << with([](Design& d) {
        d.layers[1].woodType = "maple";
        d.thickness = "thick";
    }) << shop << unknownSpeciesFailure(2);
    QTest::newRow("zero pitch") << with([](Design& d) {
        d.kerf = "0";
        d.ripThickness = "0";
    }) << shop << zeroPitchFailure();
    // A fraction is refused on input even though the list can write fractions on output.
    QTest::newRow("thickness") << with([](Design& d) { d.thickness = "1/2"; }) << shop
                               << notNumberFailure(FieldId::thickness());
    // Drawn, but no saw rips them; the first such layer is named.
    QTest::newRow("negative width") << with([](Design& d) { d.layers[1].width = "-.5"; }) << shop
                                    << Failure {FieldId::layerWidth(2),
                                                QStringLiteral("Layer 2 is -0.5 wide: a strip to rip "
                                                               "must be wider than 0.")};
    // 0 is the boundary: a strip to rip has to be wider than that. The message writes the width as
    // a number, which is why -.5 in the row above reads -0.5.
    QTest::newRow("zero width") << with([](Design& d) { d.layers[0].width = "0"; }) << shop
                                << Failure {FieldId::layerWidth(1),
                                            QStringLiteral("Layer 1 is 0 wide: a strip to rip must be wider than 0.")};
    // A length shorter than one strip keeps the end-grain picture small
    // whatever the thickness, so the drawing does not fail first.
    QTest::newRow("board feet too large") << with([](Design& d) {
        // 0.5 / 1.375 counts 0 strips, so the end-grain length is 0 x 1e308 = 0 and passes. The
        // overflow is left to the stock figures, and the failure carries an empty FieldId because
        // no single field is to blame.
        d.length = "0.5";
        d.thickness = "1e308";
    }) << shop << tooLargeFailure(FieldId(), Figure::BoardFeet);
    // Each species' board feet, about 1.1e308 with a waste of 1000 %, fits a
    // double; the two added up do not. The wording as the user reads it.
    ShopSettings wasteful = shop;
    // Waste is a percentage added on top: the usual 10 multiplies the stock by 1.1, and 1000
    // multiplies it by 11.
    wasteful.waste = 1000;
    QTest::newRow("total board feet too large") << with([](Design& d) {
        d.layers[0].width = "10";
        d.layers[1].width = "10";
        d.length = "0.5";
        d.thickness = "6e307";
    }) << wasteful << Failure {FieldId(), QStringLiteral("The board feet of the stock is too large to compute.")};
    // About 2e303 board feet at 1e6 a board foot.
    QTest::newRow("cost too large") << with([](Design& d) {
        // The stock is 2.5 long with the allowance, so the two layers come to about 2.5e305 and
        // 5e305 cubic inches. Both fit a double, and the range is left when the price is
        // multiplied in.
        d.length = "0.5";
        d.thickness = "1e305";
    }) << priced({{0, 1e6}}) << Failure {FieldId(), QStringLiteral("The cost of the stock is too large to compute.")};
}

void TestCutList::failures()
{
    QFETCH(Design, design);
    QFETCH(ShopSettings, settings);
    QFETCH(Failure, failure);
    const Result<CutList> list = cutList(design, settings);
    QVERIFY(!list.ok());
    // Field and cause are compared in one go, as a Failure holds both.
    QCOMPARE(list.failure(), failure);
}

// Maple has a price and the other two species have none, which is the case that needs an extra
// line on the total. The repeated Maple widths test how strips are grouped in each form of output.
void TestCutList::someSpeciesUnpricedAndWidthsGrouped()
{
    const Design design = designOf({{"Bubinga", "1"},
                                    {"Maple", "0.5"},
                                    {"Cherry", "0.748031496062992"},
                                    {"Maple", "0.25"},
                                    {"Maple", ".5"},
                                    {"Maple", "0.25"},
                                    {"Maple", "0.5"}});
    const ShopSettings settings = priced({{speciesIndex("Maple"), 10}});
    const Result<CutList> list = cutList(design, settings);
    QVERIFY(list);
    // Cherry stands before Bubinga although the Bubinga layer comes first: this list follows the
    // catalogue too.
    QCOMPARE(list->unpriced, QStringList({"Cherry", "Bubinga"}));
    const QString total =
        QStringLiteral("Total %1; no price for Cherry and Bubinga").arg(roundToTwoDecimals(*list->totalCost));
    QCOMPARE(unpricedLine(*list), total);
    // The line breaks on both sides make sure that the total with its remark is a line of its own
    // and not part of another.
    QVERIFY(cutListText(*list).contains(QLatin1Char('\n') + total + QLatin1Char('\n')));

    // Equal values count together under the text first seen, in order.
    const CutListRow& maple = list->rows.at(0);
    QCOMPARE(maple.name, QStringLiteral("Maple"));
    // The five Maple layers are 0.5, 0.25, .5, 0.25 and 0.5. By value that is three of 0.5 and two
    // of 0.25, and .5 does not start a group of its own.
    QCOMPARE(buyListCells(maple).at(2), QStringLiteral("3 x 0.5, 2 x 0.25"));
    QVERIFY(list->steps.contains(
        QStringLiteral("Rip 5 strips of Maple, 3 x 0.5 and 2 x 0.25 wide, from stock 1.75 thick and 22 long.")));
    // A converted 19mm reads rounded; the JSON keeps it exact.
    QCOMPARE(buyListCells(list->rows.at(1)).at(2), QStringLiteral("0.748"));

    const QJsonObject json = cutListJson(*list, QString(), settings);
    QCOMPARE(json["unpriced"].toArray(), QJsonArray({"Cherry", "Bubinga"}));
    const QJsonObject row = json["species"].toArray().at(0).toObject();
    // The JSON keeps both views: the widths as typed in layer order, with .5 untouched, and the
    // groups with their counts. A reader of the file can rely on either.
    QCOMPARE(row["widths"].toArray(), QJsonArray({"0.5", "0.25", ".5", "0.25", "0.5"}));
    QCOMPARE(row["widthgroups"].toArray(),
             QJsonArray({QJsonObject {{"width", "0.5"}, {"count", 3}}, QJsonObject {{"width", "0.25"}, {"count", 2}}}));

    // Priced all or none: no such line.
    QCOMPARE(unpricedLine(*cutList(design, ShopSettings())), QString());
}

// The wanted length is that of the end-grain board, so dividing by the thickness of 1.5 gives the
// strips the plan needs.
void TestCutList::exactCountAgreesWithThePlan_data()
{
    QTest::addColumn<QString>("kerf");
    QTest::addColumn<QString>("ripthickness");
    QTest::addColumn<QString>("wanted");

    // 15 / 1.5 = 10 strips at a pitch of 1.4 need a panel of exactly 14. In doubles that length
    // gives 9 strips, so the two sides agree only if both count exactly.
    QTest::newRow("0.1 + 1.3, 10 strips") << "0.1"
                                          << "1.3"
                                          << "15";
    QTest::newRow("0.1 + 0.2") << "0.1"
                               << "0.2"
                               << "7.5";
    QTest::newRow("0.125 + 1.25") << "0.125"
                                  << "1.25"
                                  << "30";
    // 45 / 1.5 = 30 strips of pitch 0.77 use 23.1. Taken up to the next sixteenth that is 23.125,
    // and 1/16 less is 23.0625, too short for the last strip.
    QTest::newRow("0.07 + 0.7") << "0.07"
                                << "0.7"
                                << "45";
    // 20 / 1.5 is more than 13, so 14 strips are needed. At a pitch of 0.866141732283464 they use
    // 12.12598..., just past 12 1/8. A panel of 12 1/8 would lose a strip over a thousandth of an
    // inch.
    QTest::newRow("converted 3mm + 19mm") << "0.118110236220472"
                                          << "0.748031496062992"
                                          << "20";
}

// The plan's panel length, typed as the length, gives the strips the plan
// promised when the steps cut it, and 1/16 in less gives fewer.
void TestCutList::exactCountAgreesWithThePlan()
{
    QFETCH(QString, kerf);
    QFETCH(QString, ripthickness);
    QFETCH(QString, wanted);
    Design design = designOf({{"Maple", "2"}});
    design.kerf = kerf;
    design.ripThickness = ripthickness;
    design.thickness = QStringLiteral("1.5");
    PlanSettings asked;
    asked.wantedLength = wanted;
    const Result<Plan> plan = makePlan(design, asked);
    // Three things can be absent: the plan itself, a target in it, and a target that could be
    // computed. All three are checked here because the next line dereferences twice.
    QVERIFY(plan && plan->target && *plan->target);
    const Target target = **plan->target;

    // Runs the cut list on a copy of the design with the given length and reads the strip count
    // out of the Crosscut sentence. The length goes through toText because the field holds text,
    // as if a user had typed it. The result is -1 if there is no list or no such sentence.
    const auto crosscut = [&design](double length) {
        Design cut = design;
        cut.length = toText(length);
        const Result<CutList> list = cutList(cut, ShopSettings());
        // value(0) gives an empty string when no step matches, where indexing an empty list would
        // not be allowed.
        const QString step = list ? list->steps.filter(QStringLiteral("Crosscut")).value(0) : QString();
        const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("into (\\d+) strip")).match(step);
        return count.hasMatch() ? count.captured(1).toDouble() : -1.0;
    };
    QCOMPARE(crosscut(target.panelLength), target.strips);
    QVERIFY(crosscut(target.panelLength - 1.0 / 16) < target.strips);
}

void TestCutList::roundtwoHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // 0.125 and 0.375 are exact in binary and therefore real ties: the first goes down to the even
    // 2, the second up to the even 8.
    QTest::newRow("half down to even") << 0.125 << "0.12";
    QTest::newRow("half up to even") << 0.375 << "0.38";
    QTest::newRow("whole") << 2.0 << "2.00";
    // 4.7055 lies past the middle between 4.70 and 4.71, so it is no tie and goes to the nearer
    // one.
    QTest::newRow("below a half") << 4.7055 << "4.71";
    // Plain formatting of -0.001 would give -0.00; a value that rounds to zero must lose its sign.
    QTest::newRow("no negative zero") << -0.001 << "0.00";
    QTest::newRow("negative") << -1.005 << "-1.00"; // -1.00499999... as a double
    // A number with 302 digits before the point must come out in full, not as infinity or in
    // exponent form.
    QTest::newRow("beyond any decimals") << 1e300 * 10 << QString::number(1e301, 'f', 2);
}

void TestCutList::roundtwoHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(roundToTwoDecimals(value), text);
}

// Follows one list into CSV, JSON and text. Walnut is priced and Cherry is not, so each form has
// to show how it writes a missing cost.
void TestCutList::formats()
{
    const ShopSettings settings = priced({{3, 8}});
    const Result<CutList> list = cutList(designOf({{"Walnut", "2"}, {"Cherry", "1"}, {"Walnut", "1.5"}}), settings);
    QVERIFY(list.ok());

    const QStringList csv = cutListCsv(*list).split(QLatin1Char('\n'));
    QCOMPARE(csv.value(0), "species,strips,widths,stock_thickness,stock_width,stock_length,board_feet,cost");
    // The row ends in a comma: a missing cost is an empty cell, not a dash or a 0. Board feet are
    // written by toText and not rounded to two decimals as on screen.
    QCOMPARE(csv.value(1), QStringLiteral("Cherry,1,1,1.75,1,22,%1,").arg(toText(list->rows[0].boardFeet)));
    // Widths are parted by a space inside their cell, since a comma would start a new column. The
    // stock width is 2 + 1.5 + 0.125 = 3.625.
    QCOMPARE(csv.value(2), QStringLiteral("Walnut,2,2 1.5,1.75,3.625,22,%1,%2")
                               .arg(toText(list->rows[1].boardFeet), toText(*list->rows[1].cost)));
    QCOMPARE(csv.size(), 4); // and the last line's end

    // Through text and back, as a reader of the output gets it.
    const QJsonObject json =
        QJsonDocument::fromJson(QJsonDocument(cutListJson(*list, "board.lmt", settings)).toJson()).object();
    QCOMPARE(json["design"].toString(), "board.lmt");
    QCOMPARE(json["settings"]["waste"].toDouble(), 10.0);
    QCOMPARE(json["settings"]["thicknessallowance"].toDouble(), 0.25);
    QCOMPARE(json["settings"]["lengthallowance"].toDouble(), 2.0);
    // In the settings prices are keyed by catalogue index, but the JSON uses names, so the output
    // can be read without the catalogue. Species without a price are left out.
    QCOMPARE(json["settings"]["prices"].toObject(), QJsonObject({{"Walnut", 8}}));
    const QJsonArray species = json["species"].toArray();
    QCOMPARE(species.size(), 2);
    QCOMPARE(species[0]["species"].toString(), "Cherry");
    // isNull() is false for a key that does not exist, so the cost has to be written as null and
    // not omitted. The total cost of an empty design is checked the same way further down.
    QVERIFY(species[0]["cost"].isNull());
    QCOMPARE(species[1]["strips"].toInt(), 2);
    QCOMPARE(species[1]["widths"].toArray(), QJsonArray({"2", "1.5"}));
    QCOMPARE(species[1]["stockwidth"].toDouble(), 3.625);
    QCOMPARE(species[1]["boardfeet"].toDouble(), list->rows[1].boardFeet);
    QCOMPARE(species[1]["cost"].toDouble(), *list->rows[1].cost);
    QCOMPARE(json["totalboardfeet"].toDouble(), list->totalBoardFeet);
    QCOMPARE(json["totalcost"].toDouble(), *list->totalCost);
    QCOMPARE(json["steps"].toArray().size(), list->steps.size());
    QCOMPARE(json["steps"][0].toString(), list->steps[0]);
    QVERIFY(QJsonDocument(cutListJson(*cutList(Design(), settings), "", settings)).object()["totalcost"].isNull());

    // The text: the table lines, the totals, then the numbered steps.
    const QStringList text = cutListText(*list).split(QLatin1Char('\n'));
    QCOMPARE(text.value(0), "Buy list");
    QVERIFY(text.value(1).startsWith("Species"));
    QVERIFY(text.value(2).startsWith("Cherry "));
    QVERIFY(text.value(3).startsWith("Walnut "));
    // Here the widths are parted by a comma and a space, unlike the CSV, and the stock is joined
    // into one thickness x width x length cell.
    QVERIFY(text.value(3).contains(" 2, 1.5 "));
    QVERIFY(text.value(3).contains("1.75 x 3.625 x 22"));
    QVERIFY(text.value(3).endsWith(" " + roundToTwoDecimals(*list->rows[1].cost)));
    QVERIFY(text.value(4).startsWith("Total "));
    QVERIFY(
        text.value(4).endsWith(roundToTwoDecimals(list->totalBoardFeet) + "  " + roundToTwoDecimals(*list->totalCost)));
    // The steps are found by their heading and not by a fixed index, so that lines may be added
    // between the total and the steps.
    const qsizetype steps = text.indexOf("Steps");
    QVERIFY(steps > 4);
    // Steps are numbered from 1, so the line at the heading plus n carries number n. The last one
    // is checked as well, to catch a missing or an extra step.
    QCOMPARE(text.value(steps + 1), "1. " + list->steps[0]);
    QCOMPARE(text.value(steps + list->steps.size()),
             QStringLiteral("%1. %2").arg(list->steps.size()).arg(list->steps.last()));
}

// The same design is listed with decimals and with fractions. Texts must differ as expected, while
// the figures, the CSV and the rest of the JSON must not.
void TestCutList::fractionsWritten()
{
    const Design design = designOf({{"Walnut", "1.375"}, {"Cherry", "0.748031496062992"}, {"Walnut", "1.36"}});
    ShopSettings settings;
    settings.fractions = true;
    const Result<CutList> decimals = cutList(design, ShopSettings());
    const Result<CutList> fractions = cutList(design, settings);
    QVERIFY(decimals.ok() && fractions.ok());
    const QStringList text =
        cutListText(*fractions, shopPlanLines(design, settings, QStringLiteral("20"))).split(QLatin1Char('\n'));
    // Exact sixteenths alone, a figure rounded by more than 1/128 with its
    // decimal, 19mm within 1/128 of 3/4 without.
    QVERIFY(text.value(2).contains(" 3/4  "));
    // 1.36 is nearest to 22/16 = 1.375, which is 0.015 off and more than 1/128 = 0.0078, so the
    // decimal follows in brackets. 1.375 is exact and stands alone, and the two widths are not
    // grouped even though their fractions read the same.
    QVERIFY(text.value(3).contains(" 1 3/8, 1 3/8 (1.36) "));
    // The stock width is 1.375 + 1.36 + 0.125 = 2.86, again 0.015 below the 2 7/8 it is rounded
    // to.
    QVERIFY(text.value(3).contains(" 1 3/4 x 2 7/8 (2.86) x 22 "));
    QCOMPARE(text.value(5), "Finished thickness after flattening: 1 3/16");
    QVERIFY(text.contains("2. Rip 2 strips of Walnut, 1 3/8 and 1 3/8 (1.36) wide, from stock 1 3/4 thick and 22 "
                          "long."));
    QVERIFY(text.contains("5. Crosscut the panel into 14 strips 1 1/4 thick with a kerf of 1/8 (1 3/4 lost to the "
                          "blade); the leftover strip is 3/4 wide."));
    // 1.375 + 0.748 + 1.36 = 3.483, which is 0.017 below 3 1/2. This line and the next two come
    // from shopPlanLines, so the plan texts follow the same setting.
    QVERIFY(text.contains("The 3 1/2 (3.483) in panel fits the 13 in planer."));
    // 20 / 1.5 is 13.3..., so 14 strips are needed, and 14 x 1.375 = 19 1/4.
    QVERIFY(text.contains("For an end-grain board at least 20 long: 14 strips from a panel at least 19 1/4 long."));
    QVERIFY(text.contains("Flattening takes 1/16 off: set the fence to the finished thickness wanted plus 1/16."));
    // The figures are the same; only the texts are written otherwise.
    QCOMPARE(fractions->rows, decimals->rows);
    QCOMPARE(cutListCsv(*fractions), cutListCsv(*decimals));
    // take() returns the steps and removes them, so the compare after it covers the rest, the
    // settings included. The steps are the one part of the JSON that is written with fractions.
    QJsonObject json = cutListJson(*fractions, "board.lmt", settings);
    QJsonObject plain = cutListJson(*decimals, "board.lmt", ShopSettings());
    QVERIFY(json.take("steps") != plain.take("steps"));
    QCOMPARE(json, plain);

    // 1/64 rounds the 1.36 within 1/128: no decimal.
    settings.fractionDenominator = 64;
    QVERIFY(cutListText(*cutList(design, settings)).contains(" 1 3/8, 1 23/64 "));
}

namespace {

// A millimetre design of one species whose stock is exactly the layers:
// no allowance, so that the volume is thickness x widths and kerfs x length.
Design metricDesign(const QString& species, const QStringList& widths)
{
    Design design = designOf(QStringList(widths.size(), species), widths);
    design.unit = LengthUnit::Millimetres;
    design.thickness = QStringLiteral("40");
    design.length = QStringLiteral("500");
    design.kerf = QStringLiteral("3");
    design.ripThickness = QStringLiteral("32");
    return design;
}

// The waste stays a parameter because one row below needs 10 % while the others need the bare
// volume.
ShopSettings noAllowances(double waste)
{
    ShopSettings settings;
    settings.thicknessAllowance = 0;
    settings.lengthAllowance = 0;
    settings.waste = waste;
    return settings;
}

} // namespace

// One settings variable is changed from row to row. Each row stores its own copy when it is
// streamed in, so later changes do not reach the rows before.
void TestCutList::metricVolumes_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<ShopSettings>("settings");
    QTest::addColumn<QStringList>("cells"); // litres, cubic metres, cost

    ShopSettings settings = noAllowances(10);
    // Prices per cubic metre have a table of their own beside the board-foot prices, keyed by the
    // same catalogue index.
    settings.cubicMetrePrices[1] = 800;
    // 40 x 50 x 500 mm = 1 000 000 mm3 = 1 l, plus 10 %; 0.0011 m3 at 800.
    QTest::newRow("one litre and the waste")
        << metricDesign("Maple", {"50"}) << settings << QStringList {"1.10", "0.0011", "0.88"};
    // 40 x (50 + 3 + 100) x 500 = 3.06 l; at 10 per board foot, 3.06 /
    // 2.359737216 = 1.29675... board feet cost 12.9675...
    settings = noAllowances(0);
    // noAllowances() has just replaced the settings, so the cubic-metre price of the first row is
    // gone and the board-foot price has to be converted.
    settings.prices[1] = 10;
    QTest::newRow("board-foot price converted")
        << metricDesign("Maple", {"50", "100"}) << settings << QStringList {"3.06", "0.0031", "12.97"};
    // The price per cubic metre is the one a millimetre design pays.
    settings.cubicMetrePrices[1] = 1000;
    QTest::newRow("cubic-metre price first")
        << metricDesign("Maple", {"50", "100"}) << settings << QStringList {"3.06", "0.0031", "3.06"};
    // One board foot: 25.4 x 304.8 x 304.8 mm = 2.359737216 l.
    Design foot = metricDesign("Cherry", {"304.8"});
    foot.thickness = QStringLiteral("25.4");
    foot.length = QStringLiteral("304.8");
    // Without a price the cost cell is empty, and both volumes are still given.
    QTest::newRow("one board foot, no price") << foot << noAllowances(0) << QStringList {"2.36", "0.0024", ""};
}

void TestCutList::metricVolumes()
{
    QFETCH(Design, design);
    QFETCH(ShopSettings, settings);
    QFETCH(QStringList, cells);

    const Result<CutList> list = cutList(design, settings);
    QVERIFY2(list.ok(), qPrintable(list.ok() ? QString() : list.failure().cause));
    QCOMPARE(list->unit, LengthUnit::Millimetres);
    QCOMPARE(list->rows.size(), 1);
    // A millimetre design leaves the board feet at 0 and reports litres and cubic metres in their
    // place.
    QCOMPARE(list->rows[0].boardFeet, 0.0);
    // The first four cells are species, strips, widths and stock; the volumes and the cost start
    // at index 4. The totals below have the same columns, so the same cut applies.
    QCOMPARE(buyListCells(list->rows[0], 0, LengthUnit::Millimetres).mid(4), cells);
    // One species: the totals are its figures.
    QCOMPARE(buyListTotals(*list).mid(4), cells);
}

void TestCutList::metricFormats()
{
    ShopSettings settings = noAllowances(0);
    settings.cubicMetrePrices[1] = 1000;
    const Result<CutList> list = cutList(metricDesign("Maple", {"50", "100"}), settings);
    QVERIFY(list.ok());
    const QStringList headings = buyListHeadings(LengthUnit::Millimetres);
    QCOMPARE(headings.mid(4), QStringList({"Litres", "Cubic metres", "Cost"}));
    // The columns that hold figures: strips, litres, cubic metres and cost. Species, widths and
    // stock at 0, 2 and 3 are text.
    QCOMPARE(buyListFigureColumns(LengthUnit::Millimetres), QList<int>({1, 4, 5, 6}));
    const QString text = cutListText(*list);
    QVERIFY2(!text.contains(QStringLiteral("Board feet")), qPrintable(text));
    // The pattern allows any number of spaces between the figures, so the test does not depend on
    // column widths, but the three must be alone on the Total line.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\nTotal +3\\.06 +0\\.0031 +3\\.06\\n"))),
             qPrintable(text));

    const QStringList csv = cutListCsv(*list).split(QLatin1Char('\n'));
    QCOMPARE(csv.at(0), QStringLiteral("species,strips,widths,stock_thickness,stock_width,stock_length,litres,"
                                       "cubic_metres,cost"));
    // The CSV keeps 0.00306 where the text rounds to 0.0031, so a reader can go on calculating
    // with it.
    QVERIFY2(csv.at(1).endsWith(QStringLiteral(",3.06,0.00306,3.06")), qPrintable(csv.at(1)));

    const QJsonObject json = cutListJson(*list, QStringLiteral("m"), settings);
    // The board-foot keys must be absent, not 0 or null, so that a reader can tell the unit by the
    // keys.
    QVERIFY(!json.contains(QStringLiteral("totalboardfeet")));
    QCOMPARE(json.value(QStringLiteral("totallitres")).toDouble(), 3.06);
    QCOMPARE(json.value(QStringLiteral("totalcubicmetres")).toDouble(), 0.00306);
    const QJsonObject row = json.value(QStringLiteral("species")).toArray().at(0).toObject();
    QVERIFY(!row.contains(QStringLiteral("boardfeet")));
    QCOMPARE(row.value(QStringLiteral("litres")).toDouble(), 3.06);
    QCOMPARE(json.value(QStringLiteral("settings")).toObject().value(QStringLiteral("cubicmetreprices")).toObject(),
             QJsonObject({{QStringLiteral("Maple"), 1000}}));
    // The argument is in board feet: 8 x 2.359737216 = 18.878 litres, shown with two decimals, and
    // a thousandth of that in cubic metres with four.
    QCOMPARE(metricVolumeText(8), QStringLiteral("18.88 l (0.0189 m³)"));
}

// This main creates no application object at all, so the tests here must not come to need an event
// loop or anything else that relies on one.
QTEST_APPLESS_MAIN(TestCutList)
#include "test_cutlist.moc"
