// The real message boxes and file dialogs, driven by keys and clicks while
// they run modally, and the preset stand-in the widget tests use.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/presetprompter.h"
#include "ui/prompter.h"

// Opens the real message boxes and dialogs of WidgetPrompter and operates them from inside their
// modal loops, then checks PresetPrompter by queueing answers and reading back what it recorded. A
// modal call blocks its caller, so a test arms ModalDriver first and then makes the call; a timer
// firing in the modal loop hands the open box to the test's action, which notes what it sees in
// local variables and closes the box. Once the call returns, the test compares those notes and
// asks the driver whether its watchdog had to step in. The declarations here let the prompter's
// enums be used as test data columns.
Q_DECLARE_METATYPE(Prompter::Buttons)
Q_DECLARE_METATYPE(Prompter::Answer)
Q_DECLARE_METATYPE(Prompter::Icon)

namespace {

// Runs action on the next modal widget of type T that appears, from inside
// the modal loop that shows it. A watchdog closes every modal widget left
// open, so a box that is never answered fails the test instead of hanging it.
class ModalDriver
{
public:
    ModalDriver()
    {
        // One 20 second limit, counted from construction, covers the driver's whole life and not
        // each box separately.
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(20000);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            m_stuck = true;
            // Modal widgets can be stacked, such as a question over a file dialog. The active one
            // is closed first and the loop goes on until none is left.
            while (QWidget* modal = QApplication::activeModalWidget()) {
                // reject() ends a dialog even when it ignores close(), as a box that insists on a
                // choice does.
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
                // Lets the closing take effect before the next active modal widget is looked up.
                QCoreApplication::processEvents();
            }
        });
        m_watchdog.start();
    }

    template <typename T>
    void when(std::function<void(T*)> action)
    {
        // The box does not exist yet when this is called, so there is no signal to connect to and
        // a timer looks for it every 10 ms. The timer keeps the driver's address, so the driver
        // must outlive the wait.
        auto* poll = new QTimer;
        poll->setInterval(10);
        // The widget handled last, as known when this call is made. A when() made inside an action
        // therefore skips the dialog that action is working on. QPointer turns null when that
        // widget is deleted, so a later widget at the same address is not mistaken for it.
        QPointer<QWidget> seen = m_handled;
        QObject::connect(poll, &QTimer::timeout, [this, poll, seen, action] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            // A widget of another type, the one already handled, or one not yet on screen leaves
            // the timer running for another try.
            if (!modal || modal == seen || !modal->isVisible())
                return;
            // Stopped before the action runs: the action may open another modal loop, in which a
            // running timer would fire again and repeat it.
            poll->stop();
            // The timer's own signal is still being delivered, so it cannot be deleted on the
            // spot.
            poll->deleteLater();
            // Noted before the action, so that a when() called from within it already sees this
            // widget as handled.
            m_handled = modal;
            ++m_actions;
            action(modal);
        });
        poll->start();
    }

    bool stuck() const { return m_stuck; }
    int actions() const { return m_actions; }

private:
    QTimer m_watchdog;
    QPointer<QWidget> m_handled;
    bool m_stuck = false;
    int m_actions = 0;
};

// Sorted, because the order of the buttons in a box differs between platforms. The "&" that marks
// the shortcut letter is dropped, so "&Yes" reads "Yes".
QStringList buttonTexts(const QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts.append(button->text().remove(QLatin1Char('&')));
    texts.sort();
    return texts;
}

// Leaves selectedFilter alone; a test that wants to know the chosen filter sets it itself.
Prompter::FileRequest designRequest(const QString& directory, bool confirmOverwrite)
{
    Prompter::FileRequest request;
    request.dialogName = QStringLiteral("CommonDialog1");
    request.nameFilters = {QStringLiteral("Lamellator files (*.lmt)"), QStringLiteral("All files (*)")};
    request.directory = directory;
    request.confirmOverwrite = confirmOverwrite;
    return request;
}

// Types the name into the dialog's own name box and presses Enter, as a user does.
void typeName(QFileDialog* dialog, const QString& name)
{
    // This is the name Qt gives the name box of its own file dialog. A native dialog has no such
    // child, so these tests depend on the Qt one being used.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A failure here leaves just this function. The dialog then stays open until the watchdog
    // rejects it.
    QVERIFY(edit);
    // Without this the typed name would be added to a name already offered.
    edit->clear();
    QTest::keyClicks(edit, name);
    // Enter accepts the dialog, so whatever else a test wants to set in it must come before this
    // call.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestPrompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void askShowsThePlainBox_data();
    void askShowsThePlainBox();
    void askShowsTheIconOfItsKind_data();
    void askShowsTheIconOfItsKind();
    void askAnswers_data();
    void askAnswers();

    void fileDialogIsSetUpFromTheRequest_data();
    void fileDialogIsSetUpFromTheRequest();
    void fileDialogReturnsTheTypedNameAsTyped_data();
    void fileDialogReturnsTheTypedNameAsTyped();
    void saveDialogReportsTheChosenFilter();
    void cancelledFileDialogReturnsNothing();
    void askTextReturnsWhatWasTyped_data();
    void askTextReturnsWhatWasTyped();
    void saveAsksBeforeOverwritingOnlyWhenRequested_data();
    void saveAsksBeforeOverwritingOnlyWhenRequested();

    void galleryReturnsTheChosenTemplate_data();
    void galleryReturnsTheChosenTemplate();

    void presetAnswersAndRecords();
    void presetRecordsUnexpectedCallsAsFaults();
};

void TestPrompter::askShowsThePlainBox_data()
{
    QTest::addColumn<Prompter::Buttons>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("defaultText");

    // The texts are listed alphabetically, to match the sorted list buttonTexts returns.
    QTest::newRow("ok") << Prompter::Buttons::Ok << QStringList {"OK"} << "OK";
    QTest::newRow("ok cancel") << Prompter::Buttons::OkCancel << QStringList {"Cancel", "OK"} << "OK";
    QTest::newRow("yes no") << Prompter::Buttons::YesNo << QStringList {"No", "Yes"} << "Yes";
    QTest::newRow("save discard cancel") << Prompter::Buttons::SaveDiscardCancel
                                         << QStringList {"Cancel", "Discard", "Save"} << "Save";
    QTest::newRow("recover discard") << Prompter::Buttons::RecoverDiscard << QStringList {"Discard", "Recover"}
                                     << "Recover";
}

void TestPrompter::askShowsThePlainBox()
{
    QFETCH(Prompter::Buttons, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, defaultText);

    QWidget parent;
    parent.show();
    ModalDriver driver;
    QString title, text, shown;
    QStringList shownTexts;
    // Starts as an icon the test does not expect, so a box that was never examined cannot pass.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QWidget* shownParent = nullptr;
    // Capturing by reference is sound because ask() does not return, and these locals do not go
    // away, until the box is closed.
    driver.when<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        shownTexts = buttonTexts(box);
        // A box without a default button gives an empty text, which matches no row.
        shown = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        shownParent = box->parentWidget();
        box->close();
        // RecoverDiscard has no button that stands for closing, so its box stays open after
        // close() and Recover is clicked. The other four sets end at close().
        if (box->isVisible()) // a box that needs a choice
            box->defaultButton()->click();
    });

    WidgetPrompter prompter;
    // Text that looks like markup is shown as it is.
    prompter.ask(&parent, QStringLiteral("Continue?"), QStringLiteral("Print <b>all</b>  :)"), buttons);

    QVERIFY(!driver.stuck());
    QCOMPARE(title, QStringLiteral("Continue?"));
    QCOMPARE(text, QStringLiteral("Print <b>all</b>  :)"));
    // ask() was called without an icon, and the box must then show none.
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shown, defaultText);
    QCOMPARE(shownParent, &parent);
}

void TestPrompter::askShowsTheIconOfItsKind_data()
{
    QTest::addColumn<Prompter::Icon>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("information") << Prompter::Icon::Information << QMessageBox::Information;
    QTest::newRow("question") << Prompter::Icon::Question << QMessageBox::Question;
    QTest::newRow("warning") << Prompter::Icon::Warning << QMessageBox::Warning;
    QTest::newRow("critical") << Prompter::Icon::Critical << QMessageBox::Critical;
}

void TestPrompter::askShowsTheIconOfItsKind()
{
    QFETCH(Prompter::Icon, kind);
    QWidget parent;
    parent.show();
    ModalDriver driver;
    // None of the rows expects NoIcon, so this start value fails the test if the box was not read.
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    driver.when<QMessageBox>([&](QMessageBox* box) {
        shown = box->icon();
        box->close();
    });
    WidgetPrompter().ask(&parent, QStringLiteral("Lamellator"), QStringLiteral("Cannot write file."),
                         Prompter::Buttons::Ok, kind);
    QVERIFY(!driver.stuck());
    // QTEST compares with the "icon" column of the current row directly, so that column needs no
    // QFETCH.
    QTEST(shown, "icon");
}

void TestPrompter::askAnswers_data()
{
    QTest::addColumn<Prompter::Buttons>("buttons");
    // a button's text, "enter", "escape", "close", or "close, then X": the
    // close box, then a click on X when the box is still there
    QTest::addColumn<QString>("how");
    QTest::addColumn<Prompter::Answer>("expected");

    using B = Prompter::Buttons;
    using A = Prompter::Answer;
    QTest::newRow("ok: click OK") << B::Ok << "OK" << A::Ok;
    // With a single button, closing the box counts as pressing it, so the answer is Ok and not
    // Cancel.
    QTest::newRow("ok: close box") << B::Ok << "close" << A::Ok;
    QTest::newRow("ok cancel: click OK") << B::OkCancel << "OK" << A::Ok;
    QTest::newRow("ok cancel: click Cancel") << B::OkCancel << "Cancel" << A::Cancel;
    QTest::newRow("ok cancel: Enter takes the first") << B::OkCancel << "enter" << A::Ok;
    QTest::newRow("ok cancel: Escape") << B::OkCancel << "escape" << A::Cancel;
    QTest::newRow("ok cancel: close box") << B::OkCancel << "close" << A::Cancel;
    QTest::newRow("yes no: click Yes") << B::YesNo << "Yes" << A::Yes;
    QTest::newRow("yes no: click No") << B::YesNo << "No" << A::No;
    QTest::newRow("yes no: Enter takes the first") << B::YesNo << "enter" << A::Yes;
    QTest::newRow("yes no: Escape") << B::YesNo << "escape" << A::No;
    // Where there is no Cancel button, No is the answer that closing the box or pressing Escape
    // stands for.
    QTest::newRow("yes no: close box") << B::YesNo << "close" << A::No;
    QTest::newRow("save: click Save") << B::SaveDiscardCancel << "Save" << A::Save;
    QTest::newRow("save: click Discard") << B::SaveDiscardCancel << "Discard" << A::Discard;
    QTest::newRow("save: click Cancel") << B::SaveDiscardCancel << "Cancel" << A::Cancel;
    QTest::newRow("save: Enter takes the first") << B::SaveDiscardCancel << "enter" << A::Save;
    QTest::newRow("save: Escape") << B::SaveDiscardCancel << "escape" << A::Cancel;
    QTest::newRow("save: close box") << B::SaveDiscardCancel << "close" << A::Cancel;
    QTest::newRow("recover: click Recover") << B::RecoverDiscard << "Recover" << A::Recover;
    QTest::newRow("recover: click Discard") << B::RecoverDiscard << "Discard" << A::Discard;
    QTest::newRow("recover: Enter takes the first") << B::RecoverDiscard << "enter" << A::Recover;
    // Neither button may be implied by closing, so the box has to survive close() and wait for the
    // click.
    QTest::newRow("recover: the close box needs a choice") << B::RecoverDiscard << "close, then Discard" << A::Discard;
}

void TestPrompter::askAnswers()
{
    QFETCH(Prompter::Buttons, buttons);
    QFETCH(QString, how);
    QFETCH(Prompter::Answer, expected);

    ModalDriver driver;
    driver.when<QMessageBox>([how](QMessageBox* box) {
        if (how == QLatin1String("enter")) {
            // The key goes to the box and not to a button, so it is the box that decides which
            // button Enter or Escape means.
            QTest::keyClick(box, Qt::Key_Return);
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            box->close(); // what the title bar's close box does
        } else {
            QString text = how;
            if (how.startsWith(QLatin1String("close, then "))) {
                box->close();
                // Gives the box the chance to disappear, so that isVisible() below tells whether
                // close() was accepted.
                QCoreApplication::processEvents();
                if (!box->isVisible())
                    return; // closed without the choice: the answer tells
                // "close, then " is 12 characters long, so "close, then Discard" leaves "Discard".
                text = how.mid(12);
            }
            for (QAbstractButton* button : box->buttons()) {
                // A text that matches no button clicks nothing. The box then stays open and the
                // watchdog reports it through stuck().
                if (button->text().remove(QLatin1Char('&')) == text)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });

    WidgetPrompter prompter;
    const Prompter::Answer answer =
        prompter.ask(nullptr, QStringLiteral("Alert"), QStringLiteral("Are you sure you want to quit?"), buttons);
    QVERIFY(!driver.stuck());
    QCOMPARE(answer, expected);
}

void TestPrompter::fileDialogIsSetUpFromTheRequest_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::newRow("open") << false << false;
    QTest::newRow("save without the question") << true << false;
    QTest::newRow("save with the question") << true << true;
}

void TestPrompter::fileDialogIsSetUpFromTheRequest()
{
    QFETCH(bool, save);
    QFETCH(bool, confirmOverwrite);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());

    ModalDriver driver;
    QString name, selectedFilter, shownFolder, suffix;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool noNative = false;
    bool noQuestion = false;
    driver.when<QFileDialog>([&](QFileDialog* dialog) {
        name = dialog->objectName();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        shownFolder = dialog->directory().absolutePath();
        mode = dialog->acceptMode();
        suffix = dialog->defaultSuffix();
        noNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        noQuestion = dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // The dialog is only inspected and then rejected, which is why an empty name is expected
        // below.
        dialog->reject();
    });

    WidgetPrompter prompter;
    const Prompter::FileRequest request = designRequest(directory.path(), confirmOverwrite);
    const QString chosen = save ? prompter.saveFileName(nullptr, request) : prompter.openFileName(nullptr, request);

    QVERIFY(!driver.stuck());
    QVERIFY(chosen.isEmpty());
    QCOMPARE(name, QStringLiteral("CommonDialog1"));
    QCOMPARE(filters, request.nameFilters);
    // The first filter of the request is the one selected at the start.
    QCOMPARE(selectedFilter, QStringLiteral("Lamellator files (*.lmt)"));
    QCOMPARE(shownFolder, QDir(directory.path()).absolutePath());
    QCOMPARE(mode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // With a default suffix the dialog would complete a name typed without one, and the tests of
    // typed names expect it unchanged.
    QVERIFY(suffix.isEmpty());
    // The tests reach the dialog's child widgets by name, which a native dialog would not offer.
    QVERIFY(noNative);
    // The overwrite question belongs to saving, so the option is not compared for an open dialog.
    if (save)
        QCOMPARE(noQuestion, !confirmOverwrite);
}

void TestPrompter::fileDialogReturnsTheTypedNameAsTyped_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");
    // Neither name may gain ".lmt", although that filter is the selected one.
    QTest::newRow("save, no extension") << true << "board";
    QTest::newRow("save, other extension") << true << "board.txt";
    // Open must hand back a name without a file behind it, so telling the user that it is missing
    // is left to the caller.
    QTest::newRow("open, a file that does not exist") << false << "missing.lmt";
    QTest::newRow("open, no extension") << false << "board";
}

void TestPrompter::fileDialogReturnsTheTypedNameAsTyped()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());

    ModalDriver driver;
    driver.when<QFileDialog>([typed](QFileDialog* dialog) { typeName(dialog, typed); });

    WidgetPrompter prompter;
    // Asking before overwriting is on, but the folder is empty, so no question comes up and one
    // action is enough.
    const Prompter::FileRequest request = designRequest(directory.path(), true);
    const QString chosen = save ? prompter.saveFileName(nullptr, request) : prompter.openFileName(nullptr, request);

    QVERIFY(!driver.stuck());
    QCOMPARE(chosen, QDir(directory.path()).absoluteFilePath(typed));
}

void TestPrompter::saveDialogReportsTheChosenFilter()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());

    ModalDriver driver;
    driver.when<QFileDialog>([](QFileDialog* dialog) {
        // Has to come before the name, since typeName ends with Enter and so closes the dialog.
        dialog->selectNameFilter(QStringLiteral("All files (*)"));
        typeName(dialog, QStringLiteral("board"));
    });

    WidgetPrompter prompter;
    Prompter::FileRequest request = designRequest(directory.path(), true);
    // A start value that is not a filter, so the comparison below shows that the dialog really
    // wrote to it.
    QString filter = QStringLiteral("untouched");
    // The request holds just the address, so filter must live as long as the request is used. The
    // preset calls below write to the same variable.
    request.selectedFilter = &filter;
    const QString chosen = prompter.saveFileName(nullptr, request);

    QVERIFY(!driver.stuck());
    QCOMPARE(chosen, QDir(directory.path()).absoluteFilePath(QStringLiteral("board")));
    QCOMPARE(filter, QStringLiteral("All files (*)"));

    // The preset stand-in reports the filter it was given, or the first one.
    PresetPrompter preset;
    // Choices are handed out in the order they are queued: the first call gets "/tmp/a" with its
    // filter, the second "/tmp/b" with none given.
    preset.choose(QStringLiteral("/tmp/a"), QStringLiteral("All files (*)"));
    preset.choose(QStringLiteral("/tmp/b"));
    // Emptied so that the text left by the real dialog, which is the same as the one expected
    // next, cannot pass for a new result.
    filter.clear();
    QCOMPARE(preset.saveFileName(nullptr, request), QStringLiteral("/tmp/a"));
    QCOMPARE(filter, QStringLiteral("All files (*)"));
    QCOMPARE(preset.saveFileName(nullptr, request), QStringLiteral("/tmp/b"));
    QCOMPARE(filter, QStringLiteral("Lamellator files (*.lmt)"));
    PRESETPROMPTER_VERIFY(preset);
}

void TestPrompter::cancelledFileDialogReturnsNothing()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());

    ModalDriver driver;
    driver.when<QFileDialog>([](QFileDialog* dialog) {
        // A name is typed first, so the empty result shows that Cancel drops the typed text and
        // not merely that there was none.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), QStringLiteral("board.lmt"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });

    WidgetPrompter prompter;
    QCOMPARE(prompter.saveFileName(nullptr, designRequest(directory.path(), true)), QString());
    QVERIFY(!driver.stuck());
}

void TestPrompter::askTextReturnsWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed"); // null: the box is cancelled
    QTest::addColumn<QString>("returned");
    QTest::newRow("typed over the offer") << QStringLiteral("25") << QStringLiteral("25");
    QTest::newRow("emptied") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("cancelled") << QString() << QString();
}

// The box shows the title, label and offered text; OK gives what the line
// holds (an emptied line is an empty text, not a cancel), Cancel a null text.
void TestPrompter::askTextReturnsWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, returned);
    ModalDriver driver;
    QString title;
    QString label;
    QString offered;
    driver.when<QInputDialog>([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        label = dialog->labelText();
        auto* line = dialog->findChild<QLineEdit*>();
        // A failure leaves only this lambda; the box stays open until the watchdog closes it.
        QVERIFY(line);
        offered = line->text();
        if (typed.isNull()) {
            // Escape is sent to the line, which leaves it to the dialog, and the dialog takes it
            // as a cancel.
            QTest::keyClick(line, Qt::Key_Escape);
            return;
        }
        // The offered text is removed by a key of its own, because in the "emptied" row no
        // characters are typed that could replace it.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
    });

    const QString text = WidgetPrompter().askText(nullptr, QStringLiteral("Undo Limit"), QStringLiteral("Steps kept:"),
                                                  QStringLiteral("7"));
    QVERIFY(!driver.stuck());
    QCOMPARE(title, QStringLiteral("Undo Limit"));
    QCOMPARE(label, QStringLiteral("Steps kept:"));
    QCOMPARE(offered, QStringLiteral("7"));
    // QString's comparison treats a null text and an empty one as equal. Comparing isNull()
    // separately is what tells a cancel from an emptied line.
    QCOMPARE(text.isNull(), returned.isNull());
    QCOMPARE(text, returned);
}

void TestPrompter::saveAsksBeforeOverwritingOnlyWhenRequested_data()
{
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::addColumn<bool>("replace"); // the answer to the question
    QTest::addColumn<bool>("returned");

    // Without the question the second column has no effect. The file is there all the same, so its
    // name must come back unasked.
    QTest::newRow("no question") << false << false << true;
    QTest::newRow("question answered Yes") << true << true << true;
    QTest::newRow("question answered No") << true << false << false;
}

void TestPrompter::saveAsksBeforeOverwritingOnlyWhenRequested()
{
    QFETCH(bool, confirmOverwrite);
    QFETCH(bool, replace);
    QFETCH(bool, returned);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString existing = QDir(directory.path()).absoluteFilePath(QStringLiteral("board.lmt"));
    {
        // The inner braces close the file before the dialog opens. Its mere existence is what
        // brings up the question.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    ModalDriver driver;
    QString question;
    driver.when<QFileDialog>([&](QFileDialog* dialog) {
        if (confirmOverwrite) {
            // Armed before the name is typed: Enter opens the question from within typeName, which
            // does not return until the question is answered.
            driver.when<QMessageBox>([&, dialog](QMessageBox* box) {
                question = box->text();
                QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
                // After No the dialog stays open for another name; leave it.
                if (!replace)
                    QTimer::singleShot(0, dialog, &QDialog::reject);
            });
        }
        typeName(dialog, QStringLiteral("board.lmt"));
    });

    WidgetPrompter prompter;
    const QString chosen = prompter.saveFileName(nullptr, designRequest(directory.path(), confirmOverwrite));

    QVERIFY(!driver.stuck());
    // Two actions are the file dialog and the question, one is the file dialog alone. An unwanted
    // question would find no action waiting, and the watchdog would mark the test as stuck.
    QCOMPARE(driver.actions(), confirmOverwrite ? 2 : 1);
    // The text stays empty when no question was shown, so this holds for the row without one as
    // well.
    QCOMPARE(question.contains(QStringLiteral("board.lmt")), confirmOverwrite);
    QCOMPARE(chosen, returned ? existing : QString());
}

void TestPrompter::presetAnswersAndRecords()
{
    QWidget parent;
    PresetPrompter prompter;
    // Answers for message boxes and choices for file dialogs are used up in the order given:
    // Cancel goes to the first box and Yes to the second, "/tmp/a.lmt" to the first file dialog
    // and the cancel to the next.
    prompter.answer(Prompter::Answer::Cancel);
    prompter.answer(Prompter::Answer::Yes);
    prompter.choose(QStringLiteral("/tmp/a.lmt"));
    prompter.cancel();

    QCOMPARE(prompter.ask(&parent, "Continue?", "This will print the entire form to your default printer",
                          Prompter::Buttons::OkCancel),
             Prompter::Answer::Cancel);
    QCOMPARE(prompter.ask(&parent, "Alert", "Are you sure you want to quit?", Prompter::Buttons::YesNo),
             Prompter::Answer::Yes);
    const Prompter::FileRequest request = designRequest(QStringLiteral("/tmp"), true);
    QCOMPARE(prompter.saveFileName(&parent, request), QStringLiteral("/tmp/a.lmt"));
    // Open and save draw on the same queue: the save took the file name, so the queued cancel is
    // left for the open.
    QCOMPARE(prompter.openFileName(&parent, request), QString());
    PRESETPROMPTER_VERIFY(prompter);

    // Two message boxes, a save and an open, recorded in the order they were made, so the save is
    // at index 2.
    QCOMPARE(prompter.calls().size(), 4);
    const PresetPrompter::Call& first = prompter.calls().at(0);
    QCOMPARE(first.kind, PresetPrompter::Kind::Ask);
    QCOMPARE(first.parent, &parent);
    QCOMPARE(first.title, QStringLiteral("Continue?"));
    QCOMPARE(first.text, QStringLiteral("This will print the entire form to your default printer"));
    QCOMPARE(first.buttons, Prompter::Buttons::OkCancel);
    const PresetPrompter::Call& save = prompter.calls().at(2);
    QCOMPARE(save.kind, PresetPrompter::Kind::Save);
    QCOMPARE(save.request.dialogName, QStringLiteral("CommonDialog1"));
    QCOMPARE(save.request.nameFilters, request.nameFilters);
    QCOMPARE(save.request.directory, QStringLiteral("/tmp"));
    QVERIFY(save.request.confirmOverwrite);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Open);
}

void TestPrompter::presetRecordsUnexpectedCallsAsFaults()
{
    PresetPrompter prompter;
    // Announced before the call that causes it. Qt Test fails the test if the warning does not
    // appear, so the message itself is checked too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PresetPrompter: unexpected message box"));
    // With no answer queued, the box falls back to the one that refuses: No here, and Cancel for
    // the OkCancel box below.
    QCOMPARE(prompter.ask(nullptr, "Alert", "Are you sure?", Prompter::Buttons::YesNo), Prompter::Answer::No);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PresetPrompter: unexpected save dialog CommonDialog2"));
    Prompter::FileRequest request;
    request.dialogName = QStringLiteral("CommonDialog2");
    QCOMPARE(prompter.saveFileName(nullptr, request), QString());
    // An answer that is not one of the box's buttons counts as a fault too.
    prompter.answer(Prompter::Answer::Yes);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PresetPrompter: answer .* is not a button"));
    QCOMPARE(prompter.ask(nullptr, "Continue?", "Print?", Prompter::Buttons::OkCancel), Prompter::Answer::Cancel);
    // Queued and never asked for. This is not a fault and not a call, but problems() reports it.
    prompter.answer(Prompter::Answer::Ok);

    // The faults are the unexpected box, the unexpected save dialog and the answer without a
    // button. Each of those calls is recorded too, hence three of both.
    QCOMPARE(prompter.faults().size(), 3);
    QCOMPARE(prompter.calls().size(), 3);
    QVERIFY(prompter.problems().contains(QStringLiteral("1 answer(s) never asked for")));

    // A text box with nothing typed for it is cancelled; typing never asked for is left over.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PresetPrompter: unexpected text box \"Undo Limit\""));
    QVERIFY(prompter.askText(nullptr, "Undo Limit", "Steps:", "0").isNull());
    prompter.type(QStringLiteral("3"));
    // The text box adds the fourth fault; the typing queued after it adds none and shows up in
    // problems() instead.
    QCOMPARE(prompter.faults().size(), 4);
    QVERIFY(prompter.problems().contains(QStringLiteral("1 typed text(s) never asked for")));
}

void TestPrompter::galleryReturnsTheChosenTemplate_data()
{
    QTest::addColumn<int>("row"); // selected before the button, -1 none
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Open takes the selected one") << 1 << true << "/t/b.lmt";
    // The row is selected here as well, so the empty result comes from Cancel and not from a
    // missing selection.
    QTest::newRow("Cancel takes none") << 1 << false << "";
    QTest::newRow("nothing selected: Open cannot be clicked") << -1 << true << "";
}

void TestPrompter::galleryReturnsTheChosenTemplate()
{
    QFETCH(int, row);
    QFETCH(bool, open);
    QFETCH(QString, expected);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    // The second template has a null picture, so an entry without a preview must still be listed
    // and chosen like the other.
    const QList<TemplateChoice> choices = {{QStringLiteral("A"), QStringLiteral("/t/a.lmt"), picture},
                                           {QStringLiteral("B"), QStringLiteral("/t/b.lmt"), QImage()}};

    ModalDriver driver;
    // QDialog matches any dialog, so the object name is checked first to make sure it is the
    // gallery.
    driver.when<QDialog>([row, open](QDialog* gallery) {
        QCOMPARE(gallery->objectName(), QStringLiteral("templategallery"));
        auto* list = gallery->findChild<QListWidget*>(QStringLiteral("templatelist"));
        QCOMPARE(list->count(), 2);
        // For -1 the list keeps whatever state the gallery opened with, which must be no
        // selection.
        if (row >= 0)
            list->setCurrentRow(row);
        auto* buttons = gallery->findChild<QDialogButtonBox*>();
        QPushButton* button = buttons->button(open ? QDialogButtonBox::Open : QDialogButtonBox::Cancel);
        // Cancel can always be clicked, Open just with a selection: row -1 with open set gives
        // false on both sides, so the button must be disabled.
        QCOMPARE(button->isEnabled(), row >= 0 || !open);
        QTest::mouseClick(button, Qt::LeftButton);
        // A click on the disabled Open button does nothing, so the gallery is rejected here to let
        // chooseTemplate return.
        if (gallery->isVisible())
            gallery->reject();
    });

    WidgetPrompter prompter;
    QCOMPARE(prompter.chooseTemplate(nullptr, choices), expected);
    QVERIFY(!driver.stuck());
    // Shows that the action did run, so an empty result cannot come from a gallery that never
    // appeared.
    QCOMPARE(driver.actions(), 1);
}

QTEST_MAIN(TestPrompter)
#include "test_prompter.moc"
