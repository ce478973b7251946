// Reordering layers by dragging a row's double arrow onto a drop zone, with
// plain mouse presses, moves and releases as the user makes them.

// The mouse events go in through the window, as the window system sends
// them, so that the press gives the handle the implicit grab and the moves
// and the release reach it wherever the pointer is.
#define QTEST_QPA_MOUSE_HANDLING

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "ui/layers/layerrow.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

// Each width is the layer's starting position, so after a move the width tells which layer a row
// came from.
Design abc()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("2")},
                     {QStringLiteral("Cherry"), QStringLiteral("3")}};
    return design;
}

// The rows, their handles and the marker are measured in this widget's pixels, so points for a
// drag are given relative to it.
QWidget* panel(const MainWindow& window)
{
    return control(window, QStringLiteral("Picture3"));
}

// A point of drop zone d, in the panel's pixels, that no other control covers.
QPoint zonePoint(int d)
{
    // Zone d is the gap below row d, so a layer dropped there comes after row d. Zone 0 has no row
    // above it and takes its point from the strip beside the headings.
    if (d == 0)
        return twipsRect(2700, 1600, 0, 0).topLeft();        // right of the headings
    return twipsRect(2500, rowTop(d) + 300, 0, 0).topLeft(); // under the gap between width box and "X"
}

QPoint centreOf(const MainWindow& window, const QString& name)
{
    // mapTo needs the panel to be an ancestor of the named control, so this serves controls inside
    // the panel and not others in the window.
    QWidget* widget = control(window, name);
    return widget->mapTo(panel(window), widget->rect().center());
}

QWidget* marker(const MainWindow& window)
{
    return control(window, QStringLiteral("insertmarker"));
}

QStringList order(const MainWindow& window)
{
    // The species are read from the rows' boxes, not from the document, so a comparison also shows
    // that the rows were refilled after a drop.
    QStringList species;
    for (int i = 1; i <= window.layerRowCount(); ++i)
        species << window.layerRow(i).speciesBox->currentText();
    return species;
}

void press(const MainWindow& window, int k)
{
    // The button stays down after this, so each test that calls it must also send a release. Rows
    // count from 1.
    QTest::mousePress(control(window, QStringLiteral("arrow(%1)").arg(k)), Qt::LeftButton);
}

void moveto(const MainWindow& window, const QPoint& point)
{
    // The panel is named just to give the point its coordinates. While the button is down, the
    // event goes to the handle that was pressed.
    QTest::mouseMove(panel(window), point);
}

void releaseAt(const MainWindow& window, const QPoint& point)
{
    // The move comes first so that the drag has the final position before the button goes up, as
    // with a real pointer.
    QTest::mouseMove(panel(window), point);
    QTest::mouseRelease(panel(window), Qt::LeftButton, {}, point);
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which then runs once
// per row on a window of its own.
class TestDragReorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void dropOnAZoneMovesTheLayer_data();
    void dropOnAZoneMovesTheLayer();
    void markerStandsOnTheZoneUnderThePointer();
    void markerOverOtherControls_data();
    void markerOverOtherControls();
    void dropElsewhereChangesNothing_data();
    void dropElsewhereChangesNothing();
    void outlineFollowsThePointer();
    void escapeEndsTheDrag();
    void farRowsDragAsNearOnes_data();
    void farRowsDragAsNearOnes();

private:
    // Owned here and replaced by init(), so pointers to controls must not be kept from one run to
    // the next.
    std::unique_ptr<MainWindow> m_window;
};

void TestDragReorder::init()
{
    // Qt Test calls init() before each test function and each table row, so a drop in one row
    // cannot affect the next. The new window is built before the assignment destroys the old one.
    m_window = std::make_unique<MainWindow>();
    showAndWait(*m_window);
    m_window->document().setDesign(abc());
    // This run gives the tests a drawn picture to compare with and a run count to measure from.
    m_window->document().regenerate();
}

void TestDragReorder::dropOnAZoneMovesTheLayer_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("d");
    QTest::addColumn<QStringList>("after");
    const QStringList unchanged {"Maple", "Walnut", "Cherry"};
    // Taking Maple out leaves Walnut and Cherry. Zone 3 is below the last row, so Maple goes to
    // the end.
    QTest::newRow("row 1 on zone 3") << 1 << 3 << QStringList {"Walnut", "Cherry", "Maple"};
    QTest::newRow("row 3 on zone 0") << 3 << 0 << QStringList {"Cherry", "Maple", "Walnut"};
    QTest::newRow("row 1 on zone 2") << 1 << 2 << QStringList {"Walnut", "Maple", "Cherry"};
    QTest::newRow("row 3 on zone 1") << 3 << 1 << QStringList {"Maple", "Cherry", "Walnut"};
    // Zones 1 and 2 are the gaps directly above and below row 2, so both leave the layer where it
    // is.
    QTest::newRow("row 2 on zone 1") << 2 << 1 << unchanged;
    QTest::newRow("row 2 on zone 2") << 2 << 2 << unchanged;
}

void TestDragReorder::dropOnAZoneMovesTheLayer()
{
    QFETCH(int, k);
    QFETCH(int, d);
    QFETCH(QStringList, after);
    MainWindow& window = *m_window;
    // Derived from the expected order, this decides whether a new run and a different picture are
    // expected, or neither.
    const bool changes = after != order(window);
    const int runs = window.document().regenerationCount();
    const QImage picture = shownPicture(window, QStringLiteral("Image1"));

    press(window, k);
    // A stop over another zone, or over the same one for row 3 on zone 0, must not count: the
    // place of the release decides.
    moveto(window, zonePoint(k == 1 ? 1 : 0)); // on the way
    releaseAt(window, zonePoint(d));

    QCOMPARE(order(window), after);
    QCOMPARE(window.document().regenerationCount(), runs + (changes ? 1 : 0));
    QVERIFY(!marker(window)->isVisible());
    QCOMPARE(shownPicture(window, QStringLiteral("Image1")) == picture, !changes);
    // The widths travel with their layers; the numbers stay with the rows.
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(window.layerRow(i).numberLabel->text(), QString::number(i));
        const QString width = window.layerRow(i).widthBox->text();
        // A species and width still paired as in abc() are found at index i and give i + 1, which
        // is the width: Cherry with 3 is at index 2 and gives 3. A broken pair gives index -1 and
        // so 0, which matches no width.
        QCOMPARE(width, QString::number(abc().layers.indexOf(Layer {after.at(i - 1), width}) + 1));
    }
}

void TestDragReorder::markerStandsOnTheZoneUnderThePointer()
{
    MainWindow& window = *m_window;
    press(window, 2);
    QVERIFY(!marker(window)->isVisible()); // still over its own handle

    // The marker's top is 1650 twips for zone 0 and 400 more for each further zone, so zone 3 is
    // at 2850. The order 0, 2, 3, 1 moves it both down and up and skips zones.
    const QList<std::pair<int, double>> zones = {{0, 1650}, {2, 2450}, {3, 2850}, {1, 2050}};
    for (const auto& [d, top] : zones) {
        moveto(window, zonePoint(d));
        QVERIFY2(marker(window)->isVisible(), qPrintable(QStringLiteral("zone %1").arg(d)));
        QCOMPARE(marker(window)->y(), twips(top));
        QCOMPARE(marker(window)->geometry().left(), twips(360));
        QCOMPARE(marker(window)->width(), twips(2655));
    }
    // Zone 1 borders row 2, so this release ends the drag without moving a layer.
    QTest::mouseRelease(panel(window), Qt::LeftButton, {}, zonePoint(1));
}

void TestDragReorder::markerOverOtherControls_data()
{
    QTest::addColumn<QString>("name"); // empty: the bare panel
    QTest::addColumn<bool>("shown");
    // The first six rows are places that hide the marker. The last four leave it showing at the
    // zone it had before.
    QTest::newRow("X") << "removebutton(2)" << false;
    QTest::newRow("species box") << "comboobject(2)" << false;
    QTest::newRow("number") << "layerobject(2)" << false;
    QTest::newRow("width box") << "widthobject(3)" << false;
    QTest::newRow("<") << "insertbutton(3)" << false;
    QTest::newRow("bare panel") << "" << false;
    QTest::newRow("another handle") << "arrow(3)" << true;
    QTest::newRow("heading") << "Label4" << true;
    QTest::newRow("big button") << "generatecmd2" << true;
    QTest::newRow("materials frame") << "Frame1" << true;
}

void TestDragReorder::markerOverOtherControls()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    MainWindow& window = *m_window;
    const QPoint point = name.isEmpty() ? twipsRect(1500, 6000, 0, 0).topLeft() : centreOf(window, name);
    // The point must really be bare, because some controls inside the panel keep the marker
    // visible and would change the result.
    if (name.isEmpty())
        QCOMPARE(panel(window)->childAt(point), nullptr);

    press(window, 1);
    // The marker is brought up first, so that there is something for the next move to hide or to
    // leave in place.
    moveto(window, zonePoint(3));
    QVERIFY(marker(window)->isVisible());
    moveto(window, point);
    QCOMPARE(marker(window)->isVisible(), shown);
    // It stays at zone 3's height, 2850, and does not jump to the control under the pointer.
    if (shown)
        QCOMPARE(marker(window)->y(), twips(2850));

    // Back over a zone it shows again, in that zone's place.
    moveto(window, zonePoint(1));
    QVERIFY(marker(window)->isVisible());
    QCOMPARE(marker(window)->y(), twips(2050));
    QTest::mouseRelease(panel(window), Qt::LeftButton, {}, zonePoint(1));
}

void TestDragReorder::dropElsewhereChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("on an X") << "removebutton(1)";
    QTest::newRow("on a heading") << "Label3";
    // Passing over this handle keeps the marker showing, yet a drop on it must still move nothing.
    QTest::newRow("on another handle") << "arrow(3)";
    QTest::newRow("on the picture") << "Image1";
    QTest::newRow("on the window's scroll bar") << "vscroll1";
}

void TestDragReorder::dropElsewhereChangesNothing()
{
    QFETCH(QString, name);
    MainWindow& window = *m_window;
    const int runs = window.document().regenerationCount();
    QWidget* target = control(window, name);
    QVERIFY(target->isVisible());

    press(window, 1);
    // A drop here would give Walnut, Cherry, Maple. The unchanged order below therefore shows that
    // the last marked zone is not used when the button goes up elsewhere.
    moveto(window, zonePoint(3));
    QVERIFY(marker(window)->isVisible());
    // Window coordinates reach targets outside the panel too, such as the window's own scroll bar,
    // for which centreOf() would not do.
    const QPoint point = target->mapTo(&window, target->rect().center());
    QTest::mouseMove(&window, point);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, point);

    QCOMPARE(order(window), QStringList({"Maple", "Walnut", "Cherry"}));
    QCOMPARE(window.document().regenerationCount(), runs);
    // Chosen behaviour: no marker is left behind once the button is up.
    QVERIFY(!marker(window)->isVisible());
}

void TestDragReorder::outlineFollowsThePointer()
{
    MainWindow& window = *m_window;
    QWidget* handle = control(window, QStringLiteral("arrow(2)"));
    auto* outline = window.findChild<QFrame*>(QStringLiteral("dragoutline"));
    QVERIFY(outline);
    QVERIFY(!outline->isVisible());

    // The point is off centre and its x and y differ, so an outline centred on the pointer or with
    // the two offsets swapped would fail.
    const QPoint grab(5, 7);
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->size(), handle->size());
    for (const QPoint& point : {zonePoint(0), zonePoint(3), QPoint(400, 300)}) {
        moveto(window, point);
        // A widget's position is relative to its parent, so the panel's point is converted first.
        // A pointer at (400, 300) there puts the outline's corner at (395, 293).
        const QPoint pointer = panel(window)->mapTo(outline->parentWidget(), point);
        QCOMPARE(outline->pos(), pointer - grab);
    }
    QTest::mouseRelease(panel(window), Qt::LeftButton, {}, QPoint(400, 300));
    QVERIFY(!outline->isVisible());
}

void TestDragReorder::escapeEndsTheDrag()
{
    MainWindow& window = *m_window;
    QWidget* handle = control(window, QStringLiteral("arrow(1)"));
    const int runs = window.document().regenerationCount();
    press(window, 1);
    moveto(window, zonePoint(3));
    QVERIFY(marker(window)->isVisible());

    // The key is sent straight to the handle, so the test does not depend on which control has the
    // focus.
    QTest::keyClick(handle, Qt::Key_Escape);
    QVERIFY(!marker(window)->isVisible());
    QVERIFY(!window.findChild<QFrame*>(QStringLiteral("dragoutline"))->isVisible());
    // The button is still down after Escape. Letting it go over a zone that would have moved the
    // layer must now do nothing.
    QTest::mouseRelease(panel(window), Qt::LeftButton, {}, zonePoint(3));

    QCOMPARE(order(window), QStringList({"Maple", "Walnut", "Cherry"}));
    QCOMPARE(window.document().regenerationCount(), runs);
}

void TestDragReorder::farRowsDragAsNearOnes_data()
{
    QTest::addColumn<bool>("scrollAway"); // the window scrolls to the top while the handle is held
    QTest::addColumn<int>("d");
    // Zone 252 is two rows below row 250, the row being dragged, so the layer should come to stand
    // after layer 252.
    QTest::newRow("two rows down, in view") << false << 252;
    QTest::newRow("scrolled to the top on the way") << true << 3;
}

// Rows far down a long list, whose controls have stood for other rows on the
// way, drag and drop as the first rows do.
void TestDragReorder::farRowsDragAsNearOnes()
{
    QFETCH(bool, scrollAway);
    QFETCH(int, d);
    MainWindow& window = *m_window;
    Design design;
    // The layers share one species and differ by width, so a comparison of the lists shows which
    // layer went where.
    for (int k = 1; k <= 300; ++k)
        design.layers.append(Layer {QStringLiteral("Maple"), QString::number(k)});
    window.document().setDesign(design);
    window.document().regenerate();
    constexpr int k = 250;
    window.scrollToRow(254);
    window.scrollToRow(k); // rows 250 to 254 all in view
    // QPointer turns null if the widget is deleted, so the check after scrolling can tell a handle
    // that was destroyed from one that was kept.
    QPointer<QWidget> handle = control(window, QStringLiteral("arrow(%1)").arg(k));

    press(window, k);
    if (scrollAway) {
        window.scrollToRow(1);
        QVERIFY(handle); // the dragged row keeps its handle, out of view
        QCOMPARE(handle->objectName(), QStringLiteral("arrow(%1)").arg(k));
    }
    moveto(window, zonePoint(d));
    QVERIFY(marker(window)->isVisible());
    QCOMPARE(marker(window)->y(), twips(1650 + rowPitch * d));
    releaseAt(window, zonePoint(d));

    QVERIFY(!marker(window)->isVisible());
    Design expected = design;
    // QList::move takes the index the layer ends at. Moving down, the rows below close up first,
    // so zone 252 gives index 251. Moving up, zone 3 gives index 3, after the first three layers.
    expected.layers.move(k - 1, d > k ? d - 1 : d);
    QCOMPARE(window.document().design().layers, expected.layers);
}

QTEST_MAIN(TestDragReorder)
#include "test_dragreorder.moc"
