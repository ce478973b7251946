// The window on a screen of two device pixels to a pixel: the board
// pictures are drawn at device pixels, and exports keep 15 twips a pixel.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "render/jpegexport.h"
#include "render/regenerate.h"
#include "support/presetprompter.h"
#include "ui/mainwindow.h"
#include "ui/widgets/twips.h"
#include "uitesthelpers.h"

namespace {

Design board()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("0.55")},
                     {QStringLiteral("Cherry"), QStringLiteral("2")}};
    design.flipEveryOtherStrip = 1;
    design.showLeftoverStrip = 1;
    return design;
}

QImage readJpeg(const QString& path)
{
    QImageReader reader(path);
    return reader.read();
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesAtDevicePixels_data();
    void picturesAtDevicePixels();
    void exportsAtOnePixelPer15Twips_data();
    void exportsAtOnePixelPer15Twips();
};

void TestHighDpi::picturesAtDevicePixels_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("canvas");
    QTest::newRow("edge grain") << QStringLiteral("Image1") << QStringLiteral("Picture1");
    QTest::newRow("end grain") << QStringLiteral("Image2") << QStringLiteral("Picture2");
}

void TestHighDpi::picturesAtDevicePixels()
{
    QFETCH(QString, image);
    QFETCH(QString, canvas);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    window.document().setDesign(board());
    QTest::mouseClick(control(window, QStringLiteral("generatecmd2")), Qt::LeftButton);
    QVERIFY(window.document().lastRegeneration());

    BoardImage* label = control<BoardImage>(window, image);
    QCOMPARE(label->pictureRatio(), 2.0);
    const QImage shown = shownPicture(window, image);
    // Twice the pixels of a picture at 15 twips a pixel, in the same place
    // and at the same size on screen.
    const Result<Regeneration> plain = regenerate(board());
    QVERIFY(plain.ok());
    const QImage& oneScale = image == QLatin1String("Image1") ? plain->edgeGrain : plain->endGrain;
    QCOMPARE(shown.size(), 2 * oneScale.size());
    QCOMPARE(label->geometry(), control(window, canvas)->geometry());
    const QRectF place = image == QLatin1String("Image1") ? plain->edgeGrainRect : plain->endGrainRect;
    QCOMPARE(label->size(), twipsRect(place).size());
    // Drawn at device pixels: a layer edge at 465 twips lies inside a pixel
    // at 15 twips a pixel but on an edge of the finer grid.
    const Result<Regeneration> fine = regenerate(board(), BoardPlacement {}, 2);
    QVERIFY(fine.ok());
    const QImage expected = image == QLatin1String("Image1") ? fine->edgeGrain : fine->endGrain;
    QCOMPARE(shown, expected.convertToFormat(shown.format()));
    // And on screen, from the top-left corner, one device pixel of the
    // picture to each of the screen's.
    const QImage grabbed = label->grab().toImage();
    QCOMPARE(grabbed.size(), 2 * label->size());
    const QImage onScreen = grabbed.copy(QRect(QPoint(0, 0), expected.size()));
    QCOMPARE(onScreen, expected.convertToFormat(onScreen.format()));
}

void TestHighDpi::exportsAtOnePixelPer15Twips_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("edge grain") << QStringLiteral("exportedge");
    QTest::newRow("end grain") << QStringLiteral("exportend");
}

void TestHighDpi::exportsAtOnePixelPer15Twips()
{
    QFETCH(QString, button);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(board());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("board.jpg"));
    prompter.choose(path);
    QTest::mouseClick(control(window, button), Qt::LeftButton);
    PRESETPROMPTER_VERIFY(prompter);

    // Pixel for pixel the export of the same board on a screen of ratio 1.
    const Result<Regeneration> plain = regenerate(board());
    QVERIFY(plain.ok());
    const QString expectedPath = folder.filePath(QStringLiteral("expected.jpg"));
    QString error;
    QVERIFY(
        writeJpeg(button == QLatin1String("exportedge") ? plain->edgeGrain : plain->endGrain, expectedPath, &error));
    const QImage written = readJpeg(path);
    QVERIFY(!written.isNull());
    QCOMPARE(written.devicePixelRatio(), 1.0);
    QCOMPARE(written, readJpeg(expectedPath));
}

int main(int argc, char** argv)
{
    // Before the application exists, so that every window gets the ratio.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_highdpi.moc"
