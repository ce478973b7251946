/*
 * Puts a translator in place that wraps each text it is asked for in [[ and ]], then gathers
 * sentences from the model and checks the marks. The _data functions build cut lists, plans, board
 * checks and refusals while that translator is installed, so the strings in their rows are already
 * marked. The tests then pass them to isOneText(), which turns down a text left unmarked or put
 * together from pieces. The last test looks at the other side: what is stored or written as JSON
 * must carry no marks. The translator has to be installed first, since a text made earlier would
 * hold none.
 */
#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include "model/boardchecks.h"
#include "model/cutlist.h"
#include "model/cuttingplan.h"
#include "model/evaluation.h"
#include "model/failures.h"
#include "model/layerpatterns.h"
#include "model/layerruns.h"
#include "model/lumberreport.h"
#include "model/plan.h"
#include "model/shopsettings.h"
#include "model/specieslibrary.h"
#include "baddesigns.h"
#include "support/testdesigns.h"

namespace {

// Hands back every text it is asked for between [[ and ]], so that a test
// sees which texts go through translation and how a sentence is made of
// them.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // Placeholders in the source text survive this call, so the caller's own arg() fills them
        // inside the marks: "Cut %1 strips" becomes "[[Cut %1 strips]]", and later "[[Cut 5
        // strips]]".
        return QStringLiteral("[[%1]]").arg(QString::fromUtf8(sourceText));
    }
    // No translation file is loaded, so the base class would report itself empty.
    // installTranslator() returns false for an empty translator, and initTestCase() would fail.
    bool isEmpty() const override { return false; }
};

// One translated text from end to end: what it holds is only substituted
// into it, so a translator sees the whole sentence and orders it as the
// language needs.
bool isOneText(const QString& text)
{
    // An unmarked or empty text is turned down here, as is one with plain words before or after
    // its marks.
    if (!text.startsWith(QLatin1String("[[")) || !text.endsWith(QLatin1String("]]")))
        return false;
    // Counts the marks still open. A translated text substituted into another raises it to 2 and
    // is allowed: "[[a [[b]] c]]" goes 1, 2, 1, 0 and passes.
    int depth = 0;
    // Stopping one short of the end keeps at(i + 1) in range, as marks are read in pairs.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'[' && text.at(i + 1) == u'[') {
            ++depth;
            // Steps over the second bracket of the pair, so that "[[[" counts as one mark and a
            // single bracket, not as two marks.
            ++i;
        } else if (text.at(i) == u']' && text.at(i + 1) == u']') {
            --depth;
            ++i;
            // The outermost text has closed with characters left over. In "[[a]][[b]]" this
            // happens at the fifth of ten characters, although the text starts and ends with the
            // right marks.
            if (depth == 0 && i + 1 < text.size())
                return false; // a second text glued after the first
        }
    }
    // Catches a mark left open, as in "[[a [[b]]", which gets through the first check but ends at
    // depth 1.
    return depth == 0;
}

// Lets a setting that is wrongly accepted yield a default Failure for the row, instead of asking a
// successful result for its failure.
Failure failureOf(const Result<ShopSettings>& result)
{
    return result ? Failure {} : result.failure();
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs a slot ending in _data ahead of the slot it is named after, then runs that slot
    // once for each row.
    void sentencesAreOneText_data();
    void sentencesAreOneText();
    void failuresAreOneText_data();
    void failuresAreOneText();
    void notDrawnIsOneSentence_data();
    void notDrawnIsOneSentence();
    void storedAndMachineTextsStayEnglish();

private:
    // Installing does not hand over ownership, so the translator is a member and lives as long as
    // the tests that need it.
    MarkingTranslator m_translator;
};

void TestTranslation::initTestCase()
{
    // Qt Test calls this slot before the data functions, which matters because their rows hold
    // finished texts and not calls made later.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestTranslation::sentencesAreOneText_data()
{
    QTest::addColumn<QStringList>("texts");

    // Split for a narrow planer, flipped, a strip turned, bricked.
    ShopSettings narrow;
    // The layers below add up to 2 + 1 + 0.5 = 3.5, more than this width, while each one alone
    // would fit. That is what calls for split panels.
    narrow.planerWidth = 3;
    Design brick = designOf({"Maple:2", "Walnut:1", "Maple:0.5"});
    brick.flipEveryOtherStrip = 1;
    brick.turnedStrips = {3};
    brick.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    const Result<CutList> split = cutList(brick, narrow);
    QVERIFY(split.ok());
    QTest::newRow("steps: split panels, flip, turned, brick") << split->steps;

    // A layer wider than the planer; stepped, then glued up again.
    ShopSettings tooNarrow;
    // Here the Walnut layer alone is 2 wide, so dividing the panel between its layers cannot bring
    // it under 1.5.
    tooNarrow.planerWidth = 1.5;
    Design second = designOf({"Walnut:2", "Maple:1"});
    second.turnedStrips = {1, 2};
    second.slide = {SlideKind::Step, QStringLiteral("0.1")};
    second.second = SecondGlueUp {QStringLiteral("0.5"), 1, {SlideKind::Brick, QStringLiteral("0.25")}};
    const Result<CutList> wide = cutList(second, tooNarrow);
    QVERIFY(wide.ok());
    QTest::newRow("steps: too wide, second glue-up slid") << wide->steps;
    // The same design is changed step by step for the next rows and evaluated again further down,
    // so the order of these blocks matters.
    second.slide = {};
    second.second = SecondGlueUp {QStringLiteral("0.5"), 0, {SlideKind::Step, QStringLiteral("0.25")}};
    const Result<CutList> stepped = cutList(second, ShopSettings {});
    QVERIFY(stepped.ok());
    // Leaves out as many leading steps as the list has rows and keeps the rest. Were nothing left,
    // sentencesAreOneText() would fail on the empty list.
    QTest::newRow("steps: stepped final board") << stepped->steps.mid(stepped->rows.size());
    second.second->slide = {};
    const Result<CutList> plain = cutList(second, ShopSettings {});
    QVERIFY(plain.ok());
    QTest::newRow("steps: final board as glued") << plain->steps.mid(plain->rows.size());

    // One layer; the counted strips differ from the window's; the list's
    // own lines, with a species unpriced and the weight of the library.
    Design counted = designOf({"Walnut:1"});
    counted.length = QStringLiteral("14");
    counted.kerf = QStringLiteral("0.1");
    counted.ripThickness = QStringLiteral("1.3");
    ShopSettings priced;
    priced.prices[speciesIndex(QStringLiteral("Walnut"))] = 9;
    priced.library = true;
    const Result<CutList> one = cutList(designOf({"Walnut:1", "Maple:1"}), priced);
    const Result<CutList> exact = cutList(counted, priced);
    // Both results must hold a value before the row below dereferences them.
    QVERIFY(one.ok() && exact.ok());
    QTest::newRow("cut list lines") << buyListHeadings() + QStringList {buyListTotals(*one).first(), unpricedLine(*one),
                                                                        finishedLine(*one),          weightLine(*one),
                                                                        finishedBoardLine(*one),     exact->countNote,
                                                                        exact->steps.at(1)};
    // Works on a copy, so the list used above keeps its weight and only the text for a missing one
    // is asked for here.
    CutList weightless = *one;
    weightless.weight.reset();
    QTest::newRow("weight unknown") << QStringList {weightLine(weightless)};

    // The result texts of both glue-ups.
    const Result<Evaluation> run = evaluate(second);
    // By now both slides have been cleared, but the second glue-up is still set, so there are
    // texts for both boards.
    QVERIFY(run.ok());
    QTest::newRow("result texts") << QStringList(run->texts.begin(), run->texts.end())
                                         + QStringList(run->secondGlueUpTexts.begin(), run->secondGlueUpTexts.end());

    // The plan: split, a suggestion, ends that differ, sides, the fence.
    PlanSettings planSettings;
    planSettings.planerWidth = 3;
    planSettings.wantedLength = QStringLiteral("12");
    planSettings.flattenAllowance = 0.0625;
    Design flipped = designOf({"Maple:2", "Walnut:1.5"});
    flipped.flipEveryOtherStrip = 1;
    const Result<Plan> plan = makePlan(flipped, planSettings);
    QVERIFY(plan.ok());
    // Holds the design to the case this row is meant for. Otherwise planLines() could still return
    // good sentences with that case gone from the test.
    QVERIFY(plan->ends.evenFlip);
    QTest::newRow("plan lines") << planLines(*plan);
    PlanSettings fits;
    fits.wantedLength = QStringLiteral("0");
    const Result<Plan> fitting = makePlan(designOf({"Maple:1", "Maple:1"}), fits);
    QVERIFY(fitting.ok());
    QTest::newRow("plan lines: fits, same both sides, no suggestion") << planLines(*fitting);
    // The three targetFor() calls must be refused, since failure() is read directly. Two pass a
    // zero; the third passes numbers whose quotient, 1e600, is beyond what a double holds.
    QTest::newRow("plan: no suggestion") << QStringList {
        targetFor(10, 0, 1).failure().cause,
        targetFor(10, 1, 0).failure().cause,
        targetFor(1e300, 1e-300, 1).failure().cause,
        splitSentence(planerSplit(designOf(QStringList {}), 13).value()),
        splitSentence(planerSplit(designOf({"0"}), 13).value()),
        splitSentence(planerSplit(designOf({"1"}), 0).value())};

    // The lumber plan: a board's steps and lines, a layer no board takes.
    const Design maples = designOf({"Maple:1", "Cherry:0.5", "Maple:1.5"});
    const Result<Evaluation> maplesRun = evaluate(maples);
    const Result<CutList> maplesList = cutList(maples, ShopSettings {});
    QVERIFY(maplesRun.ok() && maplesList.ok());
    const LumberList lumber {{"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, 4, false},
                             {"Maple", ThicknessClass::Q8, Surfacing::Surfaced, 1.2, 96, 1, {}, true},
                             {"Cherry", ThicknessClass::Q4, Surfacing::Rough, 6, 96, {}, 4, false}};
    const CuttingPlan lumberPlan =
        cuttingPlan(planStrips(*maplesRun), planGeometry(*maplesRun, ShopSettings {}), lumber, ShopSettings {});
    // Without a layer left over, the rows below would pass but no longer cover the text for one
    // that no board takes.
    QVERIFY(!lumberPlan.unplaced.isEmpty());
    QTest::newRow("lumber steps") << withLumberSteps(*maplesList, lumberPlan).steps;
    QTest::newRow("lumber lines") << lumberLines(lumberPlan, boardPrice(lumberPlan, ShopSettings {}));
    // One row above the limit is the shortest list that is refused for its length.
    QTest::newRow("lumber refusal") << QStringList {
        cuttingPlanRefusal(planStrips(*maplesRun), planGeometry(*maplesRun, ShopSettings {}),
                           LumberList(largestPlanRows + 1, lumber.first()))};

    // Every kind of check, from the library's woods.
    const Design woods = designOf({"Basswood:1", "Bloodwood:1", "Red Oak:1", "Cocobolo:1"});
    const Result<Evaluation> woodsRun = evaluate(woods, SpeciesOffer {true, {}});
    QVERIFY(woodsRun.ok());
    QStringList checks;
    QSet<QString> kinds;
    for (const BoardCheck& check : boardChecks(woodsRun->layers, woodsRun->species)) {
        checks << check.text << boardCheckKindText(check.kind);
        kinds << check.kind;
    }
    // The set drops duplicates, so this counts different kinds and not checks. If a change to the
    // woods or the rules loses a kind, the test stops here instead of covering less unnoticed.
    QCOMPARE(kinds.size(), 6);
    QTest::newRow("board checks") << checks;

    // A run of each form: one layer repeated, species or widths
    // alternating or in turn.
    QStringList runs;
    for (const QStringList& cycle :
         {QStringList {"Maple:1"}, QStringList {"Maple:1", "Walnut:1"}, QStringList {"Maple:1", "Walnut:1", "Cherry:1"},
          QStringList {"Maple:1", "Maple:2"}, QStringList {"Maple:1", "Maple:2", "Maple:3"}}) {
        QStringList layers;
        // Adds whole cycles, so the layers end where a cycle ends and may go past the limit: if it
        // were 4, a cycle of three would give 6 layers.
        while (layers.size() < shortestLayerRun)
            layers += cycle;
        const QList<LayerRun> found = layerRuns(designOf(layers).layers);
        // A single run shows that the whole pattern was recognised as one, and makes first()
        // valid.
        QCOMPARE(found.size(), 1);
        runs << layerRunText(found.first());
    }
    QTest::newRow("layer runs") << runs;

    // The faults of the settings, the species and the layer commands.
    Design five = designOf({"1", "1", "1", "1", "1"});
    // Each call here has to fail. Outside failureOf() the failure or the optional is read
    // directly, so an input that became acceptable would break the row itself. With five layers,
    // repeatLayers() is given 3 before 2, then a 6 beyond the last layer, then a count of -1.
    QTest::newRow("settings, species and layer faults") << QStringList {
        failureOf(withSetting({}, QStringLiteral("nosuch"), QStringLiteral("1"))).cause,
        failureOf(withSetting({}, QStringLiteral("library"), QStringLiteral("2"))).cause,
        failureOf(withSetting({}, QStringLiteral("fractiondenominator"), QStringLiteral("8"))).cause,
        failureOf(withSetting({}, QStringLiteral("boards"), QStringLiteral("0.5"))).cause,
        failureOf(withSetting({}, QStringLiteral("planerwidth"), QStringLiteral("0"))).cause,
        failureOf(withSetting({}, QStringLiteral("waste"), QStringLiteral("-1"))).cause,
        failureOf(withSetting({}, QStringLiteral("price.Cherry"), QStringLiteral("2000000"))).cause,
        speciesFromItems(QString(), {}).failure().cause,
        speciesFromItems(QStringLiteral("Own"), {}).failure().cause,
        speciesFromItems(QStringLiteral("Own"), {QStringLiteral("12345")}).failure().cause,
        speciesFromItems(QStringLiteral("Own"), {QStringLiteral("123456"), QStringLiteral("-1")}).failure().cause,
        speciesFromItems(QStringLiteral("Own"), {QStringLiteral("123456"), {}, {}, QStringLiteral("2")})
            .failure()
            .cause,
        *userSpeciesNameFault(QStringLiteral(" Own")),
        *userSpeciesNameFault(QStringLiteral("maple")),
        removeUserSpecies({}, QStringLiteral("Own")).failure().cause,
        repeatLayers(five, 3, 2, 1).failure().cause,
        repeatLayers(five, 4, 6, 1).failure().cause,
        repeatLayers(five, 1, 2, -1).failure().cause,
        setAllWidths(five, QStringLiteral("-1")).failure().cause,
    };
}

void TestTranslation::sentencesAreOneText()
{
    QFETCH(QStringList, texts);
    // The loop below would pass an empty list without checking anything.
    QVERIFY(!texts.isEmpty());
    for (const QString& text : texts)
        QVERIFY2(isOneText(text), qPrintable(text));
}

void TestTranslation::failuresAreOneText_data()
{
    baddesigns::addRows();
}

// The rows come from baddesigns::addRows(), which has to supply a column named design. A design
// that evaluates after all fails the test before its cause is read.
void TestTranslation::failuresAreOneText()
{
    QFETCH(Design, design);
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(!run.ok());
    QVERIFY2(isOneText(run.failure().cause), qPrintable(run.failure().cause));
}

void TestTranslation::notDrawnIsOneSentence_data()
{
    // The enum travels as an int, which needs no metatype, and is cast back in the test.
    QTest::addColumn<int>("nothing");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("picture") << int(NotDrawn::PictureToExport)
                             << "The board could not be drawn, so there is no picture to export.";
    QTest::newRow("full-size drawing") << int(NotDrawn::FullSizeDrawingToPrint)
                                       << "The board could not be drawn, so there is no full-size drawing to print.";
    QTest::newRow("sheet to print") << int(NotDrawn::ShopSheetToPrint)
                                    << "The board could not be drawn, so there is no shop sheet to print.";
    QTest::newRow("sheet to export") << int(NotDrawn::ShopSheetToExport)
                                     << "The board could not be drawn, so there is no shop sheet to export.";
}

// What goes missing is part of the sentence, not a piece put into it; the
// run's cause follows on a line of its own.
void TestTranslation::notDrawnIsOneSentence()
{
    QFETCH(int, nothing);
    QFETCH(QString, sentence);
    const Failure failure = notNumberFailure(FieldId::kerf());
    // The message is two texts joined by a line break, so isOneText() does not suit it and the
    // exact string is compared.
    QCOMPARE(notDrawnMessage(NotDrawn(nothing), failure), QStringLiteral("[[%1]]\n%2").arg(sentence, failure.cause));
    // With no cause to give, the line break goes too.
    QCOMPARE(notDrawnMessage(NotDrawn(nothing), Failure {}), QStringLiteral("[[%1]]").arg(sentence));
}

void TestTranslation::storedAndMachineTextsStayEnglish()
{
    // A library wood's note is shown translated but kept as files store it;
    // a user's own note is shown as written.
    const WoodSpecies* padauk = libraryWood(QStringLiteral("Padauk"));
    QVERIFY(padauk);
    QVERIFY(!padauk->note.contains(QLatin1String("[[")));
    QCOMPARE(shownNote(*padauk), QStringLiteral("[[%1]]").arg(padauk->note));
    // Everything but the note stays as in the library, so the result below shows that a known name
    // alone does not get a note translated.
    WoodSpecies own = *padauk;
    own.note = QStringLiteral("From the neighbour's offcuts.");
    QCOMPARE(shownNote(own), own.note);
    QCOMPARE(speciesItems(*padauk).at(6), padauk->note);

    // JSON names the cause in English, as the scripts that read it expect.
    const Design design = designOf({"Maple:1", "Cherry:1"});
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(run.ok());
    // Only Maple is listed, which leaves the Cherry layer as the single unplaced one.
    const LumberList lumber {{"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, 4, false}};
    const CuttingPlan plan = cuttingPlan(planStrips(*run), planGeometry(*run, {}), lumber, {});
    const QJsonArray unplaced = lumberJson(plan).value(QStringLiteral("unplaced")).toArray();
    // toArray() gives an empty array when the key is missing or holds something else, so this
    // check also guards first() below.
    QCOMPARE(unplaced.size(), 1);
    QCOMPARE(unplaced.first().toObject().value(QStringLiteral("cause")).toString(),
             QStringLiteral("no board of its species is listed"));
    // The same cause as in the JSON above, but marked, because this is the form shown to the user.
    QCOMPARE(unplacedCauseText(UnplacedCause::NoSpecies), QStringLiteral("[[no board of its species is listed]]"));
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"
