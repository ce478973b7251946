/*
 * Checks how shop settings are read from and written to text through string keys. Functions ending
 * in _data fill a table, and Qt Test runs the function of the same name once for each row, so
 * column names and types must agree between the two. Single settings are set on a default
 * ShopSettings and compared as a whole, which also catches a key that changes a neighbouring
 * field. Other tests walk the key lists, give displayed text back to the reader, and compare
 * refusals by exact message and blamed field.
 */
#include <QTest>

#include "model/conversions.h"
#include "model/shopsettings.h"

#include "fieldidtesting.h"

// Lets a whole ShopSettings be stored as a table value, as the "expected" column needs.
Q_DECLARE_METATYPE(ShopSettings)

class TestShopSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withsettingSets_data();
    void withsettingSets();
    void everyKeyIsASetting();
    void withsettingRefuses_data();
    void withsettingRefuses();
    void settingTextReadsBack();
    void cubicMetrePrices_data();
    void cubicMetrePrices();
};

void TestShopSettings::withsettingSets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShopSettings>("expected");

    // Every row starts again from the defaults and changes one field. Without the reset to {}
    // before each row, the value of the row before would stay in and the comparison would fail.
    ShopSettings expected;
    expected.thicknessAllowance = 0.125;
    QTest::newRow("thickness allowance") << "thicknessallowance"
                                         << " 0.125 " << expected;
    expected = {};
    expected.lengthAllowance = 0;
    // An explicit 0 is a value to be stored, unlike an empty text, which this key refuses.
    QTest::newRow("length allowance of 0") << "lengthallowance"
                                           << "0" << expected;
    expected = {};
    expected.waste = 15;
    // Numbers may be written with an exponent: 1.5e1 reads as 15.
    QTest::newRow("waste") << "waste"
                           << "1.5e1" << expected;
    expected = {};
    expected.planerWidth = 15;
    QTest::newRow("planer width") << "planerwidth"
                                  << "15" << expected;
    expected = {};
    expected.boards = 3;
    QTest::newRow("boards to make") << "boards"
                                    << "3" << expected;
    expected = {};
    expected.margin = 25;
    QTest::newRow("margin") << "margin"
                            << "25" << expected;
    expected = {};
    expected.fractions = true;
    QTest::newRow("fractions on") << "fractions"
                                  << "1" << expected;
    expected = {};
    expected.fractionDenominator = 64;
    // Blanks around the text are ignored here too, though only a few denominators are accepted.
    QTest::newRow("fraction denominator") << "fractiondenominator"
                                          << " 64 " << expected;
    expected = {};
    expected.prices[6] = 9.5;
    // The species name is everything after the "price." prefix, blanks included. White Oak stands
    // at index 6 of the catalogue, and the same index serves both price arrays.
    QTest::newRow("price of a two-word species") << "price.White Oak"
                                                 << "9.5" << expected;
    expected = {};
    expected.cubicMetrePrices[6] = 4000;
    QTest::newRow("price per cubic metre") << "pricem3.White Oak"
                                           << "4000" << expected;
    expected = {};
    // A wood outside the catalogue has no index, so its price is kept in a map under its name.
    expected.furtherCubicMetrePrices.insert(QStringLiteral("Padauk"), 2500);
    QTest::newRow("price per cubic metre of a library wood") << "pricem3.Padauk"
                                                             << "2500" << expected;
}

void TestShopSettings::withsettingSets()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(ShopSettings, expected);
    const Result<ShopSettings> set = withSetting(ShopSettings(), key, text);
    // The message may be built even when the check passes, so failure() is read only when there is
    // a failure.
    QVERIFY2(set.ok(), qPrintable(set.ok() ? QString() : set.failure().cause));
    QCOMPARE(*set == expected, true);
}

void TestShopSettings::everyKeyIsASetting()
{
    const QStringList keys = shopSettingKeys();
    // With nine species this makes 21 keys. All but "boards" must accept 1.5, so a setting with a
    // narrower range, such as "fractions" with its 0 or 1, cannot be in this list without a case
    // of its own below.
    QCOMPARE(keys.size(), 12 + speciesCount);
    ShopSettings settings;
    for (const QString& key : keys) {
        // The number of boards is whole.
        const Result<ShopSettings> set = withSetting(settings, key, key == "boards" ? "2" : "1.5");
        QVERIFY2(set.ok(), qPrintable(key));
        QVERIFY2(!(*set == settings), qPrintable(key)); // each key its own field
        // The changes pile up from key to key. If two keys shared a field, the second would write
        // 1.5 over 1.5, leave the settings equal and fail the check above.
        settings = *set;
    }
    // One value is spelled out per species, so this literal has to change together with
    // speciesCount.
    QCOMPARE(settings.prices, decltype(settings.prices)({1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}));
}

void TestShopSettings::settingTextReadsBack()
{
    // What a box shows, given back, changes nothing: the dialog's OK on
    // untouched boxes keeps the settings as they were.
    ShopSettings settings;
    settings.waste = 12.5;
    settings.prices[std::size_t(speciesIndex("Walnut"))] = 7.25;
    for (const QString& key : shopSettingKeys()) {
        // Most prices are unset here and show as an empty text. Reading that back must succeed and
        // leave the price unset, whereas an empty text for a plain number such as the length
        // allowance is refused.
        const Result<ShopSettings> back = withSetting(settings, key, settingText(settings, key));
        QVERIFY2(back.ok() && *back == settings, qPrintable(key));
    }
    QCOMPARE(settingText(settings, "waste"), QStringLiteral("12.5"));
    QCOMPARE(settingText(settings, "price.Walnut"), QStringLiteral("7.25"));
    QCOMPARE(settingText(settings, "price.Cherry"), QString());
    QCOMPARE(priceKeySpecies("price.Cherry"), speciesIndex("Cherry"));
    // The answer is -1 both for a key that is no price and for a price key whose species is not in
    // the catalogue.
    QCOMPARE(priceKeySpecies("waste"), -1);
    QCOMPARE(priceKeySpecies("price.Balsa"), -1);
    QCOMPARE(speciesPrice(settings, "Walnut"), std::optional<double>(7.25));
    QCOMPARE(speciesPrice(settings, "Cherry"), std::optional<double>());
    // An unknown species gives the same empty answer as a known one without a price, so the result
    // alone cannot tell the two apart.
    QCOMPARE(speciesPrice(settings, "Balsa"), std::optional<double>());
}

void TestShopSettings::cubicMetrePrices_data()
{
    // A species' price per board foot and per cubic metre as set, and the
    // price per cubic metre a millimetre design pays.
    QTest::addColumn<std::optional<double>>("perBoardFoot");
    QTest::addColumn<std::optional<double>>("perCubicMetre");
    QTest::addColumn<std::optional<double>>("paid");

    const std::optional<double> none;
    // The price set per cubic metre wins. Converted from the board foot price it would have been
    // about 10 * 423.776 = 4237.76.
    QTest::newRow("its own") << std::optional<double>(10) << std::optional<double>(900) << std::optional<double>(900);
    // 1 m3 is 1000 / 2.359737216 = 423.776... board feet.
    QTest::newRow("converted") << std::optional<double>(2.359737216) << none << std::optional<double>(1000);
    QTest::newRow("none") << none << none << none;
}

// Puts both prices on Cherry, index 2, and checks that the unit decides which one counts. The
// result is compared as an optional, so "no price" is told apart from a price of 0.
void TestShopSettings::cubicMetrePrices()
{
    QFETCH(std::optional<double>, perBoardFoot);
    QFETCH(std::optional<double>, perCubicMetre);
    QFETCH(std::optional<double>, paid);
    ShopSettings settings;
    settings.prices[2] = perBoardFoot;
    settings.cubicMetrePrices[2] = perCubicMetre;
    QCOMPARE(speciesCubicMetrePrice(settings, "Cherry"), paid);
    // An inch design pays per board foot as ever, the other price unseen.
    QCOMPARE(speciesPricePerBoardFoot(settings, "Cherry", LengthUnit::Inches), perBoardFoot);
    QCOMPARE(settingText(settings, "pricem3.Cherry"), perCubicMetre ? toText(*perCubicMetre) : QString());
    QCOMPARE(cubicMetrePriceKeySpecies("pricem3.Cherry"), 2);
    // The two key families must not be confused, although both begin with "price": each parser
    // answers only for its own prefix.
    QCOMPARE(priceKeySpecies("pricem3.Cherry"), -1);
    // Cubic metre keys have a list of their own, in catalogue order, so code that walks
    // shopSettingKeys() does not meet them.
    QVERIFY(!shopSettingKeys().contains("pricem3.Cherry"));
    QCOMPARE(cubicMetrePriceKeys().at(2), QStringLiteral("pricem3.Cherry"));
}

void TestShopSettings::withsettingRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");

    QTest::newRow("negative") << "waste"
                              << "-1"
                              << "The waste must be a number of 0 or more.";
    // A unit after the number is not stripped but makes the whole text invalid.
    QTest::newRow("unit") << "thicknessallowance"
                          << "0.25in"
                          << "The thickness allowance must be a number of 0 or more.";
    QTest::newRow("empty number") << "lengthallowance"
                                  << ""
                                  << "The length allowance must be a number of 0 or more.";
    QTest::newRow("price") << "price.Maple"
                           << "$4"
                           << "The price of Maple must be a number of 0 or more.";
    QTest::newRow("price per cubic metre") << "pricem3.Maple"
                                           << "-1"
                                           << "The price per cubic metre of Maple must be a number of 0 or more.";
    // Species names in keys are matched with their case. A wrong name makes the whole key unknown,
    // so the message speaks of the setting and not of the species.
    QTest::newRow("unknown species") << "price.maple"
                                     << "4"
                                     << "There is no shop setting \"price.maple\".";
    QTest::newRow("boards not whole") << "boards"
                                      << "1.5"
                                      << "The number of boards to make must be a whole number of 1 or more.";
    // Both bad counts, 1.5 and 0, share one message, since the rule is a whole number from 1 up.
    QTest::newRow("no boards") << "boards"
                               << "0"
                               << "The number of boards to make must be a whole number of 1 or more.";
    // The margin has an upper bound as well, and 1001 is the first whole number beyond it.
    QTest::newRow("margin beyond its bound") << "margin"
                                             << "1001"
                                             << "The margin must be at most 1000.";
    QTest::newRow("negative edge allowance") << "edgeallowance"
                                             << "-0.1"
                                             << "The edge allowance must be a number of 0 or more.";
    QTest::newRow("fractions neither on nor off") << "fractions"
                                                  << "yes"
                                                  << "The fractions setting must be 0 or 1.";
    QTest::newRow("fraction denominator of 8") << "fractiondenominator"
                                               << "8"
                                               << "The fraction denominator must be 16, 32 or 64.";
    QTest::newRow("unknown key") << "kerf"
                                 << "0.1"
                                 << "There is no shop setting \"kerf\".";
}

void TestShopSettings::withsettingRefuses()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, cause);
    const Result<ShopSettings> set = withSetting(ShopSettings(), key, text);
    QVERIFY(!set.ok());
    QCOMPARE(set.failure().cause, cause);
    // Blamed on the setting, never on the design's box of the same name ("kerf").
    QCOMPARE(set.failure().field, FieldId::shopSetting(key));
}

// Runs with a QCoreApplication and no GUI. The moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestShopSettings)
#include "test_shopsettings.moc"
