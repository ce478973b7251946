// The windows follow the desktop's palette, a dark one too; the board
// pictures keep the colours of the wood.

#include <QTest>

#include "support/testdesigns.h"
#include "ui/aboutwindow.h"
#include "ui/shop/cutlistwindow.h"
#include "uitesthelpers.h"

class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void darkPaletteReachesTheWindowsButNotTheBoards();
    void printedText_data();
    void printedText();

private:
    QPalette m_light;
};

namespace {

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
    return dark;
}

// A spot of the panel with no control on it: right of the big button, above the edge-grain title.
QColor panelBackground(const MainWindow& window)
{
    QWidget* panel = control(window, QStringLiteral("Picture3"));
    return panel->grab(QRect(twips(8000), twips(1050), 1, 1)).toImage().pixelColor(0, 0);
}

// The desktop's new palette, as it reaches the windows: through the event loop.
bool applyPalette(const QPalette& palette, const QWidget& window)
{
    QApplication::setPalette(palette);
    return QTest::qWaitFor([&] { return window.palette().color(QPalette::Window) == palette.color(QPalette::Window); });
}

QImage handlePicture(const MainWindow& window)
{
    return control<QLabel>(window, QStringLiteral("arrow(1)"))
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestPalette::initTestCase()
{
    m_light = QApplication::palette();
    // The light case is the look the window has always had.
    QVERIFY(m_light.color(QPalette::Window).lightness() >= 128);
}

void TestPalette::cleanup()
{
    QApplication::setPalette(m_light);
}

void TestPalette::darkPaletteReachesTheWindowsButNotTheBoards()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    QVERIFY(fixture.show(designOf({"Walnut:2", "Maple:1", "Bubinga:1.5"})));
    const QImage edgeGrain = shownPicture(window, QStringLiteral("Image1"));
    const QImage endGrain = shownPicture(window, QStringLiteral("Image2"));
    QVERIFY(!edgeGrain.isNull() && !endGrain.isNull());
    QCOMPARE(panelBackground(window), m_light.color(QPalette::Window));
    // The drag handle: black on white.
    QCOMPARE(handlePicture(window).pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(handlePicture(window).pixelColor(7, 12), QColor(Qt::black));
    trigger(window, "cutlist");
    window.showAboutWindow();
    QVERIFY(window.shop().cutListWindow() && window.aboutWindow());

    const QPalette dark = darkPalette();
    QVERIFY(applyPalette(dark, window));
    QCOMPARE(panelBackground(window), dark.color(QPalette::Window));
    const auto* length = control<QLineEdit>(window, QStringLiteral("length"));
    QCOMPARE(length->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(control(window, QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
             dark.color(QPalette::WindowText));
    QCOMPARE(control(window, QStringLiteral("generatecmd2"))->palette().color(QPalette::ButtonText),
             dark.color(QPalette::ButtonText));
    QCOMPARE(handlePicture(window).pixelColor(0, 0), dark.color(QPalette::Base));
    QCOMPARE(handlePicture(window).pixelColor(7, 12), dark.color(QPalette::Text));
    for (const QWidget* other :
         {static_cast<QWidget*>(window.shop().cutListWindow()), static_cast<QWidget*>(window.aboutWindow())})
        QCOMPARE(other->palette().color(QPalette::Window), dark.color(QPalette::Window));
    // The wood keeps its colours, to the pixel.
    QCOMPARE(shownPicture(window, QStringLiteral("Image1")), edgeGrain);
    QCOMPARE(shownPicture(window, QStringLiteral("Image2")), endGrain);

    // A row built under the dark palette has its handle in it; back to a
    // light palette, every handle is black on white again.
    QTest::mouseClick(control(window, QStringLiteral("addlayercmd")), Qt::LeftButton);
    QCOMPARE(control<QLabel>(window, QStringLiteral("arrow(4)"))->pixmap().toImage().pixelColor(0, 0),
             dark.color(QPalette::Base));
    QVERIFY(applyPalette(m_light, window));
    QCOMPARE(handlePicture(window).pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(panelBackground(window), m_light.color(QPalette::Window));
}

void TestPalette::printedText_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestPalette::printedText()
{
    QFETCH(bool, dark);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    QVERIFY(fixture.show(designOf({"Walnut:2", "Maple:1"})));
    const QPalette palette = dark ? darkPalette() : m_light;
    QVERIFY(applyPalette(palette, window));

    // On the whitened page a light palette's text is as it was, every state
    // of it; a dark palette's is dark.
    const QList<QPalette::ColorGroup> groups {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const QList<QPalette::ColorRole> roles {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    QStringList wrong;
    window.output().setPrintStep([&](const QImage&, QString*) {
        for (const char* name : {"Label1", "length", "generatecmd2", "removelayercmd", "flipcheck"}) {
            const QPalette printed = control(window, QLatin1String(name))->palette();
            for (const QPalette::ColorGroup group : groups) {
                for (const QPalette::ColorRole role : roles) {
                    const QColor text = printed.color(group, role);
                    if (dark ? text.lightness() >= 128 : text != palette.color(group, role))
                        wrong << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(group).arg(role);
                }
            }
        }
        return true;
    });
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "print");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    // Afterwards the window has its palette again.
    QCOMPARE(control(window, QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
             palette.color(QPalette::WindowText));
    QCOMPARE(panelBackground(window), palette.color(QPalette::Window));
    PRESETPROMPTER_VERIFY(prompter);
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
