/*
 * Checks the table of wood species, the exact lookup of a species by name, and the list of stock
 * widths that a design needs of each species. The catalogue's order matters throughout: a species'
 * index is also the place of its line in the materials list, so a line stays where it is when
 * others are hidden. Successful lists and failing ones are tested apart, the failing ones by the
 * field they blame and the message they carry. Designs come from the shared designOf helper, which
 * takes species and widths as separate lists.
 */
#include <QTest>

#include "model/failures.h"
#include "model/catalogue.h"

#include "fieldidtesting.h"
#include "support/testdesigns.h"

// QTest runs each slot once for every row that the slot of the same name ending in _data has
// filled in.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void getcolorExact_data();
    void getcolorExact();
    void materials_data();
    void materials();
    void materialsFailures_data();
    void materialsFailures();
};

// The colour value packs the three parts with red lowest: red + 256 * green + 65536 * blue. For
// Walnut that is 88 + 17408 + 4128768 = 4146264. Swapping red and blue would change the value of
// every row except Mahogany's neighbours in grey, so the column also guards the byte order.
void TestCatalogue::catalogue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("colorvalue");

    QTest::newRow("1") << 0 << "Purpleheart" << 91 << 38 << 66 << 4335195;
    QTest::newRow("2") << 1 << "Maple" << 233 << 202 << 131 << 8637161;
    QTest::newRow("3") << 2 << "Cherry" << 187 << 131 << 89 << 5866427;
    QTest::newRow("4") << 3 << "Walnut" << 88 << 68 << 63 << 4146264;
    QTest::newRow("5") << 4 << "Mahogany" << 128 << 64 << 64 << 4210816;
    QTest::newRow("6") << 5 << "Yellowheart" << 255 << 255 << 132 << 8716287;
    QTest::newRow("7") << 6 << "White Oak" << 253 << 244 << 185 << 12186877;
    QTest::newRow("8") << 7 << "Bubinga" << 179 << 89 << 0 << 22963;
    QTest::newRow("9") << 8 << "Jatoba" << 155 << 40 << 28 << 1845403;
}

void TestCatalogue::catalogue()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, colorvalue);

    const Species& species = speciesCatalogue().at(index);
    QCOMPARE(species.name, name);
    QCOMPARE(species.red, red);
    QCOMPARE(species.green, green);
    QCOMPARE(species.blue, blue);
    QCOMPARE(species.colorValue(), colorvalue);
    QCOMPARE(species.captionPrefix, name + QStringLiteral(" = "));
    // The lookup has to lead back to the same index, so a name that occurred twice in the
    // catalogue would fail here for one of its rows.
    QCOMPARE(speciesIndex(name), index);
    QCOMPARE(colorText(name), QString::number(colorvalue));
}

// Names match only letter for letter: case, outer blanks and inner blanks all count. A name that
// is not found gives an empty text instead of a failure.
void TestCatalogue::getcolorExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");

    QTest::newRow("Walnut") << "Walnut"
                            << "4146264";
    QTest::newRow("lower case") << "walnut"
                                << "";
    QTest::newRow("trailing blank") << "Walnut "
                                    << "";
    QTest::newRow("leading blank") << " Walnut"
                                   << "";
    QTest::newRow("no blank inside") << "WhiteOak"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("colour without sign or padding") << "Bubinga"
                                                    << "22963";
}

void TestCatalogue::getcolorExact()
{
    QFETCH(QString, name);
    QFETCH(QString, color);
    QCOMPARE(colorText(name), color);
    // Both lookups must agree on which names exist; an unknown one has a negative index.
    QCOMPARE(speciesIndex(name) >= 0, !color.isEmpty());
}

void TestCatalogue::materials_data()
{
    QTest::addColumn<QStringList>("species");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<QStringList>("captions"); // nine lines; empty = hidden

    const QString hidden;
    // The widths of a species add up, with one kerf between neighbouring strips: 1 + 1.5 + 2 + 2 *
    // 0.125 = 4.75. A single strip therefore adds no kerf.
    QTest::newRow("three Maple strips") << QStringList {"Maple", "Maple", "Maple"} << QStringList {"1", "1.5", "2"}
                                        << QStringList {hidden, "Maple = 4.75", hidden, hidden, hidden,
                                                        hidden, hidden,         hidden, hidden};
    QTest::newRow("one Cherry strip, no kerf")
        << QStringList {"Cherry"} << QStringList {"2"}
        << QStringList {hidden, hidden, "Cherry = 2", hidden, hidden, hidden, hidden, hidden, hidden};
    QTest::newRow("only Jatoba, line keeps its place")
        << QStringList {"Jatoba", "Jatoba"} << QStringList {"1", "1"}
        << QStringList {hidden, hidden, hidden, hidden, hidden, hidden, hidden, hidden, "Jatoba = 2.125"};
    // The kerf count goes by strips of the species, not by their places in the panel: the two
    // Purpleheart strips make 1 + 1 + 0.125 = 2.125 although White Oak lies between them.
    QTest::newRow("species apart from each other")
        << QStringList {"Purpleheart", "White Oak", "Purpleheart"} << QStringList {"1", "0.5", "1"}
        << QStringList {"Purpleheart = 2.125", hidden, hidden, hidden, hidden, hidden,
                        "White Oak = 0.5",     hidden, hidden};
    // Neither "maple" nor "Oak" is in the catalogue, so their unreadable widths must not make the
    // list fail, and they add no kerf to the one Maple strip.
    QTest::newRow("unknown species skipped, width unread")
        << QStringList {"maple", "Maple", "Oak"} << QStringList {"wide", "1", ""}
        << QStringList {hidden, "Maple = 1", hidden, hidden, hidden, hidden, hidden, hidden, hidden};
    QTest::newRow("no layers") << QStringList {} << QStringList {}
                               << QStringList {hidden, hidden, hidden, hidden, hidden, hidden, hidden, hidden, hidden};
}

void TestCatalogue::materials()
{
    QFETCH(QStringList, species);
    QFETCH(QStringList, widths);
    QFETCH(QStringList, captions);

    const Result<MaterialsList> list = materialsList(designOf(species, widths));
    // The message may be evaluated even when the check passes, so failure() is asked for only when
    // there is one.
    QVERIFY2(list.ok(), list.ok() ? "" : qPrintable(list.failure().cause));
    for (int k = 0; k < speciesCount; ++k) {
        const MaterialsLine& line = list->at(k);
        // A line without stock must be hidden and have an empty caption as well; both are checked
        // for every species, even in a design without layers.
        QCOMPARE(line.visible, !captions.at(k).isEmpty());
        QCOMPARE(line.caption, captions.at(k));
    }
}

void TestCatalogue::materialsFailures_data()
{
    QTest::addColumn<QStringList>("species");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<QString>("kerf");
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("cause");

    QTest::newRow("width of a counted layer") << QStringList {"Maple", "Cherry"} << QStringList {"1", "1/8"} << "0.125"
                                              << FieldId::layerWidth(2) << "The width of layer 2 is not a number.";
    // Both widths and the kerf are unreadable here, so the row fixes which is reported: the first
    // layer's width, ahead of the second and of the kerf. Layers count from 1.
    QTest::newRow("first bad width wins") << QStringList {"Maple", "Maple"} << QStringList {"", "x"} << ""
                                          << FieldId::layerWidth(1) << "The width of layer 1 is not a number.";
    QTest::newRow("kerf read without layers")
        << QStringList {} << QStringList {} << "0.125in" << FieldId::kerf() << "The kerf is not a number.";
    // Each width fits a double, but 1e308 + 1e308 does not. The blame falls on layer 2, where the
    // sum overflows.
    QTest::newRow("stock width too large")
        << QStringList {"Maple", "Maple"} << QStringList {"1e308", "1e308"} << "0" << FieldId::layerWidth(2)
        << "A width in the materials list is too large to compute.";
    // Three strips are needed for this: two kerfs make 2e308, beyond a double, while two strips
    // would need only one kerf of 1e308. The kerf is blamed, not a layer.
    QTest::newRow("kerf part too large") << QStringList {"Maple", "Maple", "Maple"} << QStringList {"1", "1", "1"}
                                         << "1e308" << FieldId::kerf()
                                         << "A width in the materials list is too large to compute.";
}

void TestCatalogue::materialsFailures()
{
    QFETCH(QStringList, species);
    QFETCH(QStringList, widths);
    QFETCH(QString, kerf);
    QFETCH(FieldId, field);
    QFETCH(QString, cause);

    const Result<MaterialsList> list = materialsList(designOf(species, widths, kerf));
    QVERIFY(!list.ok());
    QCOMPARE(list.failure().field, field);
    QCOMPARE(list.failure().cause, cause);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
