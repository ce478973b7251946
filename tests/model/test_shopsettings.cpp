#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "model/programsettings.h"
#include "model/shopsettings.h"

Q_DECLARE_METATYPE(ShopSettings)

class TestShopSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void withsettingSets_data();
    void withsettingSets();
    void everyKeyIsASetting();
    void withsettingRefuses_data();
    void withsettingRefuses();
    void settingTextReadsBack();
    void savedAndLoaded();
    void badStoredValuesGiveDefaults();
};

void TestShopSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestShopSettings::init()
{
    programsettings().clear();
}

void TestShopSettings::withsettingSets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShopSettings>("expected");

    ShopSettings expected;
    expected.thicknessallowance = 0.125;
    QTest::newRow("thickness allowance") << "thicknessallowance" << " 0.125 " << expected;
    expected = {};
    expected.lengthallowance = 0;
    QTest::newRow("length allowance of 0") << "lengthallowance" << "0" << expected;
    expected = {};
    expected.waste = 15;
    QTest::newRow("waste") << "waste" << "1.5e1" << expected;
    expected = {};
    expected.planerwidth = 15;
    QTest::newRow("planer width") << "planerwidth" << "15" << expected;
    expected = {};
    expected.prices[6] = 9.5;
    QTest::newRow("price of a two-word species") << "price.White Oak" << "9.5" << expected;
}

void TestShopSettings::withsettingSets()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(ShopSettings, expected);
    const Result<ShopSettings> set = withsetting(ShopSettings(), key, text);
    QVERIFY2(set.ok(), qPrintable(set.ok() ? QString() : set.failure().cause));
    QCOMPARE(*set == expected, true);
}

void TestShopSettings::everyKeyIsASetting()
{
    const QStringList keys = shopsettingkeys();
    QCOMPARE(keys.size(), 5 + speciescount);
    ShopSettings settings;
    for (const QString& key : keys) {
        const Result<ShopSettings> set = withsetting(settings, key, "1.5");
        QVERIFY2(set.ok(), qPrintable(key));
        QVERIFY2(!(*set == settings), qPrintable(key)); // each key its own field
        settings = *set;
    }
    QCOMPARE(settings.prices, decltype(settings.prices)({1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}));
}

void TestShopSettings::settingTextReadsBack()
{
    // What a box shows, given back, changes nothing: the dialog's OK on
    // untouched boxes keeps the settings as they were.
    ShopSettings settings;
    settings.waste = 12.5;
    settings.prices[std::size_t(speciesindex("Walnut"))] = 7.25;
    for (const QString& key : shopsettingkeys()) {
        const Result<ShopSettings> back = withsetting(settings, key, settingtext(settings, key));
        QVERIFY2(back.ok() && *back == settings, qPrintable(key));
    }
    QCOMPARE(settingtext(settings, "waste"), QStringLiteral("12.5"));
    QCOMPARE(settingtext(settings, "price.Walnut"), QStringLiteral("7.25"));
    QCOMPARE(settingtext(settings, "price.Cherry"), QString());
    QCOMPARE(pricekeyspecies("price.Cherry"), speciesindex("Cherry"));
    QCOMPARE(pricekeyspecies("waste"), -1);
    QCOMPARE(pricekeyspecies("price.Balsa"), -1);
}

void TestShopSettings::withsettingRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");

    QTest::newRow("negative") << "waste" << "-1" << "The waste must be a number of 0 or more.";
    QTest::newRow("unit") << "thicknessallowance" << "0.25in"
                          << "The thickness allowance must be a number of 0 or more.";
    QTest::newRow("empty number") << "lengthallowance" << "" << "The length allowance must be a number of 0 or more.";
    QTest::newRow("price") << "price.Maple" << "$4" << "The price of Maple must be a number of 0 or more.";
    QTest::newRow("unknown species") << "price.maple" << "4" << "There is no shop setting \"price.maple\".";
    QTest::newRow("unknown key") << "kerf" << "0.1" << "There is no shop setting \"kerf\".";
}

void TestShopSettings::withsettingRefuses()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, cause);
    const Result<ShopSettings> set = withsetting(ShopSettings(), key, text);
    QVERIFY(!set.ok());
    QCOMPARE(set.failure().cause, cause);
}

void TestShopSettings::savedAndLoaded()
{
    QCOMPARE(loadshopsettings() == ShopSettings(), true);

    ShopSettings settings;
    settings.thicknessallowance = 0.1;
    settings.lengthallowance = 1.0 / 3; // needs all of totext's digits
    settings.waste = 0;
    settings.planerwidth = 12.5;
    settings.prices[0] = 12;
    settings.prices[8] = 0;
    saveshopsettings(settings);
    QCOMPARE(loadshopsettings().lengthallowance, settings.lengthallowance);
    QCOMPARE(loadshopsettings() == settings, true);

    // A price taken away again is gone from the store too.
    settings.prices[0].reset();
    saveshopsettings(settings);
    QCOMPARE(loadshopsettings() == settings, true);
    // and the empty price text is how a user takes it away
    const Result<ShopSettings> cleared = withsetting(settings, "price.Jatoba", " ");
    QVERIFY(cleared.ok());
    QVERIFY(!cleared->prices[8]);

    // Kept in the test folder, never in the user's own settings.
    const QString file = programsettings().fileName();
    QVERIFY2(file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)), qPrintable(file));
    QVERIFY2(file.contains("qttest"), qPrintable(file));
}

void TestShopSettings::badStoredValuesGiveDefaults()
{
    {
        QSettings store = programsettings();
        store.setValue("shop/thicknessallowance", "thick");
        store.setValue("shop/waste", "-5");
        store.setValue("shop/lengthallowance", "3");
        store.setValue("shop/price/Cherry", "");
        store.setValue("shop/price/Walnut", "7.25");
    }
    ShopSettings expected;
    expected.lengthallowance = 3;
    expected.prices[3] = 7.25;
    QCOMPARE(loadshopsettings() == expected, true);
}

QTEST_GUILESS_MAIN(TestShopSettings)
#include "test_shopsettings.moc"
