// File > New from Template...: the gallery of the installed starting
// designs, and the untitled design each one opens as.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/designfile.h"
#include "files/designtemplates.h"
#include "support/presetprompter.h"
#include "support/windowfixture.h"
#include "ui/document/recentfiles.h"
#include "ui/gallery/templatechoices.h"
#include "ui/gallery/templategallery.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

// Reads the folder anew on each call. The tests compare this list with the gallery's by index, so
// both must come in the same order.
QList<DesignTemplate> installedTemplates()
{
    return designTemplates(templateFolder());
}

// An outcome other than Parsed gives a default Design, so a caller must also check something that
// a default one would not have, such as its layers or a length it typed.
Design readDesign(const QString& path)
{
    DesignFileReader reader;
    return reader.readFile(path) == DesignFileReader::Outcome::Parsed ? reader.design() : Design();
}

// A design of the user's, saved, so that leaving it asks nothing.
void showSavedDesign(WindowFixture& fixture, const QString& path)
{
    Design design;
    design.length = QStringLiteral("18");
    replaceLayers(design, {Layer {QStringLiteral("Cherry"), QStringLiteral("2")}});
    // The path has to be queued before saveDesignAs, which asks the prompter for a file name.
    fixture.prompter.choose(path);
    QVERIFY(fixture.show(design));
    QVERIFY(fixture.window.documents().saveDesignAs());
    // Forgets the save prompt, so that a test counting calls afterwards sees just those its own
    // action makes.
    fixture.prompter.clearCalls();
}

} // namespace

// The window tests share one pattern: queue the prompter's answers, trigger the menu action, then
// look at the recorded calls and the document. Answers must be queued first because the action
// asks for them while it runs. Each of these tests builds its own WindowFixture, so no design
// passes from one to the next; galleryShowsEachTemplate builds the dialog alone.
class TestGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other tests and points the standard paths at Qt's test locations, away
    // from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void opensEachTemplateUntitled_data();
    void opensEachTemplateUntitled();
    void savingATemplateAsksForAName();
    void cancelledGalleryChangesNothing();
    void unreadableTemplateIsTold_data();
    void unreadableTemplateIsTold();
    void noTemplatesIsTold();
    void galleryShowsEachTemplate();
};

void TestGallery::opensEachTemplateUntitled_data()
{
    QTest::addColumn<QString>("path");
    const QList<DesignTemplate> templates = installedTemplates();
    // Fails when the template folder is missing or empty, where the loop would otherwise add no
    // rows. galleryShowsEachTemplate also relies on at least eight templates, since it picks row
    // 7.
    QVERIFY(templates.size() >= 12);
    for (const DesignTemplate& one : templates)
        QTest::newRow(qPrintable(one.name)) << one.path;
}

void TestGallery::opensEachTemplateUntitled()
{
    QFETCH(QString, path);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    showSavedDesign(fixture, folder.filePath(QStringLiteral("mine.lmt")));
    // Counted after the saved design is drawn, so that the one further run expected below belongs
    // to the template.
    const int runs = window.document().regenerationCount();

    prompter.choose(path);
    trigger(window, "newfromtemplate");

    // One gallery, of every template with its name and its picture.
    QCOMPARE(prompter.calls().size(), 1);
    const PresetPrompter::Call& gallery = prompter.lastCall();
    QCOMPARE(gallery.kind, PresetPrompter::Kind::Template);
    QCOMPARE(gallery.parent, &window);
    const QList<DesignTemplate> templates = installedTemplates();
    QCOMPARE(gallery.templates.size(), templates.size());
    for (qsizetype i = 0; i < templates.size(); ++i) {
        QCOMPARE(gallery.templates.at(i).name, templates.at(i).name);
        QCOMPARE(gallery.templates.at(i).path, templates.at(i).path);
        QVERIFY(!gallery.templates.at(i).picture.isNull());
    }

    // The template's design, untitled and as yet unchanged, in one run.
    const Design design = readDesign(path);
    // A template that could not be read would come back from readDesign as a default Design; this
    // stops the test before such a design is compared with the window's.
    QVERIFY(!design.layers.isEmpty());
    QCOMPARE(window.document().design(), design);
    QVERIFY(window.document().fileTitle().isEmpty());
    // With no path kept, a later Save has to ask for a name instead of writing over the installed
    // template.
    QVERIFY(window.document().filePath().isEmpty());
    QVERIFY(!window.document().isModified());
    // Opening a template is not a step of the earlier design, so undo cannot lead back to the
    // saved board.
    QVERIFY(!window.document().history().canUndo());
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  Untitled  "));
    QCOMPARE(window.layerRowCount(), design.layerCount());
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(window.document().lastRegeneration().has_value());
    QCOMPARE(window.document().regeneratedDesign(), design);
    // The design was read from this path, yet the installed file must not be listed among the
    // recent files.
    QVERIFY(!window.documents().recentFiles().paths().contains(path));

    // Left unchanged, it goes without a question.
    QVERIFY(window.close());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestGallery::savingATemplateAsksForAName()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // With no templates, value(0) gives a default entry instead of failing, and the open below
    // then stops the test.
    const QString path = installedTemplates().value(0).path;
    QFile installed(path);
    QVERIFY(installed.open(QIODevice::ReadOnly));
    const QByteArray bytes = installed.readAll();
    prompter.choose(path);
    trigger(window, "newfromtemplate");
    // Makes the design differ from the template, so that the saved file can be told from a copy of
    // it.
    retype(window, "length", QStringLiteral("17"));
    QVERIFY(window.document().isModified());

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("my board.lmt"));
    prompter.clearCalls();
    prompter.choose(saved);
    // Plain Save, not Save As: it has to ask because an untitled design has no file yet.
    trigger(window, "save");

    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Save);
    QCOMPARE(window.document().fileTitle(), QStringLiteral("my board.lmt"));
    QCOMPARE(readDesign(saved).length, QStringLiteral("17"));
    // The first readAll left the position at the end of the file; without going back, the second
    // would return nothing and the comparison would fail.
    QVERIFY(installed.seek(0));
    QCOMPARE(installed.readAll(), bytes);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestGallery::cancelledGalleryChangesNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    showSavedDesign(fixture, folder.filePath(QStringLiteral("mine.lmt")));
    const Design before = window.document().design();
    const int runs = window.document().regenerationCount();

    prompter.cancel();
    trigger(window, "newfromtemplate");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(window.document().design(), before);
    QCOMPARE(window.document().fileTitle(), QStringLiteral("mine.lmt"));
    // No added run: cancelling must not even draw the same design again.
    QCOMPARE(window.document().regenerationCount(), runs);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestGallery::unreadableTemplateIsTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // how it opens
    QTest::newRow("not a design file") << QByteArray("Something else|\r\n")
                                       << "This is not a valid Lamellator save file";
    // Begins with the Lamellator header that the row above lacks, so the file is recognised and
    // then fails in a record, with a different message.
    QTest::newRow("a malformed record") << QByteArray("Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n1|\r\n"
                                                      "Maple`|\r\n1`|\r\nslide`sideways`1|\r\n")
                                        << "Cannot read file";
}

void TestGallery::unreadableTemplateIsTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    showSavedDesign(fixture, folder.filePath(QStringLiteral("mine.lmt")));
    const Design before = window.document().design();
    const QString broken = folder.filePath(QStringLiteral("broken.lmt"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Puts the buffered bytes on disk before the window reads the file.
    file.close();

    // Two answers, in the order they are used: the gallery's choice, then OK to the error message.
    // The broken file lies outside the template folder; the prompter hands back the queued path
    // without its being in the list.
    prompter.choose(broken);
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "newfromtemplate");

    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Critical);
    // Compares the beginning alone, since the message may go on with details; on failure the whole
    // text is printed.
    QVERIFY2(prompter.lastCall().text.startsWith(message), qPrintable(prompter.lastCall().text));
    QCOMPARE(window.document().design(), before);
    QCOMPARE(window.document().fileTitle(), QStringLiteral("mine.lmt"));
    QVERIFY(!window.document().isModified());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestGallery::noTemplatesIsTold()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTemporaryDir folder;
    showSavedDesign(fixture, folder.filePath(QStringLiteral("mine.lmt")));
    const Design before = window.document().design();
    const QString empty = folder.filePath(QStringLiteral("templates"));
    // The folder exists but holds nothing, so it is the lack of templates that is tested and not a
    // missing folder.
    QVERIFY(QDir().mkdir(empty));
    window.documents().setTemplateFolder(empty);

    // No path is queued because no gallery should open: the single call counted below is the
    // warning itself.
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "newfromtemplate");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("No design templates were found in:\n%1").arg(QDir::toNativeSeparators(empty)));
    QCOMPARE(window.document().design(), before);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestGallery::galleryShowsEachTemplate()
{
    const QList<TemplateChoice> choices = templateChoices(installedTemplates());
    TemplateGallery gallery(choices);
    QCOMPARE(gallery.objectName(), QStringLiteral("templategallery"));
    QCOMPARE(gallery.windowTitle(), QStringLiteral("New from Template"));
    QListWidget* list = gallery.list();
    QCOMPARE(list->objectName(), QStringLiteral("templatelist"));
    QCOMPARE(list->count(), choices.size());
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->item(i)->text(), choices.at(i).name);
        QVERIFY(!list->item(i)->icon().isNull());
    }
    auto* open = gallery.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    // Nothing is selected at first, so Open stays disabled and there is no path to hand back until
    // a row is made current.
    QVERIFY(!open->isEnabled());
    QVERIFY(gallery.chosenPath().isEmpty());

    list->setCurrentRow(7);
    QVERIFY(open->isEnabled());
    QCOMPARE(gallery.chosenPath(), choices.at(7).path);

    // A double click takes the template at once.
    gallery.show();
    // The clicks below aim at a row's place on screen, so the list has to be shown and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    const QRect place = list->visualItemRect(list->item(2));
    // visualItemRect is in the viewport's coordinates, so the clicks go to the viewport and not to
    // the list. The first click moves the selection from row 7 to row 2, and the double click on
    // the same spot then accepts the dialog.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(gallery.result(), int(QDialog::Accepted));
    // The path is that of the row clicked, not of row 7 chosen earlier, and it can still be read
    // after the dialog has closed.
    QCOMPARE(gallery.chosenPath(), choices.at(2).path);
}

// Windows and dialogs are built here, so a full QApplication is needed.
QTEST_MAIN(TestGallery)
#include "test_gallery.moc"
