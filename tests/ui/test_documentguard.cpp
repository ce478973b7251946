// Unsaved changes as the user meets them: the "*" in the caption, the
// Save/Discard/Cancel question before the close box, Exit, New and Open
// leave the design, and the same question when the desktop session ends.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "files/designfile.h"
#include "files/designtemplates.h"
#include "support/presetprompter.h"
#include "ui/document/recovery.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

using A = Prompter::Answer;
using WindowStep = std::function<void(MainWindow&)>;
// QTest keeps column values as metatypes, so a std::function has to be declared as one before a
// table row can carry code to run.
Q_DECLARE_METATYPE(WindowStep)
Q_DECLARE_METATYPE(Prompter::Answer)

namespace {

// The macro is pasted to the file name as adjacent string literals, so it has to expand to a
// quoted string. The open rows expect two layers from this file.
const QString twoLayers = QStringLiteral(LAMELLATOR_TESTDATA "/twolayers.lmt");

// Reads the length back from disk, not from the window, so a test sees what was really written. A
// file that does not parse gives a null string, which equals neither "16" nor "20" and so fails
// the comparison.
QString lengthIn(const QString& path)
{
    DesignFileReader reader;
    return reader.readFile(path) == DesignFileReader::Outcome::Parsed ? reader.design().length : QString();
}

// Looks through every recorded call, not just the last, since a second question could come before
// or after the Save/Discard/Cancel one.
bool askedThePlainQuestion(const PresetPrompter& prompter)
{
    for (const PresetPrompter::Call& call : prompter.calls()) {
        if (call.text.startsWith(QLatin1String("Are you sure")))
            return true;
    }
    return false;
}

// Tells whether a dialog of this kind came up at all, which shows that a stopped action never got
// as far as choosing a file.
bool showedADialog(const PresetPrompter& prompter, PresetPrompter::Kind kind)
{
    for (const PresetPrompter::Call& call : prompter.calls()) {
        if (call.kind == kind)
            return true;
    }
    return false;
}

} // namespace

// QTest runs each slot once for every row of the slot with the same name plus "_data". Each run
// builds its own window, prompter and temporary folder, so rows share no document state and can
// run alone or in any order.
class TestDocumentGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and sends QStandardPaths to test locations, keeping the
    // user's own settings and data folders out of it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void markFollowsTheStoredValues_data();
    void markFollowsTheStoredValues();
    void markedUntitledCaption();
    void askedBeforeLeaving_data();
    void askedBeforeLeaving();
    void failedSaveCancelsTheAction_data();
    void failedSaveCancelsTheAction();
    void sessionEnd_data();
    void sessionEnd();
};

// Each row holds an edit, the step that undoes it and whether the edit should mark the document.
// The undoing step has to restore the exact stored value, because the test expects the mark to go
// away again.
void TestDocumentGuard::markFollowsTheStoredValues_data()
{
    QTest::addColumn<WindowStep>("edit");
    QTest::addColumn<WindowStep>("back");
    QTest::addColumn<bool>("marks");

    // The steps run later, in the test function, so the pointer is captured by value. It stays
    // valid because the names passed in are string literals.
    const auto click = [](const char* name) {
        return WindowStep(
            [name](MainWindow& w) { QTest::mouseClick(control(w, QLatin1String(name)), Qt::LeftButton); });
    };
    const auto type = [](const char* box, const char* text) {
        return WindowStep([box, text](MainWindow& w) { retype(w, box, QLatin1String(text)); });
    };
    // A single step is bounded by the slider's range: the row needs a start value below the
    // maximum, or the first step would change nothing and the second would not lead back.
    const auto scale = [](QAbstractSlider::SliderAction action) {
        return WindowStep([action](MainWindow& w) { control<QScrollBar>(w, "scalescroll")->triggerAction(action); });
    };
    // Layer rows count from 1, so row 2 is the Maple layer of the design the test writes. The text
    // goes into the combo box's own line edit, as typing would.
    const auto species = [](const char* text) {
        return WindowStep([text](MainWindow& w) { retype(w.layerRow(2).speciesBox->lineEdit(), QLatin1String(text)); });
    };

    // Typed without Enter: the mark comes with the keystroke.
    QTest::newRow("length typed") << type("length", "16") << type("length", "20") << true;
    // Row 1 is the Walnut layer, stored with width 1: 2.5 differs from the file, and typing 1
    // matches it again.
    QTest::newRow("width typed") << WindowStep([](MainWindow& w) { retype(w.layerRow(1).widthBox, "2.5"); })
                                 << WindowStep([](MainWindow& w) { retype(w.layerRow(1).widthBox, "1"); }) << true;
    QTest::newRow("species typed") << species("Cherry") << species("Maple") << true;
    QTest::newRow("flip clicked") << click("flipcheck") << click("flipcheck") << true;
    QTest::newRow("scale moved") << scale(QAbstractSlider::SliderSingleStepAdd)
                                 << scale(QAbstractSlider::SliderSingleStepSub) << true;
    // Going back works only if the remove button takes away the layer just added, leaving Walnut
    // and Maple as stored.
    QTest::newRow("layer added") << click("addlayercmd") << click("removelayercmd") << true;
    // With two layers the same move is its own inverse: Walnut, Maple becomes Maple, Walnut, and
    // the second call restores the first order.
    QTest::newRow("layers swapped") << WindowStep([](MainWindow& w) { w.layers().moveLayerTo(2, 0); })
                                    << WindowStep([](MainWindow& w) { w.layers().moveLayerTo(2, 0); }) << true;
    // The file does not keep the leftover strip.
    QTest::newRow("leftover strip shown") << click("showstrip") << click("showstrip") << false;
    // Generating again changes no stored value, so neither click may bring up the mark.
    QTest::newRow("regenerated only") << click("generatecmd2") << click("generatecmd2") << false;
}

void TestDocumentGuard::markFollowsTheStoredValues()
{
    QFETCH(WindowStep, edit);
    QFETCH(WindowStep, back);
    QFETCH(bool, marks);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("board.lmt"));
    Design design;
    // Two layers give the row steps something to edit. The length is left at its default, and the
    // "length typed" row counts on that being 20 when it types its way back.
    design.layers = {{QStringLiteral("Walnut"), QStringLiteral("1")}, {QStringLiteral("Maple"), QStringLiteral("2")}};
    QVERIFY(DesignFileWriter().writeFile(design, path));
    // The design goes through a real file and openFile, so the window has a file's values to
    // compare later edits with.
    QVERIFY(window.documents().openFile(path));
    const QString plain = QStringLiteral("Lamellator  v1.3  board.lmt");
    QCOMPARE(shownCaption(window), plain);
    QVERIFY(!window.document().isModified());

    edit(window);
    // The document's state, the window's modified flag and the caption are checked apart, as one
    // could change without the others.
    QCOMPARE(window.document().isModified(), marks);
    QCOMPARE(window.isWindowModified(), marks);
    QCOMPARE(shownCaption(window), marks ? plain + QLatin1Char('*') : plain);

    // Edited back to what the file holds: unmodified again.
    back(window);
    QVERIFY(!window.document().isModified());
    QCOMPARE(shownCaption(window), plain);
    // windowTitle() returns the title as it was set, so a "[*]" placeholder left in it would fail
    // here even where the shown caption looks right.
    QCOMPARE(window.windowTitle(), plain);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentGuard::markedUntitledCaption()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QCOMPARE(shownCaption(window), MainWindow::untitledCaption());

    retype(window, "kerf", QStringLiteral("0.1"));
    // The mark sits directly after the name, ahead of the two trailing spaces, not at the very end
    // of the caption.
    QCOMPARE(shownCaption(window), QStringLiteral("Lamellator  v1.3  Untitled*  "));

    // Saved, it carries the file's name and no mark.
    QTemporaryDir folder;
    // A design without layers is not saved, so one is added first.
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    // "[*]" is Qt's placeholder for the modified mark in a window title. A file name containing it
    // has to appear literally, with the real mark after the name once the design is edited.
    prompter.choose(folder.filePath(QStringLiteral("[*]a.lmt")));
    QVERIFY(window.documents().saveDesign());
    QCOMPARE(shownCaption(window), QStringLiteral("Lamellator  v1.3  [*]a.lmt"));
    retype(window, "kerf", QStringLiteral("0.2"));
    QCOMPARE(shownCaption(window), QStringLiteral("Lamellator  v1.3  [*]a.lmt*"));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDocumentGuard::askedBeforeLeaving_data()
{
    QTest::addColumn<QString>("action"); // close (the close box), quit, new, open, newfromtemplate
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<bool>("titled");

    const QStringList actions = {"close", "quit", "new", "open", "newfromtemplate"};
    // Five actions with three answers each give fifteen rows for a design that has a file, such as
    // "quit, Discard". The four rows below cover a design with no file yet.
    for (const QString& action : actions) {
        for (const A answer : {A::Save, A::Discard, A::Cancel}) {
            const char* name = answer == A::Save ? "Save" : answer == A::Discard ? "Discard" : "Cancel";
            QTest::addRow("%s, %s", qPrintable(action), name) << action << answer << true;
        }
    }
    QTest::newRow("close, untitled Save is Save As") << "close" << A::Save << false;
    QTest::newRow("new, untitled Save is Save As") << "new" << A::Save << false;
    QTest::newRow("open, untitled Discard") << "open" << A::Discard << false;
    QTest::newRow("newfromtemplate, untitled Save is Save As") << "newfromtemplate" << A::Save << false;
}

// Sets up a modified design, queues the answers, starts the action, then checks the question, the
// file on disk and the state of the window in turn.
void TestDocumentGuard::askedBeforeLeaving()
{
    QFETCH(QString, action);
    QFETCH(Prompter::Answer, answer);
    QFETCH(bool, titled);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("board.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    // The first save stores length 20, so the later edit to 16 tells a written file from an
    // untouched one. Untitled rows skip this and leave no file at the path.
    if (titled) {
        prompter.choose(path);
        trigger(window, "saveas");
    }
    retype(window, "length", QStringLiteral("16"));
    // A copy taken before the action, to show after Cancel that nothing in the design changed.
    const Design edited = window.document().design();
    QVERIFY(window.document().isModified());
    // Drops the Save As call made during setup, so that the first recorded call below is the
    // question itself.
    prompter.clearCalls();

    // Answers are queued before the action because the dialogs come up while it runs. They are
    // queued in the order of the dialogs: the question, then a name for an untitled Save, then the
    // file or template to open.
    prompter.answer(answer);
    if (answer == A::Save && !titled)
        prompter.choose(path);
    // Cancel has to stop the action before its file dialog, so no file is queued for it.
    if (answer != A::Cancel && action == QLatin1String("open"))
        prompter.choose(twoLayers);
    const QString brick = QDir(templateFolder()).filePath(QStringLiteral("brick.lmt"));
    if (answer != A::Cancel && action == QLatin1String("newfromtemplate"))
        prompter.choose(brick);
    // Only close() reports a result. For the other actions this stays false, and the window's
    // visibility tells whether it closed.
    bool closed = false;
    if (action == QLatin1String("close"))
        closed = window.close();
    else
        trigger(window, action.toLatin1().constData());

    const QString before = action == QLatin1String("new") || action == QLatin1String("newfromtemplate")
                               ? QStringLiteral("starting a new design")
                           : action == QLatin1String("open") ? QStringLiteral("opening another design")
                                                             : QStringLiteral("closing");
    // value(0) gives a default Call when nothing was asked, so the comparisons below fail instead
    // of reading past the end of an empty list.
    const PresetPrompter::Call question = prompter.calls().value(0);
    QCOMPARE(question.title, QStringLiteral("Alert"));
    // For an untitled design and the close box this reads: Save changes to "Untitled" before
    // closing?
    QCOMPARE(question.text, QStringLiteral("Save changes to \"%1\" before %2?")
                                .arg(titled ? QStringLiteral("board.lmt") : QStringLiteral("Untitled"), before));
    QCOMPARE(question.buttons, Prompter::Buttons::SaveDiscardCancel);
    QCOMPARE(question.icon, Prompter::Icon::Question);
    // Whatever the answer, the old question of Exit and New is not asked too.
    QVERIFY(!askedThePlainQuestion(prompter));
    PRESETPROMPTER_VERIFY(prompter);

    // Saved: the file holds the edit. Otherwise the file is as it was.
    if (answer == A::Save || titled)
        QCOMPARE(lengthIn(path), answer == A::Save ? QStringLiteral("16") : QStringLiteral("20"));
    else
        QVERIFY(!QFileInfo::exists(path));

    if (answer == A::Cancel) {
        QVERIFY(window.isVisible());
        QVERIFY(!closed);
        QCOMPARE(window.document().design(), edited);
        QVERIFY(window.document().isModified());
        QVERIFY(!showedADialog(prompter, PresetPrompter::Kind::Open));
        QVERIFY(!showedADialog(prompter, PresetPrompter::Kind::Template));
        return;
    }
    // Saved or discarded, the action goes on.
    if (action == QLatin1String("close") || action == QLatin1String("quit")) {
        QVERIFY(!window.isVisible());
    } else if (action == QLatin1String("new")) {
        // Equality with a default Design also proves that the added layer and the typed length are
        // gone.
        QCOMPARE(window.document().design(), Design());
        // An empty file title means untitled, so a later Save could not overwrite board.lmt.
        QVERIFY(window.document().fileTitle().isEmpty());
        QVERIFY(!window.document().isModified());
    } else if (action == QLatin1String("newfromtemplate")) {
        // Asked first, then the gallery, then the template as an untitled design.
        QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Template);
        QCOMPARE(window.document().design().slide.kind, SlideKind::Brick);
        QVERIFY(window.document().fileTitle().isEmpty());
        QVERIFY(!window.document().isModified());
    } else {
        QCOMPARE(window.document().fileTitle(), QStringLiteral("twolayers.lmt"));
        QCOMPARE(window.layerRowCount(), 2);
        QVERIFY(!window.document().isModified());
    }
}

// Each way for a save to fail is paired with a different action, four rows rather than all sixteen
// combinations.
void TestDocumentGuard::failedSaveCancelsTheAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("failure");
    QTest::newRow("close: untitled Save As cancelled") << "close"
                                                       << "save as cancelled";
    QTest::newRow("quit: the file's folder gone") << "quit"
                                                  << "folder gone";
    QTest::newRow("new: no layers to save") << "new"
                                            << "no layers";
    QTest::newRow("open: a character the file cannot keep") << "open"
                                                            << "unsavable";
}

// Answering Save must not let the action go on unless the save succeeds; otherwise the edits would
// be lost. Each row makes the save fail and expects the window, the design and the mark to stay as
// they were.
void TestDocumentGuard::failedSaveCancelsTheAction()
{
    QFETCH(QString, action);
    QFETCH(QString, failure);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    // The file gets a subfolder of its own, so that one row can delete it while the temporary
    // folder remains.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("gone")));
    const QString path = folder.filePath(QStringLiteral("gone/board.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    // These rows save once first, so that Save later writes to the known path without a dialog.
    // The cancelled row stays untitled, and Save has to ask for a name.
    if (failure != QLatin1String("save as cancelled")) {
        prompter.choose(path);
        trigger(window, "saveas");
    }
    // Typing modifies the design, and removing the folder takes the saved file with it, leaving
    // the next save nowhere to write.
    if (failure == QLatin1String("folder gone")) {
        retype(window, "length", QStringLiteral("16"));
        QVERIFY(QDir(folder.filePath(QStringLiteral("gone"))).removeRecursively());
    } else if (failure == QLatin1String("no layers")) {
        // Taking away the only layer both modifies the design and leaves nothing to save.
        QTest::mouseClick(control(window, "removelayercmd"), Qt::LeftButton);
    } else if (failure == QLatin1String("unsavable")) {
        retype(window.layerRow(1).widthBox, QStringLiteral("1|2"));
    }
    // Every row is modified by now: the cancelled one through the added layer, the others through
    // their change since the first save.
    const Design edited = window.document().design();
    QVERIFY(window.document().isModified());
    prompter.clearCalls();

    prompter.answer(A::Save);
    // The second queued reply fits the failure: a cancelled Save As dialog, or Ok to an error
    // message.
    if (failure == QLatin1String("save as cancelled"))
        prompter.cancel();
    else
        prompter.answer(A::Ok); // the message that tells why
    const bool closed = action == QLatin1String("close") ? window.close() : false;
    if (action != QLatin1String("close"))
        trigger(window, action.toLatin1().constData());

    PRESETPROMPTER_VERIFY(prompter);
    QVERIFY(!closed);
    QVERIFY(window.isVisible());
    QCOMPARE(window.document().design(), edited);
    QVERIFY(window.document().isModified());
    QVERIFY(!askedThePlainQuestion(prompter));
    QVERIFY(!showedADialog(prompter, PresetPrompter::Kind::Open));
    // A failed save keeps the link to the file, even when the folder is gone.
    if (failure != QLatin1String("save as cancelled"))
        QCOMPARE(window.document().fileTitle(), QStringLiteral("board.lmt"));
}

void TestDocumentGuard::sessionEnd_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("interaction");        // the session manager lets the program ask
    QTest::addColumn<Prompter::Answer>("answer"); // Ok: no question expected
    QTest::addColumn<bool>("ends");
    QTest::newRow("unmodified: nothing asked") << false << true << A::Ok << true;
    // Leave to ask is refused, yet the session may end, because the edits are kept in a recovery
    // copy.
    QTest::newRow("modified, not allowed to ask") << true << false << A::Ok << true;
    QTest::newRow("modified, Save") << true << true << A::Save << true;
    QTest::newRow("modified, Discard") << true << true << A::Discard << true;
    QTest::newRow("modified, Cancel keeps the session") << true << true << A::Cancel << false;
}

void TestDocumentGuard::sessionEnd()
{
    QFETCH(bool, modified);
    QFETCH(bool, interaction);
    QFETCH(Prompter::Answer, answer);
    QFETCH(bool, ends);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QTemporaryDir folder;
    // The store works inside the temporary folder, so a copy left by another run cannot affect
    // hasCopy().
    RecoveryStore recovery(folder.filePath(QStringLiteral("recovery")));
    window.documents().setRecoveryStore(&recovery);
    showAndWait(window);
    const QString path = folder.filePath(QStringLiteral("board.lmt"));
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    prompter.choose(path);
    trigger(window, "saveas");
    if (modified)
        retype(window, "length", QStringLiteral("16"));
    prompter.clearCalls();

    if (answer != A::Ok)
        prompter.answer(answer);
    bool requested = false;
    // Stands in for the session manager: it records that leave was sought and returns the row's
    // reply.
    const bool result = window.documents().sessionMayEnd([&requested, interaction] {
        requested = true;
        return interaction;
    });

    QCOMPARE(result, ends);
    PRESETPROMPTER_VERIFY(prompter);
    QCOMPARE(prompter.calls().size(), answer == A::Ok ? 0 : 1);
    if (answer != A::Ok)
        QCOMPARE(prompter.lastCall().text, QStringLiteral("Save changes to \"board.lmt\" before closing?"));
    // Leave to ask is only sought when there is something to ask.
    QCOMPARE(requested, modified);
    QCOMPARE(lengthIn(path), answer == A::Save ? QStringLiteral("16") : QStringLiteral("20"));
    // Discard agrees to the loss but does not reset the document, so only Save clears the modified
    // state.
    QCOMPARE(window.document().isModified(), modified && answer != A::Save);
    // Unasked, the design is on disk at once, to be offered at the next
    // start; discarded or saved, nothing is left to recover.
    QCOMPARE(recovery.hasCopy(), modified && (answer == A::Ok || answer == A::Cancel));
    QCOMPARE(QFileInfo::exists(recovery.copyPath()), recovery.hasCopy());

    // Once agreed, the window closes without asking again.
    if (ends && modified && answer == A::Discard) {
        // The document is still modified after Discard, so close() would ask again if the answer
        // were not remembered. The count staying at 1 shows that it is.
        QVERIFY(window.close());
        QCOMPARE(prompter.calls().size(), 1);
    }
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDocumentGuard)
#include "test_documentguard.moc"
