// A window moved between a screen of one device pixel to a pixel and one of
// two (tests/data/tworatioscreens.json): the pictures follow the screen
// without a regeneration.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ui/mainwindow.h"
#include "uitesthelpers.h"

class TestScreenRatio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesFollowTheScreen();
};

void TestScreenRatio::picturesFollowTheScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QCOMPARE(window.screen(), screens[0]);
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("0.55")}};
    window.document().setDesign(design);
    QTest::mouseClick(control(window, QStringLiteral("generatecmd2")), Qt::LeftButton);
    const BoardImage* image1 = control<BoardImage>(window, QStringLiteral("Image1"));
    const QSize oneScale = image1->picturePixels();
    QCOMPARE(image1->pictureRatio(), 1.0);
    const int runs = window.document().regenerationCount();

    // A failed run on show stays so: only the pictures are drawn again.
    design.length = QStringLiteral("long");
    window.document().setDesign(design);
    QTest::mouseClick(control(window, QStringLiteral("generatecmd2")), Qt::LeftButton);
    QVERIFY(control(window, QStringLiteral("Label31"))->isVisible());

    for (const auto& [screen, ratio] : {std::pair {screens[1], 2.0}, std::pair {screens[0], 1.0}}) {
        window.windowHandle()->setScreen(screen);
        QTRY_COMPARE(image1->pictureRatio(), ratio);
        QCOMPARE(image1->picturePixels(), oneScale * ratio);
        QCOMPARE(window.document().regenerationCount(), runs + 1);
        QVERIFY(control(window, QStringLiteral("Label31"))->isVisible());
        QCOMPARE(window.document().lastRegeneration()->evaluation.texts[0], QStringLiteral("Length = 20"));
    }
}

QTEST_MAIN(TestScreenRatio)
#include "test_screenratio.moc"
