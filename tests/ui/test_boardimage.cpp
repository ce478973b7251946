// The board pictures draw only what the window exposes of them, and what
// shows is pixel for pixel the whole picture an export draws, at every
// scroll position and on screens of one and two device pixels to a pixel.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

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

} // namespace

class TestBoardImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownAsTheWholePicture_data();
    void shownAsTheWholePicture();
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
    const QRect client(window.centralWidget()->mapTo(&window, QPoint(0, 0)),
                       QSize(vscroll->x(), hscroll->y()));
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
            const QRect shown =
                QRect(image->mapTo(&window, QPoint(0, 0)), image->pictureRect().size()) & client;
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestBoardImage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_boardimage.moc"
