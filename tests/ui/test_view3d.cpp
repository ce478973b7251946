// View > Wood Look and Oiled Finish in the window's pictures, and Board >
// 3D View: its window, turning and zooming it, Reset, Export Picture, and
// following the runs.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "files/settingsstore.h"
#include "support/presetprompter.h"
#include "support/testdesigns.h"
#include "support/testsettings.h"
#include "support/windowfixture.h"
#include "ui/look/lookcontroller.h"
#include "ui/view3d/board3dview.h"
#include "ui/view3d/view3dcontroller.h"
#include "ui/view3d/view3dwindow.h"
#include "ui/widgets/boardimage.h"

namespace {

// Finds by object name at any depth below the window and gives null when nothing matches. The look
// test checks the result first; the 3D test calls trigger() on it straight away, so a renamed
// action would crash there instead of failing a check.
QAction* action(const MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

BoardImage* picture(const MainWindow& window, const char* name)
{
    return window.findChild<BoardImage*>(QLatin1String(name));
}

// The three layers are each 1 wide, which is where the width of 3.0 in the 3D test comes from; one
// more layer makes it 4.0.
Design boardDesign()
{
    Design design = designOf({"Maple:1", "Walnut:1", "Cherry:1"});
    design.flipEveryOtherStrip = 1;
    return design;
}

} // namespace

// Qt Test runs the private slots in the order declared. Each test makes its own WindowFixture, so
// the stored settings are what could carry over from one to the next.
class TestView3d : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Cleared on both sides of every test: a failed check returns at once, and a look left
    // switched on would otherwise be the next window's starting look.
    void init() { SettingsStore::clear(); }
    void cleanup() { SettingsStore::clear(); }
    void woodLookIsASettingOffByDefault();
    void view3dWindowFollowsTheRuns();
    void dragTurnsWheelZoomsResetReturns();
    void exportPicture();
};

void TestView3d::woodLookIsASettingOffByDefault()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    QVERIFY(fixture.show(boardDesign()));
    QAction* wood = action(window, "woodlook");
    QAction* oiled = action(window, "oiledfinish");
    BoardImage* edge = picture(window, "Image1");
    BoardImage* end = picture(window, "Image2");
    QVERIFY(wood && oiled && edge && end);
    QVERIFY(wood->isCheckable() && !wood->isChecked() && !oiled->isChecked());
    QCOMPARE(end->look(), BoardLook::Flat);
    // Kept as the reference for both later comparisons: wood has to differ from it, and switching
    // everything off has to bring it back.
    const QImage flat = end->grab().toImage();

    wood->trigger();
    QCOMPARE(edge->look(), BoardLook::Wood);
    QCOMPARE(end->look(), BoardLook::Wood);
    QCOMPARE(SettingsStore::value(LookController::woodLookKey).toBool(), true);
    QVERIFY(end->grab().toImage() != flat);
    oiled->trigger();
    QCOMPARE(end->look(), BoardLook::OiledWood);
    // The next window starts in the look the user left.
    {
        // Declared before the window that holds a pointer to it, so it is destroyed after that
        // window.
        PresetPrompter prompter;
        MainWindow next(&prompter);
        QCOMPARE(next.look().look(), BoardLook::OiledWood);
        QVERIFY(action(next, "woodlook")->isChecked());
    }
    // Off again: the pictures are today's, pixel for pixel.
    oiled->trigger();
    wood->trigger();
    QCOMPARE(end->look(), BoardLook::Flat);
    QCOMPARE(end->grab().toImage(), flat);
    // The one run is the fixture's showing of the design; the four triggers above added none.
    QCOMPARE(window.document().regenerationCount(), 1); // a look is no run
}

void TestView3d::view3dWindowFollowsTheRuns()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    QVERIFY(fixture.show(boardDesign()));
    action(window, "view3d")->trigger();
    // A QPointer turns null if the window is deleted, so the later comparison with window3d()
    // proves the same window lived on, not a new one in its place.
    QPointer<View3dWindow> view3d = window.view3d().window3d();
    QVERIFY(view3d);
    QVERIFY(QTest::qWaitForWindowExposed(view3d));
    QVERIFY(view3d->isWindow());
    QCOMPARE(view3d->windowModality(), Qt::NonModal);
    QCOMPARE(view3d->windowTitle(), QStringLiteral("3D View"));
    // The main window is its parent, and so deletes it, although it is a window of its own.
    QCOMPARE(view3d->parentWidget(), &window);
    // Beside the main window, not over it.
    QVERIFY(!view3d->frameGeometry().intersects(window.frameGeometry()));
    const Board3dFaces before = view3d->view()->faces();
    QVERIFY(!before.isEmpty());
    QCOMPARE(before.width, 3.0);

    // A command runs once, and the solid follows it.
    const int runs = window.document().regenerationCount();
    window.layers().addLayer();
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(view3d->view()->faces().width, 4.0);
    // A failed run leaves the last board.
    Design broken = window.document().design();
    // A thickness that is no number makes regenerate() return false, while the rest of the design
    // stays as it was.
    broken.thickness = QStringLiteral("x");
    window.document().setDesign(broken);
    QVERIFY(!window.document().regenerate());
    QCOMPARE(view3d->view()->faces().width, 4.0);

    // Choosing it again raises the same window; the oil shows in 3D.
    const QImage bare = view3d->view()->faces().top;
    // The document still holds the design that failed, so the new top face has to come without
    // another successful run.
    action(window, "oiledfinish")->trigger();
    action(window, "view3d")->trigger();
    QCOMPARE(window.view3d().window3d(), view3d.data());
    QVERIFY(view3d->view()->faces().top != bare);
    // The main window still takes the user's typing.
    QVERIFY(window.isEnabled() && !QApplication::activeModalWidget());
}

void TestView3d::dragTurnsWheelZoomsResetReturns()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(boardDesign()));
    window.view3d().showWindow();
    View3dWindow* view3d = window.view3d().window3d();
    QVERIFY(QTest::qWaitForWindowExposed(view3d));
    Board3dView* view = view3d->view();
    const QPoint from = view->rect().center();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // 40 to the right adds to the yaw; 20 upwards is negative in widget coordinates and lowers the
    // pitch. The release is at the same point, so it adds no further turn.
    QTest::mouseMove(view, from + QPoint(40, -20));
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(40, -20));
    QCOMPARE(view->angles().yaw, ViewAngles {}.yaw + 40 * Board3dView::degreesPerPixel);
    QCOMPARE(view->angles().pitch, ViewAngles {}.pitch - 20 * Board3dView::degreesPerPixel);

    // An angle delta of 240 is two wheel notches of 120, and 1.1 * 1.1 gives the 1.21 expected
    // below. sendEvent() delivers at once, so the event can live on the stack and the zoom can be
    // read right after.
    QWheelEvent wheel(QPointF(from), view->mapToGlobal(QPointF(from)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QVERIFY(std::abs(view->zoom() - 1.21) < 1e-9);

    auto* reset = view3d->findChild<QPushButton*>(QStringLiteral("reset3d"));
    QVERIFY(reset);
    reset->click();
    QCOMPARE(view->angles(), ViewAngles {});
    QCOMPARE(view->zoom(), 1.0);
}

void TestView3d::exportPicture()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(boardDesign()));
    window.view3d().showWindow();
    View3dWindow* view3d = window.view3d().window3d();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board.png"));

    // The cancelled export comes first, while no file exists yet; after a successful one the check
    // for a missing file would mean nothing.
    prompter.cancel();
    view3d->exportButton()->click();
    QVERIFY(!QFile::exists(path));
    prompter.choose(path);
    view3d->exportButton()->click();
    PRESETPROMPTER_VERIFY(prompter);
    const QImage written(path);
    // An image that could not be read is null with size 0 x 0, so a missing or broken file fails
    // here.
    QCOMPARE(written.size(), board3dPictureSize);
    // Images of different formats never compare equal, and reading a PNG may give another format
    // than the view paints in. PNG loses nothing, so after the conversion the pixels must match
    // exactly.
    QCOMPARE(written, view3d->view()->picture(board3dPictureSize).convertToFormat(written.format()));
}

// Widgets need a QApplication, which this macro creates; the guiless one would not do.
QTEST_MAIN(TestView3d)
#include "test_view3d.moc"
