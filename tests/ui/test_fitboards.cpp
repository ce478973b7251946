// View > Fit Boards to Window: the viewing scale follows the window so that
// both boards fill the room beside the controls.

#include <QTest>

#include <algorithm>

#include "files/settingsstore.h"
#include "render/regenerate.h"
#include "support/testdesigns.h"
#include "ui/view/boardfitcontroller.h"
#include "uitesthelpers.h"

class TestFitBoards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fitsTheWindow_data();
    void fitsTheWindow();
    void designChangeRunsOnceAtTheFittedScale();
    void movingTheScaleBarEndsFitting();
    void resizesComeTogetherInOneRun();
    void typingNotCommittedStaysOut();
    void theItemIsAKeptSetting();
    void maximising();
    void boardTooLargeAtItsOwnScale();
};

namespace {

// 30 in long, 8 in wide: 21 strips, an end-grain board 31.5 in long.
Design longBoard()
{
    Design design = designOf({"Walnut:2", "Maple:2", "Cherry:2", "2"});
    design.length = QStringLiteral("30");
    return design;
}

void resizeClient(MainWindow& window, QSize client)
{
    const int menu = window.height() - window.centralWidget()->height();
    window.resize(client.width(), client.height() + menu);
    QTRY_COMPARE(window.centralWidget()->size(), client);
}

// Whether both pictures of the design at `scale`, with the panel's margin
// beyond them, stand within what the window's scroll bars leave of it.
bool picturesFitTheView(const MainWindow& window, Design design, int scale)
{
    design.viewScale = scale;
    const Result<Regeneration> run = regenerate(design, BoardPlacement(), 1, WholePictures::Left);
    if (!run)
        return false;
    const ResizeLayout& bars = window.currentResizeLayout();
    const double right = std::max(run->edgeGrainRect.right(), run->endGrainRect.right()) + panelMargin;
    return right <= bars.vScrollLeft && run->endGrainRect.bottom() + panelMargin <= bars.hScrollTop;
}

int scaleInUse(const MainWindow& window)
{
    return int(window.document().lastRegeneration()->evaluation.scale);
}

QAction* fitItem(const MainWindow& window)
{
    return window.findChild<QAction*>(QStringLiteral("fitboards"));
}

// The long board in the shown window, with Fit Boards turned on.
bool showFitted(WindowFixture& fixture)
{
    if (!fixture.showWindow() || !fixture.show(longBoard()))
        return false;
    trigger(fixture.window, "fitboards");
    return true;
}

} // namespace

void TestFitBoards::init()
{
    QVERIFY(SettingsStore::clear());
}

void TestFitBoards::fitsTheWindow_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Design>("design");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("bars"); // the window's scroll bars in sight, which only the controls bring

    // Room: the client less 5280 + 50 across and 1680 + 50 down, in twips;
    // the boards stand 31.5 s + 75 wide and 16 s + 841.1 tall with the gap.
    QTest::newRow("start size") << QSize(822, 700) << longBoard() << 219 << "";
    QTest::newRow("larger") << QSize(1200, 860) << longBoard() << 399 << "";
    // Narrower than the controls: the horizontal bar takes its height.
    QTest::newRow("narrower than the controls") << QSize(700, 700) << longBoard() << 161 << "HScroll1";
    QTest::newRow("nearly the whole screen") << QSize(1900, 1130) << longBoard() << 733 << "";
    // 30 rows move the section below the window: the vertical bar takes its
    // width, and 15 in of layers make the height decide.
    QStringList rows;
    for (int k = 0; k < 30; ++k)
        rows << QStringLiteral("0.5");
    QTest::newRow("rows beyond the window") << QSize(1200, 860) << designOf(rows) << 344 << "vscroll1";
}

void TestFitBoards::fitsTheWindow()
{
    QFETCH(QSize, client);
    QFETCH(Design, design);
    QFETCH(int, scale);
    QFETCH(QString, bars);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    QVERIFY(fixture.show(design));
    trigger(window, "fitboards");
    resizeClient(window, client);
    QTRY_COMPARE(scaleInUse(window), scale);

    // The largest scale at which both boards stand within the view.
    QVERIFY(picturesFitTheView(window, design, scale));
    QVERIFY(!picturesFitTheView(window, design, scale + 1));
    auto* bar = control<QScrollBar>(window, "scalescroll");
    QCOMPARE(bar->value(), scale);
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QString::number(scale / 10.0) + QLatin1Char('%'));
    // On screen: the end-grain picture's far corner is left of and above the window's bars.
    const auto* picture = control(window, "Image2");
    const QRect shown(picture->mapTo(window.centralWidget(), QPoint(0, 0)), picture->size());
    const QRect view(0, 0, control(window, "vscroll1")->x(), control(window, "HScroll1")->y());
    QVERIFY2(
        view.contains(shown),
        qPrintable(
            QStringLiteral("%1 x %2 at %3, %4").arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y())));
    // The panel grows with the pictures as far as the view and no further:
    // only the controls may bring a window scroll bar.
    QStringList inSight;
    if (window.currentResizeLayout().hScrollMax > 0)
        inSight << QStringLiteral("HScroll1");
    if (window.currentResizeLayout().vScrollMax > 0)
        inSight << QStringLiteral("vscroll1");
    QCOMPARE(inSight.join(QLatin1Char(' ')), bars);
    // The window's own scale: the design keeps its scale, and no step is made.
    QCOMPARE(window.document().design().viewScale, 300);
    QVERIFY(!window.document().history().canUndo());
}

void TestFitBoards::designChangeRunsOnceAtTheFittedScale()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(showFitted(fixture));
    QCOMPARE(scaleInUse(window), 219);

    // A longer board: one run, drawn at the scale that fits it.
    const int runs = window.document().regenerationCount();
    auto* length = control<QLineEdit>(window, "length");
    length->selectAll();
    QTest::keyClicks(length, "40");
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    const int scale = scaleInUse(window);
    QVERIFY(scale < 219);
    QVERIFY(picturesFitTheView(window, window.document().design(), scale));
    QVERIFY(!picturesFitTheView(window, window.document().design(), scale + 1));
    QCOMPARE(control<QScrollBar>(window, "scalescroll")->value(), scale);
}

void TestFitBoards::movingTheScaleBarEndsFitting()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(showFitted(fixture));
    QCOMPARE(scaleInUse(window), 219);

    const int runs = window.document().regenerationCount();
    auto* bar = control<QScrollBar>(window, "scalescroll");
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(!fitItem(window)->isChecked());
    QVERIFY(!window.boardFit().fitting());
    QCOMPARE(SettingsStore::value(QStringLiteral("view/fitboards")).toBool(), false);
    // The user's scale becomes the design's, in one step and one run.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(window.document().design().viewScale, 319);
    QCOMPARE(scaleInUse(window), 319);
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("31.9%"));

    // The window no longer draws anew as it is resized.
    resizeClient(window, QSize(1200, 860));
    QTest::qWait(20);
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(scaleInUse(window), 319);
}

void TestFitBoards::resizesComeTogetherInOneRun()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(showFitted(fixture));
    const int runs = window.document().regenerationCount();

    // A drag that passes twenty sizes before the window gets to draw.
    const int menu = window.height() - window.centralWidget()->height();
    for (int k = 1; k <= 20; ++k) {
        window.resize(822 + 10 * k, 700 + menu);
        QCoreApplication::sendPostedEvents();
    }
    QTRY_COMPARE(window.centralWidget()->width(), 1022);
    QTest::qWait(20);
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(picturesFitTheView(window, longBoard(), scaleInUse(window)));
    QVERIFY(!picturesFitTheView(window, longBoard(), scaleInUse(window) + 1));

    // Out and back to where it was: the scale in use still fits, so no run.
    window.resize(1300, 900 + menu);
    QCoreApplication::sendPostedEvents();
    window.resize(1022, 700 + menu);
    QTRY_COMPARE(window.centralWidget()->width(), 1022);
    QTest::qWait(20);
    QCOMPARE(window.document().regenerationCount(), runs + 1);
}

void TestFitBoards::typingNotCommittedStaysOut()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(showFitted(fixture));
    auto* length = control<QLineEdit>(window, "length");
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, "10");

    // The pictures grow with the window, still of the length last entered.
    resizeClient(window, QSize(1200, 860));
    QTRY_COMPARE(scaleInUse(window), 399);
    QCOMPARE(window.document().lastRegeneration()->evaluation.measurements.length, 30.0);
    QCOMPARE(length->text(), QStringLiteral("10"));
    QVERIFY(length->hasFocus());

    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(window.document().lastRegeneration()->evaluation.measurements.length, 10.0);
    QVERIFY(scaleInUse(window) > 399);
}

void TestFitBoards::theItemIsAKeptSetting()
{
    {
        WindowFixture fixture;
        MainWindow& window = fixture.window;
        QVERIFY(!fitItem(window)->isChecked());
        QVERIFY(fixture.showWindow());
        QVERIFY(fixture.show(longBoard()));
        QCOMPARE(scaleInUse(window), 300);
        trigger(window, "fitboards");
        QCOMPARE(scaleInUse(window), 219);
        QCOMPARE(SettingsStore::value(QStringLiteral("view/fitboards")).toBool(), true);
    }
    {
        // The next window fits from its first run; turned off, the boards
        // take the design's own scale again, in one run.
        WindowFixture fixture;
        MainWindow& window = fixture.window;
        QVERIFY(fitItem(window)->isChecked());
        QVERIFY(fixture.showWindow());
        QVERIFY(fixture.show(longBoard()));
        QCOMPARE(scaleInUse(window), 219);
        const int runs = window.document().regenerationCount();
        trigger(window, "fitboards");
        QCOMPARE(window.document().regenerationCount(), runs + 1);
        QCOMPARE(scaleInUse(window), 300);
        QCOMPARE(control<QScrollBar>(window, "scalescroll")->value(), 300);
        QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("30%"));
        QCOMPARE(SettingsStore::value(QStringLiteral("view/fitboards")).toBool(), false);
    }
}

void TestFitBoards::maximising()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(showFitted(fixture));
    const int runs = window.document().regenerationCount();
    window.showMaximized();
    QTRY_VERIFY(window.centralWidget()->width() > 1800);
    QTRY_COMPARE(window.document().regenerationCount(), runs + 1);
    const int scale = scaleInUse(window);
    QVERIFY(scale > 700);
    QVERIFY(picturesFitTheView(window, longBoard(), scale));
    QVERIFY(!picturesFitTheView(window, longBoard(), scale + 1));

    window.showNormal();
    QTRY_VERIFY(window.centralWidget()->width() < 1000);
    QTRY_COMPARE(scaleInUse(window), 219);
}

void TestFitBoards::boardTooLargeAtItsOwnScale()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    Design design = longBoard();
    design.length = QStringLiteral("1000"); // beyond the largest picture at 1000 twips an inch
    design.viewScale = 1000;
    QVERIFY(!fixture.show(design));
    QVERIFY(control(window, "Label31")->isVisible());

    // Fitted, it draws, in one run; unfitted, it fails again at its own scale
    // and the fitted pictures stay.
    int runs = window.document().regenerationCount();
    trigger(window, "fitboards");
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(!control(window, "Label31")->isVisible());
    const int scale = scaleInUse(window);
    QVERIFY(scale > 0 && scale < 10);
    QVERIFY(picturesFitTheView(window, design, scale));
    QCOMPARE(control<QScrollBar>(window, "scalescroll")->value(), scale);

    runs = window.document().regenerationCount();
    trigger(window, "fitboards");
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(control(window, "Label31")->isVisible());
    QCOMPARE(scaleInUse(window), scale);
    QCOMPARE(control<QScrollBar>(window, "scalescroll")->value(), 1000);
}

QTEST_MAIN(TestFitBoards)
#include "test_fitboards.moc"
