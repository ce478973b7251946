/*
 * Drives the modern window with simulated keys, mouse and wheel and checks the result against the
 * classic window, an expected design or the settings. A test builds a LayoutsFixture, which holds
 * the classic window, the document and the switch, and usually calls showModern to change over to
 * the modern window. Both windows of a fixture work on one document, so a step made in either is
 * looked for in the document's history and in the other's controls. The stored settings outlive a
 * fixture, which lets the tests of what is kept build a second one; they are emptied before each
 * test.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include "files/settingsstore.h"
#include "ui/aboutwindow.h"
#include "support/testdesigns.h"
#include "support/windowfixture.h"
#include "ui/modern/boardsview.h"
#include "ui/modern/layertable.h"
#include "ui/modern/layertablemodel.h"
#include "ui/modern/layoutswitch.h"
#include "ui/modern/modernwindow.h"
#include "ui/shop/cutlistwindow.h"
#include "uitesthelpers.h"

namespace {

// The figures both windows show, by the names they share.
QStringList resultTexts(const QWidget& window)
{
    // Labels 12 to 20 are read whether or not they show, and 21 to 29 only while they are not
    // hidden. Two windows therefore give equal lists only if they also agree on which of the later
    // lines are shown.
    QStringList texts;
    for (const char* name :
         {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"})
        texts << control<QLabel>(window, QLatin1String(name))->text();
    for (int k = 21; k < 30; ++k) {
        // isHidden asks about the label itself; isVisible would also be false for a label whose
        // window is not on the screen.
        const auto* line = control<QLabel>(window, QStringLiteral("Label%1").arg(k));
        if (!line->isHidden())
            texts << line->text();
    }
    return texts;
}

// The window tests' fixture with the switch between the layouts, which
// goes first as the program's does.
struct LayoutsFixture : WindowFixture
{
    // The window belongs to the base, so it is built before this member and destroyed after it.
    LayoutSwitch layouts {window};
};

// Switches first and asks for the modern window afterwards. The window is activated because the
// tests send keys to whatever has the focus. QVERIFY returns without a value and so cannot be used
// in a function that returns a reference, which is why the result of the wait is only stored.
ModernWindow& showModern(LayoutsFixture& fixture)
{
    fixture.layouts.switchTo(LayoutSwitch::Layout::Modern);
    ModernWindow& modern = fixture.layouts.modern();
    modern.activateWindow();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&modern);
    return modern;
}

// Replaces the box's text, as the selection goes with the first key. Return is not pressed: the
// caller commits with it, or leaves the text uncommitted on purpose, as the switching test does.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class TestModernWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so that paths asked of QStandardPaths lead to test folders
    // and not to the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test and each data row. Without it the layout stored by an earlier switch
    // would still be there when layoutIsKept expects Classic.
    void init() { SettingsStore::clear(); }

    void sameProgramInBothLayouts();
    void switchingKeepsTheDocument();
    void tableEditing();
    void layoutIsKept();
    void docksAreKept();
    void fitAndZoom_data();
    void fitAndZoom();
    void everyControlNamedAndReachable();
    void closingEndsTheProgram();
};

// Makes the same three steps in two separate programs that start from equal designs, then compares
// document, history, figures and title. The classic window is the standard that the modern one is
// held to.
void TestModernWindow::sameProgramInBothLayouts()
{
    const Design start = designOf({"Maple:1", "Walnut:2", "Cherry:1.5"});

    // Classic: a width typed into its row, Add Additional Layer, then Undo.
    LayoutsFixture classic;
    QVERIFY(classic.show(start));
    QVERIFY(classic.showWindow());
    MainWindow& classicWindow = classic.window;
    // Rows of the classic window are counted from one, so row 2 is Walnut. The table's model and
    // the design's list count from zero, and the same layer is index 1 there.
    classicWindow.scrollToRow(2);
    typeInto(classicWindow.layerRow(2).widthBox, QStringLiteral("3"));
    QTest::keyClick(classicWindow.layerRow(2).widthBox, Qt::Key_Return);
    control<QAbstractButton>(classicWindow, QStringLiteral("addlayercmd"))->click();
    trigger(classicWindow, "undo");

    // Modern: the same width typed into its cell, the toolbar's Add Layer and Undo.
    LayoutsFixture modernFixture;
    QVERIFY(modernFixture.show(start));
    ModernWindow& modern = showModern(modernFixture);
    LayerTable& table = modern.layerTable();
    table.setFocus();
    table.setCurrentIndex(table.model()->index(1, LayerTableModel::WidthColumn));
    QTest::keyClicks(table.viewport(), QStringLiteral("3"));
    // The key went to the table's viewport and opens an editor on the cell; the events have to run
    // before that editor is the focus widget.
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();           // the delegate commits after the key
    QCOMPARE(table.currentIndex().row(), 2); // Enter went down
    modern.findChild<QAction*>(QStringLiteral("tooladdlayer"))->trigger();
    modern.findChild<QAction*>(QStringLiteral("toolundo"))->trigger();

    const DesignDocument& a = classic.document();
    const DesignDocument& b = modernFixture.document();
    QCOMPARE(b.design(), a.design());
    QCOMPARE(b.design().layers[1].width, QStringLiteral("3"));
    // The width step and the undone layer step both count here, so the undo and redo texts are
    // compared as well to show where in the history each program stands.
    QCOMPARE(b.history().stack().count(), a.history().stack().count());
    QCOMPARE(b.history().undoText(), a.history().undoText());
    QCOMPARE(b.history().redoText(), a.history().redoText());
    QCOMPARE(b.isModified(), a.isModified());
    QCOMPARE(resultTexts(modern), resultTexts(classicWindow));
    QCOMPARE(modern.windowTitle(), classicWindow.windowTitle());
}

// Goes from classic to modern, back, and to modern again with one document, and checks after each
// switch that design, history, title and the open cut list came along.
void TestModernWindow::switchingKeepsTheDocument()
{
    LayoutsFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2"})));
    fixture.document().setFile(QStringLiteral("board.lmt"), QStringLiteral("/tmp/board.lmt"));
    QVERIFY(fixture.showWindow());
    trigger(window, "cutlist");
    // A QPointer becomes null when its window is destroyed, so the later checks tell a cut list
    // that stayed open from one that was closed or deleted by the switch.
    QPointer<CutListWindow> cutList = window.shop().cutListWindow();
    QVERIFY(cutList && cutList->isVisible());

    // Typing not yet committed goes with the switch as its own step.
    typeInto(control<QLineEdit>(window, QStringLiteral("thickness")), QStringLiteral("2"));
    // No Return was pressed in the thickness box, so the switch itself has to commit the 2.
    // Otherwise the modern window would show the old thickness and the history would have no step
    // for it.
    trigger(window, "modernlayout");
    ModernWindow& modern = fixture.layouts.modern();
    QVERIFY(modern.isVisible());
    QVERIFY(!window.isVisible());
    QVERIFY(cutList && cutList->isVisible());
    QCOMPARE(fixture.document().design().thickness, QStringLiteral("2"));
    QCOMPARE(fixture.document().history().undoText(), QStringLiteral("Thickness"));
    QCOMPARE(control<QLineEdit>(modern, QStringLiteral("thickness"))->text(), QStringLiteral("2"));
    QCOMPARE(fixture.document().fileTitle(), QStringLiteral("board.lmt"));
    QVERIFY(fixture.document().isModified());
    QCOMPARE(modern.windowTitle(), window.windowTitle());
    QVERIFY(modern.isWindowModified());

    // The modern window's box makes the classic box's step.
    auto* length = control<QLineEdit>(modern, QStringLiteral("length"));
    typeInto(length, QStringLiteral("30"));
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(fixture.document().history().undoText(), QStringLiteral("Length"));
    // Thickness, committed by the switch, and Length, committed by Return, are the two steps.
    QCOMPARE(fixture.document().history().stack().count(), 2);

    trigger(window, "classiclayout"); // the shared View > Layout, seen from the modern window
    QVERIFY(window.isVisible());
    QVERIFY(!modern.isVisible());
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("length"))->text(), QStringLiteral("30"));
    trigger(window, "undo");
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("length"))->text(), QStringLiteral("20"));
    trigger(window, "modernlayout");
    // The pointer taken before the modern window was hidden is still used: the window is kept
    // between switches, and its box has to follow an undo made while it was out of sight.
    QCOMPARE(length->text(), QStringLiteral("20"));
    // Undo leaves the length step in the stack for Redo, so the count stays 2. A switch that
    // committed an unchanged box as a new step would drop that redo.
    QCOMPARE(fixture.document().history().stack().count(), 2);
    QCOMPARE(fixture.document().history().redoText(), QStringLiteral("Length"));
    QVERIFY(cutList && cutList->isVisible());
}

// Edits one table from the keyboard in sequence, each part going on from the design and the
// current cell that the part before it left.
void TestModernWindow::tableEditing()
{
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2", "Cherry:1.5", "Maple:1"})));
    // Empties the history, so that the steps named below come from the typing in this test.
    fixture.document().history().clear();
    ModernWindow& modern = showModern(fixture);
    LayerTable& table = modern.layerTable();
    QAbstractItemModel& model = *table.model();
    table.setFocus();
    // The first key opens the cell's editor, which takes the rest.
    const auto typeIntoCell = [&table](const QString& text, Qt::Key end) {
        // For "0.5" the table gets "0", which opens the editor with that text, and the editor gets
        // ".5". The focus widget is asked for again each time because the editor exists only after
        // the events have run.
        QTest::keyClicks(table.viewport(), text.left(1));
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), end);
        QApplication::processEvents(); // the delegate commits after the key
    };

    // A width typed over three selected rows is theirs, one step.
    table.setCurrentIndex(model.index(0, LayerTableModel::WidthColumn));
    // The current cell is set before the selection, as setting it afterwards would replace the
    // selection. The edit is typed into layer 1 and has to reach layers 2 and 3 too.
    table.selectionModel()->select(
        QItemSelection(model.index(0, LayerTableModel::WidthColumn), model.index(2, LayerTableModel::WidthColumn)),
        QItemSelectionModel::ClearAndSelect);
    typeIntoCell(QStringLiteral("0.5"), Qt::Key_Return);
    const DesignDocument& document = fixture.document();
    QCOMPARE(document.history().undoText(), QStringLiteral("Width of 3 Layers"));
    // Layer 4 lay outside the selection and keeps its width of 1.
    QCOMPARE(document.design(), designOf({"Maple:0.5", "Walnut:0.5", "Cherry:0.5", "Maple:1"}));

    // Tab goes across: from layer 4's wood type to its width.
    table.setCurrentIndex(model.index(3, LayerTableModel::SpeciesColumn));
    typeIntoCell(QStringLiteral("Jatoba"), Qt::Key_Tab);
    QCOMPARE(document.design().layers[3].woodType, QStringLiteral("Jatoba"));
    QCOMPARE(table.currentIndex(), model.index(3, LayerTableModel::WidthColumn));

    // A width that is no number: its cell is marked, the status bar says why.
    typeIntoCell(QStringLiteral("wide"), Qt::Key_Return);
    // The text is typed where Tab left the current cell, so no index is set first. The bad text is
    // kept as a step of its own, and the Ctrl+Z below takes it back to a width of 1.
    QVERIFY(model.index(3, LayerTableModel::WidthColumn).data(LayerTableModel::failedRole).toBool());
    QCOMPARE(modern.statusBar()->currentMessage(), QStringLiteral("The width of layer 4 is not a number."));
    QVERIFY(control<QLabel>(modern, QStringLiteral("Label31"))->isVisible());
    QTest::keyClick(&table, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!model.index(3, LayerTableModel::WidthColumn).data(LayerTableModel::failedRole).toBool());
    QVERIFY(modern.statusBar()->currentMessage().isEmpty());

    // Delete takes the selected rows away, one step, which Undo brings back.
    table.selectRows({1, 2});
    QTest::keyClick(&table, Qt::Key_Delete);
    QCOMPARE(document.design(), designOf({"Maple:0.5", "Jatoba:1"}));
    QCOMPARE(document.history().undoText(), QStringLiteral("Delete 2 Layers"));
    QTest::keyClick(&table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.design(), designOf({"Maple:0.5", "Walnut:0.5", "Cherry:0.5", "Jatoba:1"}));
}

// Plays three starts of the program in turn, with the stored settings as the only thing that
// passes from one to the next.
void TestModernWindow::layoutIsKept()
{
    {
        LayoutsFixture fixture;
        // With the settings emptied nothing is stored, and the answer is the classic layout.
        QCOMPARE(LayoutSwitch::stored(), LayoutSwitch::Layout::Classic);
        QVERIFY(fixture.window.findChild<QAction*>(QStringLiteral("classiclayout"))->isChecked());
        fixture.layouts.switchTo(LayoutSwitch::Layout::Modern);
        QVERIFY(fixture.window.findChild<QAction*>(QStringLiteral("modernlayout"))->isChecked());
    }
    // The first fixture is gone by now, so the choice can come only from the settings.
    QCOMPARE(SettingsStore::value(QStringLiteral("window/layout")).toString(), QStringLiteral("modern"));
    LayoutsFixture next;
    next.layouts.showAtStart();
    QVERIFY(next.layouts.modern().isVisible());
    QVERIFY(!next.window.isVisible());

    // The command line's choice holds for the run only.
    LayoutsFixture overridden;
    overridden.layouts.showAtStart(LayoutSwitch::layoutNamed(QStringLiteral("classic")));
    QVERIFY(overridden.window.isVisible());
    // Starting in classic does not even build the modern window, which modernIfMade shows without
    // building it.
    QVERIFY(!overridden.layouts.modernIfMade());
    QCOMPARE(LayoutSwitch::stored(), LayoutSwitch::Layout::Modern);
    // Names are matched with their case: "Modern" gives no layout, although "modern" is the stored
    // word.
    QVERIFY(!LayoutSwitch::layoutNamed(QStringLiteral("Modern")));
}

// Closes a dock and then the window, destroys the fixture, and expects a new window to open with
// the same dock closed and the other still open.
void TestModernWindow::docksAreKept()
{
    {
        LayoutsFixture fixture;
        ModernWindow& modern = showModern(fixture);
        QVERIFY(modern.resultsDock()->isVisible());
        modern.resultsDock()->close();
        modern.close(); // keeps the arrangement
    }
    LayoutsFixture fixture;
    ModernWindow& modern = showModern(fixture);
    // isHidden tells that the dock itself is closed, which isVisible would not tell apart from a
    // window that is not shown.
    QVERIFY(modern.resultsDock()->isHidden());
    QVERIFY(modern.layersDock()->isVisible());
    // The View menu brings it back.
    QAction* toggle = modern.resultsDock()->toggleViewAction();
    QVERIFY(modern.findChild<QMenu*>(QStringLiteral("modernview"))->actions().contains(toggle));
    toggle->trigger();
    QVERIFY(modern.resultsDock()->isVisible());
}

// The window sizes have different proportions, so the side that limits the fit need not be the
// same in each row.
void TestModernWindow::fitAndZoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(900, 600);
    QTest::newRow("laptop") << QSize(1280, 800);
    QTest::newRow("desktop") << QSize(1920, 1200);
}

// Follows one view through fitting, resizing, wheel, fixed size, dragging and fitting again. The
// window returns to its first size before the wheel part, so that the sizes and zoom noted at the
// start still hold.
void TestModernWindow::fitAndZoom()
{
    QFETCH(QSize, size);
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:2", "Walnut:1", "Cherry:2", "Walnut:1", "Maple:2"})));
    ModernWindow& modern = showModern(fixture);
    modern.resize(size);
    QApplication::processEvents();
    BoardsView& view = modern.boards();
    // Taken after the events have run, when the layout has given the viewport its final size.
    const QSize shown = view.viewport()->size();

    // Fitted: every board whole in the space, which one side fills.
    QVERIFY(view.isFitting());
    QCOMPARE(view.zoom(), view.fittingZoom());
    const QRect edge = view.boardRect(BoardView::EdgeGrain);
    const QRect end = view.boardRect(BoardView::EndGrain);
    QVERIFY(!edge.isEmpty() && !end.isEmpty());
    QVERIFY(QRect(QPoint(0, 0), shown).contains(edge.united(end)));
    // A gap of less than 30 pixels to the right or below counts as filled; the other side may have
    // more room, as the boards keep their proportions.
    QVERIFY(shown.width() - std::max(edge.right(), end.right()) < 30 || shown.height() - end.bottom() < 30);
    QCOMPARE(view.verticalScrollBar()->maximum(), 0);

    // The window's size is followed while fitting.
    const double fitted = view.zoom();
    modern.resize(size + QSize(200, 200));
    QApplication::processEvents();
    // Growing both sides by 200 has to raise the zoom whichever side was the limit.
    QVERIFY(view.zoom() > fitted);
    modern.resize(size);
    QApplication::processEvents();
    QCOMPARE(view.zoom(), fitted);

    // The wheel zooms about the pointer: the board's point under it stays
    // (on boards larger than the view, which can scroll to keep it).
    view.actualSize();
    view.zoomBy(3);
    const QPointF at(shown.width() / 3.0, shown.height() / 3.0);
    const QPointF content = QPointF(view.scrollOffset()) + at;
    // The point a third of the way across and down may lie on either board, and the check after
    // this makes sure that it is not beside both of them.
    const BoardView under =
        view.boardRect(BoardView::EdgeGrain).contains(content.toPoint()) ? BoardView::EdgeGrain : BoardView::EndGrain;
    QVERIFY(view.boardRect(under).contains(content.toPoint()));
    // Turns a viewport point into a place on the unzoomed board. With a scroll of 100, a point at
    // 50, the board's left edge at 30 and a zoom of 3, it is (100 + 50 - 30) / 3 = 40.
    const auto boardPoint = [&view, under](QPointF point) {
        return (QPointF(view.scrollOffset()) + point - QPointF(view.boardRect(under).topLeft())) / view.zoom();
    };
    const QPointF before = boardPoint(at);
    const double zoomed = view.zoom();
    // An angle of 240 is two wheel notches of 120, so the zoom has to grow by zoomStep twice.
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QVERIFY(qAbs(view.zoom() - zoomed * BoardsView::zoomStep * BoardsView::zoomStep) < 1e-9);
    QVERIFY(!view.isFitting());
    const QPointF after = boardPoint(at);
    // The difference is in unzoomed units, and times the zoom it becomes screen pixels. Two are
    // allowed, because scroll bars move by whole pixels.
    QVERIFY2(
        (after - before).manhattanLength() * view.zoom() <= 2,
        qPrintable(QStringLiteral("%1,%2 to %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));

    // Ctrl+1 shows the viewing scale's size, which a drag pans; Ctrl+0 fits again.
    QTest::keyClick(&modern, Qt::Key_1, Qt::ControlModifier);
    // A zoom of 1 means the design's viewing scale, here 30%, and not the board's real size.
    QCOMPARE(view.zoom(), 1.0);
    QCOMPARE(control<QLabel>(modern, QStringLiteral("zoomlabel"))->text(), QStringLiteral("Viewing Scale: 30%"));
    view.zoomBy(4);
    // Starts from the middle of both scroll ranges, so that the drag is not cut short at an end.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    const QPoint scroll = view.scrollOffset();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(view.viewport(), QPoint(150, 170));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(150, 170));
    // The pointer went 50 left and 30 up and the board goes with it, so the scroll offset grows by
    // the same amounts.
    QCOMPARE(view.scrollOffset(), scroll + QPoint(50, 30));
    QTest::keyClick(&modern, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(view.isFitting());
    QCOMPARE(view.zoom(), fitted);
}

// Checks each visible control that Tab can stop at for a name that a screen reader can tell and
// for a place in the focus chain.
void TestModernWindow::everyControlNamedAndReachable()
{
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2"})));
    ModernWindow& modern = showModern(fixture);
    QList<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it is back at the window.
    for (QWidget* widget = modern.nextInFocusChain(); widget != &modern; widget = widget->nextInFocusChain())
        chain << widget;
    for (QWidget* widget : modern.findChildren<QWidget*>()) {
        // A widget with a focus proxy hands the focus on, so it needs no name of its own here.
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(
            accessible && !accessible->text(QAccessible::Name).isEmpty(),
            qPrintable(widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className())));
        QVERIFY2(chain.contains(widget), qPrintable(widget->objectName()));
    }
    // The toolbar's commands each have a tooltip with a key.
    for (const char* name : {"toolnew", "toolsave", "toolundo", "tooladdlayer", "toolremovelayer", "toolstriplayout",
                             "toolcutlist", "toolexport"}) {
        const auto* action = modern.findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action && !action->icon().isNull(), name);
        // The plus sign stands for a key combination in the tooltip, such as the one in "Ctrl+Z".
        QVERIFY2(action->toolTip().contains(u'+'), qPrintable(action->toolTip()));
    }
}

// Closes the modern window twice with unsaved changes, first answering Cancel and then Discard,
// and expects the second to leave neither layout nor the About window on the screen.
void TestModernWindow::closingEndsTheProgram()
{
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1"})));
    ModernWindow& modern = showModern(fixture);
    trigger(fixture.window, "about");
    QPointer<AboutWindow> about = fixture.window.aboutWindow();
    QVERIFY(about);
    // Unsaved changes are asked about as the classic window asks; Cancel keeps it open.
    modern.findChild<QAction*>(QStringLiteral("tooladdlayer"))->trigger();
    // Answers are laid ready before the call that asks, because close returns only after the
    // question has been answered.
    fixture.prompter.answer(Prompter::Answer::Cancel);
    QVERIFY(!modern.close());
    QVERIFY(modern.isVisible());
    QCOMPARE(fixture.prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    fixture.prompter.answer(Prompter::Answer::Discard);
    QVERIFY(modern.close());
    QVERIFY(!modern.isVisible());
    QVERIFY(!fixture.window.isVisible());
    // The About window may be destroyed or merely hidden; either way it must not keep showing.
    QVERIFY(!about || !about->isVisible());
    QVERIFY2(fixture.prompter.problems().isEmpty(), qPrintable(fixture.prompter.problems()));
}

// The class with Q_OBJECT stands in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestModernWindow)
#include "test_modernwindow.moc"
