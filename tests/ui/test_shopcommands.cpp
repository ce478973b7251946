// The shop commands as the user meets them: the Cut List window beside the
// main window, the Shop Settings dialog, and the shop sheet's print preview
// and PDF export.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include "files/designfile.h"
#include "files/settingsstore.h"
#include "model/catalogue.h"
#include "model/cutlist.h"
#include "render/shopsheet.h"
#include "support/filefaults.h"
#include "support/pdftext.h"
#include "support/presetprompter.h"
#include "ui/mainwindow.h"
#include "ui/settingsfaults.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopcontroller.h"
#include "ui/shop/shopsettingsdialog.h"
#include "ui/widgets/controlnames.h"
#include "uitesthelpers.h"

namespace {

// Three layers of two species, with Maple twice, so a list made from it has to gather the layers
// by species: one Maple row for the widths 1 and 1.5, one Walnut row, then the totals.
Design twoSpecies()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("2")},
                     {QStringLiteral("Maple"), QStringLiteral("1.5")}};
    return design;
}

// Looks the controller up by its object name among the window's children, so the tests need no
// accessor on the main window and depend on that name staying as it is.
ShopController* shop(MainWindow& window)
{
    return window.findChild<ShopController*>(QStringLiteral("shopcommands"));
}

// The table's rows as the user reads them.
QList<QStringList> shownRows(const QTableWidget* table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        // A cell without an item is read as an empty string. A null QString equals an empty one,
        // so a bare cell matches an expected cell that holds no text.
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells;
    }
    return rows;
}

// The rows the table should show for the design: one per species, then the totals.
QList<QStringList> expectedRows(const Design& design, const ShopSettings& settings)
{
    // The expected rows come from the model's own functions, so the tests check that the table
    // follows the model, not the figures themselves. A list that fails gives no rows, which
    // differs from a design without layers: that one still has its totals row.
    const Result<CutList> list = cutList(design, settings);
    if (!list)
        return {};
    QList<QStringList> rows;
    for (const CutListRow& row : list->rows)
        rows << buyListCells(row, list->fractions, list->unit);
    // The totals go last, as in the table, because the rows are compared in order.
    rows << buyListTotals(*list);
    return rows;
}

// Enters a value through the keyboard: the old text is selected first so that the typing replaces
// it, and Return is what makes the window take the value and run. A failed QVERIFY in here leaves
// only this helper; the calling test goes on.
void typeAndEnter(MainWindow& window, const char* name, const QString& text)
{
    auto* edit = control<QLineEdit>(window, QLatin1String(name));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Triggers the menu item and hands back the dialog, which stays open while the test goes on. When
// it is open already, the same dialog comes back.
ShopSettingsDialog* openSettings(MainWindow& window)
{
    trigger(window, "shopsettings");
    return window.findChild<ShopSettingsDialog*>(QStringLiteral("shopsettingsdialog"));
}

// Presses the real OK button, so the dialog's own checks decide whether it saves. It may stay open
// after a bad value, and after a good one it can take a moment to go, so callers wait for that
// with QTRY_VERIFY.
void clickOk(QDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("shopsettingsbuttons"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Each test builds a WindowFixture of its own and drives its window through menu items and named
// controls. Answers to message boxes and file dialogs are queued in the fixture's prompter before
// the step that asks for them. Only the temporary folder and the stored settings outlive a test,
// and init() puts the shop settings back.
class TestShopCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cutListFollowsCompletedRuns();
    void cutListIsOneWindow();
    void cutListOfAMillimetreDesign();
    void cutListRefusesAWidthOfZero();
    void copyPutsTheListOnTheClipboard();
    void settingsDialogShowsTheSettings();
    // Qt Test pairs a slot with its "_data" slot by name: the rows are made first, then the test
    // runs once for each. Renaming one of the two without the other breaks the pair.
    void badSettingIsNamed_data();
    void badSettingIsNamed();
    void settingsAreKeptAndRefreshTheList();
    void fractionsSettingWritesTheShopTexts();
    void metricDesignBuysByTheCubicMetre();
    void printPreviewPaintsTheSheet();
    void exportWritesThePdf();
    void exportCancelledEndsQuietly();
    void exportOverTheDesignIsRefused();
    void sheetOfAFailingDesignIsRefused_data();
    void sheetOfAFailingDesignIsRefused();
    void settingsFaultsAreToldInTheWindow();

private:
    // Holds the PDFs and design files of the tests and also serves as their home folder. It is a
    // member because it has to last as long as the tests do; the folder is removed with the
    // object.
    QTemporaryDir m_dir;
};

void TestShopCommands::initTestCase()
{
    // Checked first, since the path of a folder that could not be made would be no use as a home
    // below.
    QVERIFY(m_dir.isValid());
    // Test mode keeps the user's settings out of reach; a home of its own
    // keeps other tests that run at the same time out of this one's.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestShopCommands::init()
{
    // Runs before each test and each data row. Without it a waste of 20 or a price saved by one
    // test would still be there for the next, which compares with a plain ShopSettings().
    SettingsStore::saveShopSettings(ShopSettings());
}

// Takes one window through a completed run, a longer board, a failing run, closing and reopening
// during the failure, and recovery. The rows and steps of the longer board are kept so that the
// recovered window can be compared with them.
void TestShopCommands::cutListFollowsCompletedRuns()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    // Setting the design does not count as a run by itself, so the run is made here before the
    // list is opened.
    QVERIFY(window.document().regenerate());

    trigger(window, "cutlist");
    auto* list = window.findChild<CutListWindow*>(QStringLiteral("cutlistwindow"));
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    // The list is a child of the main window, which is how findChild reaches it, and still a
    // window of its own. It must not be modal, because the test goes on typing in the main window
    // while it is open.
    QVERIFY(list->isWindow());
    QVERIFY(!list->isModal());
    auto* table = control<QTableWidget>(*list, QStringLiteral("cutlisttable"));
    QVERIFY(table);
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, buyListHeadings());
    QCOMPARE(shownRows(table), expectedRows(window.document().design(), ShopSettings()));
    // A fixed count beside the comparison above: expectedRows gives nothing when the list fails,
    // and an empty table would match that.
    QCOMPARE(table->rowCount(), 3); // Maple, Walnut, totals

    // Reads the label anew at each call, so the same lambda gives the text before and after a run.
    // It is tied to this first window and is not used once that window is closed.
    const auto steps = [list] { return control<QLabel>(*list, QStringLiteral("cutliststeps"))->text(); };
    const Result<CutList> before = cutList(window.document().design(), ShopSettings());
    QVERIFY(before);
    QVERIFY(steps().startsWith(QStringLiteral("1. ") + before->steps.first()));

    // A completed run from the main window shows at once.
    typeAndEnter(window, "length", QStringLiteral("30"));
    QCOMPARE(window.document().design().length, QStringLiteral("30"));
    // Worked out after the run from the design the window now holds, so a table still showing the
    // old length would not match.
    const QList<QStringList> longer = expectedRows(window.document().design(), ShopSettings());
    QCOMPARE(shownRows(table), longer);
    const QString longerSteps = steps();

    // A failing run shows its cause in place of the figures, and there is
    // nothing to copy.
    const auto showsCause = [&window](CutListWindow& shown) {
        // The window is a parameter because the check is made twice, on the first window and on
        // the one opened after it. The cause must be the document's own text, and table, steps and
        // Copy must all be out of use together.
        const auto* cause = control<QLabel>(shown, QStringLiteral("cutlistcause"));
        return cause->isVisible() && cause->text() == window.document().lastFailure().cause
               && !control(shown, QStringLiteral("cutlisttable"))->isVisible()
               && !control(shown, QStringLiteral("cutliststeps"))->isVisible()
               && !control(shown, QStringLiteral("cutlistcopy"))->isEnabled();
    };
    // A word where a number belongs makes the run fail, and the main window shows it by Label31.
    // The cut list has to react to that failed run too, not only to completed ones.
    typeAndEnter(window, "length", QStringLiteral("thirty"));
    QVERIFY(control(window, QStringLiteral("Label31"))->isVisible());
    QCOMPARE(window.document().lastFailure().cause, QStringLiteral("The length is not a number."));
    QVERIFY(showsCause(*list));
    // Reopened, it still says why.
    list->close();
    // Closing does not have to take effect at once, so the test lets events run until the
    // controller no longer has a window. Triggering sooner could find the old one.
    QTRY_VERIFY(!shop(window)->cutListWindow());
    trigger(window, "cutlist");
    CutListWindow* reopened = shop(window)->cutListWindow();
    // No run happens between closing and reopening, so the new window can only have the cause from
    // the failure the document still remembers.
    QVERIFY(showsCause(*reopened));
    // The next completed run brings the figures back.
    typeAndEnter(window, "length", QStringLiteral("30"));
    QCOMPARE(shownRows(control<QTableWidget>(*reopened, QStringLiteral("cutlisttable"))), longer);
    QCOMPARE(control<QLabel>(*reopened, QStringLiteral("cutliststeps"))->text(), longerSteps);
    QVERIFY(!control(*reopened, QStringLiteral("cutlistcause"))->isVisible());
    QVERIFY(control(*reopened, QStringLiteral("cutlistcopy"))->isEnabled());
    PRESETPROMPTER_VERIFY(prompter);
}

// The buy list's headings follow the design's unit from one run to the next.
void TestShopCommands::cutListOfAMillimetreDesign()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design metric = twoSpecies();
    // The texts are read in the design's unit, so the inch sizes are given in millimetres: 38.1 is
    // 1.5 in, 508 is 20 in, 3.175 is 1/8 in and 31.75 is 1.25 in. The layer widths keep their
    // digits and so mean 1, 2 and 1.5 mm here, which is enough for a test of headings.
    metric.unit = LengthUnit::Millimetres;
    metric.thickness = QStringLiteral("38.1");
    metric.length = QStringLiteral("508");
    metric.kerf = QStringLiteral("3.175");
    metric.ripThickness = QStringLiteral("31.75");
    window.document().setDesign(metric);
    QVERIFY(window.document().regenerate());
    trigger(window, "cutlist");
    auto* list = window.findChild<CutListWindow*>(QStringLiteral("cutlistwindow"));
    QVERIFY(list);
    auto* table = control<QTableWidget>(*list, QStringLiteral("cutlisttable"));
    QVERIFY(table);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Widths (mm)"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Stock (thickness x width x length, mm)"));
    QCOMPARE(shownRows(table), expectedRows(window.document().design(), ShopSettings()));

    window.document().setDesign(twoSpecies());
    QVERIFY(window.document().regenerate());
    // The table is the one found before the unit changed: the open window has to rewrite its
    // headings on a completed run, not only when it is made.
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Widths (in)"));
}

void TestShopCommands::cutListIsOneWindow()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    trigger(window, "cutlist");
    CutListWindow* first = shop(window)->cutListWindow();
    QVERIFY(first);
    // Minimised, the window is still there though out of sight, so the second trigger has to come
    // back to it and not make another.
    first->showMinimized();
    trigger(window, "cutlist");
    QCOMPARE(shop(window)->cutListWindow(), first);
    // Counts the windows under the main window as well, because a second one could exist while the
    // controller still points to the first.
    QCOMPARE(window.findChildren<CutListWindow*>().size(), 1);
    QVERIFY(first->isVisible());
    // No layers yet: only the totals row, nothing to buy.
    QCOMPARE(control<QTableWidget>(*first, QStringLiteral("cutlisttable"))->rowCount(), 1);

    // Closed and opened again, it comes back where the user left it.
    first->showNormal();
    // Showing and moving go through the window system, which may answer later. The test therefore
    // waits for the window here and polls for the new geometry below before it closes the window.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Shifted by 7 and 5 from where the window opened, so a window that merely opened at its first
    // place again would fail: from 100,50 it goes to 107,55.
    const QRect place(first->geometry().topLeft() + QPoint(7, 5), QSize(640, 420));
    first->setGeometry(place);
    QTRY_COMPARE(first->geometry(), place);
    first->close();
    QTRY_VERIFY(!shop(window)->cutListWindow());
    trigger(window, "cutlist");
    QCOMPARE(shop(window)->cutListWindow()->geometry(), place);
    shop(window)->cutListWindow()->close();
    // The window's place is stored under this name. init() saves only shop settings, so the entry
    // is removed here to keep it from the tests that follow.
    SettingsStore::remove(QStringLiteral("cutlistwindow"));
}

// The window draws a layer of width 0; the shop cannot rip it.
void TestShopCommands::cutListRefusesAWidthOfZero()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design design = twoSpecies();
    // Index 1 is the second layer, the Walnut; the message counts from 1 and calls it layer 2.
    design.layers[1].width = QStringLiteral("0");
    window.document().setDesign(design);
    // The run itself must succeed. The cause shown below therefore comes from working out the cut
    // list and not from a failure of the document, as it does in cutListFollowsCompletedRuns.
    QVERIFY(window.document().regenerate());
    trigger(window, "cutlist");
    CutListWindow* list = shop(window)->cutListWindow();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    const auto* cause = control<QLabel>(*list, QStringLiteral("cutlistcause"));
    QVERIFY(cause->isVisible());
    QCOMPARE(cause->text(), QStringLiteral("Layer 2 is 0 wide: a strip to rip must be wider than 0."));
    QVERIFY(!control(*list, QStringLiteral("cutlisttable"))->isVisible());
    QVERIFY(!control(*list, QStringLiteral("cutlistcopy"))->isEnabled());
}

void TestShopCommands::copyPutsTheListOnTheClipboard()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    QVERIFY(window.document().regenerate());
    shop(window)->setPlanLines({}); // the section of extra lines, without any
    trigger(window, "cutlist");
    CutListWindow* list = shop(window)->cutListWindow();
    QVERIFY(list);
    const Result<CutList> expected = cutList(window.document().design(), ShopSettings());
    QVERIFY(expected);
    QVERIFY(!control(*list, QStringLiteral("cutlistplan"))->isVisible());

    // Cleared first, so text left over from something else cannot pass for a copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>(*list, QStringLiteral("cutlistcopy")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), cutListText(*expected));

    // Extra lines get a section of their own and follow the list on the clipboard.
    shop(window)->setPlanLines([](const Design& design, const Evaluation&, const ShopSettings&) {
        // Counts the layers of the design it is handed; twoSpecies has three, which gives "Layers:
        // 3".
        return QStringList {QStringLiteral("Layers: %1").arg(design.layerCount())};
    });
    // The list is open already and no run is made, so setting the lines has to refresh it by
    // itself.
    QVERIFY(control(*list, QStringLiteral("cutlistplan"))->isVisible());
    QCOMPARE(control<QLabel>(*list, QStringLiteral("cutlistplanlines"))->text(), QStringLiteral("Layers: 3"));
    QTest::mouseClick(control<QPushButton>(*list, QStringLiteral("cutlistcopy")), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(cutListText(*expected)));
    // Trimmed because the text ends with a line break after the last extra line.
    QVERIFY(copied.trimmed().endsWith(QStringLiteral("Layers: 3")));
    // the same text as --cut-list prints, with its "Plan" heading
    QCOMPARE(copied, cutListText(*expected, {QStringLiteral("Layers: 3")}));
    // The comparison above has cutListText on both sides, so the heading and its line breaks are
    // checked here as plain text too.
    QVERIFY(copied.contains(QStringLiteral("\nPlan\nLayers: 3\n")));
}

void TestShopCommands::settingsDialogShowsTheSettings()
{
    ShopSettings saved;
    saved.waste = 15;
    // Prices are held by the species' place in the catalogue, so the index is looked up by name.
    // White Oak alone gets one; a species without a price shows an empty box, as Maple does below.
    saved.prices[std::size_t(speciesIndex(QStringLiteral("White Oak")))] = 8.25;
    // Saved before the fixture is made, because the window reads the settings while it is being
    // built.
    SettingsStore::saveShopSettings(saved);

    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    ShopSettingsDialog* dialog = openSettings(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const auto text = [dialog](const QString& name) { return control<QLineEdit>(*dialog, name)->text(); };
    QCOMPARE(text(QStringLiteral("thicknessallowance")), QStringLiteral("0.25"));
    QCOMPARE(text(QStringLiteral("lengthallowance")), QStringLiteral("2"));
    QCOMPARE(text(QStringLiteral("waste")), QStringLiteral("15"));
    QCOMPARE(text(QStringLiteral("planerwidth")), QStringLiteral("13"));
    QCOMPARE(text(QStringLiteral("price.White Oak")), QStringLiteral("8.25"));
    QCOMPARE(text(QStringLiteral("price.Maple")), QString());
    // One dialog at a time.
    QCOMPARE(openSettings(window), dialog);
    // Cancel keeps nothing.
    control<QLineEdit>(*dialog, QStringLiteral("waste"))->setText(QStringLiteral("50"));
    dialog->reject();
    // The store must still hold the waste of 15; the 50 typed into the box goes with the dialog.
    QCOMPARE(SettingsStore::shopSettings(), saved);
    PRESETPROMPTER_VERIFY(prompter);
}

// The field is both the name of the edit box and the name withSetting knows the setting by, so one
// column serves the dialog and the expected message.
void TestShopCommands::badSettingIsNamed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("waste negative") << "waste"
                                    << "-5";
    // A fraction is text that does not parse as a number, so 0.25 has to be typed as a decimal.
    QTest::newRow("thickness allowance not a number") << "thicknessallowance"
                                                      << "1/4";
    // An empty box is refused here and not read as 0, although an empty price box stands for no
    // price.
    QTest::newRow("length allowance empty") << "lengthallowance"
                                            << "";
    QTest::newRow("planer width with a unit") << "planerwidth"
                                              << "13in";
    QTest::newRow("price not a number") << "price.Jatoba"
                                        << "ten";
    // The planer width must be above 0, while a waste of 0 is allowed, so the lower limits of the
    // fields differ.
    QTest::newRow("planer width of 0") << "planerwidth"
                                       << "0";
    // 1e308 is still a finite double, the largest being about 1.8e308, so it passes as a number of
    // 0 or more. Only an upper bound turns it away.
    QTest::newRow("waste beyond its bound") << "waste"
                                            << "1e308";
    QTest::newRow("flattening allowance beyond its bound") << "flattenallowance"
                                                           << "1e308";
}

void TestShopCommands::badSettingIsNamed()
{
    QFETCH(QString, field);
    QFETCH(QString, text);

    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    ShopSettingsDialog* dialog = openSettings(window);
    QVERIFY(dialog);
    auto* edit = control<QLineEdit>(*dialog, field);
    QVERIFY(edit);
    edit->setText(text);
    // A good change in another box is kept as typed, but not saved.
    control<QLineEdit>(*dialog, QStringLiteral("price.Maple"))->setText(QStringLiteral("4"));

    // Queued before the click, since the message is put and answered while the click is being
    // handled.
    prompter.answer(Prompter::Answer::Ok);
    clickOk(dialog);

    // The same value goes straight to the model, whose cause is the text expected in the message.
    // The dialog may not word the fault in its own way.
    const Result<ShopSettings> expected = withSetting(ShopSettings(), field, text);
    QVERIFY(!expected);
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text, expected.failure().cause);
    QVERIFY(dialog->isVisible());
    QCOMPARE(edit->text(), text);
    QCOMPARE(control<QLineEdit>(*dialog, QStringLiteral("price.Maple"))->text(), QStringLiteral("4"));
    // Saving is all or nothing: the Maple price of 4 was good, yet the store still equals the
    // defaults because another box was bad.
    QCOMPARE(SettingsStore::shopSettings(), ShopSettings());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::settingsAreKeptAndRefreshTheList()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    QVERIFY(window.document().regenerate());
    trigger(window, "cutlist");
    auto* table = control<QTableWidget>(*shop(window)->cutListWindow(), QStringLiteral("cutlisttable"));
    // Row 0 is Maple and column 5 holds what it costs, which stays empty until there is a price.
    // The same cell is looked at again after the dialog.
    QCOMPARE(table->item(0, 5)->text(), QString()); // no price yet

    ShopSettingsDialog* dialog = openSettings(window);
    QVERIFY(dialog);
    control<QLineEdit>(*dialog, QStringLiteral("waste"))->setText(QStringLiteral("20"));
    control<QLineEdit>(*dialog, QStringLiteral("price.Maple"))->setText(QStringLiteral("6.5"));
    // Taken before OK, so that a run started by saving the settings would show in the count.
    const int runs = window.document().regenerationCount();
    clickOk(dialog);
    QTRY_VERIFY(!shop(window)->shopSettingsDialog());

    ShopSettings expected;
    expected.waste = 20;
    expected.prices[std::size_t(speciesIndex(QStringLiteral("Maple")))] = 6.5;
    // Both copies are compared: what was stored, for the next start, and what the controller works
    // with now.
    QCOMPARE(SettingsStore::shopSettings(), expected);
    QCOMPARE(shop(window)->settings(), expected);
    // The list shows the new figures without a run of the main window.
    QCOMPARE(window.document().regenerationCount(), runs);
    QCOMPARE(shownRows(table), expectedRows(window.document().design(), expected));
    QVERIFY(!table->item(0, 5)->text().isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::metricDesignBuysByTheCubicMetre()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design metric = twoSpecies();
    metric.unit = LengthUnit::Millimetres;
    // The widths are texts in the design's unit, so they are converted for the same strips in
    // millimetres: "2" becomes "50.8" and "1.5" becomes "38.1".
    for (Layer& layer : metric.layers)
        layer.width = QString::number(layer.width.toDouble() * 25.4);
    window.document().setDesign(metric);
    QVERIFY(window.document().regenerate());

    // The price per cubic metre has its box beside the one per board foot.
    ShopSettingsDialog* dialog = openSettings(window);
    QVERIFY(dialog);
    control<QLineEdit>(*dialog, QStringLiteral("pricem3.Maple"))->setText(QStringLiteral("1200"));
    clickOk(dialog);
    QTRY_VERIFY(!shop(window)->shopSettingsDialog());
    ShopSettings expected;
    // Prices per cubic metre have an array of their own. The comparison below also shows that the
    // price per board foot stays unset.
    expected.cubicMetrePrices[std::size_t(speciesIndex(QStringLiteral("Maple")))] = 1200;
    QCOMPARE(SettingsStore::shopSettings(), expected);

    // Litres and cubic metres where an inch design has board feet; Maple
    // priced, Walnut not.
    trigger(window, "cutlist");
    auto* table = control<QTableWidget>(*shop(window)->cutListWindow(), QStringLiteral("cutlisttable"));
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, buyListHeadings(LengthUnit::Millimetres));
    QCOMPARE(shownRows(table), expectedRows(metric, expected));
    // The cost is in column 6 here and not 5, because a metric list has two volume columns where
    // an inch list has one.
    QVERIFY(!table->item(0, 6)->text().isEmpty());
    QVERIFY(table->item(1, 6)->text().isEmpty());

    // An inch design shows the board feet again.
    window.document().setDesign(twoSpecies());
    QVERIFY(window.document().regenerate());
    // The table must lose the extra column again, or every cell after the volume would stand under
    // the wrong heading.
    QCOMPARE(table->columnCount(), int(buyListHeadings().size()));
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Board feet"));
    QCOMPARE(shownRows(table), expectedRows(twoSpecies(), expected));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::fractionsSettingWritesTheShopTexts()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    QVERIFY(window.document().regenerate());
    // Kept from before the setting changes, to show at the end that the main window's own figure
    // does not turn into a fraction.
    const QString endGrain = control<QLabel>(window, QLatin1String(controlnames::endGrainThickness))->text();
    trigger(window, "cutlist");
    CutListWindow& list = *shop(window)->cutListWindow();
    auto* table = control<QTableWidget>(list, QStringLiteral("cutlisttable"));

    ShopSettingsDialog* dialog = openSettings(window);
    QVERIFY(dialog);
    auto* fractions = control<QCheckBox>(*dialog, QStringLiteral("fractions"));
    auto* denominator = control<QComboBox>(*dialog, QStringLiteral("fractiondenominator"));
    QVERIFY(!fractions->isChecked());
    // The denominator can be chosen only while fractions are ticked; unticked, it still shows its
    // default of 16.
    QVERIFY(!denominator->isEnabled());
    QCOMPARE(denominator->currentData().toInt(), 16);
    fractions->click();
    QVERIFY(denominator->isEnabled());
    // Chosen by the number stored with the entry, so neither the order nor the wording of the
    // entries matters.
    denominator->setCurrentIndex(denominator->findData(32));
    clickOk(dialog);
    QTRY_VERIFY(!shop(window)->shopSettingsDialog());

    ShopSettings expected;
    expected.fractions = true;
    expected.fractionDenominator = 32;
    QCOMPARE(SettingsStore::shopSettings(), expected);
    QCOMPARE(shownRows(table), expectedRows(window.document().design(), expected));
    // Maple's two layers share the cell, 1 and 1.5. With a denominator of 32 the half is 16/32,
    // written in lowest terms as 1/2.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1, 1 1/2"));
    // The denominator sets the finest step, not the one that is printed: 24/32 is written 3/4.
    QVERIFY(table->item(0, 3)->text().startsWith(QStringLiteral("1 3/4 x ")));
    QVERIFY(control<QLabel>(list, QStringLiteral("cutliststeps"))->text().contains(QStringLiteral("1 3/4 thick")));
    QVERIFY(control<QLabel>(list, QStringLiteral("cutlistplanlines"))
                ->text()
                .contains(QStringLiteral("Flattening takes 1/16 off")));
    // The window's own figures are as they always were.
    QCOMPARE(control<QLabel>(window, QLatin1String(controlnames::endGrainThickness))->text(), endGrain);

    // The sheet writes the same cells.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        // Only this part needs pdftotext, so without the tool it is left out and the rest of the
        // test still runs.
        const QString path = m_dir.filePath(QStringLiteral("fractions.pdf"));
        prompter.choose(path);
        trigger(window, "exportshopsheet");
        const Result<CutList> listed = cutList(window.document().design(), expected);
        QVERIFY(listed);
        // The text taken from the PDF has a row's cells in one line with spaces between them,
        // hence the join. The 32 has the cells written as the sheet should have them.
        QVERIFY(pdfText(path).contains(buyListCells(listed->rows.first(), 32).join(QLatin1Char(' '))));
    }

    // Shown again as chosen.
    dialog = openSettings(window);
    QVERIFY(control<QCheckBox>(*dialog, QStringLiteral("fractions"))->isChecked());
    QCOMPARE(control<QComboBox>(*dialog, QStringLiteral("fractiondenominator"))->currentData().toInt(), 32);
    dialog->reject();
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::printPreviewPaintsTheSheet()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    // Read after setDesign, so the one run expected below is the one the print command makes.
    const int runs = window.document().regenerationCount();

    // In place of the user's printer: a PDF the preview paints, as it does
    // for the page it shows and for the printer chosen in it.
    const QString path = m_dir.filePath(QStringLiteral("preview.pdf"));
    bool previewed = false;
    // Takes the place of showing the preview, which would wait for a user. The controller still
    // builds the dialog and connects its painting, and that is the part under test.
    shop(window)->setPreviewStep([&](QPrintPreviewDialog& dialog) {
        // Set before the comparisons: a failing QCOMPARE leaves only this lambda, and the test
        // outside needs to know that the step was reached.
        previewed = true;
        QCOMPARE(dialog.objectName(), QStringLiteral("shopsheetpreview"));
        QCOMPARE(dialog.parentWidget(), &window);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // What the dialog emits when it wants pages. The sheet is drawn before this returns, and
        // the PDF is finished when the printer goes out of scope, before the test reads it.
        Q_EMIT dialog.paintRequested(&printer);
    });
    trigger(window, "printshopsheet");

    QVERIFY(previewed);
    QCOMPARE(window.document().regenerationCount(), runs + 1); // the sheet shows what the boxes hold
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path);
    QVERIFY2(text.startsWith(QStringLiteral("Untitled")), qPrintable(text.left(60)));
    QVERIFY(text.contains(QStringLiteral("Buy List")));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::exportWritesThePdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    const QString path = m_dir.filePath(QStringLiteral("sheet-without-extension"));

    prompter.choose(path);
    trigger(window, "exportshopsheet");

    QCOMPARE(prompter.calls().size(), 1);
    const Prompter::FileRequest& request = prompter.lastCall().request;
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Save);
    QCOMPARE(request.dialogName, QStringLiteral("CommonDialog4"));
    QCOMPARE(request.nameFilters.value(0), QStringLiteral("PDF (*.pdf)"));
    QVERIFY(request.confirmOverwrite);
    // An untitled design's sheet is offered in the working folder; a name
    // without an extension is given ".pdf".
    QCOMPARE(request.directory, QDir::currentPath());
    QCOMPARE(request.suggestedName, QStringLiteral("Untitled shop sheet.pdf"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
    // Both names are checked: nothing at the name as it was chosen, and the sheet at that name
    // with ".pdf" added.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(pdfPages(path + QStringLiteral(".pdf")), 1);
    const QString text = pdfText(path + QStringLiteral(".pdf"));
    const Result<CutList> list = cutList(window.document().design(), ShopSettings());
    QVERIFY(list);
    QVERIFY(text.contains(buyListCells(list->rows.first()).join(QLatin1Char(' '))));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::exportCancelledEndsQuietly()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoSpecies());
    // Queues a cancelled file dialog and no answer for a message box, since none is expected.
    prompter.cancel();
    trigger(window, "exportshopsheet");
    // The dialog, and no message after it.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Save);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::exportOverTheDesignIsRefused()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    const QString path = m_dir.filePath(QStringLiteral("board.pdf"));
    // The design is saved under a name ending in .pdf, so the export can be pointed at exactly the
    // design's file without a suffix being added.
    QVERIFY(DesignFileWriter().writeFile(twoSpecies(), path));
    QVERIFY(window.documents().openFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes before the export; the file is closed again so that the test does not hold it open
    // meanwhile.
    const QByteArray bytes = file.readAll();
    file.close();

    prompter.choose(path);
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "exportshopsheet");
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("Cannot write file %1: it is the design's own file.").arg(QDir::toNativeSeparators(path)));
    // Opened anew, so reading starts at the beginning and sees what is on disk after the refusal.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::sheetOfAFailingDesignIsRefused_data()
{
    QTest::addColumn<QString>("item");
    // The word the message uses for what was asked; everything else in it is the same for both
    // commands.
    QTest::addColumn<QString>("verb");
    QTest::newRow("print") << "printshopsheet"
                           << "print";
    QTest::newRow("export") << "exportshopsheet"
                            << "export";
}

void TestShopCommands::sheetOfAFailingDesignIsRefused()
{
    QFETCH(QString, item);
    QFETCH(QString, verb);

    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design design = twoSpecies();
    // The kerf is written as a fraction, which is not read as a number, so the run that the
    // command makes fails.
    design.kerf = QStringLiteral("1/8");
    window.document().setDesign(design);
    bool previewed = false;
    // A preview would only set the flag. For the export, a file dialog would appear as a further
    // call in the prompter, so the count of one below covers that case.
    shop(window)->setPreviewStep([&previewed](QPrintPreviewDialog&) { previewed = true; });

    prompter.answer(Prompter::Answer::Ok);
    trigger(window, qPrintable(item));

    // One message that says why, and neither a preview nor a file dialog.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("The board could not be drawn, so there is no shop sheet to %1.\nThe kerf is not a number.")
                 .arg(verb));
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QVERIFY(!previewed);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestShopCommands::settingsFaultsAreToldInTheWindow()
{
    {
        // In a block of its own because QSettings writes its changes at the latest when it is
        // destroyed, and the file must be complete before the window below reads it.
        QSettings stored(SettingsStore::filePath(), QSettings::IniFormat);
        stored.setValue("shop/waste", "lots");
        stored.setValue("shop/planerwidth", "-3");
    }
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    // Every bad value in one box, as the settings are first read: the
    // window reads them as it is made (the species boxes follow them), so
    // the box comes as soon as there is a window to tell them in.
    const QString file = QDir::toNativeSeparators(SettingsStore::filePath());
    prompter.answer(Prompter::Answer::Ok);
    tellSettingsFaultsIn(&window, prompter);
    // Declared after the fixture and so run before the fixture goes: reporting stops while the
    // prompter still exists, also when a failed check or a skip leaves the test early.
    const auto stop = qScopeGuard([] { stopTellingSettingsFaults(); });
    showAndWait(window);
    trigger(window, "cutlist");
    // Opening the cut list uses the settings too, and must not bring the same faults up a second
    // time.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text,
             "The settings file " + file
                 + " has waste=\"lots\": The waste must be a number of 0 or more. It is 10 instead.\nThe settings file "
                 + file + " has planerwidth=\"-3\": The planer width must be a number above 0. It is 13 instead.");
    // Each bad value falls back on its own default, 10 for the waste and 13 for the planer width,
    // which leaves plain default settings.
    QCOMPARE(shop(window)->settings(), ShopSettings());

    // A write that fails is told once, however often it fails.
    prompter.answer(Prompter::Answer::Ok);
    {
        // With so low a limit on file size the settings file cannot be written, which gives a real
        // write failure without touching permissions.
        const FileSizeLimit limit(10);
        if (!limit.active())
            QSKIP("No file size limit here.");
        // Triggered twice so that two saves fail; the count of 2 below is the box for the bad
        // values and a single one for both failed writes.
        trigger(window, "convertmeasurements");
        trigger(window, "convertmeasurements");
    }
    QCOMPARE(prompter.calls().size(), 2);
    // Only the start is compared, since the reason after the colon comes from the system and may
    // differ.
    QVERIFY2(prompter.lastCall().text.startsWith("The settings could not be saved. Cannot write file " + file + ": "),
             qPrintable(prompter.lastCall().text));
    PRESETPROMPTER_VERIFY(prompter);
}

// Supplies main() with a QApplication, which widgets need before they can be made. The generated
// file after it holds the code for the Q_OBJECT class, which is defined here and not in a header.
QTEST_MAIN(TestShopCommands)
#include "test_shopcommands.moc"
