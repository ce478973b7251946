/*
 * Checks that shop settings and single values survive a save and a load, and that bad files, bad
 * values and failed writes are reported once and do no harm to what is stored. The store is used
 * through static calls, so its state would carry over from test to test: init() empties it and
 * installs a teller that collects the reports in m_told, and cleanup() takes both away again. Bad
 * values are planted by writing to the same file with a plain QSettings, and bad files by putting
 * something else at its path. The test mode has to be on before the path is first used.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "files/settingsstore.h"
#include "support/filefaults.h"
#include "support/memorylimit.h"

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void savedAndLoaded();
    void badStoredValuesAreToldOnce();
    void speciesSavedAndLoaded();
    void badStoredSpeciesAreTold();
    void fileThatCannotBeSettingsIsLeftAlone_data();
    void fileThatCannotBeSettingsIsLeftAlone();
    void failedWriteIsToldOnce();

private:
    // One entry for each call of the teller, itself a list of lines. Its size is the number of
    // reports, and m_told[0] holds the lines of the first.
    QList<QStringList> m_told;
};

// init() clears the store, so without test mode it would wipe the user's own settings.
void TestSettingsStore::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Qt Test calls this before each test and before each row of a data table, so every row starts
// with an empty store and no reports.
void TestSettingsStore::init()
{
    // The folder has to exist, since some tests make a file, a FIFO or a folder at the path
    // directly.
    QDir().mkpath(QFileInfo(SettingsStore::filePath()).path());
    QVERIFY(SettingsStore::clear());
    m_told.clear();
    // Installed after the clearing, so m_told holds only what the test itself brings about.
    SettingsStore::setTeller([this](const QStringList& lines) { m_told << lines; });
}

void TestSettingsStore::cleanup()
{
    SettingsStore::setTeller({});
    const QString folder = QFileInfo(SettingsStore::filePath()).path();
    // The rights come first: nothing can be removed from a folder without the right to write to
    // it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(SettingsStore::filePath()).removeRecursively(); // a folder in its place
    // Takes away a regular file or a FIFO; a folder needs the recursive removal above.
    QFile::remove(SettingsStore::filePath());
}

void TestSettingsStore::savedAndLoaded()
{
    QCOMPARE(SettingsStore::shopSettings() == ShopSettings(), true);

    ShopSettings settings;
    settings.thicknessAllowance = 0.1;
    settings.lengthAllowance = 1.0 / 3; // needs every digit of the double
    // 0 is a value of its own and must not be read as "not set", which would bring back the
    // default of 10.
    settings.waste = 0;
    settings.planerWidth = 12.5;
    settings.prices[0] = 12;
    // A price of 0 is still a price; having none is an empty optional, as reset() leaves it
    // further down.
    settings.prices[8] = 0;
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QCOMPARE(SettingsStore::shopSettings().lengthAllowance, settings.lengthAllowance);
    QCOMPARE(SettingsStore::shopSettings() == settings, true);

    // A price taken away again is gone from the store too.
    settings.prices[0].reset();
    // Saving must remove keys as well as write them: a key left behind would bring the price of 12
    // back at the next load.
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QCOMPARE(SettingsStore::shopSettings() == settings, true);
    // No price per cubic metre is stored until one is set.
    QVERIFY(!SettingsStore::value("shop/pricem3/Purpleheart").isValid());

    // Prices per cubic metre are kept beside those per board foot, and go
    // when taken away.
    settings.cubicMetrePrices[2] = 1500.5;
    settings.library = true;
    settings.furtherCubicMetrePrices.insert("Padauk", 3000);
    QVERIFY(SettingsStore::saveShopSettings(settings));
    // The key is made from the name of the species; index 2 of the fixed prices is Cherry.
    QCOMPARE(SettingsStore::value("shop/pricem3/Cherry").toString(), QStringLiteral("1500.5"));
    QCOMPARE(SettingsStore::shopSettings() == settings, true);
    settings.cubicMetrePrices[2].reset();
    // Cherry is held by index and Padauk by name, so both ways of removing a price are tried in
    // one save.
    settings.furtherCubicMetrePrices.clear();
    settings.library = false;
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QVERIFY(!SettingsStore::value("shop/pricem3/Cherry").isValid());
    QVERIFY(!SettingsStore::value("shop/pricem3/Padauk").isValid());
    QCOMPARE(SettingsStore::shopSettings() == settings, true);

    // Fractions are stored while chosen; back at their defaults their keys
    // are gone, as in a file that never had them.
    settings.fractions = true;
    settings.fractionDenominator = 64;
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QCOMPARE(SettingsStore::shopSettings() == settings, true);
    QCOMPARE(SettingsStore::value("shop/fractiondenominator").toString(), QStringLiteral("64"));
    settings.fractions = false;
    settings.fractionDenominator = 16;
    // false and 16 are the defaults, so this save has to delete both keys, not write the values
    // out.
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QCOMPARE(SettingsStore::shopSettings() == settings, true);
    QVERIFY(!SettingsStore::value("shop/fractions").isValid());
    QVERIFY(!SettingsStore::value("shop/fractiondenominator").isValid());

    QVERIFY(SettingsStore::setValue("input/convertmeasurements", true));
    QCOMPARE(SettingsStore::value("input/convertmeasurements").toBool(), true);
    // A key that is not stored gives the fallback passed by the caller, here 7.
    QCOMPARE(SettingsStore::value("nothing", 7).toInt(), 7);
    QVERIFY(m_told.isEmpty());

    // The file QSettings itself would take for the program, in the test folder.
    const QString file = SettingsStore::filePath();
    // This QSettings is made only to ask for its path; the names are passed in, so the answer does
    // not hang on the application's own name.
    QCOMPARE(file, QSettings(QSettings::IniFormat, QSettings::UserScope, "Lamellator", "Lamellator").fileName());
    QVERIFY2(file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
             qPrintable(file));
    // Qt puts "qttest" into the standard paths in test mode, so this shows that the switch in
    // initTestCase() took effect.
    QVERIFY2(file.contains("qttest"), qPrintable(file));
}

void TestSettingsStore::badStoredValuesAreToldOnce()
{
    {
        // QSettings holds changes in memory and writes them out at the latest when it is
        // destroyed, so the block must end before the store loads the file.
        QSettings store(SettingsStore::filePath(), QSettings::IniFormat);
        store.setValue("shop/thicknessallowance", "thick");
        store.setValue("shop/waste", "-5");
        store.setValue("shop/lengthallowance", "3");
        // An empty price counts as no price and is not reported. Of the six keys written here
        // three are bad: thick, -5 and $4.
        store.setValue("shop/price/Cherry", "");
        store.setValue("shop/price/Walnut", "7.25");
        store.setValue("shop/price/Maple", "$4");
    }
    // Bad keys fall back one by one. Thickness allowance and waste keep their defaults of 0.25 and
    // 10, while the good 3 and the Walnut price of 7.25 are still taken.
    ShopSettings expected;
    expected.lengthAllowance = 3;
    expected.prices[3] = 7.25;
    QCOMPARE(SettingsStore::shopSettings() == expected, true);
    QCOMPARE(SettingsStore::shopSettings() == expected, true);

    // One report of every bad key, with the value used in its place; the
    // second load tells nothing new.
    const QString file = QDir::toNativeSeparators(SettingsStore::filePath());
    QCOMPARE(m_told.size(), 1);
    // The report names keys in a form of its own: without the shop group and with a dot, so
    // shop/price/Maple is told as price.Maple.
    QCOMPARE(m_told[0],
             QStringList({"The settings file " + file
                              + " has thicknessallowance=\"thick\": The thickness allowance must be a number of 0 or "
                                "more. It is 0.25 instead.",
                          "The settings file " + file
                              + " has waste=\"-5\": The waste must be a number of 0 or more. It is 10 instead.",
                          "The settings file " + file
                              + " has price.Maple=\"$4\": The price of Maple must be a number of 0 or more. It is no "
                                "price instead."}));
}

void TestSettingsStore::speciesSavedAndLoaded()
{
    ShopSettings settings;
    WoodSpecies bog;
    bog.name = QStringLiteral("Bog Oak");
    bog.red = 10;
    bog.density = 500;
    bog.oily = false;
    // The comma matters because QSettings reads an unquoted comma in an INI file as a separator
    // between list items.
    bog.note = QStringLiteral("Dark, from the fen, with a comma");
    bog.price = 2.25;
    settings.userSpecies = {bog};
    settings.library = true;
    // Bog Oak has a price of 2.25 in its own entry and 2.5 in this map; both must come back,
    // neither replacing the other.
    settings.furtherPrices = {{QStringLiteral("Padauk"), 8}, {QStringLiteral("Bog Oak"), 2.5}};
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QCOMPARE(SettingsStore::shopSettings() == settings, true);
    QCOMPARE(SettingsStore::value("shop/price/Padauk").toString(), QStringLiteral("8"));

    // Taken away, each is gone from the store too; off, the library key is.
    settings = ShopSettings();
    // Saving plain defaults has to clear out the user's species and the further prices together.
    QVERIFY(SettingsStore::saveShopSettings(settings));
    QCOMPARE(SettingsStore::shopSettings() == settings, true);
    QVERIFY(!SettingsStore::value("shop/library").isValid());
    QVERIFY(!SettingsStore::value("shop/price/Padauk").isValid());
    QVERIFY(m_told.isEmpty());
}

void TestSettingsStore::badStoredSpeciesAreTold()
{
    {
        QSettings store(SettingsStore::filePath(), QSettings::IniFormat);
        // QSettings writes an array as numbered groups with a size beside them.
        store.beginWriteArray("species");
        // Only the first entry is kept: Padauk is taken by the library, "apple" matches Apple when
        // case is ignored, and "red" is not six hex digits. In the first entry the 700 after the
        // two backticks is the density checked below.
        const char* const entries[][2] = {
            {"Apple", "102030``700"}, {"Padauk", "102030"}, {"apple", "000000"}, {"Pear", "red"}};
        for (int i = 0; i < 4; ++i) {
            store.setArrayIndex(i);
            store.setValue("name", entries[i][0]);
            store.setValue("items", entries[i][1]);
        }
        store.endArray();
        store.setValue("shop/library", "2");
        // Apple is a species from the same file, so its price can be judged only once the species
        // are known. Nowood is neither in the library nor among the user's.
        store.setValue("shop/price/Apple", "3");
        store.setValue("shop/price/Nowood", "3");
    }
    const ShopSettings loaded = SettingsStore::shopSettings();
    QCOMPARE(loaded.userSpecies.size(), 1);
    QCOMPARE(loaded.userSpecies[0].name, QStringLiteral("Apple"));
    QCOMPARE(loaded.userSpecies[0].density, std::optional<double>(700));
    // Comparing the whole map also shows that the price of Nowood was not taken over.
    QCOMPARE(loaded.furtherPrices, (QMap<QString, double> {{QStringLiteral("Apple"), 3}}));
    QVERIFY(!loaded.library);
    const QString file = QDir::toNativeSeparators(SettingsStore::filePath());
    QCOMPARE(m_told.size(), 1);
    // One load gives one report, with the species first, then the library setting, then the
    // prices.
    QCOMPARE(m_told[0],
             QStringList({"The settings file " + file
                              + " has the species \"Padauk\": \"Padauk\" is the name of a species of the library. It "
                                "is left out.",
                          "The settings file " + file
                              + " has the species \"apple\": There is a species \"Apple\" already. It is left out.",
                          "The settings file " + file
                              + " has the species \"Pear\": The colour \"red\" of the species \"Pear\" is not six "
                                "hex digits (RRGGBB). It is left out.",
                          "The settings file " + file
                              + " has library=\"2\": The library setting must be 0 or 1. It is 0 instead.",
                          "The settings file " + file
                              + " has price.Nowood=\"3\": There is no shop setting \"price.Nowood\". It is no price "
                                "instead."}));
}

void TestSettingsStore::fileThatCannotBeSettingsIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("FIFO") << "fifo"
                          << "is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "is not a regular file";
    // Read whole, it would not fit the memory left.
    QTest::newRow("huge") << "huge"
                          << "is larger than 1 MB";
    QTest::newRow("just over 1 MB") << "over"
                                    << "is larger than 1 MB";
}

void TestSettingsStore::fileThatCannotBeSettingsIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    const QString path = SettingsStore::filePath();
    // The path must be free, since neither a FIFO nor a folder can be made over an existing entry.
    QFile::remove(path);
    qint64 size = 0;
    if (kind == "fifo") {
        if (!makeFifo(path))
            QSKIP("No FIFO can be made here.");
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        // 140 MB is more than twice the 64 MB allowed below, and the other size is a single byte
        // past the limit.
        size = kind == "huge" ? 140LL * 1024 * 1024 : SettingsStore::largestFile + 1;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Good settings at the start of the file: if it were read after all, the waste would be 20
        // and the comparison with the defaults would fail.
        QVERIFY(file.write("[shop]\nwaste=20\n") > 0);
        QVERIFY(file.resize(size)); // sparse: no disk is used for it
    }
    // Noted before the store meets the path, so a write in between would show as a later time.
    const QDateTime modified = QFileInfo(path).lastModified();

    {
        const MemoryLimit limit(64 * 1024 * 1024);
        // Four calls meet the bad file. The two reads give the defaults and the caller's fallback,
        // and the two writes must return false without touching it.
        QCOMPARE(SettingsStore::shopSettings() == ShopSettings(), true);
        QCOMPARE(SettingsStore::value("recentFiles", "none").toString(), QStringLiteral("none"));
        QVERIFY(!SettingsStore::setValue("input/convertmeasurements", true));
        QVERIFY(!SettingsStore::saveShopSettings(ShopSettings()));
    }

    const QFileInfo after(path);
    QCOMPARE(after.isFile(), kind != "fifo" && kind != "folder");
    // The size is compared for regular files alone, as that of a folder is up to the file system.
    QCOMPARE(after.size() == size || !after.isFile(), true);
    QCOMPARE(after.lastModified(), modified);
    // Four calls ran into the same fault, yet there is one report with one line.
    QCOMPARE(m_told.size(), 1);
    QCOMPARE(m_told[0].size(), 1);
    QVERIFY2(m_told[0][0].contains(QDir::toNativeSeparators(path) + " " + cause), qPrintable(m_told[0][0]));
    QVERIFY2(m_told[0][0].endsWith("the settings are the defaults."), qPrintable(m_told[0][0]));
}

void TestSettingsStore::failedWriteIsToldOnce()
{
    // Stored while there is still room; the end of the test wants it unharmed.
    QVERIFY(SettingsStore::setValue("waste", "12"));
    {
        // A disk that takes no more, for this process alone.
        const FileSizeLimit limit(100);
        if (!limit.active())
            QSKIP("No file size limit here.");
        // Twenty strings of 100 characters come to at least 2000 bytes, far over the limit of 100.
        const QStringList recent(20, QString(100, 'x'));
        QVERIFY(!SettingsStore::setValue("recentFiles", recent));
        // The same failure a second time returns false again but adds no report.
        QVERIFY(!SettingsStore::setValue("recentFiles", recent));
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(m_told[0], QStringList({"The settings could not be saved. Cannot write file "
                                         + QDir::toNativeSeparators(SettingsStore::filePath())
                                         + ": The disk is full or the file size limit is reached."}));
    }
    // What was there stays.
    QCOMPARE(SettingsStore::value("waste").toString(), QStringLiteral("12"));
    // The value that could not be saved must not linger in memory and be read back as if it were
    // stored.
    QCOMPARE(SettingsStore::value("recentFiles").isValid(), false);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
