// Long designs: only the rows in and near the view have controls, and those
// move on to other rows as the window scrolls. Every row the user can see
// stands in its place with its own texts and acts on its own layer, the row
// being typed in keeps its controls, and the failure mark stays with its box.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/editing/measurementconversion.h"
#include "ui/layers/layerrow.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

constexpr int longCount = 2000;

// Layer k has a width of its own ("0.0001" for 1 ...) and one of three species.
Design longDesign(int n = longCount)
{
    Design design;
    const QStringList species {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    for (int k = 1; k <= n; ++k)
        design.layers.append(Layer {species.at(k % 3), QStringLiteral("0.%1").arg(k, 4, 10, QLatin1Char('0'))});
    return design;
}

QWidget* panel(const MainWindow& window)
{
    return control(window, QStringLiteral("Picture3"));
}

QString rowName(const char* family, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i);
}

// The rows of which the client area shows some part, as the resize layout
// leaves it between the window's scroll bars.
std::pair<int, int> rowsShown(const MainWindow& window)
{
    const double top = pixelsToTwips(-panel(window)->y());
    const double bottom = top + window.currentResizeLayout().hScrollTop;
    int first = 0;
    int last = 0;
    for (int i = 1; i <= window.layerRowCount(); ++i) {
        if (rowTop(i) + 480 > top && rowTop(i) - 200 < bottom) {
            if (!first)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

} // namespace

class TestRowView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rowsInViewStandInPlace_data();
    void rowsInViewStandInPlace();
    void farRowActsOnItsLayer_data();
    void farRowActsOnItsLayer();
    void rowBeingTypedInKeepsItsControls();
    void failureMarkStaysWithItsBox();
    void shrinkingTakesControlsAway();
    void accessibilityShowsEveryRow();
    void rowsReachableWhileNoRunCompletes();
    void wheelMovesByRows_data();
    void wheelMovesByRows();

private:
    void verifyRowsInView();
    std::unique_ptr<MainWindow> m_window;
};

void TestRowView::init()
{
    m_window = std::make_unique<MainWindow>();
    showAndWait(*m_window);
    m_window->document().setDesign(longDesign());
    m_window->document().regenerate();
}

void TestRowView::cleanup()
{
    m_window.reset();
}

// Every row the view shows has its seven controls in their places, with
// their layer's texts; the rows without controls are only a few beyond it.
void TestRowView::verifyRowsInView()
{
    const MainWindow& window = *m_window;
    const auto [first, last] = rowsShown(window);
    QVERIFY(first >= 1 && last >= first);
    for (int i = first; i <= last; ++i) {
        const double top = rowTop(i);
        const Layer& layer = window.document().design().layers.at(i - 1);
        auto* number = control<QLabel>(window, rowName("layerobject", i));
        auto* species = control<QComboBox>(window, rowName("comboobject", i));
        auto* width = control<QLineEdit>(window, rowName("widthobject", i));
        QVERIFY(number && species && width);
        QCOMPARE(number->text(), QString::number(i));
        if (i < 1000) {
            QCOMPARE(number->pos(), twipsRect(375, top + 50, 0, 0).topLeft());
        } else {
            // Whole, between the drag handle and the species box.
            QVERIFY2(number->fontMetrics().horizontalAdvance(number->text()) <= number->width(),
                     qPrintable(number->text()));
            QVERIFY(number->geometry().left() > control(window, rowName("arrow", i))->geometry().right());
            QVERIFY(number->geometry().right() < twipsRect(650, top, 0, 0).left());
            QCOMPARE(number->y(), twipsRect(375, top + 50, 0, 0).top());
        }
        QCOMPARE(species->pos(), twipsRect(650, top, 0, 0).topLeft());
        QCOMPARE(species->currentText(), layer.woodType);
        QCOMPARE(width->pos(), twipsRect(1960, top, 0, 0).topLeft());
        QCOMPARE(width->text(), layer.width);
        QCOMPARE(control(window, rowName("removebutton", i))->pos(), twipsRect(2550, top + 20, 0, 0).topLeft());
        QCOMPARE(control(window, rowName("insertbutton", i))->pos(), twipsRect(2900, top - 200, 0, 0).topLeft());
        QCOMPARE(control(window, rowName("insertdrop", i))->pos(), twipsRect(360, top + 100, 0, 0).topLeft());
        QCOMPARE(control(window, rowName("arrow", i))->pos(), twipsRect(50, top, 0, 0).topLeft());
        for (const char* family :
             {"layerobject", "comboobject", "widthobject", "removebutton", "insertbutton", "insertdrop", "arrow"})
            QCOMPARE(window.findChildren<QWidget*>(rowName(family, i)).size(), 1);
    }
    const qsizetype shown = last - first + 1;
    // Controls taken away lose their names at once and go with the event loop.
    const QList<QComboBox*> boxes = panel(window)->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly);
    const qsizetype built =
        std::count_if(boxes.begin(), boxes.end(), [](const QComboBox* box) { return !box->objectName().isEmpty(); });
    QVERIFY2(built >= shown && built <= shown + 10,
             qPrintable(QStringLiteral("%1 rows built for rows %2 to %3").arg(built).arg(first).arg(last)));
}

void TestRowView::rowsInViewStandInPlace_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row"); // the row it goes to
    QTest::newRow("at the top") << "none" << 1;
    QTest::newRow("the window's API to row 1000") << "api" << 1000;
    QTest::newRow("the window's API to the last row") << "api" << longCount;
    QTest::newRow("the scroll bar to row 700") << "bar" << 700;
    QTest::newRow("the wheel from row 1000") << "wheel" << 1000;
    QTest::newRow("there and back to row 3") << "api back" << 3;
    QTest::newRow("the last of 32767 rows") << "api" << 32767;
}

void TestRowView::rowsInViewStandInPlace()
{
    QFETCH(QString, how);
    QFETCH(int, row);
    MainWindow& window = *m_window;
    auto* vscroll = control<QScrollBar>(window, QStringLiteral("vscroll1"));
    if (row > longCount) {
        window.document().setDesign(longDesign(row));
        window.document().regenerate();
    }
    if (how == QLatin1String("api")) {
        window.scrollToRow(row);
    } else if (how == QLatin1String("bar")) {
        vscroll->setValue(int(rowTop(row)));
    } else if (how == QLatin1String("wheel")) {
        window.scrollToRow(row);
        const int before = vscroll->value();
        for (int k = 0; k < 5; ++k) {
            const QPoint at(5, 5);
            QWheelEvent down(at, panel(window)->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(panel(window), &down);
        }
        QVERIFY(vscroll->value() > before);
    } else if (how == QLatin1String("api back")) {
        window.scrollToRow(longCount);
        window.scrollToRow(row);
    }
    const auto [first, last] = rowsShown(window);
    QVERIFY(first <= row || how == QLatin1String("wheel"));
    QVERIFY(last >= row || how == QLatin1String("wheel"));
    verifyRowsInView();
}

void TestRowView::farRowActsOnItsLayer_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("width typed, then Enter") << "width";
    QTest::newRow("width as a fraction, converted on Enter") << "fraction";
    QTest::newRow("species from the list") << "species";
    QTest::newRow("X") << "delete";
    QTest::newRow("<") << "insert";
}

// The controls have stood for other rows on the way down: what they do goes
// to the layer of the row they stand for now.
void TestRowView::farRowActsOnItsLayer()
{
    QFETCH(QString, action);
    MainWindow& window = *m_window;
    constexpr int far = 1500;
    window.scrollToRow(far);
    const Design before = window.document().design();
    const int runs = window.document().regenerationCount();
    Design expected = before;

    if (action == QLatin1String("width") || action == QLatin1String("fraction")) {
        const bool fraction = action == QLatin1String("fraction");
        window.editing().conversion().setEnabled(fraction);
        auto* width = control<QLineEdit>(window, rowName("widthobject", far));
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, fraction ? "3/4" : "0.3");
        QTest::keyClick(width, Qt::Key_Return);
        expected.layers[far - 1].width = QLatin1String(fraction ? "0.75" : "0.3");
        window.editing().conversion().setEnabled(false);
    } else if (action == QLatin1String("species")) {
        auto* species = control<QComboBox>(window, rowName("comboobject", far));
        species->setFocus();
        QTest::keyClick(species, Qt::Key_Down);
        expected.layers[far - 1].woodType = species->itemText(species->findText(before.layers[far - 1].woodType) + 1);
    } else if (action == QLatin1String("delete")) {
        QTest::mouseClick(control(window, rowName("removebutton", far)), Qt::LeftButton);
        expected.layers.removeAt(far - 1);
    } else {
        QTest::mouseClick(control(window, rowName("insertbutton", far)), Qt::LeftButton);
        expected.layers.insert(far - 1, Layer());
    }
    QCOMPARE(window.document().design().layers, expected.layers);
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    verifyRowsInView();
}

void TestRowView::rowBeingTypedInKeepsItsControls()
{
    MainWindow& window = *m_window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPointer<QLineEdit> width = control<QLineEdit>(window, rowName("widthobject", 5));
    width->setFocus();
    QTest::keyClick(width, Qt::Key_End);
    QTest::keyClick(width, '7');

    // Scrolled far away and back: the same box, still in the user's hands.
    window.scrollToRow(1800);
    QVERIFY(width);
    QCOMPARE(width->objectName(), rowName("widthobject", 5));
    QVERIFY(width->hasFocus());
    QTest::keyClick(width, '3');
    QCOMPARE(window.document().design().layers.at(4).width, QStringLiteral("0.000573"));
    verifyRowsInView();
    window.scrollToRow(5);
    QCOMPARE(control<QLineEdit>(window, rowName("widthobject", 5)), width.data());
    QCOMPARE(width->text(), QStringLiteral("0.000573"));
}

void TestRowView::failureMarkStaysWithItsBox()
{
    MainWindow& window = *m_window;
    Design design = window.document().design();
    design.layers[1499].width = QStringLiteral("x");
    window.document().setDesign(design);
    QVERIFY(!window.document().regenerate());
    const auto marked = [&window] {
        QStringList names;
        for (const QWidget* box : panel(window)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (box->styleSheet().contains(QStringLiteral("red")))
                names << box->objectName();
        }
        return names;
    };
    QCOMPARE(marked(), QStringList());

    window.scrollToRow(1500);
    QCOMPARE(marked(), QStringList({QStringLiteral("widthobject(1500)")}));
    QVERIFY(!control(window, "widthobject(1500)")->toolTip().isEmpty());
    // Its controls move on to the rows at the top; the mark does not go with them.
    window.scrollToRow(1);
    QCOMPARE(marked(), QStringList());
    window.scrollToRow(1500);
    QCOMPARE(marked(), QStringList({QStringLiteral("widthobject(1500)")}));
}

void TestRowView::shrinkingTakesControlsAway()
{
    MainWindow& window = *m_window;
    window.scrollToRow(longCount);
    window.document().setDesign(longDesign(3));
    window.document().regenerate(); // as Open does: the panel fits the three rows
    QCOMPARE(window.layerRowCount(), 3);
    QTRY_COMPARE(window.findChildren<QComboBox*>().size(), 3);
    verifyRowsInView();
    QCOMPARE(window.newestRowTop(), rowTop(3));
}

// Assistive tools meet all rows: those without controls through stand-ins
// that read as the real controls do and act through them.
void TestRowView::accessibilityShowsEveryRow()
{
    MainWindow& window = *m_window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(panel(window));
    QVERIFY(pane);
    const int fixed = pane->indexOfChild(QAccessible::queryAccessibleInterface(control(window, "layerobject(1)")));
    QVERIFY(fixed > 0);
    QCOMPARE(pane->childCount(), fixed + 7 * longCount);
    const auto index = [fixed](int row, int control) { return fixed + 7 * (row - 1) + control; };

    // Row 1 has its controls; row 1500 reads the same way without them.
    for (int row : {1, 1500}) {
        const QString layer = QStringLiteral("0.%1").arg(row, 4, 10, QLatin1Char('0'));
        QAccessibleInterface* width = pane->child(index(row, 2));
        QVERIFY(width && width->isValid());
        QCOMPARE(width->role(), QAccessible::EditableText);
        QCOMPARE(width->text(QAccessible::Name), QStringLiteral("Width of layer %1").arg(row));
        QCOMPARE(width->text(QAccessible::Value), layer);
        QCOMPARE(width->parent(), pane);
        QCOMPARE(pane->indexOfChild(width), index(row, 2));
        QCOMPARE(pane->child(index(row, 3))->role(), QAccessible::Button);
        QCOMPARE(pane->child(index(row, 1))->role(), QAccessible::ComboBox);
        QCOMPARE(pane->child(index(row, 1))->text(QAccessible::Value),
                 window.document().design().layers.at(row - 1).woodType);
        // Every control says its layer, with or without its widget; on X11
        // Qt names an editable box by its text.
        QStringList names;
        for (const char* name :
             {"Layer %1", "Wood type of layer %1", "Width of layer %1", "Delete layer %1",
              "Insert a layer before layer %1", "Drop place after layer %1", "Drag handle of layer %1"})
            names.append(QString::fromLatin1(name).arg(row));
#ifdef Q_OS_UNIX
        names[1] = window.document().design().layers.at(row - 1).woodType;
#endif
        for (int c = 0; c < names.size(); ++c)
            QCOMPARE(pane->child(index(row, c))->text(QAccessible::Name), names.at(c));
        QCOMPARE(width->object() != nullptr, row == 1);
        QCOMPARE(width->state().offscreen, row != 1);
    }

    // Focus given to a stand-in brings its row into view and its box the focus.
    QAccessibleInterface* far = pane->child(index(1500, 2));
    QCOMPARE(pane->child(index(1500, 2)), far);
    far->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    auto* box = control<QLineEdit>(window, QStringLiteral("widthobject(1500)"));
    QVERIFY(box && box->hasFocus());
    QVERIFY(!box->visibleRegion().isEmpty());
    QVERIFY(!far->isValid());
    QCOMPARE(pane->child(index(1500, 2))->object(), box);

    // "X" pressed through its stand-in deletes its own layer.
    Design expected = window.document().design();
    expected.layers.removeAt(1799);
    pane->child(index(1800, 3))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(window.document().design().layers, expected.layers);
}

// A design whose runs fail has never had its panel sized by one: the panel
// still reaches its last row, so that the user can get there and mend it.
void TestRowView::rowsReachableWhileNoRunCompletes()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design design = longDesign();
    design.layers[0].width = QStringLiteral("x");
    window.document().setDesign(design);
    QVERIFY(!window.document().regenerate());

    window.scrollToRow(longCount);
    QWidget* last = control(window, rowName("widthobject", longCount));
    QVERIFY(last);
    const QRect inClient(last->mapTo(window.centralWidget(), QPoint()), last->size());
    QVERIFY(window.centralWidget()->rect().contains(inClient));
    QVERIFY(!last->visibleRegion().isEmpty());
    QVERIFY(window.panelSize().height() >= rowTop(longCount) + 300);
}

void TestRowView::wheelMovesByRows_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<QList<int>>("turns"); // angle deltas, 120 a notch, negative down
    QTest::addColumn<bool>("overRows");
    QTest::addColumn<int>("rows"); // rows moved per wheel line of the desktop
    QTest::newRow("a notch down") << longCount << QList<int> {-120} << true << 1;
    QTest::newRow("a notch up") << longCount << QList<int> {120} << true << -1;
    QTest::newRow("three notches of the largest design") << layerMaximum << QList<int> {-120, -120, -120} << true << 3;
    QTest::newRow("half notches add up") << longCount << QList<int> {-60, -60} << true << 1;
    QTest::newRow("beside the rows, by the bar's step") << longCount << QList<int> {-120} << false << 0;
}

// The wheel over the rows moves the window by rows; the scroll bar keeps its
// own steps for its arrows and page clicks, and the wheel beside the rows.
void TestRowView::wheelMovesByRows()
{
    QFETCH(int, layers);
    QFETCH(QList<int>, turns);
    QFETCH(bool, overRows);
    QFETCH(int, rows);
    MainWindow& window = *m_window;
    if (layers != longCount) {
        Design large;
        large.layers = QList<Layer>(layers, Layer {QStringLiteral("Maple"), QStringLiteral("0.01")});
        window.document().setDesign(large);
        QVERIFY(window.document().regenerate());
    }
    window.scrollToRow(layers / 2);
    auto* vscroll = control<QScrollBar>(window, QStringLiteral("vscroll1"));
    const int before = vscroll->value();
    const int smallChange = std::abs(vscroll->maximum() / 16) + 1;
    QCOMPARE(vscroll->singleStep(), smallChange);
    QCOMPARE(vscroll->pageStep(), std::abs(vscroll->maximum() / 4) + 1);

    // Over the width box of the row in the middle of the view, or over the
    // panel right of the rows. Sent to the panel, which a box passes the
    // wheel on to.
    QWidget* box = control(window, rowName("widthobject", layers / 2));
    QVERIFY(box);
    const QPoint onPanel =
        overRows ? box->geometry().center() : QPoint(box->geometry().center().x() + 300, box->geometry().center().y());
    for (const int turn : turns) {
        QWheelEvent wheel(onPanel, panel(window)->mapToGlobal(onPanel), QPoint(), QPoint(0, turn), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel(window), &wheel);
    }
    if (overRows)
        QCOMPARE(vscroll->value() - before, int(rows * QApplication::wheelScrollLines() * rowPitch));
    else
        QCOMPARE(vscroll->value() - before, smallChange * QApplication::wheelScrollLines());
    QCOMPARE(vscroll->singleStep(), smallChange);
}

QTEST_MAIN(TestRowView)
#include "test_rowview.moc"
