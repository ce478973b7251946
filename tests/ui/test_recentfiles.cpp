// File > Open Recent: the designs last opened or saved, newest first, kept
// for the next start, a file that has gone taken off with a message, and
// the item that clears the list.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/designfile.h"
#include "files/settingsstore.h"
#include "support/filefaults.h"
#include "support/presetprompter.h"
#include "ui/document/recentfiles.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

// The files the submenu offers, newest first, as the user reads them.
QStringList offered(const MainWindow& window)
{
    QStringList paths;
    // An item hidden because the list is short stays in the menu, so visibility counts; the name
    // prefix leaves out entries that aren't files.
    for (const QAction* item : window.findChild<QMenu*>(QStringLiteral("openrecent"))->actions()) {
        // The text reads "&1 /tmp/a && b.lmt": cutting up to the first space drops the number and
        // keeps later spaces in the path, and the doubled ampersand, a menu's way to show a plain
        // one, becomes single again.
        if (item->isVisible() && item->objectName().startsWith(QLatin1String("recentfile")))
            paths << item->text().section(QLatin1Char(' '), 1, -1).replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    return paths;
}

// Searches the window's children at any depth by object name; null if no action has it.
QAction* item(const MainWindow& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

} // namespace

// The tests share one settings file and one folder for the whole run. init() empties the settings
// before each of them, while design files stay in the folder, so a test may meet names an earlier
// one wrote.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void openedAndSavedNewestFirst();
    void choosingAnItemOpensIt();
    void goneFileIsTakenOffWithAMessage();
    void clearEmptiesTheList();
    void fifoIsNotOpened_data();
    void fifoIsNotOpened();
    void longPaths();

private:
    QString design(const QString& name); // a one-layer design file in the folder

    QTemporaryDir m_settings;
    QTemporaryDir m_folder;
};

void TestRecentFiles::initTestCase()
{
    // Settings of this test's own, apart from every other test running beside it.
    QVERIFY(QStandardPaths::isTestModeEnabled());
    // Has to come before the first QSettings is made, as the path does not reach objects that
    // already exist.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestRecentFiles::init()
{
    // Runs before each data row too. The list outlives a window, so without this a test would
    // start with the entries of the one before.
    SettingsStore::clear();
}

QString TestRecentFiles::design(const QString& name)
{
    Design design;
    // A single layer, so that a design with a layer added, and so two, can be told from what the
    // file holds.
    design.layers = {{QStringLiteral("Cherry"), QStringLiteral("2")}};
    const QString path = m_folder.filePath(name);
    DesignFileWriter().writeFile(design, path);
    return path;
}

void TestRecentFiles::openedAndSavedNewestFirst()
{
    PresetPrompter prompter;
    QStringList paths;
    {
        // The inner block ends this window before the next one is built, which stands in for
        // closing and starting the program.
        MainWindow window(&prompter);
        QVERIFY(!item(window, "openrecent")->isEnabled());
        // Nine files and the saved one make ten paths, more than the list holds. The names have a
        // space and an ampersand to try the menu text.
        for (int k = 1; k <= 9; ++k) {
            paths << design(QStringLiteral("board %1 & co.lmt").arg(k));
            QVERIFY(window.documents().openFile(paths.last()));
        }
        const QString saved = m_folder.filePath(QStringLiteral("saved.lmt"));
        // The path has to be waiting before the action is triggered, as the prompter answers from
        // what it was given.
        prompter.choose(saved);
        item(window, "saveas")->trigger();
        window.documents().openFile(paths[4]); // opened again: to the top, once

        // After the loop the list runs from paths[8] down to paths[1], paths[0] having dropped
        // off. Saving puts saved on top and pushes out paths[1]; opening paths[4] again moves it
        // up without a second entry, so eight remain.
        const QStringList newest = {paths[4], saved, paths[8], paths[7], paths[6], paths[5], paths[3], paths[2]};
        QCOMPARE(window.documents().recentFiles().paths(), newest);
        QStringList shown;
        for (const QString& path : newest)
            shown << QDir::toNativeSeparators(path);
        QCOMPARE(offered(window), shown);
        // The ampersand makes the digit the item's access key.
        QCOMPARE(item(window, "recentfile1")->text().left(3), QStringLiteral("&1 "));
        QVERIFY(item(window, "openrecent")->isEnabled());
    }
    // The next start offers the same list.
    MainWindow next(&prompter);
    QCOMPARE(next.documents().recentFiles().paths().size(), RecentFiles::limit);
    QCOMPARE(next.documents().recentFiles().paths().first(), paths[4]);
    // in the program's one settings file
    QCOMPARE(SettingsStore::value(QStringLiteral("recentFiles")).toStringList().first(), paths[4]);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestRecentFiles::choosingAnItemOpensIt()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    const QString first = design(QStringLiteral("first.lmt"));
    const QString second = design(QStringLiteral("second.lmt"));
    window.documents().openFile(first);
    window.documents().openFile(second);
    // Leaves the second design unsaved with two layers, so the next open has something to ask
    // about.
    window.layers().addLayer();

    // Unsaved changes are asked about first, as for Open.
    prompter.answer(Prompter::Answer::Cancel);
    // The second file was opened last and is item 1, so item 2 is the first file.
    item(window, "recentfile2")->trigger();
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::SaveDiscardCancel);
    QCOMPARE(window.document().filePath(), second);
    QCOMPARE(window.document().design().layers.size(), 2);

    prompter.answer(Prompter::Answer::Discard);
    // Still item 2: the cancelled choice must not have moved the first file up.
    item(window, "recentfile2")->trigger();
    QCOMPARE(window.document().filePath(), first);
    QCOMPARE(window.windowTitle(), MainWindow::titledCaption(QStringLiteral("first.lmt")));
    QCOMPARE(window.document().design().layers.size(), 1);
    QCOMPARE(window.documents().recentFiles().paths(), QStringList({first, second}));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestRecentFiles::goneFileIsTakenOffWithAMessage()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    const QString gone = design(QStringLiteral("gone.lmt"));
    const QString kept = design(QStringLiteral("kept.lmt"));
    window.documents().openFile(gone);
    window.documents().openFile(kept);
    // Removed only after opening, so that its entry is already in the list; kept.lmt, opened
    // later, is the current design and item 1.
    QVERIFY(QFile::remove(gone));
    const Design shown = window.document().design();
    // An equal design alone would not show whether it had been needlessly worked out again; the
    // count does.
    const int runs = window.document().regenerationCount();

    prompter.answer(Prompter::Answer::Ok);
    item(window, "recentfile2")->trigger();
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("Cannot find the design \"%1\"; it has been taken off the recent designs.")
                 .arg(QDir::toNativeSeparators(gone)));
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QCOMPARE(window.documents().recentFiles().paths(), QStringList({kept}));
    QCOMPARE(offered(window), QStringList({QDir::toNativeSeparators(kept)}));
    // The design being worked on stays as it was.
    QCOMPARE(window.document().design(), shown);
    QCOMPARE(window.document().filePath(), kept);
    QCOMPARE(window.document().regenerationCount(), runs);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestRecentFiles::clearEmptiesTheList()
{
    PresetPrompter prompter;
    {
        MainWindow window(&prompter);
        window.documents().openFile(design(QStringLiteral("one.lmt")));
        QVERIFY(item(window, "clearrecent")->isEnabled());
        item(window, "clearrecent")->trigger();
        QCOMPARE(offered(window), QStringList());
        QVERIFY(!item(window, "openrecent")->isEnabled());
    }
    // A new window reads the list from the settings, so this shows the clearing was stored and not
    // just shown.
    MainWindow next(&prompter);
    QCOMPARE(next.documents().recentFiles().paths(), QStringList());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestRecentFiles::fifoIsNotOpened_data()
{
    // Both ways of opening a file must refuse the FIFO with the same message.
    QTest::addColumn<bool>("recent");
    QTest::newRow("Open Recent") << true;
    QTest::newRow("Open") << false;
}

void TestRecentFiles::fifoIsNotOpened()
{
    // Opened, it would wait for a writer and freeze the window.
    QFETCH(bool, recent);
    const QString fifo = m_folder.filePath(QStringLiteral("board.lmt"));
    // Both rows use this path, and a row that fails midway leaves its FIFO behind.
    QFile::remove(fifo);
    if (!makeFifo(fifo))
        QSKIP("No FIFO can be made here.");
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    const QString kept = design(QStringLiteral("kept.lmt"));
    window.documents().openFile(kept);
    const Design shown = window.document().design();
    prompter.answer(Prompter::Answer::Ok);
    if (recent) {
        // The FIFO can't get into the list by being opened, so it is written into the settings.
        // Adding kept.lmt then moves that to the top, which makes the FIFO item 2.
        SettingsStore::setValue(QStringLiteral("recentFiles"), QStringList {fifo, kept});
        window.documents().recentFiles().add(kept); // the menu filled again
        item(window, "recentfile2")->trigger();
    } else {
        // The file dialog's answer; the Ok given above is for the warning that follows.
        prompter.choose(fifo);
        trigger(window, "open");
    }
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("Cannot read file %1:\nIt is not a regular file.").arg(QDir::toNativeSeparators(fifo)));
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QCOMPARE(window.document().design(), shown);
    QCOMPARE(window.document().filePath(), kept);
    PRESETPROMPTER_VERIFY(prompter);
    QFile::remove(fifo);
}

void TestRecentFiles::longPaths()
{
    // An entry no path can be is dropped as the list is read; a long one
    // that can be is shown with its middle left out.
    const QString tooLong = QStringLiteral("/") + QString(4096, u'x') + QStringLiteral(".lmt");
    // 316 characters: long for a menu, yet possible as a path. The file is never made, so the list
    // must take the entry without looking for it on disk.
    const QString longPath = QStringLiteral("/home/") + QString(300, u'y') + QStringLiteral("/board.lmt");
    const QString kept = design(QStringLiteral("kept.lmt"));
    // Stored before the window is built, as the list is read from there.
    SettingsStore::setValue(QStringLiteral("recentFiles"), QStringList {tooLong, longPath, kept});
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    // The list itself keeps the long path whole; just the menu text is shortened.
    QCOMPARE(window.documents().recentFiles().paths(), QStringList({longPath, kept}));
    const QStringList shown = offered(window);
    QCOMPARE(shown.size(), 2);
    // Both ends survive around the ellipsis (0x2026), so the file name can still be read.
    QVERIFY2(shown[0].startsWith(QStringLiteral("/home/yyy")) && shown[0].endsWith(QStringLiteral("y/board.lmt"))
                 && shown[0].contains(QChar(0x2026)) && shown[0].size() < 200,
             qPrintable(shown[0]));
    QCOMPARE(shown[1], QDir::toNativeSeparators(kept));
    PRESETPROMPTER_VERIFY(prompter);
}

// Supplies main() with the application object that windows need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestRecentFiles)
#include "test_recentfiles.moc"
