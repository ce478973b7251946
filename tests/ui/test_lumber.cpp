// Tools > Lumber... and the boards of the Cut List window: the lumber list
// edited as a table, through CSV in and out, kept in the user's store, and
// its plan drawn board by board beside the buy list.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "files/lumbercsv.h"
#include "model/cuttingplan.h"
#include "model/lumberreport.h"
#include "support/presetprompter.h"
#include "support/testdesigns.h"
#include "support/windowfixture.h"
#include "ui/lumber/lumbercontroller.h"
#include "ui/lumber/lumberdialog.h"
#include "ui/lumber/lumbertablemodel.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/cuttingdiagramwidget.h"
#include "ui/shop/lumberplanview.h"
#include "ui/widgets/controlnames.h"

namespace {

// The numbers are width 4 and length 48 in inches. The empty count means as many boards as needed,
// and the price of 5.0 is per board foot.
const LumberRow maple {QStringLiteral("Maple"), ThicknessClass::Q8, Surfacing::Rough, 4, 48, std::nullopt, 5.0, false};
// One board of 6 x 24 in, already on hand and without a price. The count is needed because a row
// on hand must say how many there are.
const LumberRow walnut {QStringLiteral("Walnut"), ThicknessClass::Q8, Surfacing::Rough, 6, 24, 1, std::nullopt, true};

Design twoSpecies()
{
    // Three strips, against the five of the longer design in newerPlanReplacesOlder(), so the
    // number of strips tells which design a plan belongs to.
    return designOf({{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("2")},
                     {QStringLiteral("Maple"), QStringLiteral("1.5")}});
}

LumberDialog* openLumber(MainWindow& window)
{
    // Going through the action also tests that it is wired to the controller. trigger() returns
    // while the dialog is still open, but a prompt shown during opening comes up inside this call,
    // so its answer has to be queued beforehand.
    window.findChild<QAction*>(QLatin1String(controlnames::lumber))->trigger();
    return window.lumber().lumberDialog();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure. The file is closed when it goes out of scope, so its
    // bytes are there for whoever reads it next.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

LumberList storedLumber()
{
    // Reads the list from disk again, so a test sees what was really saved and not what the dialog
    // or controller holds.
    return LumberStore::load().rows;
}

} // namespace

class TestLumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void rowCommandsAndSave();
    void editsChecked_data();
    void editsChecked();
    void sortByColumn();
    void classInMillimetresKeepsTheBoard();
    void importCsv();
    void badImportChangesNothing();
    void exportCsv();
    void saveFaultKeepsTheDialog();
    void unreadableStoreIsKept();
    void cutListShowsTheBoards();
    void metricDesignShowsTheBoardsInMillimetres();
    void newerPlanReplacesOlder();
    void noLumberNoBoards();
    void tooLargeToPlan();

private:
    // Lives as long as the test object, so HOME points to an existing folder through all the
    // tests; the folder is deleted with it.
    QTemporaryDir m_dir;
};

void TestLumber::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before the first question for the store's path, so that where the path is built
    // from HOME it falls inside the temporary folder.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestLumber::init()
{
    // Runs before each test and data row, so each begins without a saved list, and without the
    // copy that an unreadable one leaves behind.
    const QString stored = LumberStore::filePath();
    QFile::remove(stored);
    QFile::remove(stored + QStringLiteral(".unread"));
    // QFile::remove does not delete a folder, so one standing at the store's path needs this call.
    QDir(stored).removeRecursively();
}

void TestLumber::rowCommandsAndSave()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    // Made before the dialog opens, so the count at the end covers opening, editing and saving
    // together.
    QSignalSpy changed(&window.lumber(), &LumberController::lumberChanged);
    LumberDialog* dialog = openLumber(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->rows().isEmpty());

    dialog->findChild<QPushButton*>(QStringLiteral("lumberadd"))->click();
    QCOMPARE(dialog->rows().size(), 1);
    // A copy, because the row in the dialog is edited further down.
    const LumberRow added = dialog->rows().front();
    QCOMPARE(thicknessClassText(added.thickness), QStringLiteral("8/4"));
    QCOMPARE(added.width, 6.0);
    QCOMPARE(added.length, 96.0);
    QVERIFY(!added.count && !added.price && !added.onHand);

    LumberTableModel* model = dialog->model();
    QVERIFY(model->setData(model->index(0, LumberTableModel::Width), QStringLiteral("7.25")));
    QVERIFY(model->setData(model->index(0, LumberTableModel::Count), QStringLiteral("3")));
    // The count has to be set before this tick, since the model refuses on hand for a row without
    // one. The tick goes through the check state role, not as text.
    QVERIFY(model->setData(model->index(0, LumberTableModel::OnHand), Qt::Checked, Qt::CheckStateRole));
    dialog->findChild<QPushButton*>(QStringLiteral("lumberduplicate"))->click();
    QCOMPARE(dialog->rows().size(), 2);
    QCOMPARE(dialog->rows().at(1), dialog->rows().at(0));
    // The copy goes in below its original and becomes the current row.
    QCOMPARE(dialog->table()->currentIndex().row(), 1);
    // Until now the two rows are equal; a species of its own shows which of them survives the
    // removal.
    QVERIFY(model->setData(model->index(1, LumberTableModel::Species), QStringLiteral("Cherry")));
    // Remove takes the current row: the copy, now Cherry.
    dialog->table()->setCurrentIndex(model->index(0, 0));
    // Row 0 is current at this point, so the first row goes and the Cherry copy stays, still with
    // the 7.25 it took over.
    dialog->findChild<QPushButton*>(QStringLiteral("lumberremove"))->click();
    QCOMPARE(dialog->rows().size(), 1);
    QCOMPARE(dialog->rows().front().species, QStringLiteral("Cherry"));
    QCOMPARE(dialog->rows().front().width, 7.25);

    // Copied before accept(), because the dialog is gone when the comparisons run.
    const LumberList kept = dialog->rows();
    dialog->accept();
    // The controller may let go of the dialog only when the event loop runs, so this waits instead
    // of checking once.
    QTRY_VERIFY(!window.lumber().lumberDialog());
    // The saved file, the controller's own list and the signal must agree: one signal for the
    // whole session, not one for each edit.
    QCOMPARE(storedLumber(), kept);
    QCOMPARE(window.lumber().lumber(), kept);
    QCOMPARE(changed.size(), 1);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::editsChecked_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    // A piece of the message that must appear, not its full wording.
    QTest::addColumn<QString>("why");

    QTest::newRow("width 0") << int(LumberTableModel::Width) << QVariant(QStringLiteral("0")) << "width";
    QTest::newRow("length not a number") << int(LumberTableModel::Length) << QVariant(QStringLiteral("long"))
                                         << "length";
    QTest::newRow("count not whole") << int(LumberTableModel::Count) << QVariant(QStringLiteral("1.5")) << "count";
    QTest::newRow("negative price") << int(LumberTableModel::Price) << QVariant(QStringLiteral("-2")) << "price";
    // Well formed as a fraction but not a class on offer, so the message has to quote the text
    // itself.
    QTest::newRow("no such class") << int(LumberTableModel::Thickness) << QVariant(QStringLiteral("7/4")) << "7/4";
    // The row under test is maple, which has an empty count, so the tick alone is what gets
    // refused.
    QTest::newRow("on hand without a count") << int(LumberTableModel::OnHand) << QVariant(int(Qt::Checked)) << "count";
}

void TestLumber::editsChecked()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, why);
    PresetPrompter prompter;
    LumberDialog dialog({maple}, {QStringLiteral("Maple")}, prompter);
    LumberTableModel* model = dialog.model();
    // On hand is a check box and takes its value under the check state role. With the edit role it
    // might be refused for the wrong reason.
    const int role = column == LumberTableModel::OnHand ? int(Qt::CheckStateRole) : int(Qt::EditRole);
    QVERIFY(!model->setData(model->index(0, column), value, role));
    QCOMPARE(dialog.rows(), LumberList({maple}));
    // A refused edit is explained in a label inside the dialog, so no prompt has to be answered.
    const QString shown = dialog.findChild<QLabel*>(QStringLiteral("lumbermessage"))->text();
    QVERIFY2(shown.contains(why), qPrintable(shown));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::sortByColumn()
{
    PresetPrompter prompter;
    // The three rows differ in width and count: wide is 8 with count 2, walnut 6 with count 1,
    // narrow 3 with no count.
    LumberRow wide = maple;
    wide.width = 8;
    wide.count = 2;
    LumberRow narrow = maple;
    narrow.width = 3;
    LumberDialog dialog({wide, walnut, narrow}, {QStringLiteral("Maple")}, prompter);
    // Reads the dialog's rows anew at each call, so it shows the order at that moment.
    const auto widths = [&dialog] {
        QList<double> out;
        for (const LumberRow& row : dialog.rows())
            out << row.width;
        return out;
    };
    // Emitted by hand in place of a mouse click on the header. The first click sorts upwards, and
    // the order of dialog.rows() itself changes, not just the view.
    Q_EMIT dialog.table()->horizontalHeader()->sectionClicked(LumberTableModel::Width);
    QCOMPARE(widths(), QList<double>({3, 6, 8}));
    // An empty count is as many as there are: after every number.
    dialog.model()->sort(LumberTableModel::Count);
    // Walnut with 1, then wide with 2, then narrow without a count.
    QCOMPARE(dialog.rows().at(0).count, std::optional<int>(1));
    QCOMPARE(dialog.rows().at(1).count, std::optional<int>(2));
    QVERIFY(!dialog.rows().at(2).count);
    dialog.model()->sort(LumberTableModel::Species, Qt::DescendingOrder);
    QCOMPARE(dialog.rows().front().species, QStringLiteral("Walnut"));
}

void TestLumber::classInMillimetresKeepsTheBoard()
{
    // A class in millimetres makes the row metric: the same board, its
    // sizes in mm and its price per cubic metre; and back.
    PresetPrompter prompter;
    LumberDialog dialog({maple}, {QStringLiteral("Maple")}, prompter);
    LumberTableModel* model = dialog.model();
    const QModelIndex thickness = model->index(0, LumberTableModel::Thickness);
    // The row is still in inches here, yet the millimetre classes are already on offer.
    QVERIFY(model->data(thickness, LumberTableModel::choicesRole).toStringList().contains(QStringLiteral("52mm")));
    QVERIFY(model->setData(thickness, QStringLiteral("52mm")));
    // A copy of the metric row, so the later switch back does not touch it.
    const LumberRow metric = dialog.rows().front();
    QCOMPARE(metric.thickness, ThicknessClass::M52);
    // 4 in becomes 101.6 mm and 48 in becomes 1219.2 mm. The thickness is taken as picked and not
    // converted from 8/4.
    QCOMPARE(metric.width, 4 * 25.4);
    QCOMPARE(metric.length, 48 * 25.4);
    // A cubic metre is 1000 litres and a board foot about 2.36, so it holds about 424 board feet,
    // and 5 for each makes about 2119.
    QCOMPARE(*metric.price, 5 * 1000 / litresPerBoardFoot);
    QVERIFY(model->setData(thickness, QStringLiteral("8/4")));
    // Going there and back must give the first numbers again, or each change of class would shift
    // the sizes and the price a little.
    QCOMPARE(dialog.rows().front().width, 4.0);
    QCOMPARE(dialog.rows().front().length, 48.0);
    QCOMPARE(*dialog.rows().front().price, 5.0);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::importCsv()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    LumberDialog* dialog = openLumber(fixture.window);
    const QString path = m_dir.filePath(QStringLiteral("yard.csv"));
    // The file comes from the program's own CSV writer, so this also checks that writer and reader
    // agree.
    QVERIFY(writeFile(path, lumberCsv({maple, walnut})));
    // The answer is queued before the click, because the import asks for a file while click() is
    // still running.
    prompter.choose(path);
    dialog->findChild<QPushButton*>(QStringLiteral("lumberimport"))->click();
    QCOMPARE(dialog->rows(), LumberList({maple, walnut}));
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Open);
    QCOMPARE(prompter.lastCall().request.dialogName, QStringLiteral("lumbercsvdialog"));
    // Cancelling the file dialog changes nothing.
    prompter.cancel();
    dialog->importCsv();
    // The rows from the first import are still there, neither cleared nor doubled.
    QCOMPARE(dialog->rows(), LumberList({maple, walnut}));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::badImportChangesNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    LumberDialog* dialog = openLumber(fixture.window);
    // Gives the dialog a row to lose, so an import that cleared or added to the list would be
    // noticed.
    dialog->addRow();
    const LumberList before = dialog->rows();
    QByteArray bytes = lumberCsv({maple, walnut});
    // Spoils the walnut line alone. The maple line before it is still good, so this also shows
    // that a file is taken whole or not at all.
    bytes.replace("Walnut,8/4", "Walnut,7/4");
    const QString path = m_dir.filePath(QStringLiteral("bad.csv"));
    QVERIFY(writeFile(path, bytes));
    prompter.choose(path);
    // The second answer is for the error message, which comes after the file has been chosen.
    prompter.answer(Prompter::Answer::Ok);
    dialog->importCsv();
    QCOMPARE(dialog->rows(), before);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().text, readLumberCsvFile(path).error);
    QVERIFY2(prompter.lastCall().text.contains(QStringLiteral("line 3")), qPrintable(prompter.lastCall().text));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::exportCsv()
{
    PresetPrompter prompter;
    LumberDialog dialog({walnut, maple}, {QStringLiteral("Maple")}, prompter);
    const QString path = m_dir.filePath(QStringLiteral("out.csv"));
    prompter.choose(path);
    dialog.findChild<QPushButton*>(QStringLiteral("lumberexport"))->click();
    QCOMPARE(prompter.lastCall().request.defaultSuffix, QStringLiteral("csv"));
    QVERIFY(prompter.lastCall().request.confirmOverwrite);
    // Reading the file back gives walnut before maple, so the export keeps the dialog's order.
    QCOMPARE(readLumberCsvFile(path).rows, LumberList({walnut, maple}));
    // A folder where the file would go: told, nothing written.
    const QString folder = m_dir.filePath(QStringLiteral("afolder.csv"));
    // A file cannot be opened for writing where a folder stands, which makes the export fail after
    // the path has been chosen.
    QVERIFY(QDir().mkpath(folder));
    prompter.choose(folder);
    prompter.answer(Prompter::Answer::Ok);
    dialog.exportCsv();
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QVERIFY(QFileInfo(folder).isDir());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::saveFaultKeepsTheDialog()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    // A file where the store's folder goes: there is no list yet, and saving one fails.
    const QString folder = QFileInfo(LumberStore::filePath()).absolutePath();
    // The folder may be left from an earlier test and has to go before a file can take its name;
    // the next line makes sure its parent exists.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QVERIFY(writeFile(folder, "not a folder"));
    LumberDialog* dialog = openLumber(window);
    dialog->addRow();
    // Queued after opening, since a missing list opens without a prompt. This answers the error
    // that accept() brings up.
    prompter.answer(Prompter::Answer::Ok);
    dialog->accept();
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Critical);
    // The message shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    QVERIFY2(prompter.lastCall().text.contains(QDir::toNativeSeparators(LumberStore::filePath())),
             qPrintable(prompter.lastCall().text));
    // The same dialog stays open with its row, so nothing typed is lost, and the controller does
    // not take over a list that was not saved.
    QCOMPARE(window.lumber().lumberDialog(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->rows().size(), 1);
    QVERIFY(window.lumber().lumber().isEmpty());
    // init() clears the store's path but not a file in place of its folder, which would make
    // saving fail in the tests that follow.
    QVERIFY(QFile::remove(folder));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::unreadableStoreIsKept()
{
    QVERIFY(QDir().mkpath(QFileInfo(LumberStore::filePath()).absolutePath()));
    // The heading lacks most of the columns, so the list cannot be loaded although its one row
    // looks sensible.
    const QByteArray bad = "species,thickness\nMaple,8/4\n";
    QVERIFY(writeFile(LumberStore::filePath(), bad));
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    // The warning comes while the dialog opens, so its answer has to be waiting before openLumber.
    prompter.answer(Prompter::Answer::Ok);
    LumberDialog* dialog = openLumber(fixture.window);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QVERIFY(prompter.lastCall().text.contains(QStringLiteral(".unread")));
    QVERIFY(dialog->rows().isEmpty());
    // Replaces the list in one call, so that accept() has something new to write to the normal
    // path.
    dialog->model()->setRows({maple});
    dialog->accept();
    QCOMPARE(storedLumber(), LumberList({maple}));
    QFile kept(LumberStore::filePath() + QStringLiteral(".unread"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The old bytes must outlast a successful save: the unreadable file was set aside under its
    // new name, not overwritten.
    QCOMPARE(kept.readAll(), bad);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::cutListShowsTheBoards()
{
    QString error;
    // Saved before the window exists, so the list is there whenever the window loads it.
    QVERIFY2(LumberStore::save({maple, walnut}, &error), qPrintable(error));
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(twoSpecies()));
    window.shop().showCutListWindow();
    CutListWindow* list = window.shop().cutListWindow();
    LumberPlanView* view = list->lumberPlan();
    // Planning goes on in the background, so directly after opening the view says so, and the
    // result is waited for below.
    QVERIFY(view->planning());
    QVERIFY(view->lines().contains(QStringLiteral("Planning...")));
    QTRY_VERIFY_WITH_TIMEOUT(!view->planning(), 10000);

    // What the model plans for the same design and lumber.
    const Result<Evaluation> run = evaluate(twoSpecies(), speciesOffer(window.shop().settings()));
    QVERIFY(run);
    // The expected plan comes from the same model functions, design, lumber and settings, so the
    // test compares the view with the model and not with fixed numbers.
    const CuttingPlan plan = cuttingPlan(planStrips(*run), planGeometry(*run, window.shop().settings()),
                                         {maple, walnut}, window.shop().settings());
    // Makes sure that the lumber is enough for all strips, so the checks below look at a complete
    // plan.
    QVERIFY(plan.unplaced.isEmpty());
    // There may be no plan to show, so this is checked before the plan is read through the arrow.
    QVERIFY(view->shownPlan());
    QCOMPARE(view->shownPlan()->boards.size(), plan.boards.size());
    QCOMPARE(view->shownPlan()->totalBoardFeet, plan.totalBoardFeet);

    const QList<CuttingDiagramWidget*> diagrams = view->diagrams();
    QCOMPARE(diagrams.size(), plan.boards.size());
    auto* table = view->findChild<QTableWidget*>(QStringLiteral("lumberplantable"));
    QCOMPARE(table->rowCount(), int(plan.boards.size()));
    // The steps belong to the cut list window and not to the plan view, so they are looked up from
    // the list.
    const QString steps = list->findChild<QLabel*>(QStringLiteral("cutliststeps"))->text();
    // Boards count from 0 here, but their labels count from 1: board 0 has the label
    // cuttingdiagramcaption1 and the text "Board 1: ...".
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        const PlannedBoard& board = plan.boards[b];
        // Asks whether the diagram would show with the list, so it does not depend on the window
        // itself being on screen.
        QVERIFY(diagrams[b]->isVisibleTo(list));
        QVERIFY(!diagrams[b]->sizeHint().isEmpty());
        const QString caption = view->findChild<QLabel*>(QStringLiteral("cuttingdiagramcaption%1").arg(b + 1))->text();
        QCOMPARE(caption,
                 QStringLiteral("Board %1: %2, %3").arg(b + 1).arg(boardName(board.lumber), boardSource(board.lumber)));
        // The column numbers here and below are fixed: 4 is the source, 5 the amount of wood and 6
        // the cost. A column put in before them shifts all three.
        QCOMPARE(table->item(int(b), 4)->text(), boardSource(board.lumber));
        QCOMPARE(table->item(int(b), 5)->text(), roundToTwoDecimals(board.boardFeet));
        // The steps rip from the boards by name.
        QVERIFY2(steps.contains(boardStep(plan, b, plan.strips)), qPrintable(steps));
    }
    // The walnut on hand comes first and costs nothing.
    QCOMPARE(plan.boards.front().lumber.species, QStringLiteral("Walnut"));
    QCOMPARE(table->item(0, 6)->text(), roundToTwoDecimals(0));
    const QString notes = view->lines().join(QLatin1Char('\n'));
    QVERIFY2(notes.contains(QStringLiteral("Offcuts: ")), qPrintable(notes));
    QVERIFY(notes.contains(QStringLiteral("Plan: ") + planQualityText(plan)));
    // No price settings: no price per board.
    QVERIFY(!notes.contains(QStringLiteral("Per board")));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestLumber::metricDesignShowsTheBoardsInMillimetres()
{
    QString error;
    QVERIFY2(LumberStore::save({maple, walnut}, &error), qPrintable(error));
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    // The boards of the inch design first, to draw the same wood against.
    QVERIFY(fixture.show(twoSpecies()));
    window.shop().showCutListWindow();
    LumberPlanView* view = window.shop().cutListWindow()->lumberPlan();
    QTRY_VERIFY_WITH_TIMEOUT(!view->planning(), 10000);
    // The sizes are kept as values, since the diagrams of this plan need not outlive the next
    // design.
    QList<QSize> inchSizes;
    for (const CuttingDiagramWidget* diagram : view->diagrams())
        inchSizes << diagram->sizeHint();

    Design metric = twoSpecies();
    metric.unit = LengthUnit::Millimetres;
    // The inch measures times 25.4: 1.5 in is 38.1, 20 in is 508, 1/8 in is 3.175 and 1.25 in is
    // 31.75.
    metric.thickness = QStringLiteral("38.1");
    metric.length = QStringLiteral("508");
    metric.kerf = QStringLiteral("3.175");
    metric.ripThickness = QStringLiteral("31.75");
    for (Layer& layer : metric.layers)
        layer.width = QString::number(layer.width.toDouble() * 25.4);
    QVERIFY(fixture.show(metric));
    // The inch plan can still be on show after the new design is set, so the wait asks for a plan
    // in millimetres as well as for the end of planning.
    QTRY_VERIFY_WITH_TIMEOUT(
        view->shownPlan() && view->shownPlan()->geometry.unit == LengthUnit::Millimetres && !view->planning(), 10000);
    auto* table = view->findChild<QTableWidget*>(QStringLiteral("lumberplantable"));
    // The saved lumber is still in inches; the design's unit decides what the table shows.
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Size (mm)"));
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Litres"));
    // The walnut on hand, 6 x 24 in, then the maple, 4 x 48 in: 8/4 x 4 x 48
    // is 2.67 board feet, 6.29 l.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("152.4 x 609.6"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("101.6 x 1219.2"));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("6.29"));
    // The same boards draw at the same size as in the inch design.
    QList<QSize> sizes;
    for (const CuttingDiagramWidget* diagram : view->diagrams())
        sizes << diagram->sizeHint();
    // Sizes are whole pixels and must match exactly, so the drawing scale has to follow the unit.
    QCOMPARE(sizes, inchSizes);
}

void TestLumber::newerPlanReplacesOlder()
{
    QString error;
    QVERIFY2(LumberStore::save({maple, walnut}, &error), qPrintable(error));
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(twoSpecies()));
    window.shop().showCutListWindow();
    LumberPlanView* view = window.shop().cutListWindow()->lumberPlan();
    // Counts the plans that reach the view, whichever design they were made for.
    QSignalSpy shown(view, &LumberPlanView::planShown);
    // Two more layers while the first plan may still run: only the last plan shows.
    QVERIFY(fixture.show(designOf({{QStringLiteral("Maple"), QStringLiteral("1")},
                                   {QStringLiteral("Walnut"), QStringLiteral("2")},
                                   {QStringLiteral("Maple"), QStringLiteral("1.5")},
                                   {QStringLiteral("Walnut"), QStringLiteral("1")},
                                   {QStringLiteral("Maple"), QStringLiteral("1")}})));
    QTRY_VERIFY_WITH_TIMEOUT(!view->planning(), 10000);
    // Gives a late result of the first plan time to arrive. Without this pause the count could be
    // read before an outdated plan had its chance to show.
    QTest::qWait(50);
    QCOMPARE(shown.size(), 1);
    // Five strips belong to the second design; the first would give three.
    QCOMPARE(view->shownPlan()->strips.size(), 5);
}

void TestLumber::noLumberNoBoards()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(twoSpecies()));
    window.shop().showCutListWindow();
    LumberPlanView* view = window.shop().cutListWindow()->lumberPlan();
    // init() removed the saved list, so no plan is started and nothing has to be waited for.
    QVERIFY(!view->planning());
    QVERIFY(view->diagrams().isEmpty());
    QVERIFY(view->lines().isEmpty());
    // With nothing to show, the view takes up no height in the window.
    QCOMPARE(view->sizeHint().height(), 0);
}

void TestLumber::tooLargeToPlan()
{
    // The same row repeated to one more than the limit, the smallest list that is refused for its
    // number of rows.
    const LumberList lumber(largestPlanRows + 1, maple);
    QString error;
    QVERIFY2(LumberStore::save(lumber, &error), qPrintable(error));
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(twoSpecies()));
    window.shop().showCutListWindow();
    LumberPlanView* view = window.shop().cutListWindow()->lumberPlan();
    // The refusal is decided before any background work, so it can be checked at once.
    QVERIFY(!view->planning());
    QVERIFY(view->diagrams().isEmpty());
    const Result<Evaluation> run = evaluate(twoSpecies(), speciesOffer(window.shop().settings()));
    QVERIFY(run);
    // The expected text comes from the model with the same strips, geometry and lumber, so a
    // change of wording does not break the test.
    const QString refusal = cuttingPlanRefusal(planStrips(*run), planGeometry(*run, window.shop().settings()), lumber);
    // An empty text means that the plan is not refused, so this confirms that the limit was really
    // passed before the view is compared.
    QVERIFY(!refusal.isEmpty());
    QCOMPARE(view->lines(), QStringList {refusal});
}

QTEST_MAIN(TestLumber)
#include "test_lumber.moc"
