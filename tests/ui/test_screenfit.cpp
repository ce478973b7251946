// Windows on screens smaller than they are: the arithmetic of fitting a
// window into a screen's free area, and the main and About windows on a
// 1366 x 768 laptop (also at 200 %) and a 1024 x 600 netbook (the offscreen platform's
// screens, set by tests/data/smallscreens.json).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "../support/windowfixture.h"
#include "model/catalogue.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopcontroller.h"
#include "ui/shop/shopsettingsdialog.h"
#include "ui/widgets/screenfit.h"

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The last line of the revision history.
QLabel* lastLine(QWidget* about)
{
    QLabel* last = nullptr;
    for (QLabel* label : about->findChildren<QLabel*>()) {
        if (!last || label->y() > last->y())
            last = label;
    }
    return last;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitrectMovesAndShrinksTheLeast_data();
    void fitrectMovesAndShrinksTheLeast();
    void besideKeepsOffTheOtherWindow_data();
    void besideKeepsOffTheOtherWindow();
    void mainWindowFitsTheScreen_data();
    void mainWindowFitsTheScreen();
    void aboutWindowFitsTheScreen_data();
    void aboutWindowFitsTheScreen();
    void shopWindowsFitTheScreen_data();
    void shopWindowsFitTheScreen();
};

void TestScreenFit::initTestCase()
{
    QVERIFY2(screenNamed(QStringLiteral("laptop")) && screenNamed(QStringLiteral("netbook")),
             "run with QT_QPA_PLATFORM=offscreen:configfile=tests/data/smallscreens.json, as CTest does");
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
}

void TestScreenFit::fitrectMovesAndShrinksTheLeast_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect laptop(0, 0, 1366, 768);
    const QRect underTopPanel(0, 27, 1366, 741);
    const QRect secondScreen(1366, 0, 1024, 600);
    QTest::newRow("fits: stays") << QRect(336, 30, 380, 700) << laptop << QRect(336, 30, 380, 700);
    QTest::newRow("fills the area exactly") << laptop << laptop << laptop;
    QTest::newRow("too low: up") << QRect(336, 362, 380, 700) << laptop << QRect(336, 68, 380, 700);
    QTest::newRow("too far right: left") << QRect(1200, 10, 380, 700) << laptop << QRect(986, 10, 380, 700);
    QTest::newRow("left and above: in") << QRect(-50, -20, 380, 700) << laptop << QRect(0, 0, 380, 700);
    QTest::newRow("too tall: cut, at the top") << QRect(336, 362, 380, 900) << laptop << QRect(336, 0, 380, 768);
    QTest::newRow("too large both ways") << QRect(100, 100, 2000, 1000) << laptop << laptop;
    QTest::newRow("under a top panel") << QRect(336, 0, 380, 700) << underTopPanel << QRect(336, 27, 380, 700);
    QTest::newRow("on a second screen") << QRect(1702, 362, 388, 725) << secondScreen << QRect(1702, 0, 388, 600);
}

void TestScreenFit::fitrectMovesAndShrinksTheLeast()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(fitRect(wanted, available), fitted);
    // The client area inside a frame: the frame is what must fit.
    const QMargins frame(4, 30, 4, 4);
    QCOMPARE(fitClient(wanted.marginsRemoved(frame), frame, available), fitted.marginsRemoved(frame));
}

void TestScreenFit::besideKeepsOffTheOtherWindow_data()
{
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QRect>("placed");
    const QRect main(0, 0, 780, 640); // a frame at the screen's left edge
    QTest::newRow("room on the right") << main << QRect(784, 30, 600, 500);
    QTest::newRow("at the right edge: left of it") << main.translated(1140, 0) << QRect(536, 30, 600, 500);
    QTest::newRow("no room either side: over it, fitted") << QRect(400, 0, 1200, 640) << QRect(1316, 30, 600, 500);
}

void TestScreenFit::besideKeepsOffTheOtherWindow()
{
    QFETCH(QRect, other);
    QFETCH(QRect, placed);
    const QRect desktop(0, 0, 1920, 1200);
    QCOMPARE(besideRect(other, QSize(600, 500), QMargins(4, 30, 4, 4), desktop), placed);
}

void TestScreenFit::mainWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("placed"); // moved there by the program, else placed by the system
    QTest::addColumn<bool>("cut");    // too short for the whole window
    QTest::newRow("laptop: as it starts") << "laptop" << false << false;
    QTest::newRow("netbook: less tall, kept in place") << "netbook" << true << true;
}

void TestScreenFit::mainWindowFitsTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, placed);
    QFETCH(bool, cut);
    QScreen* target = screenNamed(screen);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    const QPoint corner = target->geometry().topLeft() + QPoint(20, 40);
    if (placed)
        window.move(corner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.screen(), target);
    const QRect frame = window.frameGeometry();
    QVERIFY2(
        target->availableGeometry().contains(frame),
        qPrintable(
            QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    if (placed)
        QCOMPARE(frame.x(), corner.x()); // across, where it was put
    // As wide as it starts anywhere; cut, less tall, and the window scrolls
    // to what is below.
    QCOMPARE(window.centralWidget()->width(), 822);
    QCOMPARE(window.centralWidget()->height() < 700, cut);
    if (cut) {
        auto* vscroll = window.findChild<QScrollBar*>(QStringLiteral("vscroll1"));
        QVERIFY(vscroll->isVisible());
        QVERIFY(vscroll->geometry().bottom() < window.centralWidget()->height());
        QVERIFY(vscroll->maximum() > 0);
    } else {
        QCOMPARE(window.centralWidget()->height(), 700);
    }
}

void TestScreenFit::aboutWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("cut"); // too short for the whole window
    QTest::newRow("laptop: moved up, whole") << "laptop" << false;
    QTest::newRow("netbook: moved up and cut") << "netbook" << true;
}

void TestScreenFit::aboutWindowFitsTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, cut);
    QScreen* target = screenNamed(screen);
    QWidget main;
    main.setScreen(target);
    main.setGeometry(QRect(target->geometry().topLeft() + QPoint(50, 50), QSize(300, 200)));
    main.show();
    QPointer<AboutWindow> slot;
    AboutWindow* about = AboutWindow::showAbout(slot, &main);
    QVERIFY(QTest::qWaitForWindowExposed(about));

    const QRect available = target->availableGeometry();
    QVERIFY(available.contains(about->frameGeometry()));
    // Its place across the screen holds: it fits that way.
    QCOMPARE(about->geometry().x() - target->geometry().x(), 336);
    QCOMPARE(about->height() < 689, cut);
    QCOMPARE(about->minimumSize(), about->maximumSize());

    auto* scroll = about->findChild<QScrollArea*>(QStringLiteral("scroll"));
    QVERIFY(scroll);
    // Cut in height only: the lines keep their whole width beside the bar.
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), cut);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(scroll->viewport()->width() >= 380, true);
    QCOMPARE(about->width() == 380, !cut);
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(ok->mapTo(about, QPoint(0, 0)), QPoint(152, 176)); // at its place, in view
    QLabel* last = lastLine(about);
    const auto inview = [&] { return last->mapTo(about, QPoint(0, last->height())).y() <= about->height(); };
    if (!cut) {
        // Whole, it looks as a window without a scroll area would.
        QVERIFY(inview());
        QCOMPARE(about->grab().toImage(), about->findChild<QWidget*>(QStringLiteral("content"))->grab().toImage());
        return;
    }
    // Cut, the history's end is below; scrolled down it comes into view.
    QVERIFY(!inview());
    const QPoint at = about->rect().center();
    QWheelEvent down(at, about->mapToGlobal(at), QPoint(), QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &down);
    QCOMPARE(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->maximum());
    QVERIFY(inview());
}

void TestScreenFit::shopWindowsFitTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("item");    // the Tools item that opens the window
    QTest::addColumn<QString>("buttons"); // what must stay within reach
    for (const char* screen : {"laptop", "netbook", "laptop200"}) {
        QTest::addRow("Cut List, %s", screen) << screen << "cutlist"
                                              << "cutlistclose";
        QTest::addRow("Shop Settings, %s", screen) << screen << "shopsettings"
                                                   << "shopsettingsbuttons";
    }
}

void TestScreenFit::shopWindowsFitTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, item);
    QFETCH(QString, buttons);
    QScreen* target = screenNamed(screen);
    // The longest list there is: every species, each with its rip step.
    Design design;
    for (const Species& species : speciesCatalogue())
        design.layers.append({species.name, QStringLiteral("1.25")});
    design.flipEveryOtherStrip = 1;
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    window.document().setDesign(design);
    window.move(target->geometry().topLeft() + QPoint(20, 40));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction*>(item)->trigger();
    auto* shop = window.findChild<ShopController*>();
    QWidget* opened =
        item == QLatin1String("cutlist") ? static_cast<QWidget*>(shop->cutListWindow()) : shop->shopSettingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    // On the main window's screen, whole, its buttons within reach.
    QCOMPARE(opened->screen(), target);
    const QRect frame = opened->frameGeometry();
    QVERIFY2(
        target->availableGeometry().contains(frame),
        qPrintable(
            QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    auto* reach = opened->findChild<QWidget*>(buttons);
    QVERIFY(opened->rect().contains(QRect(reach->mapTo(opened, QPoint(0, 0)), reach->size())));
}

QTEST_MAIN(TestScreenFit)
#include "test_screenfit.moc"
