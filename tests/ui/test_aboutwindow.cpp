// The About window as the user meets it: its place, its texts, OK and the
// close box, one window however often About is chosen, and the icon.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "ui/aboutwindow.h"
#include "ui/widgets/appicon.h"

namespace {

// An inch has 1440 twips, so at 96 dpi one pixel is 1440 / 96 = 15 twips.
constexpr int twipsPerPixel = 15;

// Each number is divided on its own and any remainder dropped, so left 1200 and width 3255 become
// 80 and 217 pixels.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel);
}

// Searches the whole tree below the window and gives null when no label has that name.
QLabel* label(QWidget* window, const QString& name)
{
    return window->findChild<QLabel*>(name);
}

// Gathers the labels named name(0), name(1) and so on, in index order. The first missing index
// ends the search, so the numbering must start at 0 and have no gaps.
QList<QLabel*> family(QWidget* window, const QString& name)
{
    QList<QLabel*> labels;
    for (int k = 0;; ++k) {
        QLabel* element = label(window, QStringLiteral("%1(%2)").arg(name).arg(k));
        if (!element)
            return labels;
        labels.append(element);
    }
}

// Every label text of the window, for comparing two windows' contents.
QStringList contents(QWidget* window)
{
    QStringList texts;
    for (const QLabel* element : window->findChildren<QLabel*>())
        texts.append(element->objectName() + QLatin1Char('=') + element->text());
    // Sorted so that two windows compare equal whatever order their labels were created in.
    texts.sort();
    return texts;
}

// Counts only visible windows: one hidden by OK still exists but adds nothing here.
int openAboutWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String("Form2") && widget->isVisible();
    return count;
}

// A window that deletes itself on closing does so through a posted event. Asking for that event
// type by name carries it out at once, without returning to an event loop, so the tests can check
// right away what is gone.
void deletelater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs these slots in the order they are declared here, not in the order of their
// definitions below, and runs a slot with a _data partner once per row of its table.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIsFixedWithACloseBoxOnly();
    void controlsStandInTheirPlaces_data();
    void controlsStandInTheirPlaces();
    void fontsOfTheNameAndTheHistoryHeading();
    void revisionHistoryRunsInLinesOldestFirst();
    void everyTextFitsItsBox();
    void okIsTheOnlyControlTakingFocus();
    void okHidesAndAboutShowsTheSameWindowAgain_data();
    void okHidesAndAboutShowsTheSameWindowAgain();
    void closeBoxDestroysAndAboutCreatesItAnew();
    void aboutTwiceLeavesOneWindow();
    void iconIsACheckerboardOfMapleAndWalnut();
    // Last: it runs the application's own event loop.
    void goesWithTheMainWindow_data();
    void goesWithTheMainWindow();
};

void TestAboutWindow::windowIsFixedWithACloseBoxOnly()
{
    // Declared before the About window so that it is destroyed after it. The other way round, the
    // parent would delete a child that lives on the stack.
    QWidget main;
    AboutWindow about(&main);
    about.setAttribute(Qt::WA_DeleteOnClose, false); // on the stack here
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.objectName(), QStringLiteral("Form2"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QVERIFY(about.isWindow());
    QCOMPARE(about.parentWidget(), &main);
    QCOMPARE(about.size(), QSize(380, 689)); // 5700 x 10335 twips
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The client area's top-left corner opens 5040, 5430 twips from the screen's.
    const QPoint screen = about.screen()->geometry().topLeft();
    // 5040 / 15 = 336 and 5430 / 15 = 362. The screen's own corner is added because it need not be
    // at 0, 0 when there are several screens.
    QCOMPARE(about.geometry().topLeft(), screen + QPoint(336, 362));
}

// Places are given in twips relative to the window; the OK button's 2280, 2640, 1095, 495 becomes
// 152, 176, 73, 33 in pixels. A name that is not a push button must belong to a label, as the test
// reads its text that way.
void TestAboutWindow::controlsStandInTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");

    QTest::newRow("Label1") << "Label1"
                            << "Lamellator" << twipsRect(1200, 120, 3255, 495);
    QTest::newRow("Label2") << "Label2"
                            << "Version 1.3" << twipsRect(2400, 600, 975, 255);
    QTest::newRow("Label6") << "Label6"
                            << "THANKS!!!   :)" << twipsRect(2400, 2280, 1095, 255);
    QTest::newRow("Command1") << "Command1"
                              << "OK" << twipsRect(2280, 2640, 1095, 495);
    QTest::newRow("Label7") << "Label7"
                            << "Revision History" << twipsRect(240, 3120, 1455, 375);
}

void TestAboutWindow::controlsStandInTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);

    AboutWindow about;
    // Looked up as a plain widget because the table holds both labels and a button; the type is
    // sorted out below.
    QWidget* control = about.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), place);
    if (auto* asButton = qobject_cast<QPushButton*>(control))
        QCOMPARE(asButton->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), text);
}

void TestAboutWindow::fontsOfTheNameAndTheHistoryHeading()
{
    AboutWindow about;
    QLabel* name = label(&about, QStringLiteral("Label1"));
    QVERIFY(name->alignment() & Qt::AlignHCenter);
    // QFontInfo tells which font is really used, not which was asked for, so Liberation Sans is
    // accepted where it stands in for Arial.
    const QString family = QFontInfo(name->font()).family();
    QVERIFY2(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"), qPrintable(family));
    QCOMPARE(QFontInfo(name->font()).pixelSize(), 19); // 14.25 points at 96 dpi
    QVERIFY(label(&about, QStringLiteral("Label7"))->font().underline());

    // The release line names a date of 1.3, and the window says it is free to distribute.
    QVERIFY(label(&about, QStringLiteral("Label3"))->text().contains(QRegularExpression("\\b(19|20)\\d\\d\\b")));
    // Takes the labels that start strictly between 840 and 2280 twips, which is between 56 and 152
    // pixels down. They are joined with spaces, so the phrase may run on from one label to the
    // next.
    QStringList texts;
    for (const QLabel* element : about.findChildren<QLabel*>()) {
        const int top = element->geometry().top();
        if (top > twipsRect(0, 840, 0, 0).top() && top < twipsRect(0, 2280, 0, 0).top())
            texts.append(element->text());
    }
    QVERIFY2(texts.join(' ').contains(QStringLiteral("free to distribute")), qPrintable(texts.join('|')));
}

void TestAboutWindow::revisionHistoryRunsInLinesOldestFirst()
{
    AboutWindow about;
    const QList<QLabel*> headings = family(&about, QStringLiteral("Label8"));
    const QList<QLabel*> changes = family(&about, QStringLiteral("Label9"));

    const QStringList versions {"1.0", "1.1", "1.2", "1.2.1", "1.2.2", "1.3"};
    // A failed comparison leaves the test, so the loop below can index headings by the position in
    // versions.
    QCOMPARE(headings.size(), versions.size());
    for (int k = 0; k < versions.size(); ++k) {
        const QString heading = headings.at(k)->text();
        // The escape makes the dots literal, and the lookahead refuses a version that goes on with
        // another dot: 1.2 does not match a heading that only says 1.2.1.
        QVERIFY2(heading.contains(QRegularExpression(
                     QStringLiteral("\\b%1\\b(?!\\.)").arg(QRegularExpression::escape(versions.at(k))))),
                 qPrintable(heading));
        QVERIFY2(heading.contains(QRegularExpression("\\b(19|20)\\d\\d\\b")), qPrintable(heading)); // its date
        QCOMPARE(headings.at(k)->x(), 120 / twipsPerPixel);
    }
    // One number per version, in the order of the list above: at least 16 changes in all.
    QVERIFY(changes.size() >= 1 + 2 + 2 + 2 + 3 + 6);
    for (const QLabel* change : changes) {
        QVERIFY2(change->text().startsWith(QLatin1Char('-')), qPrintable(change->text()));
        // Changes are indented to between 32 and 40 pixels, while headings stand at 8.
        QVERIFY(change->x() >= 480 / twipsPerPixel && change->x() <= 600 / twipsPerPixel);
    }

    // Walking down the lines: headings and changes at a pitch of 240 twips,
    // one empty line before each heading but the first, all inside the window.
    QList<QLabel*> lines = headings + changes;
    // Puts headings and changes into one sequence from top to bottom, whatever their label
    // indexes.
    std::sort(lines.begin(), lines.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QCOMPARE(lines.first(), headings.first());
    QCOMPARE(lines.first()->y(), 3480 / twipsPerPixel);
    // The expected top is kept in twips and divided only when compared, so rounding cannot add up.
    // Heading 1.0 is at 3480, its one change at 3720 and the next heading at 4200, which gives
    // 232, 248 and 280 pixels.
    int twipsTop = 3480;
    int heading = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QLabel* line = lines.at(i);
        const bool isHeading = headings.contains(line);
        // A heading comes two pitches down, its own line and the empty one before it.
        if (i > 0)
            twipsTop += isHeading ? 480 : 240;
        // The counter moves on with each heading met, which proves that label index and position
        // on the window run in the same order.
        if (isHeading)
            QCOMPARE(line, headings.at(heading++));
        QCOMPARE(line->y(), twipsTop / twipsPerPixel);
        QCOMPARE(line->height(), 255 / twipsPerPixel);
        QVERIFY(line->geometry().bottom() < about.height());
    }
    // Each version's changes follow its heading: 1.3 has the most.
    const auto changesUnder = [&](int k) {
        // The changes of a version lie between its heading and the next one; the last version's
        // range ends at the bottom of the window.
        const int top = headings.at(k)->y();
        const int bottom = k + 1 < headings.size() ? headings.at(k + 1)->y() : about.height();
        return std::count_if(changes.begin(), changes.end(),
                             [&](QLabel* c) { return c->y() > top && c->y() < bottom; });
    };
    QCOMPARE(changesUnder(0), 1);
    QVERIFY(changesUnder(5) >= 6);
}

void TestAboutWindow::everyTextFitsItsBox()
{
    AboutWindow about;
    about.show();
    for (const QLabel* element : about.findChildren<QLabel*>()) {
        // Measures the text on one line in the label's own font; only the width is held against
        // the box.
        const QSize needed = element->fontMetrics().size(Qt::TextSingleLine, element->text());
        QVERIFY2(needed.width() <= element->width(), qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                                                    .arg(element->objectName(), element->text())
                                                                    .arg(needed.width())
                                                                    .arg(element->width())));
        // For a QRect, right() is left + width - 1, the last column covered, so it must stay below
        // the window's width.
        QVERIFY(element->geometry().right() < about.width());
    }
}

void TestAboutWindow::okIsTheOnlyControlTakingFocus()
{
    // showAbout keeps its window in this pointer, and the QPointer turns null by itself when the
    // window is destroyed. With no parent given here, the test deletes the window at its end.
    QPointer<AboutWindow> slot;
    AboutWindow* about = AboutWindow::showAbout(slot, nullptr);
    // Being exposed is not enough here: the application has a focus widget only once one of its
    // windows is active.
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(QApplication::focusWidget(), ok);
    // Covers the labels too, so that neither a click nor Tab can take the focus from OK.
    for (QWidget* child : about->findChildren<QWidget*>()) {
        if (child != ok)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
    // Tab has nowhere else to go.
    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    delete about;
}

void TestAboutWindow::okHidesAndAboutShowsTheSameWindowAgain_data()
{
    QTest::addColumn<bool>("bykey");
    QTest::newRow("click OK") << false;
    QTest::newRow("Enter") << true;
}

void TestAboutWindow::okHidesAndAboutShowsTheSameWindowAgain()
{
    QFETCH(bool, bykey);
    QWidget main;
    main.show();
    QPointer<AboutWindow> slot;
    AboutWindow* about = AboutWindow::showAbout(slot, &main);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Kept to show that the window comes back with the same texts.
    const QStringList before = contents(about);

    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (bykey) {
        QVERIFY(QTest::qWaitForWindowActive(about));
        // Sent to whatever holds the focus and not to the button directly, so the row also fails
        // if OK does not have the focus when the window opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    // If OK had closed the window and so scheduled its deletion, this would carry it out and slot
    // would be null.
    deletelater();
    // Must come before about is used again: a failure here leaves the test before the plain
    // pointer is followed.
    QVERIFY(slot);
    QVERIFY(!about->isVisible());

    // The same address proves that the hidden window was shown again and no second one made.
    QCOMPARE(AboutWindow::showAbout(slot, &main), about);
    QVERIFY(about->isVisible());
    QCOMPARE(contents(about), before);
    QCOMPARE(openAboutWindows(), 1);
}

void TestAboutWindow::closeBoxDestroysAndAboutCreatesItAnew()
{
    QWidget main;
    main.show();
    QPointer<AboutWindow> slot;
    // A QPointer and not a plain pointer, so that the test can see the window's destruction.
    QPointer<AboutWindow> first = AboutWindow::showAbout(slot, &main);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    const QStringList before = contents(first);

    QVERIFY(first->close()); // what the close box does
    // Chosen again before the closed one is gone, About still opens a new one.
    AboutWindow* second = AboutWindow::showAbout(slot, &main);
    // The closed window still occupies its memory, as its deletion is only pending, so a new
    // window cannot have the same address by chance.
    QVERIFY(second != first);
    deletelater();
    QVERIFY(!first);
    // The late destruction of the first window must leave the pointer to its successor untouched.
    QCOMPARE(slot.data(), second);
    QVERIFY(second->isVisible());
    QCOMPARE(contents(second), before);
    QCOMPARE(openAboutWindows(), 1);

    second->close();
    deletelater();
    // This time nothing was opened in between, so the pointer is null and the next call starts
    // from nothing.
    QVERIFY(!slot);
    AboutWindow* third = AboutWindow::showAbout(slot, &main);
    QVERIFY(third);
    QCOMPARE(contents(third), before);
}

void TestAboutWindow::aboutTwiceLeavesOneWindow()
{
    QWidget main;
    main.show();
    QPointer<AboutWindow> slot;
    AboutWindow* first = AboutWindow::showAbout(slot, &main);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    AboutWindow* second = AboutWindow::showAbout(slot, &main);
    QCOMPARE(second, first);
    // This count sees visible windows only; the next one goes through the parent's children and
    // would find a hidden second window as well.
    QCOMPARE(openAboutWindows(), 1);
    QCOMPARE(main.findChildren<AboutWindow*>().size(), 1);
    // The main window stays usable beside it: the About window is not modal.
    QVERIFY(!first->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Both rows matter because a window dismissed with OK is hidden, not destroyed, and so still
// exists when the main window closes.
void TestAboutWindow::goesWithTheMainWindow_data()
{
    QTest::addColumn<bool>("dismissed");
    QTest::newRow("About shown") << false;
    QTest::newRow("About dismissed with OK") << true;
}

void TestAboutWindow::goesWithTheMainWindow()
{
    QFETCH(bool, dismissed);
    // On the heap because the test deletes it itself and then looks at what became of the About
    // window.
    auto* main = new QWidget;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QPointer<AboutWindow> slot;
    AboutWindow::showAbout(slot, main);
    QVERIFY(QTest::qWaitForWindowExposed(slot));
    if (dismissed)
        QTest::mouseClick(slot->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

    // The program's own loop ends when the main window closes, the About
    // window open or hidden; were it kept alive, the watchdog ends it with 1.
    QTimer::singleShot(0, main, &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // Twenty seconds; if the loop is still running by then, exec returns 1 and the comparison
    // fails instead of the test hanging.
    watchdog.start(20000);
    QCOMPARE(QApplication::exec(), 0);

    // Deleting the parent takes its child windows along, shown or hidden, which slot turning null
    // confirms.
    delete main;
    QVERIFY(!slot);
}

void TestAboutWindow::iconIsACheckerboardOfMapleAndWalnut()
{
    const QColor maple(233, 202, 131);
    const QColor walnut(88, 68, 63);
    AboutWindow about;
    const QIcon icon = about.windowIcon();
    QVERIFY(!icon.isNull());
    for (int size : {16, 32, 48, 64}) {
        // The size must be one the icon lists itself, so that it is not merely scaled from
        // another.
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        // The pixel ratio of 1.0 makes the image as many pixels wide as asked for, even on a
        // high-resolution screen.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        const int cell = size / 4;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                // Samples the middle of each cell, away from its edges. At size 16 a cell is 4
                // pixels wide and the samples fall on 2, 6, 10 and 14.
                const QColor pixel = image.pixelColor(column * cell + cell / 2, row * cell + cell / 2);
                // An even sum of row and column is maple, so the top left cell is maple and
                // neighbours differ. The colours must match exactly.
                QCOMPARE(pixel, (row + column) % 2 == 0 ? maple : walnut);
            }
        }
    }
    // The main window takes the same icon from the same function.
    QCOMPARE(lamellatorIcon().pixmap(32, 32).toImage(), icon.pixmap(32, 32).toImage());
}

// Supplies main with the application object that the widgets need. The moc output is included
// after it because the test class is declared in a source file.
QTEST_MAIN(TestAboutWindow)
#include "test_aboutwindow.moc"
