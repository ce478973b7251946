/*
 * Checks the strip arithmetic of a cutting board, from the typed fields to the result lines.
 * calculate() chains convertMeasurements, cutFigures and resultTexts and stops at the first
 * failure, so the table-driven tests see either the figures and texts of one run or the field and
 * cause that ended it. A separate test hands the floating figures to exactCutFigures and checks
 * that a strip lost to binary rounding comes back. Figures are compared without tolerance where
 * rounding is the point, and apart from the texts, because the texts round.
 */
#include <QTest>

#include <cmath>

#include "model/conversions.h"
#include "model/cutfigures.h"
#include "support/testdesigns.h"

#include "fieldidtesting.h"

namespace {

// The outcome of a calculation that succeeded throughout. Figures and texts travel together so
// that a test compares both from the same run.
struct Run
{
    CutFigures figures;
    ResultTexts texts;
};

// One calculation as a regeneration runs it: measurements, figures, texts.
Result<Run> calculate(const Design& design)
{
    // The order of the three calls decides which failure is reported when several fields are bad:
    // length, kerf and ripping thickness are converted here before any layer width is looked at.
    const Result<Measurements> measurements = convertMeasurements(design);
    if (!measurements)
        return measurements.failure();
    // The design is passed along with the converted measurements because the layer widths are
    // still text at this point.
    const Result<CutFigures> figures = cutFigures(design, *measurements);
    if (!figures)
        return figures.failure();
    const Result<ResultTexts> texts = resultTexts(design, *figures);
    if (!texts)
        return texts.failure();
    return Run {*figures, *texts};
}

// As a QStringList the lines can go to QCOMPARE, which names the first index that differs and
// prints both texts.
QStringList textList(const ResultTexts& texts)
{
    return QStringList(texts.begin(), texts.end());
}

// The figures must be exact: a fuzzy compare would hide 0.09999999999999998.
#define COMPARE_EXACT(actual, expected) \
    QVERIFY2((actual) == (expected), \
             qPrintable(QStringLiteral(#actual " is %1, expected %2") \
                            .arg(QString::number(actual, 'g', 17), QString::number(expected, 'g', 17))))

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot only once if it has
// no partner ending in _data. With a partner, the slot runs once for each row the partner adds, so
// the two names must stay in step.
class TestCutFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exactFigures_data();
    void exactFigures();
    void figuresAndTexts_data();
    void figuresAndTexts();
    void reportOfTwoLayers();
    void measurementOrder();
    void failures_data();
    void failures();
};

// The default row shows how the figures hang together. The pitch is 1.25 + 0.125 = 1.375 and 20 /
// 1.375 = 14.5..., cut down to 14 strips. They use 14 x 1.375 = 19.25, which leaves 0.75, and the
// blade takes 14 x 0.125 = 1.75. The second Length line is the end-grain board: 14 strips of
// thickness 1.5 make 21.
void TestCutFigures::figuresAndTexts_data()
{
    // Values are streamed into a row in the order of these columns, and QFETCH asks for them by
    // name and type. That is why whole counts are written 14.0 below: an int would not match a
    // double column.
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("kerf");
    QTest::addColumn<QString>("ripthickness");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<double>("totalwidth");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("strips");
    QTest::addColumn<double>("leftover");
    QTest::addColumn<double>("bladewaste");
    QTest::addColumn<QString>("wasted");    // the leftover as the hidden field holds it
    QTest::addColumn<QStringList>("texts"); // Label12 to Label20

    // A single layer 1 wide, shared by the rows in which the widths are not the point.
    const QStringList one {"1"};
    QTest::newRow("default, one layer") << "20"
                                        << "0.125"
                                        << "1.25"
                                        << "1.5" << one << 1.0 << 1.375 << 14.0 << 0.75 << 1.75 << "0.75"
                                        << QStringList {"Length = 20",
                                                        "Width = 1",
                                                        "Thickness = 1.5",
                                                        "Length = 21",
                                                        "Width = 1",
                                                        "Thickness = 1.25",
                                                        "# of strips able to be cut = 14",
                                                        "Amount wasted from blade = 1.75",
                                                        "Width of Leftover Strip = 0.75"};
    // 11 / 1.375 is 8 with nothing left. All the values are binary fractions, so the quotient is
    // whole in doubles too and the leftover is a true 0, written without sign or decimals.
    QTest::newRow("exact fit") << "11"
                               << "0.125"
                               << "1.25"
                               << "1.5" << one << 1.0 << 1.375 << 8.0 << 0.0 << 1.0 << "0"
                               << QStringList {"Length = 11",
                                               "Width = 1",
                                               "Thickness = 1.5",
                                               "Length = 12",
                                               "Width = 1",
                                               "Thickness = 1.25",
                                               "# of strips able to be cut = 8",
                                               "Amount wasted from blade = 1",
                                               "Width of Leftover Strip = 0"};
    // 1 / 1.375 is below 1, so no strip is cut. That is a result and not a failure: the whole
    // length of 1 is left over and the end-grain board has length 0.
    QTest::newRow("shorter than one pitch") << "1"
                                            << "0.125"
                                            << "1.25"
                                            << "1.5" << one << 1.0 << 1.375 << 0.0 << 1.0 << 0.0 << "1"
                                            << QStringList {"Length = 1",
                                                            "Width = 1",
                                                            "Thickness = 1.5",
                                                            "Length = 0",
                                                            "Width = 1",
                                                            "Thickness = 1.25",
                                                            "# of strips able to be cut = 0",
                                                            "Amount wasted from blade = 0",
                                                            "Width of Leftover Strip = 1"};
    // One strip of pitch 1.0625 leaves 0.4375 and wastes 0.0625. Both are exact in binary and lie
    // halfway between two texts of three decimals, so the even last digit wins: 0.0625 goes down
    // to 0.062 and 0.4375 goes up to 0.438. The hidden field keeps all four decimals.
    QTest::newRow("halves to even") << "1.5"
                                    << "0.0625"
                                    << "1"
                                    << "1.5" << one << 1.0 << 1.0625 << 1.0 << 0.4375 << 0.0625 << "0.4375"
                                    << QStringList {"Length = 1.5",
                                                    "Width = 1",
                                                    "Thickness = 1.5",
                                                    "Length = 1.5",
                                                    "Width = 1",
                                                    "Thickness = 1",
                                                    "# of strips able to be cut = 1",
                                                    "Amount wasted from blade = 0.062",
                                                    "Width of Leftover Strip = 0.438"};
    // 0.3 / 0.1 is 2.9999999999999996 in doubles, so truncation gives 2 strips where arithmetic on
    // paper gives 3. cutFigures is expected to keep that result, with a leftover a hair under 0.1
    // that both texts write as 0.1.
    QTest::newRow("quotient just short of whole")
        << "0.3"
        << "0"
        << "0.1"
        << "1.5" << one << 1.0 << 0.1 << 2.0 << 0.09999999999999998 << 0.0 << "0.1"
        << QStringList {"Length = 0.3",
                        "Width = 1",
                        "Thickness = 1.5",
                        "Length = 3",
                        "Width = 1",
                        "Thickness = 0.1",
                        "# of strips able to be cut = 2",
                        "Amount wasted from blade = 0",
                        "Width of Leftover Strip = 0.1"};
    // Length and the two Thickness lines repeat the fields as typed, with trailing zeros and the
    // leading space, hence two spaces after the equals sign. Computed figures are written anew, so
    // 14 x 1.50 reads 21.
    QTest::newRow("texts as typed") << "20.0"
                                    << "0.125"
                                    << "1.250"
                                    << " 1.50" << one << 1.0 << 1.375 << 14.0 << 0.75 << 1.75 << "0.75"
                                    << QStringList {"Length = 20.0",
                                                    "Width = 1",
                                                    "Thickness =  1.50",
                                                    "Length = 21",
                                                    "Width = 1",
                                                    "Thickness = 1.250",
                                                    "# of strips able to be cut = 14",
                                                    "Amount wasted from blade = 1.75",
                                                    "Width of Leftover Strip = 0.75"};
    // Without layers the widths add up to 0, and that is accepted. Strips, leftover and blade
    // waste come from the length and the pitch alone and are the same as in the default row.
    QTest::newRow("no layers") << "20"
                               << "0.125"
                               << "1.25"
                               << "1.5" << QStringList {} << 0.0 << 1.375 << 14.0 << 0.75 << 1.75 << "0.75"
                               << QStringList {"Length = 20",
                                               "Width = 0",
                                               "Thickness = 1.5",
                                               "Length = 21",
                                               "Width = 0",
                                               "Thickness = 1.25",
                                               "# of strips able to be cut = 14",
                                               "Amount wasted from blade = 1.75",
                                               "Width of Leftover Strip = 0.75"};
    // The expected width is written as a sum because 0.1 + 0.2 is 0.30000000000000004 in doubles;
    // the literal 0.3 would fail the exact compare. The text rounds it to 0.3.
    QTest::newRow("widths summed in order")
        << "20"
        << "0.125"
        << "1.25"
        << "1.5" << QStringList {"0.1", "0.2"} << 0.1 + 0.2 << 1.375 << 14.0 << 0.75 << 1.75 << "0.75"
        << QStringList {"Length = 20",
                        "Width = 0.3",
                        "Thickness = 1.5",
                        "Length = 21",
                        "Width = 0.3",
                        "Thickness = 1.25",
                        "# of strips able to be cut = 14",
                        "Amount wasted from blade = 1.75",
                        "Width of Leftover Strip = 0.75"};
    // -5 / 1.375 is -3.6..., and truncation gives -3 where rounding down would give -4. The rest
    // follows with its sign: -5 + 3 x 1.375 = -0.875 left, -3 x 0.125 = -0.375 wasted and a board
    // length of -3 x 1.5 = -4.5.
    QTest::newRow("negative length truncates toward zero")
        << "-5"
        << "0.125"
        << "1.25"
        << "1.5" << one << 1.0 << 1.375 << -3.0 << -0.875 << -0.375 << "-0.875"
        << QStringList {"Length = -5",
                        "Width = 1",
                        "Thickness = 1.5",
                        "Length = -4.5",
                        "Width = 1",
                        "Thickness = 1.25",
                        "# of strips able to be cut = -3",
                        "Amount wasted from blade = -0.375",
                        "Width of Leftover Strip = -0.875"};
    // A negative pitch is computed with, and just a pitch of 0 is refused in failures_data. 20 /
    // -1.375 truncates to -14, and -14 x -1.375 = 19.25 again, so the leftover is the positive
    // 0.75 of the default row while the blade waste turns negative.
    QTest::newRow("negative pitch") << "20"
                                    << "0.125"
                                    << "-1.5"
                                    << "1.5" << one << 1.0 << -1.375 << -14.0 << 0.75 << -1.75 << "0.75"
                                    << QStringList {"Length = 20",
                                                    "Width = 1",
                                                    "Thickness = 1.5",
                                                    "Length = -21",
                                                    "Width = 1",
                                                    "Thickness = -1.5",
                                                    "# of strips able to be cut = -14",
                                                    "Amount wasted from blade = -1.75",
                                                    "Width of Leftover Strip = 0.75"};
}

// Takes one row through the whole chain, then compares the numbers first and the texts last, so
// that a wrong figure is reported as such and not as a wrong line of text.
void TestCutFigures::figuresAndTexts()
{
    QFETCH(QString, length);
    QFETCH(QString, kerf);
    QFETCH(QString, ripthickness);
    QFETCH(QString, thickness);
    QFETCH(QStringList, widths);
    QFETCH(double, totalwidth);
    QFETCH(double, pitch);
    QFETCH(double, strips);
    QFETCH(double, leftover);
    QFETCH(double, bladewaste);
    QFETCH(QString, wasted);
    QFETCH(QStringList, texts);

    const Result<Run> run = calculate(designOf(length, kerf, ripthickness, thickness, widths));
    // The condition is repeated inside the message because the message may be evaluated even when
    // the check passes, and a run that succeeded has no failure to read.
    QVERIFY2(run.ok(), run.ok() ? "" : qPrintable(run.failure().cause));
    const CutFigures& figures = run->figures;
    COMPARE_EXACT(figures.totalWidth, totalwidth);
    COMPARE_EXACT(figures.pitch, pitch);
    COMPARE_EXACT(figures.strips, strips);
    COMPARE_EXACT(figures.leftover, leftover);
    COMPARE_EXACT(figures.bladeWaste, bladewaste);
    // The leftover is written in two ways: toText keeps 0.4375 for the hidden field, while the
    // last of the texts shows 0.438.
    QCOMPARE(toText(figures.leftover), wasted);
    QCOMPARE(textList(run->texts), texts);
}

// Starts from a default Design and appendLayer in place of typed texts. The expected lines are
// those of the default row except for the two widths, so this also pins the defaults: 20 long,
// kerf 0.125, ripping thickness 1.25, thickness 1.5 and new layers 1 wide.
void TestCutFigures::reportOfTwoLayers()
{
    Design design;
    appendLayer(design);
    appendLayer(design);

    const Result<Run> run = calculate(design);
    QVERIFY(run.ok());
    QCOMPARE(toText(run->figures.totalWidth), QStringLiteral("2"));
    QCOMPARE(toText(run->figures.strips), QStringLiteral("14"));
    QCOMPARE(toText(run->figures.leftover), QStringLiteral("0.75"));
    const QStringList expected {"Length = 20",
                                "Width = 2",
                                "Thickness = 1.5",
                                "Length = 21",
                                "Width = 2",
                                "Thickness = 1.25",
                                "# of strips able to be cut = 14",
                                "Amount wasted from blade = 1.75",
                                "Width of Leftover Strip = 0.75"};
    QCOMPARE(textList(run->texts), expected);
}

// Shows which texts each conversion reads, and that each ends up in its own member.
void TestCutFigures::measurementOrder()
{
    // The thickness is no number and there are no layers, yet the conversion succeeds: neither is
    // its concern. The three values differ from each other, so two swapped members would show.
    const Result<Measurements> measurements = convertMeasurements(designOf(
        QStringLiteral("20"), QStringLiteral("0.125"), QStringLiteral("1.25"), QStringLiteral("not read here"), {}));
    QVERIFY(measurements.ok());
    QCOMPARE(measurements->length, 20.0);
    QCOMPARE(measurements->kerf, 0.125);
    QCOMPARE(measurements->ripThickness, 1.25);

    // The total width on its own, as the edge-grain drawing needs it.
    const Result<double> sum = totalWidth(designOf({}, {}, {}, {}, {"1", "2.5"}));
    // The other four texts are empty here, and an empty kerf would stop convertMeasurements. The
    // sum succeeds because it reads the widths alone.
    QVERIFY(sum.ok());
    QCOMPARE(*sum, 3.5);
}

// Rows with one bad field pin the message, and rows with several pin the order of the checks:
// length, ripping thickness before the widths, the widths before the pitch. Each row also names
// the field that the failure is attached to.
void TestCutFigures::failures_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("kerf");
    QTest::addColumn<QString>("ripthickness");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("cause");

    const QStringList one {"1"};
    // An empty text is refused and not read as 0, although a typed 0 is a valid kerf.
    QTest::newRow("empty kerf") << "20"
                                << ""
                                << "1.25"
                                << "1.5" << one << FieldId::kerf() << "The kerf is not a number.";
    // The whole text has to be a number. Reading the leading 0.125 and dropping the unit would
    // hide a mistake in the entry.
    QTest::newRow("kerf with unit") << "20"
                                    << "0.125in"
                                    << "1.25"
                                    << "1.5" << one << FieldId::kerf() << "The kerf is not a number.";
    QTest::newRow("kerf as fraction") << "20"
                                      << "1/8"
                                      << "1.25"
                                      << "1.5" << one << FieldId::kerf() << "The kerf is not a number.";
    QTest::newRow("ripping thickness as fraction")
        << "20"
        << "0.125"
        << "5/4"
        << "1.5" << one << FieldId::ripThickness() << "The ripping thickness is not a number.";
    // All three measurements are bad, and the failure names the length because it is converted
    // first.
    QTest::newRow("length before kerf") << "twenty"
                                        << ""
                                        << "x"
                                        << "1.5" << one << FieldId::length() << "The length is not a number.";
    // The empty ripping thickness wins over the unreadable width: the measurements are done before
    // the first layer is read.
    QTest::newRow("measurements before widths")
        << "20"
        << "0.125"
        << ""
        << "1.5" << QStringList {"x"} << FieldId::ripThickness() << "The ripping thickness is not a number.";
    // Layers are counted from 1, in the field as in the message, so the third entry of the list is
    // layer 3.
    QTest::newRow("width of layer 3") << "20"
                                      << "0.125"
                                      << "1.25"
                                      << "1.5" << QStringList {"1", "1", "3 in"} << FieldId::layerWidth(3)
                                      << "The width of layer 3 is not a number.";
    // The length is divided by the pitch, so a sum of 0 has to be caught first. The kerf is part
    // of that sum too, but the failure is attached to the ripping thickness.
    QTest::newRow("zero pitch") << "20"
                                << "0"
                                << "0"
                                << "1.5" << one << FieldId::ripThickness()
                                << "The kerf and the ripping thickness add up to 0.";
    // The check is on the sum and not on the two parts: 0.5 and -0.5 are both accepted as numbers
    // and cancel out.
    QTest::newRow("pitch cancels out") << "20"
                                       << "0.5"
                                       << "-0.5"
                                       << "1.5" << one << FieldId::ripThickness()
                                       << "The kerf and the ripping thickness add up to 0.";
    // Both the width and the pitch are bad. The width is reported, so the widths are added up
    // before the pitch is checked.
    QTest::newRow("widths before pitch") << "20"
                                         << "0"
                                         << "0"
                                         << "1.5" << QStringList {""} << FieldId::layerWidth(1)
                                         << "The width of layer 1 is not a number.";
    // With everything else in order the empty thickness surfaces at last; convertMeasurements has
    // passed it by, as measurementOrder shows.
    QTest::newRow("thickness") << "20"
                               << "0.125"
                               << "1.25"
                               << "" << one << FieldId::thickness() << "The thickness is not a number.";
    // 1e308 + 1e308 is past the largest double, about 1.8e308. The failure names layer 2, the one
    // at which the running sum leaves the range.
    QTest::newRow("total width too large") << "20"
                                           << "0.125"
                                           << "1.25"
                                           << "1.5" << QStringList {"1e308", "1e308"} << FieldId::layerWidth(2)
                                           << "The panel width is too large to compute.";
    // Each part fits a double but their sum of 2e308 does not. As with a pitch of 0, the ripping
    // thickness is the field named.
    QTest::newRow("pitch too large") << "20"
                                     << "1e308"
                                     << "1e308"
                                     << "1.5" << one << FieldId::ripThickness()
                                     << "The sum of the kerf and the ripping thickness is too large to compute.";
    // The pitch of 1e-300 is a valid number, but 1e300 / 1e-300 would be 1e600.
    QTest::newRow("strips too many") << "1e300"
                                     << "1e-300"
                                     << "0"
                                     << "1.5" << one << FieldId::length()
                                     << "The number of strips is too large to compute.";
    // Kerf and ripping thickness nearly cancel, which leaves a pitch of about 1e285 and about 1e15
    // strips. Those fit, but 1e15 strips times a kerf of 1e300 do not, so the blade waste is the
    // first figure to overflow.
    QTest::newRow("blade waste too large")
        << "1e300"
        << "1e300"
        << "-9.99999999999999e299"
        << "1.5" << one << FieldId::kerf() << "The amount wasted from the blade is too large to compute.";
    // length - pitch * strips overflows when pitch * strips rounds past the top of the range.
    QTest::newRow("leftover too large") << "1.7976931348623157e308"
                                        << "0"
                                        << "1.2604000000000009"
                                        << "1.5" << one << FieldId::length()
                                        << "The width of the leftover strip is too large to compute.";
    // A pitch of 1 gives 1e300 strips with no waste, all within range. The end-grain length
    // multiplies them by a thickness of 1e300, and so the thickness is named.
    QTest::newRow("end-grain length too large")
        << "1e300"
        << "0"
        << "1"
        << "1e300" << one << FieldId::thickness() << "The length of the end-grain board is too large to compute.";
}

// Field and cause are compared apart, so the report tells a message at the wrong field from a
// wrong message at the right one.
void TestCutFigures::failures()
{
    QFETCH(QString, length);
    QFETCH(QString, kerf);
    QFETCH(QString, ripthickness);
    QFETCH(QString, thickness);
    QFETCH(QStringList, widths);
    QFETCH(FieldId, field);
    QFETCH(QString, cause);

    const Result<Run> run = calculate(designOf(length, kerf, ripthickness, thickness, widths));
    QVERIFY(!run.ok());
    QCOMPARE(run.failure().field, field);
    QCOMPARE(run.failure().cause, cause);
}

// Inputs are numbers here, not texts, because exactCutFigures starts from converted measurements.
// A leftover and a blade waste that are both negative mark a row in which the floating figures
// must come back unchanged.
void TestCutFigures::exactFigures_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<double>("ripthickness");
    QTest::addColumn<double>("strips");
    QTest::addColumn<double>("leftover");
    QTest::addColumn<double>("bladewaste");
    QTest::addColumn<double>("panellength"); // for that many strips; -1 for none

    // Doubles give 9 and 0.3 / (0.1 + 0.2) gives 0.
    QTest::newRow("14 at 1.3 + 0.1") << 14.0 << 0.1 << 1.3 << 10.0 << 0.0 << 1.0 << 14.0;
    // 0.1 + 0.2 is slightly more than 0.3 in doubles, so the floating count is 0; exactly it is 1
    // strip with nothing left. The panel for it is 0.3 taken up to the next sixteenth: 0.3 x 16 =
    // 4.8, so 5/16 = 0.3125.
    QTest::newRow("0.3 at 0.1 + 0.2") << 0.3 << 0.1 << 0.2 << 1.0 << 0.0 << 0.1 << 0.3125;
    // These are binary fractions, so exact and floating figures agree. The panel needs 14 x 1.375
    // = 19.25, a whole number of sixteenths already.
    QTest::newRow("leftover") << 20.0 << 0.125 << 1.25 << 14.0 << 0.75 << 1.75 << 19.25;
    // The exact count truncates toward zero like the floating one. For a negative count the panel
    // length is 0, which is a value and differs from the -1 that stands for none.
    QTest::newRow("negative length, toward zero") << -14.0 << 0.1 << 1.3 << -10.0 << 0.0 << -1.0 << 0.0;
    // Too many digits apart to hold exactly: the floating figures stand.
    QTest::newRow("beyond the exact range") << 1e300 << 0.1 << 1.3 << std::trunc(1e300 / 1.4) << -1.0 << -1.0 << -1.0;
}

void TestCutFigures::exactFigures()
{
    QFETCH(double, length);
    QFETCH(double, kerf);
    QFETCH(double, ripthickness);
    // The members are filled by position: length, kerf, ripping thickness. Swapping the last two
    // would leave the pitch and the count as they are but give a wrong blade waste.
    const Measurements measurements {length, kerf, ripthickness};
    // This call takes the total width as a number in place of a design. Any width would do, as the
    // figures checked below do not depend on it.
    const Result<CutFigures> floating = cutFigures(1, measurements);
    QVERIFY(floating);
    // The floating figures go in as the starting point and are what comes back when the exact
    // calculation cannot be done.
    const CutFigures exact = exactCutFigures(*floating, measurements);
    // QTEST compares with the named column and allows the small tolerance Qt has for doubles. The
    // row beyond the exact range needs it, since 0.1 + 1.3 and the 1.4 in its expected value may
    // differ in the last bit.
    QTEST(exact.strips, "strips");
    QFETCH(double, leftover);
    QFETCH(double, bladewaste);
    // One figure of 0 or more is enough to compare both, so the row with a leftover of 0 and a
    // blade waste of -1 is still checked by value.
    if (leftover >= 0 || bladewaste >= 0) {
        // The tolerance is relative, so an expected 0 is met by 0 alone: a remainder such as 1e-16
        // would fail.
        QCOMPARE(exact.leftover, leftover);
        QCOMPARE(exact.bladeWaste, bladewaste);
    } else {
        QCOMPARE(exact, *floating);
    }
    QFETCH(double, panellength);
    // The panel is asked for with the exact count and not the floating one: 10 strips of pitch 1.4
    // need 14, where 9 would need less.
    const std::optional<double> panel = exactPanelLength(exact.strips, measurements);
    QCOMPARE(panel.value_or(-1), panellength);
}

// This main creates a QCoreApplication and no window system is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCutFigures)
#include "test_cutfigures.moc"
