/*
 * Checks the advice drawn from a design: how to split a panel for the planer, how long a panel
 * gives a wanted end-grain length, and whether the board looks the same from both ends and both
 * sides. Each part is tested alone against a table, the split also against a brute-force search,
 * before makePlan joins them into lines and JSON. Two kinds of trouble are kept apart: a design
 * that cannot be read fails the whole plan, while a planer too narrow or a bad wanted length only
 * changes what the plan says.
 */
#include <QJsonDocument>
#include <QTest>

#include <random>

#include "model/conversions.h"
#include "model/failures.h"
#include "model/plan.h"
#include "support/testdesigns.h"

#include "fieldidtesting.h"

namespace {

QStringList repeated(const QString& width, int count)
{
    return QStringList(count, width);
}

// "1-12 13-25"
QString rangesOf(const QList<Panel>& panels)
{
    // A panel of one layer is still written as a range, 1-1. An empty list gives an empty string,
    // which the tables use where no split is possible.
    QStringList ranges;
    for (const Panel& panel : panels)
        ranges.append(QStringLiteral("%1-%2").arg(panel.first).arg(panel.last));
    return ranges.join(u' ');
}

// The width of a panel as totalWidth adds it: from 0, in layer order.
double inOrderWidth(const Design& design, const Panel& panel)
{
    // The sum starts anew for each panel, because a difference of running sums can be off in the
    // last bit, and that bit decides whether a panel fits. Layer numbers count from 1 and the list
    // from 0. Each width must be a plain number, as it is dereferenced without a check.
    double sum = 0;
    for (int i = panel.first; i <= panel.last; ++i)
        sum += *toNumber(design.layers[i - 1].width);
    return sum;
}

// The rule by brute force over every set of cuts: the fewest panels, then
// the narrowest widest panel, then the cuts first. Empty when none fits.
QString bestSplit(const Design& design, double planer)
{
    // At least one layer is needed, since n - 1 is used as a shift count. The work doubles with
    // each layer: 8 layers make 128 sets of cuts.
    const int n = design.layerCount();
    QList<Panel> best;
    double bestWidest = 0;
    QList<int> bestCuts;
    // Bit k stands for a cut after layer k + 1. With 4 layers, mask 2 cuts after layer 2 and gives
    // 1-2 3-4, and mask 0 leaves the panel whole.
    for (quint32 mask = 0; mask < (1u << (n - 1)); ++mask) {
        QList<Panel> panels;
        QList<int> cuts;
        int first = 1;
        for (int last = 1; last <= n; ++last) {
            // The last layer closes a panel whatever the mask says, as no bit stands for a cut
            // after it.
            if (last < n && !(mask & (1u << (last - 1))))
                continue;
            Panel panel {first, last, 0};
            panel.width = inOrderWidth(design, panel);
            panels.append(panel);
            // The end of the board is not a cut, so an uncut panel has an empty list here.
            if (last < n)
                cuts.append(last);
            first = last + 1;
        }
        double widest = 0;
        for (const Panel& panel : panels)
            widest = std::max(widest, panel.width);
        // One panel over the limit rules out the whole set. There is no tolerance, since the tests
        // use planers exactly as wide as a panel.
        if (widest > planer)
            continue;
        // The empty test comes first because bestWidest and bestCuts mean nothing until a first
        // set is stored. The other tests follow the order of the rule. Sets with equally many
        // panels have equally many cuts, so the last comparison prefers the set whose first
        // differing cut comes earlier.
        const bool better =
            best.isEmpty() || panels.size() < best.size()
            || (panels.size() == best.size()
                && (widest < bestWidest
                    || (widest == bestWidest
                        && std::lexicographical_compare(cuts.begin(), cuts.end(), bestCuts.begin(), bestCuts.end()))));
        if (better) {
            best = panels;
            bestWidest = widest;
            bestCuts = cuts;
        }
    }
    return rangesOf(best);
}

QJsonObject jsonOf(const char* text)
{
    // Parsing the expected text lets the caller compare objects, so spacing and the order of keys
    // in the literals do not matter.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    Q_ASSERT(error.error == QJsonParseError::NoError);
    return document.object();
}

} // namespace

// Several slots share their names with the functions they test, and inside the class the slot
// hides the function. Calls to planerSplit, planLines and planJson therefore need the leading ::.
class TestPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void planerSplit_data();
    void planerSplit();
    void splitFollowsTheRuleOnSmallDesigns();
    void splitFailsLikeTheCutFigures();
    void target_data();
    void target();
    void endToEnd_data();
    void endToEnd();
    void sideToSide_data();
    void sideToSide();
    void planFailsWithTheDesign_data();
    void planFailsWithTheDesign();
    void planLines();
    void planJson_data();
    void planJson();
};

void TestPlan::planerSplit_data()
{
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<double>("planer");
    QTest::addColumn<QString>("panels");
    QTest::addColumn<QString>("sentence");

    // 8.75 + 4.25 is exactly 13, so the full width of the planer may be used.
    QTest::newRow("fits exactly") << QStringList {"8.75", "4.25"} << 13.0 << "1-2"
                                  << "The 13 in panel fits the 13 in planer.";
    // Layers 2 and 3 are both too wide, and the first of them is named. No set of cuts helps, so
    // there are no panels.
    QTest::newRow("one layer too wide") << QStringList {"2", "14", "15"} << 13.0 << ""
                                        << "Layer 2 (14 in) is wider than the 13 in planer.";
    // 11 x 0.75 + 0.5 and 12 x 0.6875 + 0.5 both give 8.75. Filling the first panel as far as it
    // goes would also make two panels, but the wider one would be 12.875.
    QTest::newRow("two even halves")
        << repeated("0.75", 11) + QStringList {"0.5"} + repeated("0.6875", 12) + QStringList {"0.5"} << 13.0
        << "1-12 13-25"
        << "Glue up in 2 panels: layers 1-12 (8.75 in) and 13-25 (8.75 in); plane each, then join them.";
    // Seven panels hold at most 91 of the 100, so eight are needed, and since 8 x 12 = 96 one of
    // them must be 13 wide. Seven full panels leave 9 for the first one, which is the earliest
    // place for the first cut.
    QTest::newRow("many equal layers: the cuts come first")
        << repeated("1", 100) << 13.0 << "1-9 10-22 23-35 36-48 49-61 62-74 75-87 88-100"
        << "Glue up in 8 panels: layers 1-9 (9 in), 10-22 (13 in), 23-35 (13 in), 36-48 (13 in), 49-61 (13 in), "
           "62-74 (13 in), 75-87 (13 in) and 88-100 (13 in); plane each, then join them.";
    // A cut after layer 1 and a cut after layer 2 both leave a widest panel of 2, so the earlier
    // cut decides.
    QTest::newRow("tie: the cut comes first") << QStringList {"1", "1", "1"} << 2.0 << "1-1 2-3"
                                              << "Glue up in 2 panels: layers 1 (1 in) and 2-3 (2 in); plane each, "
                                                 "then join them.";
    // Filling the first panel would give 1-3 and 4, the widest being 4. The cut after layer 2
    // brings that down to 3.
    QTest::newRow("narrowest widest panel, not the fullest first")
        << QStringList {"2", "1", "1", "2"} << 4.0 << "1-2 3-4"
        << "Glue up in 2 panels: layers 1-2 (3 in) and 3-4 (3 in); plane each, then join them.";
    // 0.3 + 0.4 is exactly 0.7, while the running sum 1.2000000000000002 less
    // 0.5 is not: only in-order sums make two panels of it.
    QTest::newRow("in-order sums decide") << QStringList {"0.1", "0.4", "0.3", "0.4"} << 0.7 << "1-2 3-4"
                                          << "Glue up in 2 panels: layers 1-2 (0.5 in) and 3-4 (0.7 in); plane "
                                             "each, then join them.";
    QTest::newRow("every layer its own panel") << QStringList {"3", "3", "3"} << 3.0 << "1-1 2-2 3-3"
                                               << "Glue up in 3 panels: layers 1 (3 in), 2 (3 in) and 3 (3 in); "
                                                  "plane each, then join them.";
    // The total of 2 would fit the planer, but a width of 0 is refused before the total counts.
    QTest::newRow("zero width") << QStringList {"1", "0", "1"} << 13.0 << ""
                                << "The split needs every width above 0.";
    // Layer 1 is wider than the planer, yet the answer is about the width of -1: all widths are
    // checked for being above 0 before one is held against the planer.
    QTest::newRow("negative width before a too wide one") << QStringList {"20", "-1"} << 13.0 << ""
                                                          << "The split needs every width above 0.";
    QTest::newRow("no layers") << QStringList {} << 13.0 << ""
                               << "There are no layers to plane.";
    QTest::newRow("planer of 0") << QStringList {"1"} << 0.0 << ""
                                 << "The split needs a planer width above 0.";
    QTest::newRow("negative planer") << QStringList {"1"} << -13.0 << ""
                                     << "The split needs a planer width above 0.";
}

void TestPlan::planerSplit()
{
    QFETCH(QStringList, widths);
    QFETCH(double, planer);
    QFETCH(QString, panels);
    QFETCH(QString, sentence);

    const Design design = designOf(widths);
    const Result<PlanerSplit> split = ::planerSplit(design, planer);
    // A split that cannot be made is still a successful result, with no panels and a sentence that
    // says why. None of these rows may come back as a failure.
    QVERIFY(split);
    QCOMPARE(rangesOf(split->panels), panels);
    QCOMPARE(splitSentence(*split), sentence);
    for (const Panel& panel : split->panels) {
        // QCOMPARE lets doubles differ by a tiny relative amount, so it is the plain comparison
        // below that holds the panel to the exact limit.
        QCOMPARE(panel.width, inOrderWidth(design, panel));
        QVERIFY(panel.width <= planer);
    }
}

// Widths with inexact sums and planers at exact panel widths, where ties and
// rounding meet.
void TestPlan::splitFollowsTheRuleOnSmallDesigns()
{
    const QStringList widths {"0.1", "0.2", "0.3", "0.4", "0.7", "1", "1.1"};
    // The seed is fixed and the sequence of mt19937 is set by the C++ standard, so each run sees
    // the same designs. Adding or moving a draw changes all the designs after it.
    std::mt19937 random(12);
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        // Between 2 and 8 layers: there is always a place to cut, and the brute force stays at 128
        // sets or fewer.
        const int n = 2 + int(random() % 7);
        QStringList layers;
        for (int i = 0; i < n; ++i)
            layers.append(widths[random() % widths.size()]);
        const Design design = designOf(layers);
        // The planer gets the width of a random run of layers, so the limit falls exactly on a sum
        // that a panel can reach. With 5 layers and first = 4, last is 4 or 5.
        const int first = 1 + int(random() % n);
        const int last = first + int(random() % (n - first + 1));
        const double planer = inOrderWidth(design, Panel {first, last, 0});
        const Result<PlanerSplit> split = ::planerSplit(design, planer);
        QVERIFY(split);
        // Without a split there are no cuts to compare: either the whole panel fits or no set of
        // cuts makes it fit.
        if (split->kind != SplitKind::Split)
            continue;
        QCOMPARE(rangesOf(split->panels), bestSplit(design, planer));
        ++compared;
    }
    // Rounds without a split are skipped, so this makes sure that a change to the widths or layer
    // counts does not leave the test comparing next to nothing.
    QVERIFY(compared > 1000);
}

void TestPlan::splitFailsLikeTheCutFigures()
{
    // Neither 1/2 nor x is a plain number, and the first of them is blamed. The number in
    // layerWidth counts from 1, like the layer numbers in the sentences.
    Design design = designOf({"1", "1/2", "x"});
    const Result<PlanerSplit> split = ::planerSplit(design, 13);
    QVERIFY(!split);
    QCOMPARE(split.failure(), notNumberFailure(FieldId::layerWidth(2)));

    // Each width is a number, but their sum overflows when layer 2 is added, so that layer is
    // blamed. The failure goes before the finding that layer 1 is wider than the planer.
    design = designOf({"1e308", "1e308"});
    const Result<PlanerSplit> huge = ::planerSplit(design, 13);
    QVERIFY(!huge);
    QCOMPARE(huge.failure(), tooLargeFailure(FieldId::layerWidth(2), Figure::TotalWidth));
}

void TestPlan::target_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("strips");
    QTest::addColumn<double>("panellength");
    QTest::addColumn<QString>("sentence");

    // 21 / 1.5 = 14 strips and 14 x 1.375 = 19.25, which is a whole number of sixteenths, so
    // nothing is rounded.
    QTest::newRow("whole strips") << 21.0 << 1.5 << 1.375 << 14.0 << 19.25
                                  << "For an end-grain board at least 21 long: 14 strips from a panel at least "
                                     "19.25 long.";
    // 20 / 1.5 = 13.33 goes up to 14, because 13 strips reach only 19.5.
    QTest::newRow("strips rounded up") << 20.0 << 1.5 << 1.375 << 14.0 << 19.25
                                       << "For an end-grain board at least 20 long: 14 strips from a panel at least "
                                          "19.25 long.";
    // 3 x 1.3 = 3.9 lies between 62/16 = 3.875 and 63/16 = 3.9375, and the upper one is taken so
    // that the third strip still comes out.
    QTest::newRow("length up to the next sixteenth") << 3.0 << 1.0 << 1.3 << 3.0 << 3.9375
                                                     << "For an end-grain board at least 3 long: 3 strips from a "
                                                        "panel at least 3.9375 long.";
    // 1.5 / 0.30000000000000004 truncates to 4 strips: one sixteenth more.
    QTest::newRow("truncation of the cut figures") << 5.0 << 1.0 << 0.1 + 0.2 << 5.0 << 1.5625
                                                   << "For an end-grain board at least 5 long: 5 strips from a panel "
                                                      "at least 1.5625 long.";
    // A length of 0 would need no strips, but the suggestion never goes below one.
    QTest::newRow("nothing wanted, one strip") << 0.0 << 1.5 << 1.375 << 1.0 << 1.375
                                               << "For an end-grain board at least 0 long: 1 strip from a panel at "
                                                  "least 1.375 long.";
    // At this size a double still tells sixteenths apart, so the target is given, with its digits
    // written out and no exponent.
    QTest::newRow("large but exact") << 1e12 << 1.0 << 1.0 << 1e12 << 1e12
                                     << "For an end-grain board at least 1000000000000 long: 1000000000000 strips "
                                        "from a panel at least 1000000000000 long.";
    QTest::newRow("thickness of 0") << 20.0 << 0.0 << 1.375 << 0.0 << 0.0
                                    << "No length can be suggested: the thickness needs to be above 0.";
    QTest::newRow("negative thickness") << 20.0 << -1.5 << 1.375 << 0.0 << 0.0
                                        << "No length can be suggested: the thickness needs to be above 0.";
    QTest::newRow("negative pitch") << 20.0 << 1.5 << -1.0 << 0.0 << 0.0
                                    << "No length can be suggested: the kerf and the ripping thickness need to add "
                                       "up to more than 0.";
    QTest::newRow("too many strips") << 1e300 << 1.0 << 1.375 << 0.0 << 0.0
                                     << "No length can be suggested: the end-grain length wanted is too large.";
    // 1e15 strips at 10 each need a panel of 1e16. Neighbouring doubles are 2 apart there, so a
    // sixteenth more or less cannot be expressed.
    QTest::newRow("thin strips past the sixteenths") << 1e15 << 1.0 << 10.0 << 0.0 << 0.0
                                                     << "No length can be suggested: the end-grain length wanted is "
                                                        "too large.";
    // 5e-324 is the smallest double above 0. It passes as a thickness, but dividing 1 by it
    // overflows to infinity.
    QTest::newRow("thickness next to nothing") << 1.0 << 5e-324 << 1.375 << 0.0 << 0.0
                                               << "No length can be suggested: the end-grain length wanted is too "
                                                  "large.";
}

void TestPlan::target()
{
    QFETCH(double, wanted);
    QFETCH(double, thickness);
    QFETCH(double, pitch);
    QFETCH(double, strips);
    QFETCH(double, panellength);
    QFETCH(QString, sentence);

    const Result<Target> target = targetFor(wanted, thickness, pitch);
    // Rows without a target give the cause of the failure in the same column, so one comparison
    // covers both outcomes.
    QCOMPARE(target ? targetSentence(*target) : target.failure().cause, sentence);
    if (!target)
        return;
    QCOMPARE(target->strips, strips);
    QCOMPARE(target->panelLength, panellength);
    // Smallest: the cut figures of the length give the strips, a sixteenth
    // less does not, and one strip fewer falls short of the wanted length.
    QVERIFY(*stripCount(panellength, pitch) >= strips);
    // For 21 wanted, 19.25 / 1.375 = 14, while 19.1875 / 1.375 = 13.95 is cut down to 13.
    QVERIFY(*stripCount(panellength - 0.0625, pitch) < strips);
    QVERIFY(thickness * strips >= wanted);
    // A single strip is exempt because with 0 wanted the test would ask for 0 < 0. For 21 wanted,
    // 13 strips give 19.5 and fall short.
    QVERIFY(strips == 1 || thickness * (strips - 1) < wanted);
}

void TestPlan::endToEnd_data()
{
    QTest::addColumn<int>("flip");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("evenflip");
    QTest::addColumn<QString>("sentence");

    // 20 / 1.375 = 14.5 is cut down to 14. The odd neighbours are named with the lengths that give
    // them: 13 x 1.375 = 17.875 and 15 x 1.375 = 20.625.
    QTest::newRow("flip on, 14 strips") << 1 << "20" << true
                                        << "With flip on, 14 strips make the two ends differ; 13 strips (length "
                                           "17.875) or 15 strips (length 20.625) make the board the same from both "
                                           "ends.";
    QTest::newRow("flip on, 2 strips") << 1 << "3" << true
                                       << "With flip on, 2 strips make the two ends differ; 1 strip (length 1.375) "
                                          "or 3 strips (length 4.125) make the board the same from both ends.";
    QTest::newRow("flip on, odd strips") << 1 << "19" << false << "";
    // A length of 1 gives 0 strips and the -3 below gives -2. Both counts are even, but there is
    // no board with two ends, so the count must also be above 0.
    QTest::newRow("flip on, no strips") << 1 << "1" << false << "";
    QTest::newRow("flip on, negative strips") << 1 << "-3" << false << "";
    QTest::newRow("flip off") << 0 << "20" << false << "";
    // Flip is an int with more states than on and off. 2 counts as off, so a test for non-zero
    // would give the wrong answer.
    QTest::newRow("flip dimmed draws as off") << 2 << "20" << false << "";
    // Near 7e299 a double cannot tell a number from the one next to it, so the sentence asks for
    // an odd number without naming one.
    QTest::newRow("too many strips to name neighbours")
        << 1 << "1e300" << true
        << "With flip on, 7.27272727272727e+299 strips make the two ends differ; an odd number of strips makes the "
           "board the same from both ends.";
}

void TestPlan::endToEnd()
{
    QFETCH(int, flip);
    QFETCH(QString, length);
    QFETCH(bool, evenflip);
    QFETCH(QString, sentence);

    Design design = designOf({"1"});
    design.flipEveryOtherStrip = flip;
    design.length = length;
    // The lengths in the table must all be readable, as the converted design is dereferenced
    // before anything is checked.
    const Result<CutFigures> figures = cutFigures(design, *convertMeasurements(design));
    QVERIFY(figures);
    const EndSymmetry ends = endSymmetry(design, *figures);
    QCOMPARE(ends.evenFlip, evenflip);
    QCOMPARE(endSentence(ends), sentence);
}

void TestPlan::sideToSide_data()
{
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("facing");
    QTest::addColumn<QString>("sentence");

    const QString same = QStringLiteral("The board is the same from both sides.");
    QTest::newRow("no layers") << QStringList {} << true << 0 << 0 << same;
    QTest::newRow("one layer") << QStringList {"Walnut:3"} << true << 0 << 0 << same;
    // With an odd number of layers the middle one faces itself, so its species and width do not
    // matter.
    QTest::newRow("middle layer free") << QStringList {"Maple:1", "Walnut:3", "Maple:1"} << true << 0 << 0 << same;
    // Widths are compared as numbers: 2 matches 2.0 and 1 matches 1e0, although the texts differ.
    QTest::newRow("widths equal as numbers")
        << QStringList {"Maple:1", "Cherry:2", "Cherry:2.0", "Maple:1e0"} << true << 0 << 0 << same;
    // Layer i faces layer n + 1 - i. Of 7 layers, 1 and 7 match, and 2 and 6 are the first pair
    // that does not, so the search ends there.
    QTest::newRow("first differing pair")
        << QStringList {"Maple:1", "Walnut:1", "Maple:2", "Cherry:1", "Maple:2", "Cherry:1", "Maple:1"} << false << 2
        << 6 << "Layer 2 (Walnut, 1) faces layer 6 (Cherry, 1): the board is not the same from both sides.";
    // The comparison uses the numbers, but the sentence quotes the text of the design, so 1.0
    // keeps its zero.
    QTest::newRow("widths differ, as typed") << QStringList {"Maple:1.0", "Maple:1.5"} << false << 1 << 2
                                             << "Layer 1 (Maple, 1.0) faces layer 2 (Maple, 1.5): the board is not "
                                                "the same from both sides.";
    QTest::newRow("species compared exactly") << QStringList {"Walnut:1", "walnut:1"} << false << 1 << 2
                                              << "Layer 1 (Walnut, 1) faces layer 2 (walnut, 1): the board is not "
                                                 "the same from both sides.";
}

void TestPlan::sideToSide()
{
    QFETCH(QStringList, layers);
    QFETCH(bool, symmetric);
    QFETCH(int, layer);
    QFETCH(int, facing);
    QFETCH(QString, sentence);

    const Result<SideSymmetry> sides = sideSymmetry(designOf(layers));
    QVERIFY(sides);
    QCOMPARE(sides->symmetric, symmetric);
    // Layers count from 1, so 0 in both places means that no pair differs.
    QCOMPARE(sides->layer, layer);
    QCOMPARE(sides->facing, facing);
    QCOMPARE(sideSentence(*sides), sentence);
}

void TestPlan::planFailsWithTheDesign_data()
{
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");

    // convertedMeasurement turns texts of this kind into numbers, but makePlan reads plain numbers
    // only. Such texts have to be converted before the design is planned.
    QTest::newRow("length") << FieldId::length() << "20 in"
                            << "The length is not a number.";
    QTest::newRow("width") << FieldId::layerWidth(2) << "3/4"
                           << "The width of layer 2 is not a number.";
    QTest::newRow("thickness") << FieldId::thickness() << ""
                               << "The thickness is not a number.";
    // With the kerf of 0.125 the pitch becomes 0, and the strip count is a division by the pitch.
    // The failure is put on the ripping thickness, not on the kerf.
    QTest::newRow("pitch of 0") << FieldId::ripThickness() << "-0.125"
                                << "The kerf and the ripping thickness add up to 0.";
}

void TestPlan::planFailsWithTheDesign()
{
    QFETCH(FieldId, field);
    QFETCH(QString, text);
    QFETCH(QString, cause);

    Design design = designOf({"1", "2"});
    // The last branch takes whatever is left and writes to layer 2, so a new row for another field
    // needs a branch of its own.
    if (field == FieldId::length())
        design.length = text;
    else if (field == FieldId::thickness())
        design.thickness = text;
    else if (field == FieldId::ripThickness())
        design.ripThickness = text;
    else
        design.layers[1].width = text;
    // The planer width and the wanted length are both good here, so the failure can come only from
    // the design.
    const Result<Plan> plan = makePlan(design, PlanSettings {13, QStringLiteral("20"), std::nullopt});
    QVERIFY(!plan);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE(plan.failure(), (Failure {field, cause}));
}

void TestPlan::planLines()
{
    Design design = designOf({"Maple:8", "Walnut:1", "Maple:8"});
    design.flipEveryOtherStrip = 1;
    // Blanks around the wanted length are allowed, and the number is read without them.
    const Result<Plan> plan = makePlan(design, PlanSettings {13, QStringLiteral(" 30 "), std::nullopt});
    QVERIFY(plan);
    // A cut after layer 1 gives 8 and 9, one after layer 2 gives 9 and 8, so the earlier cut wins.
    // 30 / 1.5 = 20 strips need 20 x 1.375 = 27.5. Flip is on, yet no strip count is advised,
    // since turning a strip that is the same from both sides changes nothing.
    QCOMPARE(::planLines(*plan),
             QStringList({
                 "Glue up in 2 panels: layers 1 (8 in) and 2-3 (9 in); plane each, then join them.",
                 "For an end-grain board at least 30 long: 20 strips from a panel at least 27.5 long.",
                 "The board is the same from both sides.",
             }));

    // A wanted length that is no number leaves the rest of the plan.
    const Result<Plan> badWanted = makePlan(design, PlanSettings {20, QStringLiteral("30\""), std::nullopt});
    QVERIFY(badWanted);
    // The target has three states: unset when no length was asked for, a failure when the length
    // cannot be used, and a suggestion. The first dereference opens the optional and the second
    // test asks the result inside it.
    QVERIFY(badWanted->target.has_value());
    QVERIFY(!*badWanted->target);
    QCOMPARE(badWanted->target->failure(), notNumberFailure(FieldId::wantedLength()));
    // The sentence of the failure takes the place of the suggestion, so the lines keep their
    // order. The later lines are not compared here.
    QCOMPARE(::planLines(*badWanted).mid(0, 2),
             QStringList({"The 17 in panel fits the 20 in planer.", "The end-grain length wanted is not a number."}));

    // Turned one by one, slid or glued up again, an even count of flipped
    // strips is not what makes the ends differ: no count is advised.
    Design asymmetric = designOf({"Maple:2", "Walnut:1"});
    asymmetric.flipEveryOtherStrip = 1;
    // No length is asked for, so the only thing looked for among the lines is the advice on the
    // strip count.
    const auto advised = [](const Design& d) {
        const Result<Plan> p = makePlan(d, PlanSettings {13, std::nullopt, std::nullopt});
        return p && !::planLines(*p).filter(QStringLiteral("With flip on")).isEmpty();
    };
    // The plain design has to get the advice first, or its absence in the three variants would
    // prove nothing. Its two layers differ, so the sides do too.
    QVERIFY(advised(asymmetric));
    // Each variant starts from the same design and changes one thing, so the missing advice can be
    // put down to that change.
    Design turned = asymmetric;
    turned.turnedStrips = {5};
    Design slid = asymmetric;
    slid.slide = {SlideKind::Brick, QStringLiteral("0.25")};
    Design second = asymmetric;
    second.second = SecondGlueUp {QStringLiteral("1"), 0, {}};
    for (const Design& d : {turned, slid, second})
        QVERIFY(!advised(d));

    // No layers: nothing to say about the sides, no suggestion asked.
    const Result<Plan> empty = makePlan(Design(), PlanSettings());
    QVERIFY(empty);
    // Without layers the two sides count as the same, but the line that says so is left out.
    QCOMPARE(::planLines(*empty), QStringList({"There are no layers to plane."}));
}

void TestPlan::planJson_data()
{
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<int>("flip");
    QTest::addColumn<double>("planer");
    QTest::addColumn<QString>("wanted"); // empty: none asked
    QTest::addColumn<QByteArray>("json");

    // A panel that fits is listed as one panel of all layers, 2 + 1 + 2 = 5 wide, so readers of
    // the JSON need no special case for it.
    QTest::newRow("fits, symmetric") << QStringList {"Maple:2", "Walnut:1", "Maple:2"} << 0 << 13.0 << ""
                                     << QByteArray(R"({"planerwidth": 13,
        "panels": [{"first": 1, "last": 3, "width": 5}], "toowide": null,
        "symmetric": true, "asymmetry": null, "evenflip": false, "target": null})");
    // 14 is over 12.5, so a cut is needed: after layer 1 it leaves 6 and 8, after layer 2 it
    // leaves 12 and 2, and the first has the narrower widest panel. The asymmetry holds the
    // numbers of the two layers that face each other.
    QTest::newRow("split, asymmetric, even flip, target")
        << QStringList {"Maple:6", "Walnut:6", "Cherry:2"} << 1 << 12.5 << "21" << QByteArray(R"({"planerwidth": 12.5,
        "panels": [{"first": 1, "last": 1, "width": 6}, {"first": 2, "last": 3, "width": 8}], "toowide": null,
        "symmetric": false, "asymmetry": [1, 3], "evenflip": true,
        "target": {"length": 21, "strips": 14, "panellength": 19.25}})");
    // A negative length wanted gets no suggestion.
    QTest::newRow("too wide, a negative length wanted")
        << QStringList {"Maple:1", "Walnut:14.5"} << 0 << 13.0 << "-5"
        << QByteArray(R"({"planerwidth": 13, "panels": [], "toowide": {"layer": 2, "width": 14.5},
        "symmetric": false, "asymmetry": [1, 2], "evenflip": false, "target": null})");
    // The JSON gives null for a target that failed just as for one not asked for; the cause
    // appears only in the lines.
    QTest::newRow("no layers, a wanted length that is no number")
        << QStringList {} << 0 << 13.0 << "abc" << QByteArray(R"({"planerwidth": 13, "panels": [], "toowide": null,
        "symmetric": true, "asymmetry": null, "evenflip": false, "target": null})");
}

void TestPlan::planJson()
{
    QFETCH(QStringList, layers);
    QFETCH(int, flip);
    QFETCH(double, planer);
    QFETCH(QString, wanted);
    QFETCH(QByteArray, json);

    Design design = designOf(layers);
    design.flipEveryOtherStrip = flip;
    PlanSettings settings {planer, std::nullopt, std::nullopt};
    // The wanted length stays unset for an empty column, since an empty text would be a length
    // that was asked for and cannot be read.
    if (!wanted.isEmpty())
        settings.wantedLength = wanted;
    const Result<Plan> plan = makePlan(design, settings);
    QVERIFY(plan);
    // The whole objects are compared, so a key added to the JSON has to be added to every row as
    // well.
    QCOMPARE(::planJson(*plan), jsonOf(json.constData()));
}

QTEST_APPLESS_MAIN(TestPlan)
#include "test_plan.moc"
