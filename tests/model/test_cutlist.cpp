#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "model/conversions.h"
#include "model/cutlist.h"
#include "model/failures.h"

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(ShopSettings)
Q_DECLARE_METATYPE(Failure)

namespace {

Design designof(const QList<Layer>& layers)
{
    Design design;
    design.layers = layers;
    return design;
}

ShopSettings priced(std::initializer_list<std::pair<int, double>> prices)
{
    ShopSettings settings;
    for (const auto& [species, price] : prices)
        settings.prices[species] = price;
    return settings;
}

// One row as a person checks it: the stock figures as totext writes them,
// board feet and cost as shown.
QString summary(const CutListRow& row)
{
    return QStringLiteral("%1 %2 [%3] %4 x %5 x %6 %7 %8")
        .arg(row.name)
        .arg(row.strips)
        .arg(row.widths.join(QLatin1Char(' ')), totext(row.stockthickness), totext(row.stockwidth),
             totext(row.stocklength), roundtwo(row.boardfeet), row.cost ? roundtwo(*row.cost) : QStringLiteral("-"));
}

} // namespace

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
    void roundtwoHalvesToEven_data();
    void roundtwoHalvesToEven();
    void formats();
};

void TestCutList::rows_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<ShopSettings>("settings");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("totalboardfeet");
    QTest::addColumn<QString>("totalcost");

    // Stock 1.75 x ... x 22 with the default allowances and 10 % waste.
    QTest::newRow("kerf in stock width, catalogue order")
        << designof({{"Maple", "1"}, {"Purpleheart", "1.5"}, {"Maple", "2"}}) << ShopSettings()
        << QStringList {"Purpleheart 1 [1.5] 1.75 x 1.5 x 22 0.44 -", "Maple 2 [1 2] 1.75 x 3.125 x 22 0.92 -"}
        << "1.36" << "none";
    QTest::newRow("a species used once, prices on some species only")
        << designof({{"Walnut", "2"}, {"Cherry", "1"}}) << priced({{3, 8}, {1, 5}})
        << QStringList {"Cherry 1 [1] 1.75 x 1 x 22 0.29 -", "Walnut 1 [2] 1.75 x 2 x 22 0.59 4.71"} << "0.88"
        << "4.71";
    ShopSettings bare = priced({{0, 10}});
    bare.thicknessallowance = 0;
    bare.lengthallowance = 0;
    bare.waste = 0;
    QTest::newRow("no allowances or waste, widths as typed")
        << designof({{"Purpleheart", " 1.0"}}) << bare << QStringList {"Purpleheart 1 [ 1.0] 1.5 x 1 x 20 0.21 2.08"}
        << "0.21" << "2.08";
    QTest::newRow("no layers") << Design() << priced({{0, 10}}) << QStringList() << "0.00" << "none";
}

void TestCutList::rows()
{
    QFETCH(Design, design);
    QFETCH(ShopSettings, settings);
    QFETCH(QStringList, rows);
    QFETCH(QString, totalboardfeet);
    QFETCH(QString, totalcost);

    const Result<CutList> list = cutlist(design, settings);
    QVERIFY(list.ok());
    QStringList got;
    for (const CutListRow& row : list->rows) {
        QCOMPARE(row.name, speciescatalogue()[row.species].name);
        got << summary(row);
    }
    QCOMPARE(got, rows);
    QCOMPARE(roundtwo(list->totalboardfeet), totalboardfeet);
    QCOMPARE(list->totalcost ? roundtwo(*list->totalcost) : QStringLiteral("none"), totalcost);
    if (design.layers.isEmpty())
        QVERIFY(list->steps.isEmpty());
}

void TestCutList::boardfeetFormula()
{
    // 1.75 x 3.125 x 22 cubic inches are 0.835503... board feet, plus 10 %.
    const Result<CutList> list = cutlist(designof({{"Maple", "1"}, {"Maple", "2"}}), priced({{1, 6.5}}));
    QVERIFY(list.ok());
    QCOMPARE(list->rows.size(), 1);
    QCOMPARE(list->rows[0].boardfeet, 132.34375 / 144);
    QCOMPARE(*list->rows[0].cost, 132.34375 / 144 * 6.5);
    QCOMPARE(list->totalboardfeet, list->rows[0].boardfeet);
    QCOMPARE(*list->totalcost, *list->rows[0].cost);
}

void TestCutList::steps_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("one layer") << designof({{"Purpleheart", "1"}})
                               << QStringList {
                                      "Rip 1 strip of Purpleheart, 1 wide, from stock 1.75 thick and 22 long.",
                                      "Layer 1 alone is the panel, 1 wide, 22 long and 1.75 thick.",
                                      "Trim the ends of the panel to a length of 20 and plane it to 1.5 thick.",
                                      "Crosscut the panel into 14 strips 1.25 thick with a kerf of 0.125 (1.75 lost "
                                      "to the blade); the leftover strip is 0.75 wide.",
                                      "Glue the strips into the end-grain board, 21 long, 1 wide and 1.25 thick.",
                                      "Flatten the board by sanding or routing to a finished thickness of 1.1875.",
                                  };
    Design flipped = designof({{"Maple", "1"}, {"Walnut", "0.5"}, {"Maple", "1.0"}, {"Maple", "2"}});
    flipped.length = QStringLiteral("11.0");
    flipped.ripthickness = QStringLiteral("1.250");
    flipped.flipcheck = 1;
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
    Design dimmed = designof({{"Purpleheart", "1"}});
    dimmed.flipcheck = 2; // draws as off, so no turning either
    dimmed.length = QStringLiteral("1.5");
    dimmed.kerf = QStringLiteral("0.0625");
    dimmed.ripthickness = QStringLiteral("1");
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
}

void TestCutList::steps()
{
    QFETCH(Design, design);
    QFETCH(QStringList, steps);
    const Result<CutList> list = cutlist(design, ShopSettings());
    QVERIFY(list.ok());
    QCOMPARE(list->steps, steps);
}

void TestCutList::failures_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<ShopSettings>("settings");
    QTest::addColumn<Failure>("failure");

    const auto with = [](auto change) {
        Design design = designof({{"Purpleheart", "1"}, {"Maple", "2"}});
        change(design);
        return design;
    };
    const ShopSettings shop = priced({{0, 1}});
    // Where a regeneration would fail first, the cut list fails the same way.
    QTest::newRow("length before a width") << with([](Design& d) {
        d.length = "20 in";
        d.layers[0].width = "x";
    }) << shop << notNumberFailure("length");
    QTest::newRow("a width before the species") << with([](Design& d) {
        d.layers[0].woodtype = "Oak";
        d.layers[1].width = "";
    }) << shop << notNumberFailure(widthbox(2));
    QTest::newRow("species before the thickness") << with([](Design& d) {
        d.layers[1].woodtype = "maple";
        d.thickness = "thick";
    }) << shop << unknownSpeciesFailure(2);
    QTest::newRow("zero pitch") << with([](Design& d) {
        d.kerf = "0";
        d.ripthickness = "0";
    }) << shop << zeroPitchFailure();
    QTest::newRow("thickness") << with([](Design& d) { d.thickness = "1/2"; }) << shop
                               << notNumberFailure("thickness");
    // A length shorter than one strip keeps the end-grain picture small
    // whatever the thickness, so the drawing does not fail first.
    QTest::newRow("board feet too large") << with([](Design& d) {
        d.length = "0.5";
        d.thickness = "1e308";
    }) << shop << tooLargeFailure(QString(), Figure::BoardFeet);
    // Each species' board feet, about 1.1e308 with a waste of 1000 %, fits a
    // double; the two added up do not. The wording as the user reads it.
    ShopSettings wasteful = shop;
    wasteful.waste = 1000;
    QTest::newRow("total board feet too large")
        << with([](Design& d) {
               d.layers[0].width = "10";
               d.layers[1].width = "10";
               d.length = "0.5";
               d.thickness = "6e307";
           })
        << wasteful << Failure {QString(), QStringLiteral("The board feet of the stock is too large to compute.")};
    // About 2e303 board feet at 1e6 a board foot.
    QTest::newRow("cost too large") << with([](Design& d) {
        d.length = "0.5";
        d.thickness = "1e305";
    }) << priced({{0, 1e6}})
                                    << Failure {QString(), QStringLiteral("The cost of the stock is too large to compute.")};
}

void TestCutList::failures()
{
    QFETCH(Design, design);
    QFETCH(ShopSettings, settings);
    QFETCH(Failure, failure);
    const Result<CutList> list = cutlist(design, settings);
    QVERIFY(!list.ok());
    QCOMPARE(list.failure(), failure);
}

void TestCutList::roundtwoHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half down to even") << 0.125 << "0.12";
    QTest::newRow("half up to even") << 0.375 << "0.38";
    QTest::newRow("whole") << 2.0 << "2.00";
    QTest::newRow("below a half") << 4.7055 << "4.71";
    QTest::newRow("no negative zero") << -0.001 << "0.00";
    QTest::newRow("negative") << -1.005 << "-1.00"; // -1.00499999... as a double
    QTest::newRow("beyond any decimals") << 1e300 * 10 << QString::number(1e301, 'f', 2);
}

void TestCutList::roundtwoHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(roundtwo(value), text);
}

void TestCutList::formats()
{
    const ShopSettings settings = priced({{3, 8}});
    const Result<CutList> list = cutlist(designof({{"Walnut", "2"}, {"Cherry", "1"}, {"Walnut", "1.5"}}), settings);
    QVERIFY(list.ok());

    const QStringList csv = cutlistcsv(*list).split(QLatin1Char('\n'));
    QCOMPARE(csv.value(0), "species,strips,widths,stock_thickness,stock_width,stock_length,board_feet,cost");
    QCOMPARE(csv.value(1), QStringLiteral("Cherry,1,1,1.75,1,22,%1,").arg(totext(list->rows[0].boardfeet)));
    QCOMPARE(csv.value(2), QStringLiteral("Walnut,2,2 1.5,1.75,3.625,22,%1,%2").arg(totext(list->rows[1].boardfeet),
                                                                       totext(*list->rows[1].cost)));
    QCOMPARE(csv.size(), 4); // and the last line's end

    // Through text and back, as a reader of the output gets it.
    const QJsonObject json =
        QJsonDocument::fromJson(QJsonDocument(cutlistjson(*list, "board.lmt", settings)).toJson()).object();
    QCOMPARE(json["design"].toString(), "board.lmt");
    QCOMPARE(json["settings"]["waste"].toDouble(), 10.0);
    QCOMPARE(json["settings"]["thicknessallowance"].toDouble(), 0.25);
    QCOMPARE(json["settings"]["lengthallowance"].toDouble(), 2.0);
    QCOMPARE(json["settings"]["prices"].toObject(), QJsonObject({{"Walnut", 8}}));
    const QJsonArray species = json["species"].toArray();
    QCOMPARE(species.size(), 2);
    QCOMPARE(species[0]["species"].toString(), "Cherry");
    QVERIFY(species[0]["cost"].isNull());
    QCOMPARE(species[1]["strips"].toInt(), 2);
    QCOMPARE(species[1]["widths"].toArray(), QJsonArray({"2", "1.5"}));
    QCOMPARE(species[1]["stockwidth"].toDouble(), 3.625);
    QCOMPARE(species[1]["boardfeet"].toDouble(), list->rows[1].boardfeet);
    QCOMPARE(species[1]["cost"].toDouble(), *list->rows[1].cost);
    QCOMPARE(json["totalboardfeet"].toDouble(), list->totalboardfeet);
    QCOMPARE(json["totalcost"].toDouble(), *list->totalcost);
    QCOMPARE(json["steps"].toArray().size(), list->steps.size());
    QCOMPARE(json["steps"][0].toString(), list->steps[0]);
    QVERIFY(QJsonDocument(cutlistjson(*cutlist(Design(), settings), "", settings)).object()["totalcost"].isNull());

    // The text: the table lines, the totals, then the numbered steps.
    const QStringList text = cutlisttext(*list).split(QLatin1Char('\n'));
    QCOMPARE(text.value(0), "Buy list");
    QVERIFY(text.value(1).startsWith("Species"));
    QVERIFY(text.value(2).startsWith("Cherry "));
    QVERIFY(text.value(3).startsWith("Walnut "));
    QVERIFY(text.value(3).contains(" 2, 1.5 "));
    QVERIFY(text.value(3).contains("1.75 x 3.625 x 22"));
    QVERIFY(text.value(3).endsWith(" " + roundtwo(*list->rows[1].cost)));
    QVERIFY(text.value(4).startsWith("Total "));
    QVERIFY(text.value(4).endsWith(roundtwo(list->totalboardfeet) + "  " + roundtwo(*list->totalcost)));
    const qsizetype steps = text.indexOf("Steps");
    QVERIFY(steps > 4);
    QCOMPARE(text.value(steps + 1), "1. " + list->steps[0]);
    QCOMPARE(text.value(steps + list->steps.size()), QStringLiteral("%1. %2").arg(list->steps.size()).arg(list->steps.last()));
}

QTEST_APPLESS_MAIN(TestCutList)
#include "test_cutlist.moc"
