// The window's scroll bars repaint only the bands their handle left and
// took when their numbers change, and what the screen then holds is the bar
// as a whole repaint draws it.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/widgets/panelscrollbar.h"

namespace {

// Sets a scroll bar to one set of numbers, lets it paint, changes it to a second set and measures
// what that change repainted. The data rows run every change in both orientations and say whether
// the whole bar or less than half of it is expected. A PaintRecorder gathers the painted region
// through an event filter. Last, the pixels on the screen are compared with a fresh grab of the
// bar, which would differ if a band had been left stale.
struct Numbers
{
    int minimum = 0;
    int maximum = 0;
    int pageStep = 1;
    int value = 0;
};

// The range goes first because a slider clamps its value to the range it has: from the range 0 to
// 0, a value of 300 set first would become 0.
void setNumbers(QScrollBar& bar, const Numbers& numbers)
{
    bar.setRange(numbers.minimum, numbers.maximum);
    bar.setPageStep(numbers.pageStep);
    bar.setValue(numbers.value);
}

// The parts of a widget its paint events asked for.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted |= static_cast<QPaintEvent*>(event)->region();
        // The event is passed on, so the bar still paints itself while it is recorded.
        return QObject::eventFilter(watched, event);
    }
};

int area(const QRegion& region)
{
    int pixels = 0;
    // The rectangles of a QRegion never overlap, so their areas add up without counting a pixel
    // twice.
    for (const QRect& rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

} // namespace

Q_DECLARE_METATYPE(Numbers)

class TestPanelScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repaintsTheHandlesBands_data();
    void repaintsTheHandlesBands();
};

void TestPanelScrollBar::repaintsTheHandlesBands_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Numbers>("before");
    QTest::addColumn<Numbers>("after");
    QTest::addColumn<bool>("whole"); // the whole bar repainted
    const Numbers middle {0, 1000, 100, 300};
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const char* name = orientation == Qt::Vertical ? "vertical" : "horizontal";
        QTest::addRow("%s, a small move", name) << orientation << middle << Numbers {0, 1000, 100, 330} << false;
        QTest::addRow("%s, a far jump", name) << orientation << middle << Numbers {0, 1000, 100, 850} << false;
        QTest::addRow("%s, a longer range", name) << orientation << middle << Numbers {0, 1300, 100, 300} << false;
        QTest::addRow("%s, a larger page", name) << orientation << middle << Numbers {0, 1000, 400, 300} << false;
        QTest::addRow("%s, to the end", name) << orientation << middle << Numbers {0, 1000, 100, 1000} << true;
        QTest::addRow("%s, off the start", name)
            << orientation << Numbers {0, 1000, 100, 0} << Numbers {0, 1000, 100, 40} << true;
        QTest::addRow("%s, no range left", name) << orientation << middle << Numbers {0, 0, 100, 0} << true;
        QTest::addRow("%s, a range again", name) << orientation << Numbers {0, 0, 100, 0} << middle << true;
        QTest::addRow("%s, the same numbers", name) << orientation << middle << middle << false;
    }
}

void TestPanelScrollBar::repaintsTheHandlesBands()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Numbers, before);
    QFETCH(Numbers, after);
    QFETCH(bool, whole);
    QWidget window;
    window.resize(600, 600);
    PanelScrollBar bar(orientation, &window);
    bar.setGeometry(orientation == Qt::Vertical ? QRect(10, 10, 17, 560) : QRect(10, 10, 560, 17));
    setNumbers(bar, before);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The paints of showing the window must be over before the recorder is installed, or they
    // would count as the change's.
    QCoreApplication::processEvents();

    PaintRecorder recorder(&bar);
    setNumbers(bar, after);
    QCoreApplication::processEvents(); // the update's paint
    // The bar has 17 x 560 = 9520 pixels, so a partial repaint must stay below 4760. The same
    // numbers set again may paint nothing, which passes as 0.
    if (whole)
        QCOMPARE(recorder.painted, QRegion(bar.rect()));
    else
        QCOMPARE_LT(area(recorder.painted), area(QRegion(bar.rect())) / 2);

    const QImage onScreen = window.screen()
                                ->grabWindow(window.winId(), bar.x(), bar.y(), bar.width(), bar.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage repainted = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), repainted.size());
    QVERIFY(onScreen == repainted);
}

QTEST_MAIN(TestPanelScrollBar)
#include "test_panelscrollbar.moc"
