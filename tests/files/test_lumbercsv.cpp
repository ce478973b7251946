/*
 * Checks that lumber lists survive the trip to CSV text and back, and that faulty text is refused
 * with an exact message. Most tests put hand-written records after one shared header, read the
 * bytes and compare whole rows, so a changed column order or number format shows up. The refusals
 * are table-driven: one slot lists input, line and message, the next runs once for each entry. The
 * last test goes on to files and to the stored list, whose path depends on the test mode switched
 * on before all other tests.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/lumbercsv.h"

namespace {

const QByteArray head = "species,thickness,surfacing,width,length,count,price,onhand\n";

} // namespace

class TestLumberCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsEveryField();
    void roundTrip();
    void metricClasses();
    void refuses_data();
    void refuses();
    void fileAndStore();
};

// Without test mode the store would resolve to the user's own data folder, where fileAndStore
// removes the file it finds.
void TestLumberCsv::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestLumberCsv::readsEveryField()
{
    // A spreadsheet's byte-order mark and CRLF, a quoted name with a comma,
    // a quote and a line break, blanks around values.
    const QByteArray csv = "\xEF\xBB\xBF" + QByteArray(head).replace("\n", "\r\n") + "Maple,8/4,rough,6,96,,,0\r\n"
                           + "\"Odd, \"\"old\"\"\nwood\", 16/4 ,surfaced,7.5,120,2,6.25,1\r\n";
    const LumberCsvReading read = readLumberCsv(csv);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), 2);
    // The two empty fields before the last one leave count and price without a value, which is not
    // the same as 0.
    QCOMPARE(read.rows[0], (LumberRow {"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, {}, false}));
    // Inside quotes a doubled quote stands for one, and the comma and line break are kept as text.
    // The blanks around 16/4 are dropped before the class is looked up.
    QCOMPARE(read.rows[1],
             (LumberRow {"Odd, \"old\"\nwood", ThicknessClass::Q16, Surfacing::Surfaced, 7.5, 120, 2, 6.25, true}));
}

void TestLumberCsv::roundTrip()
{
    // Values that strain the number text: 0.1 has no exact binary form, and 0.001 would be lost by
    // a format with two decimals. The price of 0 is given, not missing, so it must not turn into
    // an empty field.
    const LumberList rows {
        {"White Oak", ThicknessClass::Q5, Surfacing::Surfaced, 5.25, 72, 3, 8.5, true},
        {"A \"b\", c", ThicknessClass::Q12, Surfacing::Rough, 0.1, 1e-3, {}, 0, false},
    };
    const QByteArray written = lumberCsv(rows);
    QVERIFY(written.startsWith(head));
    const LumberCsvReading read = readLumberCsv(written);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows, rows);
    // The header alone reads as an empty list.
    QCOMPARE(readLumberCsv(head).rows, LumberList());
}

void TestLumberCsv::metricClasses()
{
    // A class in millimetres, written "52mm" or "52 mm", makes a metric row:
    // its sizes in mm, its price per cubic metre, kept as written.
    const LumberCsvReading read =
        readLumberCsv(head + "Beech,52mm,rough,200,3000,,900,0\nBeech, 26 mm ,surfaced,254000,2500,4,,1\n"
                      + "Maple,8/4,rough,6,96,,,0\n");
    QVERIFY2(read.ok(), qPrintable(read.error));
    // The width of 254000 is the metric upper limit itself, 10000 inches times 25.4, and is still
    // accepted; 254001 further down is refused.
    QCOMPARE(read.rows, (LumberList {{"Beech", ThicknessClass::M52, Surfacing::Rough, 200, 3000, {}, 900, false},
                                     {"Beech", ThicknessClass::M26, Surfacing::Surfaced, 254000, 2500, 4, {}, true},
                                     {"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, {}, false}}));
    // Writing gives one normal form: " 26 mm " goes out as 26mm, while the sizes stay in the unit
    // of their row and are not converted.
    QCOMPARE(lumberCsv(read.rows), head + "Beech,52mm,rough,200,3000,,900,0\nBeech,26mm,surfaced,254000,2500,4,,1\n"
                                       + "Maple,8/4,rough,6,96,,,0\n");
    // The helpers convert from the unit of the row: 200 mm are about 7.874 inches, and the 96
    // inches of row 2 are 2438.4 mm.
    QCOMPARE(rowWidth(read.rows[0], LengthUnit::Inches), 200 / 25.4);
    QCOMPARE(rowLength(read.rows[2], LengthUnit::Millimetres), 96 * 25.4);
    // 52 x 200 x 3000 mm are 31.2 l; at 900 per cubic metre, 28.08.
    QCOMPARE(boardFeet(ThicknessClass::M52, 200, 3000) * litresPerBoardFoot, 31.2);
    // The result is dereferenced without a check, which holds because row 0 carries a price of
    // 900.
    QCOMPARE(*rowPricePerBoardFoot(read.rows[0]) * boardFeet(ThicknessClass::M52, 200, 3000), 28.08);
    // Surfacing takes 6 mm off this class, 52 down to 46. The net thickness comes back in inches,
    // hence the factor of 25.4.
    QCOMPARE(netThickness(ThicknessClass::M52, Surfacing::Surfaced) * 25.4, 46.0);

    // An unknown thickness in mm is answered with the metric classes; 7/4 in refuses_data gets the
    // list of inch classes instead.
    QCOMPARE(readLumberCsv(head + "Beech,50mm,rough,200,3000,,,0\n").error,
             QStringLiteral("line 2: the thickness \"50mm\" is not one of 26mm, 32mm, 40mm, 52mm, 65mm, 80mm."));
    QCOMPARE(readLumberCsv(head + "Beech,52mm,rough,254001,3000,,,0\n").error,
             QStringLiteral("line 2: the width \"254001\" is not a number of millimetres above 0 and at most 254000."));
}

// The line number is expected twice, inside the message and as a number of its own, so both have
// to change together.
void TestLumberCsv::refuses_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    const QByteArray ok = "Maple,8/4,rough,6,96,,,0\n";
    QTest::newRow("no header") << QByteArray() << 1
                               << "line 1: the header species,thickness,surfacing,width,length,count,price,onhand "
                                  "is missing.";
    QTest::newRow("other header") << QByteArray("species,thickness\n" + ok) << 1
                                  << "line 1: the header is not "
                                     "species,thickness,surfacing,width,length,count,price,onhand.";
    QTest::newRow("too few fields") << head + ok + "Maple,8/4,rough,6,96,,0\n"
                                    << 3 << "line 3: it has 7 fields, not 8.";
    // The comma at the end opens a ninth, empty field.
    QTest::newRow("too many fields") << head + "Maple,8/4,rough,6,96,,,0,\n" << 2 << "line 2: it has 9 fields, not 8.";
    // An empty line is refused, not skipped, even with a good record after it.
    QTest::newRow("empty line") << head + "\n" + ok << 2 << "line 2: the line is empty.";
    // The species is a single blank, which counts as empty because blanks around values are
    // dropped.
    QTest::newRow("no species") << head + " ,8/4,rough,6,96,,,0\n" << 2 << "line 2: the species is empty.";
    QTest::newRow("thickness") << head + "Maple,7/4,rough,6,96,,,0\n"
                               << 2
                               << "line 2: the thickness \"7/4\" is not one of 4/4, 5/4, 6/4, 8/4, 10/4, 12/4, "
                                  "16/4.";
    QTest::newRow("surfacing") << head + "Maple,8/4,S2S,6,96,,,0\n"
                               << 2 << "line 2: the surfacing \"S2S\" is neither \"rough\" nor \"surfaced\".";
    QTest::newRow("width 0") << head + "Maple,8/4,rough,0,96,,,0\n"
                             << 2 << "line 2: the width \"0\" is not a number of inches above 0 and at most 10000.";
    QTest::newRow("length in feet") << head + "Maple,8/4,rough,6,8ft,,,0\n"
                                    << 2
                                    << "line 2: the length \"8ft\" is not a number of inches above 0 and at most "
                                       "10000.";
    QTest::newRow("count not whole") << head + "Maple,8/4,rough,6,96,1.5,,0\n"
                                     << 2 << "line 2: the count \"1.5\" is not a whole number of 0 or more.";
    QTest::newRow("negative price") << head + "Maple,8/4,rough,6,96,,-4,0\n"
                                    << 2
                                    << "line 2: the price \"-4\" is not a number of 0 or more and at most 1000000.";
    QTest::newRow("onhand word") << head + "Maple,8/4,rough,6,96,2,,yes\n"
                                 << 2 << "line 2: onhand is \"yes\", not 1 or 0.";
    // Each field is good by itself here; the fault is onhand 1 together with an empty count.
    QTest::newRow("on hand without count") << head + "Maple,8/4,rough,6,96,,,1\n"
                                           << 2 << "line 2: a row on hand needs its count.";
    // The line of a record counts the line breaks inside quoted fields.
    QTest::newRow("after a quoted line break")
        << head + "\"Ma\nple\",8/4,rough,6,96,,,0\n" + "Maple,9/4,rough,6,96,,,0\n"
        << 4 << "line 4: the thickness \"9/4\" is not one of 4/4, 5/4, 6/4, 8/4, 10/4, 12/4, 16/4.";
    QTest::newRow("open quote") << head + "\"Maple,8/4,rough,6,96,,,0\n"
                                << 2 << "line 2: a quoted field is not closed.";
    QTest::newRow("quote inside") << head + "Ma\"ple,8/4,rough,6,96,,,0\n"
                                  << 2 << "line 2: a quote stands inside a field that is not quoted.";
    QTest::newRow("text after quote") << head + "\"Maple\"x,8/4,rough,6,96,,,0\n"
                                      << 2 << "line 2: a quoted field is followed by more than a comma.";
    QTest::newRow("not UTF-8") << head + "Map\xFF,8/4,rough,6,96,,,0\n" << 1 << "line 1: the file is not UTF-8 text.";
}

void TestLumberCsv::refuses()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, line);
    QFETCH(QString, error);
    const LumberCsvReading read = readLumberCsv(csv);
    QCOMPARE(read.error, error);
    QCOMPARE(read.errorLine, line);
    QVERIFY(read.rows.isEmpty()); // nothing half read
}

void TestLumberCsv::fileAndStore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The row is on hand, so it needs its count of 1; the reader refuses such a row without one.
    const LumberList rows {{"Cherry", ThicknessClass::Q8, Surfacing::Rough, 6, 96, 1, {}, true}};
    const QString path = dir.filePath("lumber.csv");
    QString error;
    QVERIFY2(writeLumberCsvFile(path, rows, &error), qPrintable(error));
    QCOMPARE(readLumberCsvFile(path).rows, rows);
    // The folder exists but is no regular file. A fault of the file as a whole follows the path
    // after a colon, with no line number.
    QCOMPARE(readLumberCsvFile(dir.path()).error, QDir::toNativeSeparators(dir.path()) + ": it is not a regular file.");
    QFile bad(dir.filePath("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(head + "Cherry,8/4,rough,6,96,,,2\n");
    // Closing flushes the buffered bytes, so the reader below finds the whole record on disk.
    bad.close();
    // For a fault in a record the path is put before the message that reading the bytes alone
    // would give.
    QCOMPARE(readLumberCsvFile(bad.fileName()).error,
             QDir::toNativeSeparators(bad.fileName()) + ", line 2: onhand is \"2\", not 1 or 0.");

    // The user's list: none at first, then what was saved.
    QVERIFY(LumberStore::filePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    // A list left behind by a broken-off run would spoil the check for an empty store.
    QFile::remove(LumberStore::filePath());
    // A missing file is no error: load() is ok and gives no rows.
    QVERIFY(LumberStore::load().ok());
    QVERIFY(LumberStore::load().rows.isEmpty());
    QVERIFY2(LumberStore::save(rows, &error), qPrintable(error));
    QCOMPARE(LumberStore::load().rows, rows);
    QFile::remove(LumberStore::filePath());
}

QTEST_GUILESS_MAIN(TestLumberCsv)
#include "test_lumbercsv.moc"
