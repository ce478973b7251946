// The board pictures draw only what the window exposes of them, and what
// shows is pixel for pixel the whole picture an export draws, at every
// scroll position and on screens of one and two device pixels to a pixel.
// A new run repaints only the part of a picture that changed.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <functional>

#include "render/regenerate.h"
#include "ui/mainwindow.h"
#include "ui/widgets/boardimage.h"
#include "uitesthelpers.h"

namespace {

// Both pictures far larger than the window, with edges that fall inside a
// pixel at ratio 1, flipped, with the leftover strip.
Design largeBoard()
{
    Design design;
    design.length = QStringLiteral("30.3");
    design.viewScale = 1000;
    design.flipEveryOtherStrip = 1;
    design.showLeftoverStrip = 1;
    const QString species[] = {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    for (int i = 0; i < 12; ++i)
        design.layers.append(Layer {species[i % 3], i % 2 ? QStringLiteral("0.55") : QStringLiteral("0.3")});
    return design;
}

QImage grabbed(QWidget& window, const QRect& rect)
{
    return window.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen holds of a rectangle of the window, in device pixels: the
// pixels last painted there, not a fresh rendering as grab() makes.
QImage onScreen(QWidget& window, const QRect& rect, double ratio)
{
    const QRect device(rect.topLeft() * ratio, rect.size() * ratio);
    QImage image = window.screen()
                       ->grabWindow(window.winId(), device.x(), device.y(), device.width(), device.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The parts of a widget its paint events asked for.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;
    bool paused = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !paused)
            painted |= static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestBoardImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownAsTheWholePicture_data();
    void shownAsTheWholePicture();
    void repaintsWhatChanged_data();
    void repaintsWhatChanged();
};

void TestBoardImage::shownAsTheWholePicture_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 0 << 1.0;
    QTest::newRow("ratio 2") << 1 << 2.0;
}

void TestBoardImage::shownAsTheWholePicture()
{
    QFETCH(int, screen);
    QFETCH(double, ratio);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.windowHandle()->setScreen(QGuiApplication::screens().at(screen));
    QTRY_COMPARE(window.devicePixelRatioF(), ratio);
    window.document().setDesign(largeBoard());
    QTest::mouseClick(control(window, QStringLiteral("generatecmd2")), Qt::LeftButton);
    QVERIFY(window.document().lastRegeneration());
    QTRY_COMPARE(control<BoardImage>(window, QStringLiteral("Image1"))->pictureRatio(), ratio);

    // The whole pictures, as an export draws them, at the screen's ratio.
    const Result<Regeneration> whole = regenerate(window.document().design(), BoardPlacement {}, ratio);
    QVERIFY(whole.ok());
    QCOMPARE(whole->pixelRatio, ratio);

    auto* hscroll = control<QScrollBar>(window, QStringLiteral("HScroll1"));
    auto* vscroll = control<QScrollBar>(window, QStringLiteral("vscroll1"));
    QVERIFY(hscroll->maximum() > 0 && vscroll->maximum() > 0);
    // The client area the panel shows through, left of and above the window's bars.
    const QRect client(window.centralWidget()->mapTo(&window, QPoint(0, 0)), QSize(vscroll->x(), hscroll->y()));
    const struct
    {
        const char* name;
        QImage picture;
    } pictures[] = {{"Image1", whole->edgeGrain}, {"Image2", whole->endGrain}};
    for (const double at : {0.0, 0.37, 1.0}) {
        hscroll->setValue(int(hscroll->maximum() * at));
        vscroll->setValue(int(vscroll->maximum() * at));
        int compared = 0;
        for (const auto& [name, picture] : pictures) {
            auto* image = control<BoardImage>(window, QString::fromLatin1(name));
            const QRect shown = QRect(image->mapTo(&window, QPoint(0, 0)), image->pictureRect().size()) & client;
            if (shown.isEmpty())
                continue;
            // All of what shows, and a small odd piece of it on its own.
            const QRect piece(shown.center(), QSize(13, 7));
            for (const QRect& rect : {shown, piece & shown}) {
                const QPoint inImage = image->mapFrom(&window, rect.topLeft());
                const QImage expected =
                    picture.copy(QRect(inImage * ratio, rect.size() * ratio)).convertToFormat(QImage::Format_RGB32);
                const QImage onScreen = grabbed(window, rect);
                QVERIFY2(onScreen.size() == expected.size() && onScreen == expected,
                         qPrintable(QStringLiteral("%1 at %2").arg(QString::fromLatin1(name)).arg(at)));
                ++compared;
            }
        }
        QVERIFY(compared > 0);
    }
}

void TestBoardImage::repaintsWhatChanged_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("layer");     // the layer given another species, 0 for none
    QTest::addColumn<QString>("width"); // its width, empty to keep it
    QTest::addColumn<bool>("repainted");

    QTest::newRow("the same design") << 0 << 0 << QString() << false;
    QTest::newRow("the same design, ratio 2") << 1 << 0 << QString() << false;
    QTest::newRow("a species in sight") << 0 << 2 << QString() << true;
    QTest::newRow("a species in sight, ratio 2") << 1 << 2 << QString() << true;
    // Every layer behind it moves, and the pictures' far edges fall inside a pixel.
    QTest::newRow("a narrower layer") << 0 << 1 << QStringLiteral("0.217") << true;
    QTest::newRow("a narrower layer, ratio 2") << 1 << 1 << QStringLiteral("0.217") << true;
}

void TestBoardImage::repaintsWhatChanged()
{
    QFETCH(int, screen);
    QFETCH(int, layer);
    QFETCH(QString, width);
    QFETCH(bool, repainted);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.windowHandle()->setScreen(QGuiApplication::screens().at(screen));
    const double ratio = screen == 0 ? 1.0 : 2.0;
    QTRY_COMPARE(window.devicePixelRatioF(), ratio);
    auto* edgeGrain = control<BoardImage>(window, QStringLiteral("Image1"));
    QVERIFY(fixture.show(largeBoard()));
    QTRY_COMPARE(edgeGrain->pictureRatio(), ratio);
    QTest::qWait(50);

    PaintRecorder edgePaints(edgeGrain);
    PaintRecorder endPaints(control<BoardImage>(window, QStringLiteral("Image2")));
    if (layer == 0) {
        QVERIFY(window.document().regenerate());
    } else {
        QVERIFY(window.document().applyStep(QStringLiteral("Change"), [&](Design& design) {
            Layer& changed = design.layers[layer - 1];
            changed.woodType = QStringLiteral("Purpleheart");
            if (!width.isEmpty())
                changed.width = width;
        }));
    }
    // What shows of the pictures is the new pictures whole, read with
    // `shown`, which gives the pixels of a rectangle of the window.
    const Result<Regeneration> whole = regenerate(window.document().design(), BoardPlacement {}, ratio);
    QVERIFY(whole.ok());
    auto* hscroll = control<QScrollBar>(window, QStringLiteral("HScroll1"));
    auto* vscroll = control<QScrollBar>(window, QStringLiteral("vscroll1"));
    // The client area the panel shows through, left of and above the window's bars.
    const QRect client(window.centralWidget()->mapTo(&window, QPoint(0, 0)), QSize(vscroll->x(), hscroll->y()));
    const auto showsNewPictures = [&](const std::function<QImage(const QRect&)>& shown) {
        const struct
        {
            const char* name;
            QImage picture;
        } pictures[] = {{"Image1", whole->edgeGrain}, {"Image2", whole->endGrain}};
        int compared = 0;
        for (const auto& [name, picture] : pictures) {
            auto* image = control<BoardImage>(window, QString::fromLatin1(name));
            // Whole pixels of the widget only: a picture's last one may be partly the panel's.
            const QRect inWindow = QRect(image->mapTo(&window, QPoint(0, 0)),
                                         QSize(int(picture.width() / ratio), int(picture.height() / ratio)))
                                   & client;
            if (inWindow.isEmpty())
                continue;
            const QPoint inImage = image->mapFrom(&window, inWindow.topLeft());
            QImage expected =
                picture.copy(QRect(inImage * ratio, inWindow.size() * ratio)).convertToFormat(QImage::Format_RGB32);
            expected.setDevicePixelRatio(1);
            if (shown(inWindow) != expected)
                return false;
            ++compared;
        }
        return compared > 0;
    };

    // A paint before the window's own, as from the pixels drawn to compare.
    edgePaints.paused = endPaints.paused = true;
    QVERIFY(showsNewPictures([&](const QRect& rect) {
        QImage image = window.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }));
    edgePaints.paused = endPaints.paused = false;

    QTest::qWait(50);
    QCoreApplication::processEvents();
    QCOMPARE(!edgePaints.painted.isEmpty(), repainted);
    if (!repainted) {
        QVERIFY(endPaints.painted.isEmpty());
    } else if (width.isEmpty()) {
        // One layer's stripe of the edge grain, not all that shows of it.
        const QRect shownRect = edgeGrain->visibleRegion().boundingRect();
        QVERIFY(edgePaints.painted.boundingRect().height() < shownRect.height() / 4);
    }

    // Whatever was repainted, the screen shows the new pictures whole (its
    // pixels are read back at ratio 1 only).
    if (ratio == 1)
        QVERIFY(showsNewPictures([&](const QRect& rect) { return onScreen(window, rect, ratio); }));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestBoardImage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_boardimage.moc"
