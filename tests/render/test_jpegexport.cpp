// A board picture written as a JPEG file, whatever its name, and failures
// that say where and why and leave what was there.

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include "boardfixture.h"
#include "render/jpegexport.h"
#include "render/regenerate.h"

namespace {

// Returns an empty array when the file cannot be opened, so a caller that compares the result with
// known bytes also notices a file that has vanished.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares channel by channel with an inclusive bound and leaves alpha out: with tolerance 8, an
// expected red of 100 accepts 92 to 108.
bool near(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
           && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
           && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

} // namespace

// initTestCase() runs once before the other slots and leaves one rendered board in m_picture for
// them; if it fails, they do not run. The tests share m_dir, so they use separate file names, and
// those that expect no file rely on no other test creating it.
class TestJpegExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesJpegWhateverTheName_data();
    void writesJpegWhateverTheName();
    void missingFolder();
    void failedWriteKeepsTheOldFile();
    void emptyPicture();

private:
    QTemporaryDir m_dir;
    QImage m_picture;
    QStringList m_species;
};

void TestJpegExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_species = {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Jatoba"),
                 QStringLiteral("Yellowheart")};
    const Result<Regeneration> run = regenerate(layeredDesign(m_species));
    QVERIFY(run.ok());
    m_picture = run->edgeGrain;
    // The colour check samples column 200 and rows 10, 30, 50 and 70 of this picture, so its size
    // is pinned down here first.
    QCOMPARE(m_picture.size(), QSize(401, 81));
}

void TestJpegExport::writesJpegWhateverTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("jpg") << QStringLiteral("board.jpg");
    QTest::newRow("no extension") << QStringLiteral("board");
    QTest::newRow("png") << QStringLiteral("board.png");
    QTest::newRow("over an existing file") << QStringLiteral("existing.jpg");
}

void TestJpegExport::writesJpegWhateverTheName()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    if (name.startsWith(QLatin1String("existing"))) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x')); // longer than the picture: must not linger
    }
    QString error;
    QVERIFY2(writeJpeg(m_picture, path, &error), qPrintable(error));

    const QByteArray bytes = contents(path);
    // A JPEG stream opens with the marker FF D8 and closes with FF D9. The closing check would
    // catch a tail left from the 100000 old bytes.
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
    QVERIFY(bytes.endsWith("\xFF\xD9"));
    QImageReader reader(path);
    // For board.png the extension disagrees with the data, so jpeg can only be reported from the
    // content.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage read = reader.read();
    QCOMPARE(read.size(), m_picture.size());
    // The centre of each layer keeps its species' colour, within what JPEG
    // compression changes.
    for (int i = 0; i < m_species.size(); ++i) {
        const QRgb actual = read.pixel(200, 10 + 20 * i);
        QVERIFY2(near(actual, speciesRgb(m_species[i]), 8),
                 qPrintable(QStringLiteral("%1: %2").arg(m_species[i]).arg(actual, 8, 16)));
    }
}

void TestJpegExport::missingFolder()
{
    const QString path = m_dir.filePath(QStringLiteral("no such folder/board.jpg"));
    QString error;
    QVERIFY(!writeJpeg(m_picture, path, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // The fixed text "Cannot write file " and ": " takes 18 + 2 = 20 characters, so a message
    // longer than the path plus 20 holds at least one character of cause.
    QVERIFY(error.size() > QDir::toNativeSeparators(path).size() + 20); // and a reason
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no such folder"))));
}

void TestJpegExport::failedWriteKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("keep.jpg"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the previous picture");
    // Closing flushes the buffered bytes, so writeJpeg() meets the complete old file that is
    // compared at the end.
    old.close();

    // Wider than any JPEG can be: the encoder refuses after the file opened.
    QImage tooWide(maxCanvasSide + 100, 2, QImage::Format_RGB32);
    tooWide.fill(faceRgb);
    // The JPEG library's own complaint is the cause, not a warning on the
    // terminal.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QString error;
    QVERIFY(!writeJpeg(tooWide, path, &error));
    QCOMPARE(error, QStringLiteral("Cannot write file %1: Maximum supported image dimension is 65500 pixels.")
                        .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(contents(path), QByteArray("the previous picture"));
    // No half-written temporary file is left beside it.
    QDir dir(m_dir.path());
    // The trailing dot in the prefix lets keep.jpg itself pass and catches names that extend it.
    for (const QString& entry : dir.entryList(QDir::Files))
        QVERIFY2(!entry.startsWith(QLatin1String("keep.jpg.")), qPrintable(entry));
}

void TestJpegExport::emptyPicture()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.jpg"));
    QString error;
    QVERIFY(!writeJpeg(QImage(), path, &error));
    QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestJpegExport)
#include "test_jpegexport.moc"
