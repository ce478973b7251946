// The recovery copy of an unsaved design: written within two seconds of a
// change, gone once nothing is unsaved, left behind by a run that is killed,
// never taken from a program that still runs, and offered at the next start.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "files/designfile.h"
#include "files/storedfields.h"
#include "support/presetprompter.h"
#include "ui/document/recovery.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

using A = Prompter::Answer;
Q_DECLARE_METATYPE(Prompter::Answer)

namespace {

// Within two seconds of the last change, as the user is promised.
constexpr int copyDelay = 2000;

// What this run's copy holds, or nothing while there is none.
std::optional<Design> copied(const RecoveryStore& store)
{
    DesignFileReader reader;
    if (!QFileInfo::exists(store.copyPath()) || reader.readFile(store.copyPath()) != DesignFileReader::Outcome::Parsed)
        return std::nullopt;
    return reader.design();
}

bool copiedLength(const RecoveryStore& store, const QString& length)
{
    const std::optional<Design> design = copied(store);
    return design && design->length == length;
}

// The design files of recovery copies in the folder, of every run.
QStringList copiesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.lmt"), QStringLiteral("*.json")}, QDir::Files);
}

// What a run that was killed with its design unsaved leaves behind.
void leaveCopy(const QString& folder, const Design& design, const QString& fileTitle, const QString& filePath)
{
    RecoveryStore dead(folder);
    dead.keep(design, fileTitle, filePath);
    QVERIFY(dead.writeNow());
}

Design savedDesign()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")}};
    return design;
}

Design unsavedDesign()
{
    Design design = savedDesign();
    design.length = QStringLiteral("16");
    design.layers.append({QStringLiteral("Walnut"), QStringLiteral("2")});
    return design;
}

QString question(const QString& name, const QDateTime& time)
{
    return QStringLiteral("Lamellator did not close properly. Recover the unsaved design \"%1\" from %2?")
        .arg(name, QLocale().toString(time, QLocale::ShortFormat));
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void folderIsInTheUsersDataFolder();
    void copyFollowsTheUnsavedDesign();
    void designWithoutLayersIsKeptToo();
    void takenOnlyFromARunThatIsGone();
    void writesInFlightDoNotRaceARemoval();
    void offeredAtStart_data();
    void offeredAtStart();
    void fileOnTheCommandLineWaitsForTheOffer_data();
    void fileOnTheCommandLineWaitsForTheOffer();
    void troubleIsToldNotHidden();
    void foreignFoldersAreNotUsed_data();
    void foreignFoldersAreNotUsed();
    void onlyItsOwnFilesAreTouched();
};

void TestRecovery::folderIsInTheUsersDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!data.isEmpty());
    QCOMPARE(RecoveryStore::defaultFolder(), data + QStringLiteral("/recovery"));
}

void TestRecovery::copyFollowsTheUnsavedDesign()
{
    PresetPrompter prompter;
    QTemporaryDir folder;
    const QString recoveryFolder = folder.filePath(QStringLiteral("recovery"));
    RecoveryStore store(recoveryFolder);
    MainWindow window(&prompter);
    window.documents().setRecoveryStore(&store);
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    prompter.choose(folder.filePath(QStringLiteral("board.lmt")));
    trigger(window, "saveas");
    QVERIFY(!QFileInfo::exists(store.copyPath()));

    // Typed, not yet entered: on disk within two seconds, and again as the
    // typing goes on.
    retype(window, "length", QStringLiteral("16"));
    QVERIFY(QTest::qWaitFor([&] { return copiedLength(store, QStringLiteral("16")); }, copyDelay));
    QTest::keyClicks(control<QLineEdit>(window, "length"), QStringLiteral("5"));
    QVERIFY(QTest::qWaitFor([&] { return copiedLength(store, QStringLiteral("165")); }, copyDelay));

    // Typed back to what the file holds: nothing unsaved, no copy.
    retype(window, "length", QStringLiteral("20"));
    QVERIFY(!QFileInfo::exists(store.copyPath()));
    // No write that was due brings it back.
    QVERIFY(!QTest::qWaitFor([&] { return !copiesIn(recoveryFolder).isEmpty(); }, copyDelay));

    // Removed by a save.
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return copied(store) && copied(store)->layers.size() == 2; }, copyDelay));
    trigger(window, "save");
    QVERIFY(copiesIn(recoveryFolder).isEmpty());

    // Removed by Discard when the window closes.
    QTest::mouseClick(control(window, "flipcheck"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return copied(store) && copied(store)->flipEveryOtherStrip == 1; }, copyDelay));
    prompter.answer(A::Discard);
    QVERIFY(window.close());
    QVERIFY(copiesIn(recoveryFolder).isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestRecovery::designWithoutLayersIsKeptToo()
{
    // A design without layers cannot be saved, but its settings are the
    // user's work all the same, and a design file may hold no layers.
    PresetPrompter prompter;
    QTemporaryDir folder;
    RecoveryStore store(folder.path());
    MainWindow window(&prompter);
    window.documents().setRecoveryStore(&store);
    showAndWait(window);

    retype(window, "kerf", QStringLiteral("0.1"));
    QVERIFY(QTest::qWaitFor([&] { return copied(store).has_value(); }, copyDelay));
    QCOMPARE(copied(store)->kerf, QStringLiteral("0.1"));
    QVERIFY(copied(store)->layers.isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestRecovery::takenOnlyFromARunThatIsGone()
{
    QTemporaryDir folder;
    const QString recoveryFolder = folder.filePath(QStringLiteral("recovery"));

    // Two programs running side by side see nothing of each other's.
    {
        RecoveryStore first(recoveryFolder);
        RecoveryStore second(recoveryFolder);
        first.keep(unsavedDesign(), QString(), QString());
        QVERIFY(first.writeNow());
        QVERIFY(second.orphans().isEmpty());
        QVERIFY(first.orphans().isEmpty()); // nor its own
        first.remove();
    }

    // A program of its own, killed.
    QProcess holder;
    holder.start(QStringLiteral(RECOVERYHOLDER), {recoveryFolder});
    QVERIFY2(holder.waitForReadyRead(20000), qPrintable(holder.errorString()));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
    RecoveryStore mine(recoveryFolder);
    QVERIFY(mine.orphans().isEmpty());

    holder.kill(); // SIGKILL: the program ends without a word
    QVERIFY(holder.waitForFinished(20000));
    const QList<RecoveryCopy> found = mine.orphans();
    QCOMPARE(found.size(), 1);
    const RecoveryCopy& copy = found.constFirst();
    QCOMPARE(copy.fileTitle, QStringLiteral("held.lmt"));
    QCOMPARE(copy.filePath, QStringLiteral("/nowhere/held.lmt"));
    QCOMPARE(copy.design.layers, QList<Layer>({{QStringLiteral("Walnut"), QStringLiteral("2")}}));
    QVERIFY(qAbs(copy.time.secsTo(QDateTime::currentDateTime())) < 120);

    // While one start holds it, another one does not offer it too.
    RecoveryStore other(recoveryFolder);
    QVERIFY(other.orphans().isEmpty());
    mine.release();
    const QList<RecoveryCopy> again = other.orphans();
    QCOMPARE(again.size(), 1);
    other.forget(again.constFirst());
    QVERIFY(copiesIn(recoveryFolder).isEmpty());
}

void TestRecovery::writesInFlightDoNotRaceARemoval()
{
    QTemporaryDir folder;
    RecoveryStore store(folder.path());
    // Large enough that a write is still going on as the next call comes.
    Design design = savedDesign();
    for (int i = 0; i < 5000; ++i)
        design.layers.append({QStringLiteral("Walnut"), QString::number(i + 1)});
    const auto leftovers = [&] {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".lock")); });
        return names;
    };

    for (int round = 1; round <= 12; ++round) {
        design.length = QString::number(round);
        store.keep(design, QString(), QString());
        store.startWrite();
        // The copy on disk is always a whole one, never part of a write.
        if (QFileInfo::exists(store.copyPath())) {
            const std::optional<Design> seen = copied(store);
            QVERIFY(seen);
            QCOMPARE(seen->layers.size(), design.layers.size());
        }
        QCoreApplication::processEvents();
    }

    // Removed while a write is going on, with a copy on disk and without:
    // the write does not land after the removal.
    for (bool before : {true, false}) {
        if (before)
            QVERIFY(store.writeNow());
        store.keep(design, QString(), QString());
        store.startWrite();
        store.remove();
        QVERIFY(!store.hasCopy());
        QTest::qWait(50);
        QCOMPARE(leftovers(), QStringList());
    }

    // Copies made while one is written: only the newest follows it.
    for (const QString& length : {QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23")}) {
        design.length = length;
        store.keep(design, QString(), QString());
        store.startWrite();
    }
    QVERIFY(store.writeNow());
    QVERIFY(copiedLength(store, QStringLiteral("23")));

    store.remove();
    QTest::qWait(100); // nothing still due brings it back
    QCOMPARE(leftovers(), QStringList());
}

void TestRecovery::offeredAtStart_data()
{
    QTest::addColumn<QString>("origin"); // the file the unsaved design came from
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::newRow("saved file, Recover") << "board.lmt" << A::Recover;
    QTest::newRow("untitled, Recover") << "" << A::Recover;
    QTest::newRow("file since removed, Recover") << "gone.lmt" << A::Recover;
    QTest::newRow("saved file, Discard") << "board.lmt" << A::Discard;
}

void TestRecovery::offeredAtStart()
{
    QFETCH(QString, origin);
    QFETCH(Prompter::Answer, answer);
    QTemporaryDir folder;
    const QString recoveryFolder = folder.filePath(QStringLiteral("recovery"));
    const QString board = folder.filePath(QStringLiteral("board.lmt"));
    QVERIFY(DesignFileWriter().writeFile(savedDesign(), board));
    const QString path = origin.isEmpty() ? QString() : folder.filePath(origin);
    const QDateTime before = QDateTime::currentDateTime();
    leaveCopy(recoveryFolder, unsavedDesign(), origin, path);
    const QDateTime after = QDateTime::currentDateTime();

    PresetPrompter prompter;
    RecoveryStore store(recoveryFolder);
    MainWindow window(&prompter);
    window.documents().setRecoveryStore(&store);
    showAndWait(window);
    prompter.answer(answer);
    QCOMPARE(window.documents().offerRecovery(), answer == A::Recover);

    const QString name = origin.isEmpty() ? QStringLiteral("Untitled") : origin;
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Alert"));
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::RecoverDiscard);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Question);
    const QString text = prompter.lastCall().text;
    QVERIFY2(text == question(name, before) || text == question(name, after), qPrintable(text));
    PRESETPROMPTER_VERIFY(prompter);
    // The next start finds nothing: discarded, or now this run's own copy.
    QVERIFY(RecoveryStore(recoveryFolder).orphans().isEmpty());

    if (answer == A::Discard) {
        QCOMPARE(window.document().design(), Design());
        QVERIFY(!window.document().isModified());
        QVERIFY(copiesIn(recoveryFolder).isEmpty());
        return;
    }
    QVERIFY(sameStoredValues(window.document().design(), unsavedDesign()));
    QCOMPARE(window.layerRowCount(), 2);
    QCOMPARE(control<QLineEdit>(window, "length")->text(), QStringLiteral("16"));
    QVERIFY(!control(window, "Label31")->isVisible());
    QCOMPARE(window.document().fileTitle(), origin);
    QCOMPARE(window.document().filePath(), path);
    QVERIFY(window.document().isModified());
    QCOMPARE(shownCaption(window), origin.isEmpty() ? QStringLiteral("Lamellator  v1.3  Untitled*  ")
                                                    : QStringLiteral("Lamellator  v1.3  %1*").arg(origin));
    QVERIFY(store.hasCopy());
    QCOMPARE(copiesIn(recoveryFolder).size(), 2); // this run's design and its description

    // Against the file as it is on disk: typed back to it, nothing is unsaved;
    // a file that is gone holds nothing to go back to.
    retype(window, "length", QStringLiteral("20"));
    QTest::mouseClick(control(window, "removelayercmd"), Qt::LeftButton);
    QCOMPARE(window.document().isModified(), origin != QLatin1String("board.lmt"));
    if (origin == QLatin1String("gone.lmt")) {
        trigger(window, "save");
        QVERIFY(!window.document().isModified());
        QVERIFY(sameStoredValues(window.document().design(), savedDesign()));
        QVERIFY(QFileInfo::exists(path));
    }
}

void TestRecovery::fileOnTheCommandLineWaitsForTheOffer_data()
{
    QTest::addColumn<QString>("copyof");           // none: no copy waits
    QTest::addColumn<Prompter::Answer>("recover"); // the offer's answer
    QTest::addColumn<Prompter::Answer>("save");    // Ok: the save question is not asked
    QTest::addColumn<bool>("opened");
    QTest::newRow("no copy waiting") << "none" << A::Ok << A::Ok << true;
    QTest::newRow("copy discarded") << "other.lmt" << A::Discard << A::Ok << true;
    QTest::newRow("other file's copy recovered, then discarded for the file")
        << "other.lmt" << A::Recover << A::Discard << true;
    QTest::newRow("other file's copy recovered and kept") << "other.lmt" << A::Recover << A::Cancel << false;
    QTest::newRow("the file's own copy recovered") << "board.lmt" << A::Recover << A::Ok << false;
}

void TestRecovery::fileOnTheCommandLineWaitsForTheOffer()
{
    QFETCH(QString, copyof);
    QFETCH(Prompter::Answer, recover);
    QFETCH(Prompter::Answer, save);
    QFETCH(bool, opened);
    QTemporaryDir folder;
    const QString recoveryFolder = folder.filePath(QStringLiteral("recovery"));
    const QString board = folder.filePath(QStringLiteral("board.lmt"));
    QVERIFY(DesignFileWriter().writeFile(savedDesign(), board));
    if (copyof != QLatin1String("none"))
        leaveCopy(recoveryFolder, unsavedDesign(), copyof, folder.filePath(copyof));

    PresetPrompter prompter;
    RecoveryStore store(recoveryFolder);
    MainWindow window(&prompter);
    window.documents().setRecoveryStore(&store);
    showAndWait(window);
    if (recover != A::Ok)
        prompter.answer(recover);
    if (save != A::Ok)
        prompter.answer(save);
    window.documents().openAtStart(board);

    PRESETPROMPTER_VERIFY(prompter);
    QCOMPARE(prompter.calls().size(), int(recover != A::Ok) + int(save != A::Ok));
    if (recover != A::Ok)
        QVERIFY(prompter.calls().constFirst().text.startsWith(QLatin1String("Lamellator did not close properly.")));
    if (save != A::Ok)
        QCOMPARE(prompter.lastCall().text,
                 QStringLiteral("Save changes to \"%1\" before opening another design?").arg(copyof));
    QCOMPARE(window.document().isModified(), !opened);
    QVERIFY(sameStoredValues(window.document().design(), opened ? savedDesign() : unsavedDesign()));
    QCOMPARE(window.document().fileTitle(), opened ? QStringLiteral("board.lmt") : copyof);
}


void TestRecovery::troubleIsToldNotHidden()
{
    // The store works unseen, so what goes wrong is said on stderr: a
    // folder that cannot be made (a file stands in its path) ...
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unusable = QDir::toNativeSeparators(folder.filePath(QStringLiteral("data/recovery")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot create the recovery folder ") + unusable));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Cannot lock the recovery folder %1: unsaved designs will not be "
                                                   "kept there")
                                        .arg(unusable)));
    {
        RecoveryStore store(folder.filePath(QStringLiteral("data/recovery")));
        store.keep(Design(), QString(), QString());
        QVERIFY(!store.writeNow()); // nothing to write into, nothing more to say
    }

    // ... a folder gone from under a running store ...
    {
        const QString moved = folder.filePath(QStringLiteral("moving"));
        RecoveryStore store(moved);
        QVERIFY(QDir().rename(moved, folder.filePath(QStringLiteral("moved"))));
        QFile standin(moved);
        QVERIFY(standin.open(QIODevice::WriteOnly));
        standin.close();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The unsaved design could not be kept for "
                                                               "recovery: Cannot write file .+: .+\\.$")));
        store.keep(Design(), QString(), QString());
        QVERIFY(!store.writeNow());
        QVERIFY(!store.hasCopy());
        // Qt's own word as the store lets go of a lock it can no longer reach.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not remove our own lock file")));
    }

    // ... and a copy left behind that is not a design, which stays: a copy
    // that cannot be read now (short of memory, say) may read next time.
    const QString leftover = folder.filePath(QStringLiteral("0e5ad2a4-0000-4000-8000-000000000000.lmt"));
    QFile copy(leftover);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("not a design\n");
    copy.close();
    RecoveryStore store(folder.path());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The recovery copy ")
                                            + QRegularExpression::escape(QDir::toNativeSeparators(leftover))
                                            + QStringLiteral(" cannot be read, and is kept to be tried again at "
                                                             "the next start: ")));
    QVERIFY(store.orphans().isEmpty());
    QVERIFY(QFileInfo::exists(leftover));
}

void TestRecovery::foreignFoldersAreNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("symbolic link") << "symlink"
                                   << "is a symbolic link";
    QTest::newRow("another user's folder") << "owner"
                                           << "belongs to another user";
}

void TestRecovery::foreignFoldersAreNotUsed()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);
    QTemporaryDir folder;
    const QString users = folder.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(users));
    const QStringList files {QStringLiteral("package.json"), QStringLiteral("board.lmt"), QStringLiteral("x.lock"),
                             QStringLiteral("0e5ad2a4-0000-4000-8000-000000000000.lmt")};
    for (const QString& name : files) {
        QFile file(QDir(users).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own\n");
    }
    QString recoveryFolder = users;
    if (kind == QLatin1String("symlink")) {
        recoveryFolder = folder.filePath(QStringLiteral("recovery"));
        QVERIFY(QFile::link(users, recoveryFolder));
    } else {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0 || ::chown(QFile::encodeName(users).constData(), 4242, 4242) != 0)
            QSKIP("needs root to give a folder to another user");
#else
        QSKIP("owners are checked on Unix");
#endif
    }
    const QString message = QStringLiteral("The recovery folder %1 %2: unsaved designs will not be kept for recovery.")
                                .arg(QDir::toNativeSeparators(recoveryFolder), notice);

    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    PresetPrompter prompter;
    RecoveryStore store(recoveryFolder);
    MainWindow window(&prompter);
    window.documents().setRecoveryStore(&store);
    showAndWait(window);
    prompter.answer(A::Ok);
    QVERIFY(!window.documents().offerRecovery());
    // Told in the window once, not only on standard error.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().text, message);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QVERIFY(!window.documents().offerRecovery());
    QCOMPARE(prompter.calls().size(), 1);
    PRESETPROMPTER_VERIFY(prompter);

    retype(window, "length", QStringLiteral("16"));
    QVERIFY(!store.writeNow());
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(QDir(users).entryList(QDir::Files | QDir::Hidden), sorted);
    for (const QString& name : files) {
        QFile file(QDir(users).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's own\n"));
    }
}

void TestRecovery::onlyItsOwnFilesAreTouched()
{
    // Names of the store's three suffixes that it did not make, and a copy
    // of its own that cannot be read: all stay, and the copy is told about
    // at every start until it reads.
    QTemporaryDir folder;
    const QStringList foreign {QStringLiteral("package.json"), QStringLiteral("notes.lmt"),
                               QStringLiteral("build.lock"),
                               QStringLiteral("{0e5ad2a4-0000-4000-8000-000000000001}.lmt"),
                               QStringLiteral("0E5AD2A4-0000-4000-8000-000000000002.lmt")};
    const QString unreadable = QStringLiteral("0e5ad2a4-0000-4000-8000-000000000003.lmt");
    for (const QString& name : foreign + QStringList {unreadable}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a design\n");
    }
    for (int start = 0; start < 2; ++start) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The recovery copy .+ cannot be read")));
        PresetPrompter prompter;
        RecoveryStore store(folder.path());
        MainWindow window(&prompter);
        window.documents().setRecoveryStore(&store);
        prompter.answer(A::Ok);
        QVERIFY(!window.documents().offerRecovery());
        QCOMPARE(prompter.calls().size(), 1);
        const QString text = prompter.lastCall().text;
        QVERIFY2(text.startsWith(QStringLiteral("The recovery copy %1 cannot be read, and is kept to be tried again at "
                                                "the next start: ")
                                     .arg(QDir::toNativeSeparators(folder.filePath(unreadable)))),
                 qPrintable(text));
        PRESETPROMPTER_VERIFY(prompter);
    }
    for (const QString& name : foreign + QStringList {unreadable})
        QVERIFY2(QFileInfo::exists(folder.filePath(name)), qPrintable(name));
}

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
