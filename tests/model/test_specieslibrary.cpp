/*
 * Checks where a wood's colour and figures come from and how they are stored. A layer names its
 * species, and the name is resolved from the catalogue, from records kept in the design, or from a
 * SpeciesOffer holding the library switch and the user's own woods. The tests follow that choice
 * through evaluate(), reportLines() and the records written on saving. Others cover the text items
 * of a record, the rules for editing the user's list, and prices in the shop settings. Expected
 * failures are mostly compared by their exact text, so rewording a message means changing a row
 * here.
 */
#include <QTest>

#include <algorithm>

#include "model/catalogue.h"
#include "model/evaluation.h"
#include "model/failures.h"
#include "model/shopsettings.h"
#include "model/specieslibrary.h"

#include "support/testdesigns.h"

// Needed for the "species" column of userSpeciesFaults_data, which stores whole records.
Q_DECLARE_METATYPE(WoodSpecies)

class TestSpeciesLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWoodHasEveryFigure();
    void lookUp_data();
    void lookUp();
    void recordFiguresFromTheLibrary();
    void furtherMaterials();
    void itemsRoundTrip();
    void itemFaults_data();
    void itemFaults();
    void userSpecies();
    void userSpeciesFaults_data();
    void userSpeciesFaults();
    void prices();
};

namespace {

// Builds a species with a colour and a density of 500. Janka hardness, the yes/no options, note
// and price stay unset, so tests can tell figures left out from figures given.
WoodSpecies own(const QString& name, int red = 10, int green = 20, int blue = 30)
{
    WoodSpecies species;
    species.name = name;
    species.red = red;
    species.green = green;
    species.blue = blue;
    species.density = 500;
    return species;
}

} // namespace

void TestSpeciesLibrary::everyWoodHasEveryFigure()
{
    const std::vector<WoodSpecies>& library = speciesLibrary();
    QVERIFY(library.size() >= 25);
    const auto& catalogue = speciesCatalogue();
    // The library begins with the catalogue's species in the same order and colours, so an index
    // below speciesCount means the same wood in both.
    for (int k = 0; k < speciesCount; ++k) {
        const WoodSpecies& wood = library[std::size_t(k)];
        QCOMPARE(wood.name, catalogue[k].name);
        QCOMPARE(wood.colorValue(), catalogue[k].colorValue());
    }
    QStringList names;
    for (const WoodSpecies& wood : library) {
        QVERIFY2(wood.janka && *wood.janka > 0, qPrintable(wood.name));
        QVERIFY2(wood.density && *wood.density > 0, qPrintable(wood.name));
        QVERIFY2(wood.openPores && wood.oily && wood.irritant, qPrintable(wood.name));
        QVERIFY2(!wood.note.isEmpty(), qPrintable(wood.name));
        // Library woods carry no price; prices come from the shop settings.
        QVERIFY2(!wood.price, qPrintable(wood.name));
        QVERIFY2(userSpeciesNameFault(wood.name), qPrintable(wood.name)); // a library name is no user's
        names << wood.name;
        // Compares addresses, not contents: libraryWood() must point into the very vector that
        // speciesLibrary() returns, not to a copy.
        QCOMPARE(libraryWood(wood.name), &wood);
    }
    // removeDuplicates() returns how many entries it dropped. As that must be 0, the list is
    // unchanged and can be split by position below.
    QCOMPARE(names.removeDuplicates(), 0);
    // The others follow the nine in name order.
    const QStringList rest = names.mid(speciesCount);
    QVERIFY(std::is_sorted(rest.begin(), rest.end()));
    for (const char* wanted : {"Padauk", "Red Oak", "Hickory", "Bamboo", "Wenge", "Teak", "Ash", "Sapele"})
        QVERIFY2(names.contains(QString::fromLatin1(wanted)), wanted);
}

void TestSpeciesLibrary::lookUp_data()
{
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("user");
    QTest::addColumn<QString>("name");
    // The marker works only while real colour values are not negative, because lookUp() takes
    // anything below 0 as an expected failure.
    QTest::addColumn<qint32>("colour"); // -1: the design fails

    const qint32 padauk = libraryWood(QStringLiteral("Padauk"))->colorValue();
    const qint32 recorded = own(QStringLiteral("Padauk"), 1, 2, 3).colorValue();
    const qint32 mine = own(QStringLiteral("Bog Oak")).colorValue();
    QTest::newRow("Padauk, library off") << false << false << false << "Padauk" << -1;
    QTest::newRow("Padauk, library on") << true << false << false << "Padauk" << padauk;
    // A record in the design is enough by itself: it needs no library and, as the next row shows,
    // wins over the library's wood of the same name.
    QTest::newRow("record, library off") << false << true << false << "Padauk" << recorded;
    QTest::newRow("record wins over the library") << true << true << false << "Padauk" << recorded;
    // The user's own species are offered only with the library switched on, though the list holds
    // them in both rows.
    QTest::newRow("user species, library off") << false << false << true << "Bog Oak" << -1;
    QTest::newRow("user species, library on") << true << false << true << "Bog Oak" << mine;
    QTest::newRow("case counts") << true << false << false << "padauk" << -1;
    QTest::newRow("the nine, library off") << false << false << false << "Cherry" << speciesCatalogue()[2].colorValue();
}

void TestSpeciesLibrary::lookUp()
{
    QFETCH(bool, library);
    QFETCH(bool, record);
    QFETCH(bool, user);
    QFETCH(QString, name);
    QFETCH(qint32, colour);

    // The wood under test is the middle layer, so a failure must name layer 2, counted from 1,
    // while the evaluated layers below are indexed from 0.
    Design design = designOf({"Maple:1", name + QStringLiteral(":0.5"), "Maple:1"});
    if (record)
        design.species = {own(QStringLiteral("Padauk"), 1, 2, 3)};
    SpeciesOffer offer {library, {}};
    if (user)
        offer.user = {own(QStringLiteral("Bog Oak"))};

    const Result<Evaluation> run = evaluate(design, offer);
    if (colour < 0) {
        QVERIFY(!run);
        QCOMPARE(run.failure(), unknownSpeciesFailure(2));
        // The report must stop with the same failure as the evaluation instead of printing part of
        // its lines.
        QCOMPARE(reportLines(design, offer).failure(), unknownSpeciesFailure(2));
        return;
    }
    QVERIFY(run);
    QCOMPARE(run->layers[1].colour, colour);
    // A layer stores an index into the species list of this evaluation, not a name. Woods from
    // outside the catalogue get a place there too.
    QCOMPARE(run->species[std::size_t(run->layers[1].species)].name, name);
    QCOMPARE(run->layers[0].species, 1); // Maple keeps its catalogue place
    QCOMPARE(run->layers[2].species, 1);
}

void TestSpeciesLibrary::recordFiguresFromTheLibrary()
{
    // A record that leaves figures out takes the library's for its name.
    Design design = designOf({"Padauk:1"});
    WoodSpecies bare;
    bare.name = QStringLiteral("Padauk");
    bare.red = 1;
    design.species = {bare};
    // The empty offer leaves the library switched off, yet the missing figures are still filled in
    // by name. The record's own red of 1 stays, since only what is unset is taken over.
    const std::optional<WoodSpecies> found = lookUpSpecies(QStringLiteral("Padauk"), design, {});
    QVERIFY(found);
    QCOMPARE(found->red, 1);
    QCOMPARE(found->janka, libraryWood(QStringLiteral("Padauk"))->janka);
    QCOMPARE(found->irritant, std::optional<bool>(true));

    // The records a save writes: the design's own as they are, used or not
    // (a file read and saved again keeps them), then further used species,
    // first use first.
    design = designOf({"Teak:1", "Maple:1", "Padauk:1", "Teak:1", "Nothing:1"});
    design.species = {bare, own(QStringLiteral("Unused"))};
    const QList<WoodSpecies> records = speciesRecordsFor(design, SpeciesOffer {true, {}});
    // Of the five layers only Teak adds a record, and only once: Maple belongs to the catalogue,
    // Padauk has its record already, and "Nothing" cannot be found and is passed over without a
    // failure.
    QCOMPARE(records.size(), 3);
    // The record is written as it stands, without the library's figures that a lookup would fill
    // in.
    QCOMPARE(records[0], bare);
    QCOMPARE(records[1], own(QStringLiteral("Unused")));
    QCOMPARE(records[2], *libraryWood(QStringLiteral("Teak")));
    // With the library off Teak cannot be found either, so just the design's own records remain.
    QCOMPARE(speciesRecordsFor(design, {}), QList<WoodSpecies>({bare, own(QStringLiteral("Unused"))}));
}

void TestSpeciesLibrary::furtherMaterials()
{
    Design design = designOf({"Padauk:1", "Maple:2", "Padauk:1.5", "Teak:0.5"});
    design.kerf = QStringLiteral("0.125");
    const Result<Evaluation> run = evaluate(design, SpeciesOffer {true, {}});
    QVERIFY(run);
    QVERIFY(run->materials[1].visible);
    QCOMPARE(run->materials[1].caption, QStringLiteral("Maple = 2"));
    QCOMPARE(run->furtherMaterials.size(), std::size_t(2));
    // Pieces of the same wood are added up with one kerf between them: 1 + 1.5 + 0.125 = 2.625.
    // Maple and Teak occur once each and so get no kerf.
    QCOMPARE(run->furtherMaterials[0].caption, QStringLiteral("Padauk = 2.625"));
    QCOMPARE(run->furtherMaterials[1].caption, QStringLiteral("Teak = 0.5"));
    const Result<QStringList> lines = reportLines(design, SpeciesOffer {true, {}});
    QVERIFY(lines);
    // Takes everything from the Maple line to the end, so the further woods must follow the
    // catalogue's and nothing may come after them.
    QCOMPARE(lines->mid(lines->indexOf(QStringLiteral("Maple = 2"))),
             QStringList({"Maple = 2", "Padauk = 2.625", "Teak = 0.5"}));
}

void TestSpeciesLibrary::itemsRoundTrip()
{
    const WoodSpecies& padauk = *libraryWood(QStringLiteral("Padauk"));
    const QStringList items = speciesItems(padauk);
    // The items go by position: colour, Janka hardness, density, open pores, oily, irritant, note,
    // price. Options are written as 1 or 0.
    QCOMPARE(items.mid(0, 6), QStringList({"B23A20", "1970", "745", "1", "0", "1"}));
    QCOMPARE(items.size(), 7); // no price: the empty item at the end is left out
    const Result<WoodSpecies> back = speciesFromItems(padauk.name, items);
    QVERIFY(back);
    QCOMPARE(*back, padauk);

    WoodSpecies bare = own(QStringLiteral("Bog Oak"), 0, 0, 255);
    bare.density.reset();
    bare.price = 7.5;
    // Empty items in the middle must stay, as they keep the price in its eighth place; only those
    // at the end are dropped. The colour is padded to six digits, so red 0, green 0, blue 255
    // gives 0000FF.
    QCOMPARE(speciesItems(bare), QStringList({"0000FF", "", "", "", "", "", "", "7.5"}));
    QCOMPARE(*speciesFromItems(bare.name, speciesItems(bare)), bare);
    // Lower-case digits read too; every item after the colour may be missing.
    bare.price.reset();
    QCOMPARE(*speciesFromItems(bare.name, {"0000ff"}), bare);
}

void TestSpeciesLibrary::itemFaults_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("cause");

    QTest::newRow("no colour") << QStringList() << "The species \"X\" has no colour.";
    QTest::newRow("short colour") << QStringList {"12345"}
                                  << "The colour \"12345\" of the species \"X\" is not six hex digits (RRGGBB).";
    // This text, like "0x1234" and " 12345" below, is six characters long and would pass QString's
    // own hex conversion, which takes a sign, a prefix and leading blanks. Checking length and
    // conversion is therefore not enough: each character has to be a hex digit.
    QTest::newRow("signed colour") << QStringList {"+12345"}
                                   << "The colour \"+12345\" of the species \"X\" is not six hex digits (RRGGBB).";
    QTest::newRow("0x") << QStringList {"0x1234"}
                        << "The colour \"0x1234\" of the species \"X\" is not six hex digits (RRGGBB).";
    QTest::newRow("blank") << QStringList {" 12345"}
                           << "The colour \" 12345\" of the species \"X\" is not six hex digits (RRGGBB).";
    QTest::newRow("not hex") << QStringList {"12345G"}
                             << "The colour \"12345G\" of the species \"X\" is not six hex digits (RRGGBB).";
    QTest::newRow("negative janka") << QStringList {"123456", "-1"}
                                    << "The Janka hardness \"-1\" of the species \"X\" is not a number of 0 or more.";
    // The empty items before the bad one are placeholders. They mean "not known" and raise no
    // fault, so the message is about the item under test.
    QTest::newRow("density a word") << QStringList {"123456", "", "heavy"}
                                    << "The density \"heavy\" of the species \"X\" is not a number of 0 or more.";
    QTest::newRow("pores 2") << QStringList {"123456", "", "", "2"}
                             << "The open pores option \"2\" of the species \"X\" is not 0 or 1.";
    QTest::newRow("irritant yes") << QStringList {"123456", "", "", "", "", "yes"}
                                  << "The irritant option \"yes\" of the species \"X\" is not 0 or 1.";
    QTest::newRow("price") << QStringList {"123456", "", "", "", "", "", "", "free"}
                           << "The price \"free\" of the species \"X\" is not a number from 0 to 1000000.";
}

void TestSpeciesLibrary::itemFaults()
{
    QFETCH(QStringList, items);
    QFETCH(QString, cause);
    const Result<WoodSpecies> species = speciesFromItems(QStringLiteral("X"), items);
    QVERIFY(!species);
    QCOMPARE(species.failure().cause, cause);
}

// Each call returns a new list or a failure, and the result is fed into the next call, so the
// order of the steps matters.
void TestSpeciesLibrary::userSpecies()
{
    Result<QList<WoodSpecies>> list = addUserSpecies({}, own(QStringLiteral("Bog Oak")));
    QVERIFY(list);
    list = addUserSpecies(*list, own(QStringLiteral("Apple")));
    QVERIFY(list);
    QCOMPARE(list->size(), 2);

    WoodSpecies renamed = own(QStringLiteral("Old Bog Oak"), 1, 1, 1);
    list = editUserSpecies(*list, QStringLiteral("Bog Oak"), renamed);
    QVERIFY(list);
    // The renamed species is still first, ahead of Apple, so the list is not kept in name order.
    QCOMPARE(list->at(0), renamed);
    // An edit may keep its own name, in another case too.
    renamed.name = QStringLiteral("OLD BOG OAK");
    // Names clash regardless of case, so the edit has to leave the edited entry itself out of that
    // check. The result is not kept: the list still holds "Old Bog Oak", as the comparison below
    // expects.
    QVERIFY(editUserSpecies(*list, QStringLiteral("Old Bog Oak"), renamed));

    list = removeUserSpecies(*list, QStringLiteral("Apple"));
    QVERIFY(list);
    QCOMPARE(*list, QList<WoodSpecies>({own(QStringLiteral("Old Bog Oak"), 1, 1, 1)}));
    // Removing a name that is already gone is a failure, not a silent success.
    QCOMPARE(removeUserSpecies(*list, QStringLiteral("Apple")).failure().cause,
             QStringLiteral("There is no species \"Apple\" of your own."));
    QCOMPARE(editUserSpecies(*list, QStringLiteral("Apple"), own(QStringLiteral("Pear"))).failure().cause,
             QStringLiteral("There is no species \"Apple\" of your own."));
}

void TestSpeciesLibrary::userSpeciesFaults_data()
{
    QTest::addColumn<WoodSpecies>("species");
    QTest::addColumn<QString>("cause");

    QTest::newRow("a library name") << own(QStringLiteral("Padauk"))
                                    << "\"Padauk\" is the name of a species of the library.";
    // Names are checked here without regard to case, unlike in a lookup, where "padauk" does not
    // find Padauk. The message gives the library's spelling, not the one typed.
    QTest::newRow("one of the nine, other case")
        << own(QStringLiteral("white oak")) << "\"White Oak\" is the name of a species of the library.";
    // Relies on the "Apple" that userSpeciesFaults() puts into the list.
    QTest::newRow("another's name") << own(QStringLiteral("apple")) << "There is a species \"Apple\" already.";
    // A name of blanks only counts as no name at all, so this check comes before the one for outer
    // blanks.
    QTest::newRow("no name") << own(QStringLiteral(" ")) << "A species needs a name.";
    QTest::newRow("outer blank") << own(QStringLiteral("Pear ")) << "The name \"Pear \" begins or ends with a blank.";
    QTest::newRow("item mark") << own(QStringLiteral("Pe`ar"))
                               << "The name \"Pe`ar\" holds a character (` | or a line break) that a design file "
                                  "cannot keep.";
    WoodSpecies heavy = own(QStringLiteral("Pear"));
    heavy.density = -1;
    QTest::newRow("negative density") << heavy << "The density must be a number from 0 to 100000.";
    WoodSpecies dear = own(QStringLiteral("Pear"));
    // Infinity passes a test for 0 or more, so the upper bound is what refuses it.
    dear.price = qInf();
    QTest::newRow("infinite price") << dear << "The price must be a number from 0 to 1000000.";
    WoodSpecies noted = own(QStringLiteral("Pear"));
    // The note is under the same character rule as the name, since both are kept in a design file.
    noted.note = QStringLiteral("a|b");
    QTest::newRow("note with a bar") << noted
                                     << "The note holds a character (` | or a line break) that a design file cannot "
                                        "keep.";
}

void TestSpeciesLibrary::userSpeciesFaults()
{
    QFETCH(WoodSpecies, species);
    QFETCH(QString, cause);
    const QList<WoodSpecies> list {own(QStringLiteral("Apple"))};
    const Result<QList<WoodSpecies>> added = addUserSpecies(list, species);
    QVERIFY(!added);
    QCOMPARE(added.failure().cause, cause);
}

void TestSpeciesLibrary::prices()
{
    ShopSettings settings;
    settings.userSpecies = {own(QStringLiteral("Bog Oak"))};
    settings.userSpecies[0].price = 4;
    // Without a price in the settings, a library wood has none, while the user's species answers
    // with the price in its own record.
    QCOMPARE(speciesPrice(settings, QStringLiteral("Padauk")), std::nullopt);
    QCOMPARE(speciesPrice(settings, QStringLiteral("Bog Oak")), std::optional<double>(4));

    Result<ShopSettings> changed = withSetting(settings, QStringLiteral("price.Padauk"), QStringLiteral("8"));
    QVERIFY(changed);
    // A price set through the key takes the place of the 4 that came with the user's species.
    changed = withSetting(*changed, QStringLiteral("price.Bog Oak"), QStringLiteral("5"));
    QVERIFY(changed);
    changed = withSetting(*changed, QStringLiteral("price.Cherry"), QStringLiteral("6"));
    QVERIFY(changed);
    QCOMPARE(speciesPrice(*changed, QStringLiteral("Padauk")), std::optional<double>(8));
    QCOMPARE(speciesPrice(*changed, QStringLiteral("Bog Oak")), std::optional<double>(5));
    QCOMPARE(speciesPrice(*changed, QStringLiteral("Cherry")), std::optional<double>(6));
    QCOMPARE(settingText(*changed, QStringLiteral("price.Padauk")), QStringLiteral("8"));
    // Only keys beyond the fixed list appear here. Cherry was given a price too, but it is a
    // catalogue species, so its key is in shopSettingKeys() instead.
    QCOMPARE(furtherSettingKeys(*changed), QStringList({"library", "price.Bog Oak", "price.Padauk"}));
    // An empty text takes the price away again, so the wood is back to having none rather than a
    // price of 0.
    changed = withSetting(*changed, QStringLiteral("price.Padauk"), QString());
    QCOMPARE(speciesPrice(*changed, QStringLiteral("Padauk")), std::nullopt);

    // A price can be set only for a wood that is known, so a mistyped name is refused instead of
    // being stored.
    QCOMPARE(withSetting(settings, QStringLiteral("price.Nowood"), QStringLiteral("1")).failure().cause,
             QStringLiteral("There is no shop setting \"price.Nowood\"."));

    changed = withSetting(settings, QStringLiteral("library"), QStringLiteral("1"));
    QVERIFY(changed && changed->library);
    // The offer is drawn from the settings: the library switch and the user's species with their
    // prices.
    QCOMPARE(speciesOffer(*changed), (SpeciesOffer {true, settings.userSpecies}));
    QCOMPARE(settingText(*changed, QStringLiteral("library")), QStringLiteral("1"));
    QCOMPARE(withSetting(settings, QStringLiteral("library"), QStringLiteral("yes")).failure().cause,
             QStringLiteral("The library setting must be 0 or 1."));
}

// Runs without any application object, so nothing tested here may depend on a QCoreApplication or
// its event loop.
QTEST_APPLESS_MAIN(TestSpeciesLibrary)
#include "test_specieslibrary.moc"
