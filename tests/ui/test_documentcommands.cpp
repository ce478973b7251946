// The File menu as the user meets it: New, Open, Save, Save As and Exit with
// their questions and messages, the caption that names the file, and what a
// failed or refused command leaves.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "files/designfile.h"
#include "render/regenerate.h"
#include "support/filefaults.h"
#include "support/memorylimit.h"
#include "support/presetprompter.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

// The expected wording is spelled out here and not taken from the program, so that a changed
// message shows as a failed test.
const QString alert = QStringLiteral("Alert");
const QString lamellator = QStringLiteral("Lamellator");
const QString newQuestion = QStringLiteral("Are you sure you want to delete your current design?");
const QString quitQuestion = QStringLiteral("Are you sure you want to quit?");
const QString noLayers = QStringLiteral("Please add at least one layer before you can save");
// Expected for a file whose first record is not the program's name. A file with the right name and
// bad contents has to get another message.
const QString rejected = QStringLiteral("This is not a valid Lamellator save file");

// A design file from its six records, each closed by "|" and CR LF.
QByteArray fileBytes(const QStringList& records)
{
    // {"Lamellator", "0`1"} becomes "Lamellator|\r\n0`1|\r\n". Passing fewer than six records
    // makes a truncated file, and a list record needs its own closing "`" from the caller.
    QByteArray bytes;
    for (const QString& record : records)
        bytes += record.toLatin1() + "|\r\n";
    return bytes;
}

// True only if the file opened and took every byte, so a test does not go on with a half-made
// input file. A file already there is replaced.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as no bytes, so a before and after comparison also works
// where no file is expected.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads what is on the disk with the program's own reader, apart from the window under test. A
// failed read does not stop the test here: the cause goes to the log and the caller's comparison
// decides.
Design readDesign(const QString& path)
{
    DesignFileReader reader;
    if (reader.readFile(path) != DesignFileReader::Outcome::Parsed)
        qWarning("cannot read back %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return reader.design();
}

// Three layers and every setting away from its default, as Open would show it.
Design unusualDesign()
{
    Design design;
    design.thickness = QStringLiteral("2");
    design.length = QStringLiteral("18.5");
    design.kerf = QStringLiteral("0.1");
    design.ripThickness = QStringLiteral("1");
    design.flipEveryOtherStrip = 1;
    design.blackBorders = 0;
    // In tenths of a percent: 450 shows as "45%", and the default design shows "30%".
    design.viewScale = 450;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1.25")},
                     {QStringLiteral("Walnut"), QStringLiteral("2")},
                     {QStringLiteral("Cherry"), QStringLiteral("0.75")}};
    return design;
}

// What the box shows, not what the design holds, so that a control left behind by New or Open is
// noticed.
QString text(const MainWindow& window, const char* name)
{
    return control<QLineEdit>(window, QLatin1String(name))->text();
}

// One line a layer, such as "Maple 1.25", in the form shownRows() gives for the window's rows.
QStringList rowsof(const Design& design)
{
    QStringList rows;
    for (const Layer& layer : design.layers)
        rows << layer.woodType + QLatin1Char(' ') + layer.width;
    return rows;
}

} // namespace

// Each test builds its own window with a preset prompter. Answers and file names are queued before
// the command is triggered, because the command asks its questions and finishes before trigger()
// returns; the recorded calls are then checked.
class TestDocumentCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newAnsweredNoChangesNothing();
    void newAnsweredYesResets_data();
    void newAnsweredYesResets();
    void saveWithoutLayersShowsTheMessageOnly_data();
    void saveWithoutLayersShowsTheMessageOnly();
    void saveAsThenOpenGivesTheSameDesign();
    void saveAsCancelledChangesNothing();
    void saveAsWithoutExtensionWritesThatName();
    void saveOnTitledDesignWritesWithoutDialog();
    void saveAfterEveryLayerRemovedLeavesTheFile();
    void openCancelledChangesNothing();
    void openRejectedFileKeepsTheDesignAndItsFile();
    void openInvalidFileChangesNothing_data();
    void openInvalidFileChangesNothing();
    void openOf201Layers();
    void openWithNoLayers();
    void unsavableCharacterIsRefusedBeforeWriting_data();
    void unsavableCharacterIsRefusedBeforeWriting();
    void saveIntoVanishedFolderTellsAndKeepsTheFile();
    void failedSaveTellsTheCauseAndKeepsTheFile_data();
    void failedSaveTellsTheCauseAndKeepsTheFile();
    void exitAnsweredNoLeavesTheWindow();
    void exitAnsweredYesEndsTheProgram();
    void closeBoxEndsWithoutAQuestion();
    void openFileFromTheCommandLine();
};

// The design is first saved under a name, so there is a title that New could lose and nothing
// unsaved that would bring up a different question.
void TestDocumentCommands::newAnsweredNoChangesNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("three.lmt"));
    window.document().setDesign(unusualDesign());
    window.document().regenerate();
    prompter.choose(path);
    trigger(window, "saveas");
    // Caption and run count are taken after Save As, and its call is cleared, so that what is
    // checked below comes from New alone.
    const QString caption = window.windowTitle();
    const int runs = window.document().regenerationCount();
    prompter.clearCalls();

    prompter.answer(Prompter::Answer::No);
    trigger(window, "new");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().title, alert);
    QCOMPARE(prompter.lastCall().text, newQuestion);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Question);
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(window.document().design(), unusualDesign());
    QCOMPARE(window.layerRowCount(), 3);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.document().fileTitle(), QStringLiteral("three.lmt"));
    // An unchanged count shows that the refused New did not even draw the same board again.
    QCOMPARE(window.document().regenerationCount(), runs);
    PRESETPROMPTER_VERIFY(prompter);
}

// The strip is only switched on in a row with layers; the empty row keeps it off, as its branch
// below is skipped.
void TestDocumentCommands::newAnsweredYesResets_data()
{
    QTest::addColumn<bool>("layers");
    QTest::addColumn<bool>("showstrip");
    QTest::newRow("design with the strip shown") << true << true;
    QTest::newRow("design with the strip hidden") << true << false;
    QTest::newRow("already empty design") << false << false;
}

void TestDocumentCommands::newAnsweredYesResets()
{
    QFETCH(bool, layers);
    QFETCH(bool, showstrip);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    // Saving first leaves nothing unsaved, so the one Yes queued below is the only answer New
    // needs.
    if (layers) {
        window.document().setDesign(unusualDesign());
        window.document().regenerate();
        prompter.choose(folder.filePath(QStringLiteral("board.lmt")));
        trigger(window, "saveas");
        QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  board.lmt"));
        if (showstrip)
            QTest::mouseClick(control(window, "showstrip"), Qt::LeftButton);
        // The box starts unchecked, so a single click gives the state the row asks for.
        QCOMPARE(control<QCheckBox>(window, "showstrip")->isChecked(), showstrip);
    }
    // Taken right before New, which has to add exactly one run however many came earlier.
    const int runs = window.document().regenerationCount();

    prompter.answer(Prompter::Answer::Yes);
    trigger(window, "new");

    // The design is compared as a whole; the controls are then checked one by one, since they
    // could still show the old values.
    QCOMPARE(window.document().design(), Design());
    QCOMPARE(window.layerRowCount(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  Untitled  "));
    QVERIFY(window.document().fileTitle().isEmpty());
    QVERIFY(window.document().filePath().isEmpty());
    QCOMPARE(text(window, "thickness"), QStringLiteral("1.5"));
    QCOMPARE(text(window, "length"), QStringLiteral("20"));
    QCOMPARE(text(window, "kerf"), QStringLiteral("0.125"));
    QCOMPARE(text(window, "ripthickness"), QStringLiteral("1.25"));
    QVERIFY(!control<QCheckBox>(window, "flipcheck")->isChecked());
    QVERIFY(control<QCheckBox>(window, "bordercheck")->isChecked());
    QVERIFY(!control<QCheckBox>(window, "showstrip")->isChecked());
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("30%"));
    QVERIFY(control(window, "addlayercmd")->isEnabled());
    QVERIFY(!control(window, "removelayercmd")->isEnabled());

    // One run, and the pictures show the empty board.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    // The expected pictures are drawn here from a default design, so nothing of the old board can
    // be in them.
    const auto empty = regenerate(Design());
    QVERIFY(empty);
    // QImage's comparison takes the pixel format into account, so the drawn picture is first
    // brought to the format of the shown one.
    QCOMPARE(shownPicture(window, "Image1"), empty->edgeGrain.convertToFormat(shownPicture(window, "Image1").format()));
    QCOMPARE(shownPicture(window, "Image2"), empty->endGrain.convertToFormat(shownPicture(window, "Image2").format()));
    // New unchecks the strip box in every row, but Label30 is up afterwards only where the strip
    // was shown before.
    QCOMPARE(control(window, "Label30")->isVisible(), showstrip);
    QVERIFY(!control(window, "Label31")->isVisible());
    PRESETPROMPTER_VERIFY(prompter);
}

// The names are those of the menu's actions; both have to stop at the same check.
void TestDocumentCommands::saveWithoutLayersShowsTheMessageOnly_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Save") << "save";
    QTest::newRow("Save As") << "saveas";
}

void TestDocumentCommands::saveWithoutLayersShowsTheMessageOnly()
{
    QFETCH(QString, item);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);

    // Only an answer to the message is queued, no file name: the check for layers has to come
    // before the file dialog.
    prompter.answer(Prompter::Answer::Ok);
    // The byte array from toLatin1() lives until the end of this statement, which covers the whole
    // command.
    trigger(window, item.toLatin1().constData());

    QCOMPARE(prompter.calls().size(), 1); // no dialog
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, lamellator);
    QCOMPARE(prompter.lastCall().text, noLayers);
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::Ok);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QCOMPARE(window.windowTitle(), MainWindow::untitledCaption());
    QVERIFY(window.document().fileTitle().isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

// A design with no default setting goes to the disk and back, so a value that is not written or
// not read cannot pass as the default.
void TestDocumentCommands::saveAsThenOpenGivesTheSameDesign()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round.lmt"));
    window.document().setDesign(unusualDesign());
    window.document().regenerate();

    prompter.choose(path);
    trigger(window, "saveas");
    QCOMPARE(prompter.calls().size(), 1);
    // Kept as a copy to compare with the Open request below, which has to offer the same filters.
    const Prompter::FileRequest saving = prompter.lastCall().request;
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Save);
    QCOMPARE(saving.dialogName, QStringLiteral("CommonDialog1"));
    QCOMPARE(saving.nameFilters, QStringList({"Lamellator files (*.lmt)", "All files (*)"}));
    QCOMPARE(saving.directory, QDir::currentPath());
    // Save As asks for a warning before overwriting; Open, which takes an existing file, must not.
    QVERIFY(saving.confirmOverwrite);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  round.lmt"));
    QCOMPARE(window.document().fileTitle(), QStringLiteral("round.lmt"));
    QCOMPARE(window.document().filePath(), QFileInfo(path).absoluteFilePath());
    // Checked from the file itself, before Open comes into play, so that a fault in saving is told
    // apart from one in opening.
    QCOMPARE(readDesign(path), unusualDesign());

    // Away from it, with the strip shown, then back by Open.
    prompter.answer(Prompter::Answer::Yes);
    trigger(window, "new");
    QTest::mouseClick(control(window, "showstrip"), Qt::LeftButton);
    // Taken after the strip is switched on. Open may add one run to this, although it refills
    // every box, row and check box.
    const int runs = window.document().regenerationCount();
    prompter.clearCalls();

    prompter.choose(path);
    trigger(window, "open");
    const Prompter::FileRequest opening = prompter.lastCall().request;
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Open);
    QCOMPARE(opening.dialogName, QStringLiteral("CommonDialog1"));
    QCOMPARE(opening.nameFilters, saving.nameFilters);
    QCOMPARE(opening.directory, QDir::currentPath());
    QVERIFY(!opening.confirmOverwrite);

    QCOMPARE(window.document().design(), unusualDesign());
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(shownRows(window), rowsof(unusualDesign()));
    QCOMPARE(text(window, "thickness"), QStringLiteral("2"));
    QCOMPARE(text(window, "length"), QStringLiteral("18.5"));
    QCOMPARE(text(window, "kerf"), QStringLiteral("0.1"));
    QCOMPARE(text(window, "ripthickness"), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>(window, "flipcheck")->isChecked());
    QVERIFY(!control<QCheckBox>(window, "bordercheck")->isChecked());
    // Switched on by the click above: Open turns the strip off again, as New does.
    QVERIFY(!control<QCheckBox>(window, "showstrip")->isChecked());
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("45%"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  round.lmt"));
    QCOMPARE(window.document().filePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!control(window, "Label31")->isVisible());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::saveAsCancelledChangesNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    // A layer is needed to get as far as the dialog; without one the command ends at its message.
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);

    prompter.cancel();
    trigger(window, "saveas");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(shownCaption(window), QStringLiteral("Lamellator  v1.3  Untitled*  ")); // still unsaved
    // The title and path are set by a save that went through, so a cancelled dialog has to leave
    // both empty.
    QVERIFY(window.document().fileTitle().isEmpty());
    QVERIFY(window.document().filePath().isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());

    // Save on the untitled design is Save As, cancelled the same way.
    prompter.cancel();
    trigger(window, "save");
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Save);
    QVERIFY(window.document().fileTitle().isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::saveAsWithoutExtensionWritesThatName()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);

    prompter.choose(folder.filePath(QStringLiteral("board")));
    trigger(window, "saveas");

    // The full listing is compared, so a "board.lmt" written instead of "board", or beside it,
    // would fail.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"board"}));
    QCOMPARE(readDesign(folder.filePath(QStringLiteral("board"))).layers, window.document().design().layers);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  board"));
    QCOMPARE(window.document().fileTitle(), QStringLiteral("board"));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::saveOnTitledDesignWritesWithoutDialog()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edit.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    prompter.choose(path);
    trigger(window, "saveas");
    // Forgets the Save As dialog, so that the empty list below speaks for the later Save alone.
    prompter.clearCalls();

    // The user edits a width and the length, then saves.
    QLineEdit* width = window.layerRow(1).widthBox;
    // Selecting first makes the keys replace the old width instead of adding to it.
    width->selectAll();
    QTest::keyClicks(width, "2.5");
    QLineEdit* length = control<QLineEdit>(window, "length");
    length->selectAll();
    QTest::keyClicks(length, "16");
    // Nothing leaves the boxes in between: what was typed last, the length, has to be in the file
    // as well.
    trigger(window, "save");

    QVERIFY(prompter.calls().isEmpty());
    const Design saved = readDesign(path);
    // value(0) gives a blank layer if none was saved, so that case fails the comparison and does
    // not stop the program.
    QCOMPARE(saved.layers.value(0).width, QStringLiteral("2.5"));
    QCOMPARE(saved.length, QStringLiteral("16"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  edit.lmt"));
    QCOMPARE(window.document().filePath(), QFileInfo(path).absoluteFilePath());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::saveAfterEveryLayerRemovedLeavesTheFile()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("one.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    prompter.choose(path);
    trigger(window, "saveas");
    // The bytes as saved with one layer. Removing it leaves a design that has a file name but
    // nothing to save, and Save must not write over this.
    const QByteArray before = readBytes(path);
    QTest::mouseClick(control(window, "removelayercmd"), Qt::LeftButton);
    prompter.clearCalls();

    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "save");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().text, noLayers);
    QCOMPARE(readBytes(path), before);
    QCOMPARE(window.document().fileTitle(), QStringLiteral("one.lmt"));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::openCancelledChangesNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // Set without a drawing, so the count of 0 below shows both that setDesign() draws nothing and
    // that the cancelled Open did not either.
    window.document().setDesign(unusualDesign());

    // The unsaved design is discarded, and then the dialog cancelled.
    prompter.answer(Prompter::Answer::Discard);
    prompter.cancel();
    trigger(window, "open");

    QCOMPARE(window.document().design(), unusualDesign());
    QCOMPARE(window.document().regenerationCount(), 0);
    // The star stays because Discard only lets Open go on; as no file was chosen, the design is
    // still the unsaved one.
    QCOMPARE(shownCaption(window), QStringLiteral("Lamellator  v1.3  Untitled*  "));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::openRejectedFileKeepsTheDesignAndItsFile()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.lmt"));
    const QString foreign = folder.filePath(QStringLiteral("foreign.lmt"));
    // Well formed in its other five records, so the wrong name in the first is the one reason to
    // refuse it.
    QVERIFY(writeBytes(foreign, fileBytes({"Lumberjack", "1.5`20`0.125`300`1.25", "0`1", "1", "Maple`", "1`"})));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    prompter.choose(path);
    trigger(window, "saveas");
    // Changed after saving: the following Save must write this.
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    const Design design = window.document().design();
    const QString caption = window.windowTitle();
    const int runs = window.document().regenerationCount();
    prompter.clearCalls();

    prompter.answer(Prompter::Answer::Discard); // the unsaved second layer
    // The answers follow the order of the command: the question about the unsaved layer, the file
    // to open, then the message that refuses it.
    prompter.choose(foreign);
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "open");

    QCOMPARE(prompter.lastCall().title, lamellator);
    QCOMPARE(prompter.lastCall().text, rejected);
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::Ok);
    QCOMPARE(window.document().design(), design);
    QCOMPARE(window.layerRowCount(), 2);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.document().regenerationCount(), runs);
    prompter.clearCalls();

    // Save asks nothing and writes to mine.lmt: the refused file has not taken over the design's
    // path.
    trigger(window, "save");
    QVERIFY(prompter.calls().isEmpty());
    // Two layers come back, where the file held one before this Save.
    QCOMPARE(readDesign(path).layers, design.layers);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  mine.lmt"));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::openInvalidFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("why");      // a part of the message
    QTest::addColumn<qint64>("memory");    // the memory left while opening, 0 when not limited
    // The sound settings record, shared so that a row using it is bad in one place only.
    const QString settings = QStringLiteral("1.5`20`0.125`300`1.25");
    // The message has to quote the value at fault, here the 1001 in the place of the scale.
    QTest::newRow("scale out of range") << fileBytes(
        {"Lamellator", "1.5`20`0.125`1001`1.25", "0`1", "1", "Maple`", "1`"})
                                        << "1001" << qint64(0);
    // Three of the six records are there; the file stops before the count of layers.
    QTest::newRow("truncated") << fileBytes({"Lamellator", settings, "0`1"}) << "ends" << qint64(0);
    QTest::newRow("option out of range") << fileBytes({"Lamellator", settings, "3`1", "1", "Maple`", "1`"}) << "3"
                                         << qint64(0);
    QTest::newRow("count not a number") << fileBytes({"Lamellator", settings, "0`1", "two", "Maple`", "1`"}) << "two"
                                        << qint64(0);
    // An item ends at each divider, so "1`2" holds two widths.
    QTest::newRow("widths short of the count")
        << fileBytes({"Lamellator", settings, "0`1", "3", "Maple`Walnut`Cherry", "1`2"}) << "2 widths" << qint64(0);
    // Four settings where the record needs five.
    QTest::newRow("missing setting") << fileBytes({"Lamellator", "1.5`20`0.125`300", "0`1", "1", "Maple`", "1`"}) << ""
                                     << qint64(0);
    // Without bytes the test creates no file, and Open is given a path that leads nowhere.
    QTest::newRow("no such file") << QByteArray() << "" << qint64(0);
    // A width of 60 MB takes twice that as text: the window goes on.
    QTest::newRow("more than the memory left")
        << fileBytes({"Lamellator", settings, "0`1", "1", "Maple`", QString(60 * 1024 * 1024, u'1') + u'`'})
        << "There is not enough memory to read the file." << qint64(100 * 1024 * 1024);
}

void TestDocumentCommands::openInvalidFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QFETCH(qint64, memory);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString mine = folder.filePath(QStringLiteral("mine.lmt"));
    const QString bad = folder.filePath(QStringLiteral("bad.lmt"));
    // The row without bytes skips this, which leaves bad.lmt missing.
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(bad, bytes));
    // Saved under its own name before the bad file is opened. Open then has nothing unsaved to ask
    // about, and the one Ok queued below answers the error message.
    window.document().setDesign(unusualDesign());
    window.document().regenerate();
    prompter.choose(mine);
    trigger(window, "saveas");
    const QImage picture = shownPicture(window, "Image1");
    const int runs = window.document().regenerationCount();
    prompter.clearCalls();

    prompter.choose(bad);
    prompter.answer(Prompter::Answer::Ok);
    {
        // Lives for this block alone, so that the limit covers Open with its message and is gone
        // for the picture comparisons below.
        std::optional<MemoryLimit> limited;
        if (memory > 0) {
            limited.emplace(memory);
            // Checked before Open: without a working limit the file could be read after all, and
            // the row would test nothing.
            if (!limited->active())
                QSKIP("needs an address-space limit, and no AddressSanitizer");
        }
        trigger(window, "open");
    }

    const PresetPrompter::Call& message = prompter.lastCall();
    QCOMPARE(message.kind, PresetPrompter::Kind::Ask);
    QCOMPARE(message.title, lamellator);
    // The message shows the path with the platform's own separators, so the expected path is
    // turned the same way.
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(bad)), qPrintable(message.text));
    QVERIFY2(message.text.contains(why), qPrintable(message.text));
    // A damaged or missing file is told apart from a file of another program, which gets a plain
    // refusal without a cause.
    QVERIFY(message.text != rejected);
    QCOMPARE(message.icon, Prompter::Icon::Critical);
    // From here on each place that Open could have touched is checked: design, rows, boxes, title,
    // path, run count and picture.
    QCOMPARE(window.document().design(), unusualDesign());
    QCOMPARE(shownRows(window), rowsof(unusualDesign()));
    QCOMPARE(text(window, "thickness"), QStringLiteral("2"));
    QCOMPARE(window.document().fileTitle(), QStringLiteral("mine.lmt"));
    QCOMPARE(window.document().filePath(), QFileInfo(mine).absoluteFilePath());
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  mine.lmt"));
    QCOMPARE(window.document().regenerationCount(), runs);
    QCOMPARE(shownPicture(window, "Image1"), picture);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::openOf201Layers()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("many.lmt"));
    QStringList species;
    QStringList widths;
    for (int i = 1; i <= 201; ++i) {
        // Odd rows are Maple and even ones Walnut, so row 200 must show Walnut and row 201 Maple.
        // A row built one off would show the wrong wood.
        species << (i % 2 ? QStringLiteral("Maple") : QStringLiteral("Walnut"));
        widths << QStringLiteral("0.5");
    }
    // The count in the fourth record has to match both lists, each closed by a last "`".
    QVERIFY(writeBytes(path, fileBytes({"Lamellator", "1.5`20`0.125`300`1.25", "0`1", "201",
                                        species.join(QLatin1Char('`')) + QLatin1Char('`'),
                                        widths.join(QLatin1Char('`')) + QLatin1Char('`')})));

    prompter.choose(path);
    trigger(window, "open");

    QCOMPARE(window.layerRowCount(), 201);
    QCOMPARE(window.document().regenerationCount(), 1);
    // The far rows have controls once they are in view.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("arrow(201)")));
    window.scrollToRow(201);
    // Scrolling builds the controls of the far rows, and filling them must not be taken for an
    // edit that draws the board again.
    QCOMPARE(window.document().regenerationCount(), 1);
    QVERIFY(control(window, "arrow(201)"));
    QCOMPARE(control<QComboBox>(window, "comboobject(200)")->currentText(), QStringLiteral("Walnut"));
    QCOMPARE(control<QComboBox>(window, "comboobject(201)")->currentText(), QStringLiteral("Maple"));
    // A file can bring more layers than the window's own button goes on to add: at 201 it is off,
    // while removing still works.
    QVERIFY(!control(window, "addlayercmd")->isEnabled());
    QVERIFY(control(window, "removelayercmd")->isEnabled());
    QVERIFY(!control(window, "Label31")->isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  many.lmt"));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::openWithNoLayers()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.lmt"));
    // With a count of 0 the two list records are empty but still there, each with its closing "|";
    // leaving them out would make the file truncated.
    QVERIFY(writeBytes(path, fileBytes({"Lamellator", "1.5`20`0.125`300`1.25", "0`1", "0", "", ""})));
    window.document().setDesign(unusualDesign());

    prompter.answer(Prompter::Answer::Discard); // the unsaved design
    prompter.choose(path);
    trigger(window, "open");
    QCOMPARE(window.layerRowCount(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  empty.lmt"));
    // An opened file without layers is accepted, unlike a damaged one, and Label30 shows over the
    // empty board.
    QVERIFY(control(window, "Label30")->isVisible());

    // Titled but empty: Save refuses.
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "save");
    QCOMPARE(prompter.lastCall().text, noLayers);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::unsavableCharacterIsRefusedBeforeWriting_data()
{
    QTest::addColumn<bool>("titled");
    QTest::newRow("Save As") << false;
    QTest::newRow("Save on a titled design") << true;
}

// "|" closes a record in the file, so a width holding one could not be read back. The text is
// checked before a dialog opens or the file is touched.
void TestDocumentCommands::unsavableCharacterIsRefusedBeforeWriting()
{
    QFETCH(bool, titled);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    if (titled) {
        prompter.choose(path);
        trigger(window, "saveas");
    }
    // In the Save As row there is no file yet and this is empty; the comparison below then says
    // that none was made.
    const QByteArray before = readBytes(path);
    QLineEdit* width = window.layerRow(1).widthBox;
    width->selectAll();
    QTest::keyClicks(width, "1|2");
    prompter.clearCalls();

    // The only answer queued, also for Save As: a file dialog coming first would find no name to
    // take.
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, titled ? "save" : "saveas");

    QCOMPARE(prompter.calls().size(), 1); // the message, no dialog
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, lamellator);
    QVERIFY2(prompter.lastCall().text.contains(QLatin1String("\"|\"")), qPrintable(prompter.lastCall().text));
    // The message names both the character and the layer, so the user can find the box to correct.
    QVERIFY2(prompter.lastCall().text.contains(QLatin1String("layer 1")), qPrintable(prompter.lastCall().text));
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QCOMPARE(readBytes(path), before);
    QCOMPARE(window.document().fileTitle(), titled ? QStringLiteral("kept.lmt") : QString());
    // Counting the files also catches one written under another name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), titled ? 1 : 0);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::saveIntoVanishedFolderTellsAndKeepsTheFile()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("gone")));
    const QString path = folder.filePath(QStringLiteral("gone/board.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    prompter.choose(path);
    trigger(window, "saveas");
    // Takes the saved file away with its folder, while the window still holds the path.
    QVERIFY(QDir(folder.filePath(QStringLiteral("gone"))).removeRecursively());
    prompter.clearCalls();

    prompter.answer(Prompter::Answer::Ok);
    // Nothing was changed since Save As, yet Save tries to write: it does not skip a design that
    // has no unsaved edits.
    trigger(window, "save");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().title, lamellator);
    // The path as made absolute, since that is the form the document keeps and the message shows.
    QVERIFY2(prompter.lastCall().text.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
             qPrintable(prompter.lastCall().text));
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Critical);
    QCOMPARE(window.document().fileTitle(), QStringLiteral("board.lmt"));
    QCOMPARE(window.document().filePath(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  board.lmt"));
    // Save does not make the missing folder again to get its file written.
    QVERIFY(!QFileInfo::exists(path));

    // Save As to the vanished folder fails the same way and keeps the old name.
    prompter.choose(folder.filePath(QStringLiteral("gone/other.lmt")));
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "saveas");
    QVERIFY(prompter.lastCall().text.contains(QStringLiteral("other.lmt")));
    // The name only changes once a file is written, so the failed Save As leaves board.lmt in the
    // title.
    QCOMPARE(window.document().fileTitle(), QStringLiteral("board.lmt"));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::failedSaveTellsTheCauseAndKeepsTheFile_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("cause");
    // A titled design saved with the disk "full" (a file size limit, for
    // this process alone); and Save As onto a FIFO, which must stay one.
    QTest::newRow("Save, file size limit") << false << QStringLiteral("File too large.");
    QTest::newRow("Save As, FIFO") << true << QStringLiteral("it is not a regular file.");
}

void TestDocumentCommands::failedSaveTellsTheCauseAndKeepsTheFile()
{
    QFETCH(bool, fifo);
    QFETCH(QString, cause);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Made absolute here because the message is compared word for word below, path included.
    const QString path =
        QFileInfo(folder.filePath(fifo ? QStringLiteral("pipe.lmt") : QStringLiteral("board.lmt"))).absoluteFilePath();
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    if (fifo) {
        QVERIFY(makeFifo(path));
    } else {
        prompter.choose(path);
        trigger(window, "saveas");
        QCOMPARE(window.document().fileTitle(), QStringLiteral("board.lmt"));
    }
    // A FIFO is not read: opening it would wait for a writer that never comes.
    const QByteArray before = fifo ? QByteArray() : readBytes(path);
    // Makes the design differ from the saved file. The comparison at the end would otherwise hold
    // even if Save had written.
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    const QString caption = window.windowTitle();
    prompter.clearCalls();

    prompter.answer(Prompter::Answer::Ok);
    if (fifo) {
        prompter.choose(path);
        trigger(window, "saveas");
    } else {
        // 40 bytes are too few for the default settings: the name, settings and options records
        // take 13 + 24 + 6 = 43 bytes before the first layer is written. The limit ends with this
        // block, ahead of the checks.
        FileSizeLimit limited(40);
        if (!limited.active())
            QSKIP("needs a per-process file size limit");
        trigger(window, "save");
    }

    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, lamellator);
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), cause));
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Critical);
    // The design stays unsaved, and marked so.
    QCOMPARE(window.windowTitle(), caption);
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.document().fileTitle(), fifo ? QString() : QStringLiteral("board.lmt"));
    // Hidden and system entries are listed too. That shows a temporary file left behind by the
    // failed save, and on Unix a FIFO is only listed with QDir::System.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList {QFileInfo(path).fileName()});
    if (fifo) {
        // The listing above shows that the name is still there; this shows that no regular file
        // has taken its place.
        QVERIFY(!QFileInfo(path).isFile());
    } else {
        QCOMPARE(readBytes(path), before);
    }
    QCOMPARE(window.document().design().layers.size(), 2); // the design stays as it was
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::exitAnsweredNoLeavesTheWindow()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // A design as its file holds it: nothing unsaved to ask about.
    QVERIFY(window.documents().openFile(QStringLiteral(LAMELLATOR_TESTDATA "/twolayers.lmt")));

    prompter.answer(Prompter::Answer::No);
    // Exit asks even with nothing unsaved, unlike the window's close box, which ends without a
    // question in that state.
    trigger(window, "quit");

    QCOMPARE(prompter.lastCall().title, alert);
    QCOMPARE(prompter.lastCall().text, quitQuestion);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Question);
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::YesNo);
    QVERIFY(window.isVisible());
    QCOMPARE(window.layerRowCount(), 2);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentCommands::exitAnsweredYesEndsTheProgram()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    trigger(window, "about");
    // Becomes null once the window is deleted, which is how the test sees that it went away with
    // the program.
    QPointer<AboutWindow> about = window.aboutWindow();
    QVERIFY(about && about->isVisible());

    prompter.answer(Prompter::Answer::Yes);
    // Runs once the event loop below has started. A quit requested before exec() would have no
    // loop to end.
    QTimer::singleShot(0, &window, [&window] { trigger(window, "quit"); });
    // Were the program kept running, the watchdog ends it with 1.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(20000);
    // 0 comes from the program ending by itself, 1 from the watchdog after 20 seconds.
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!window.isVisible());
    // The loop is over, so a deletion put off with deleteLater() is not carried out until its
    // event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
    QCOMPARE(prompter.calls().size(), 1);
    PRESETPROMPTER_VERIFY(prompter);
}

// The design is untouched and no answer is queued, so the window has to close without asking. The
// About window is open as well and must not keep the program running.
void TestDocumentCommands::closeBoxEndsWithoutAQuestion()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    trigger(window, "about");
    QPointer<AboutWindow> about = window.aboutWindow();
    QVERIFY(about);

    // Queued for the event loop, as closing before exec() would leave nothing to end it.
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(20000);
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(prompter.calls().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
    PRESETPROMPTER_VERIFY(prompter);
}

// openFile() is called directly, without the dialog that the Open command shows first. Its result
// says whether the file was taken, and a failure is still told in a message.
void TestDocumentCommands::openFileFromTheCommandLine()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.lmt"));

    prompter.answer(Prompter::Answer::Ok);
    QVERIFY(!window.documents().openFile(missing));
    QCOMPARE(prompter.lastCall().title, lamellator);
    QVERIFY2(prompter.lastCall().text.contains(QDir::toNativeSeparators(missing)),
             qPrintable(prompter.lastCall().text));
    QCOMPARE(window.windowTitle(), MainWindow::untitledCaption());
    QCOMPARE(window.layerRowCount(), 0);
    // A file that could not be read costs no drawing, so the single run counted at the end belongs
    // to the file that opened.
    QCOMPARE(window.document().regenerationCount(), 0);

    // LAMELLATOR_TESTDATA is a string literal that joins with the one after it, so it has to be
    // defined with its quotes.
    const QString twoLayers = QStringLiteral(LAMELLATOR_TESTDATA "/twolayers.lmt");
    QVERIFY(window.documents().openFile(twoLayers));
    QCOMPARE(window.layerRowCount(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  twolayers.lmt"));
    QCOMPARE(window.document().filePath(), QFileInfo(twoLayers).absoluteFilePath());
    QCOMPARE(window.document().regenerationCount(), 1);
    PRESETPROMPTER_VERIFY(prompter);
}

// The class with Q_OBJECT stands in this .cpp file, so the code moc makes for it is included here,
// after the class.
QTEST_MAIN(TestDocumentCommands)
#include "test_documentcommands.moc"
