/*
 * Checks how a folder of design files becomes an ordered list of named templates, and where the
 * program looks for that folder. The table-driven tests build a temporary folder or pass in a bare
 * file name and compare the result with the expected text. The last two tests use the real
 * candidate folders instead, and the final one compares the chosen folder with the source tree
 * byte for byte.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/designtemplates.h"

#include "support/filefaults.h"

namespace {

// A failed check returns from this helper only: the test is marked failed, but its caller runs on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Joins each title to its file name, as in "Brick=brick.lmt", so one list comparison covers
// titles, files and order.
QStringList namesOf(const QList<DesignTemplate>& templates)
{
    QStringList names;
    for (const DesignTemplate& found : templates)
        names.append(found.name + u'=' + QFileInfo(found.path).fileName());
    return names;
}

} // namespace

class TestDesignTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the other tests, so the standard locations they query are Qt's test ones, not
    // the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void listedInTheIndexOrder_data();
    void listedInTheIndexOrder();
    void nameOfAFile_data();
    void nameOfAFile();
    void foldersLookedIn();
    void folderOfTheBuildHoldsTheTemplates();
};

void TestDesignTemplates::listedInTheIndexOrder_data()
{
    QTest::addColumn<QStringList>("files"); // made in the folder, "*" a FIFO, "/" a folder
    QTest::addColumn<QByteArray>("index");  // none written when null
    QTest::addColumn<QStringList>("expected");

    const QStringList three = {"a-board.lmt", "brick.lmt", "step.lmt"};
    QTest::newRow("no index: by file name")
        << three << QByteArray() << QStringList {"A board=a-board.lmt", "Brick=brick.lmt", "Step=step.lmt"};
    // The comment and the blank line yield nothing, and the space and carriage return after
    // "Walnut" are trimmed. The unlisted a-board.lmt follows under a name made from its file name.
    QTest::newRow("the index's order and names, the others after")
        << three << QByteArray("# the order\n\nstep.lmt  Steps of Walnut \r\nbrick.lmt Brick Wall\n")
        << QStringList {"Steps of Walnut=step.lmt", "Brick Wall=brick.lmt", "A board=a-board.lmt"};
    QTest::newRow("a line without a name is named after its file")
        << three << QByteArray("step.lmt\n") << QStringList {"Step=step.lmt", "A board=a-board.lmt", "Brick=brick.lmt"};
    // The first of two lines for brick.lmt wins, so it is "One". The "../step.lmt" line doesn't
    // rename step.lmt, which still appears as "Step".
    QTest::newRow("missing, repeated, foreign and outside names are passed over")
        << three
        << QByteArray("gone.lmt Gone\nbrick.lmt One\nbrick.lmt Two\nindex.txt Index\n../step.lmt Up\nsub/x.lmt Sub\n")
        << QStringList {"One=brick.lmt", "A board=a-board.lmt", "Step=step.lmt"};
    QTest::newRow("what is no regular file is no template")
        << QStringList {"fifo.lmt*", "folder.lmt/", "real.lmt"} << QByteArray("fifo.lmt F\nfolder.lmt D\n")
        << QStringList {"Real=real.lmt"};
    QTest::newRow("an empty folder has none") << QStringList() << QByteArray() << QStringList();
    QTest::newRow("only design files count")
        << QStringList {"notes.txt", "board.LMT.bak", "board.lmt"} << QByteArray() << QStringList {"Board=board.lmt"};
}

void TestDesignTemplates::listedInTheIndexOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, index);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Taken by value because the type marker is chopped off the name before use.
    for (QString name : files) {
        if (name.endsWith(u'*')) {
            name.chop(1);
            if (!makeFifo(folder.filePath(name)))
                QSKIP("no FIFO can be made here");
        } else if (name.endsWith(u'/')) {
            name.chop(1);
            QVERIFY(QDir(folder.path()).mkdir(name));
        } else {
            write(folder.filePath(name), "Lamellator|\r\n");
        }
    }
    // Tests for null, not empty: an empty but non-null index would still be written as an empty
    // file.
    if (!index.isNull())
        write(folder.filePath(templateIndexName), index);

    const QList<DesignTemplate> found = designTemplates(folder.path());
    QCOMPARE(namesOf(found), expected);
    for (const DesignTemplate& one : found)
        QVERIFY2(QFileInfo(one.path).isAbsolute() && QFileInfo(one.path).isFile(), qPrintable(one.path));
}

void TestDesignTemplates::nameOfAFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("dashes") << "small-serving-board.lmt"
                            << "Small serving board";
    // The doubled underscore becomes a single space.
    QTest::newRow("underscores, any case of the extension") << "end_grain__board.LMT"
                                                            << "End grain board";
    QTest::newRow("already capitalised") << "Brick.lmt"
                                         << "Brick";
    QTest::newRow("no extension") << "plaid"
                                  << "Plaid";
}

void TestDesignTemplates::nameOfAFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QCOMPARE(templateNameOf(fileName), name);
}

void TestDesignTemplates::foldersLookedIn()
{
    // Installed anywhere, the program finds its own first, then the build
    // tree's, then those of the data folders.
    const QStringList folders = templateFolderCandidates();
    // Using value() yields an empty string on a short list, so the comparison fails instead of the
    // access asserting.
    QCOMPARE(folders.value(0),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/lamellator/templates"));
    QCOMPARE(QFileInfo(folders.value(1)).fileName(), QStringLiteral("templates"));
    // indexOf gives -1 for an absent folder, so this one bound checks both presence and a place
    // after the first two.
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        QVERIFY(folders.indexOf(QDir::cleanPath(data + "/lamellator/templates")) >= 2);
    QCOMPARE(templateFolder(), folders.value(1));
}

void TestDesignTemplates::folderOfTheBuildHoldsTheTemplates()
{
    // Run from the build tree, the templates are its copy of the source's,
    // every one the index names among them.
    const QString folder = templateFolder();
    QVERIFY2(!folder.isEmpty(), qPrintable(templateFolderCandidates().join(u'\n')));
    const QDir source(QStringLiteral(LAMELLATOR_SOURCE_DIR "/templates"));
    // Both listings use the same filters and name order, so they can be compared directly.
    const QStringList files = source.entryList({QStringLiteral("*.lmt"), templateIndexName}, QDir::Files, QDir::Name);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.lmt"), templateIndexName}, QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        QFile original(source.filePath(name));
        QFile copy(QDir(folder).filePath(name));
        QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
        QVERIFY2(original.readAll() == copy.readAll(), qPrintable(name));
    }
    const QList<DesignTemplate> templates = designTemplates(folder);
    QVERIFY(templates.size() >= 12);
    // The index file is counted in files but is no template: 12 designs and the index make 13
    // files.
    QCOMPARE(templates.size(), files.size() - 1);
    // Named by the index, each once.
    QStringList names;
    for (const DesignTemplate& one : templates)
        names.append(one.name);
    // constFirst needs a non-empty list, which the size check above ensures.
    QCOMPARE(names.constFirst(), QStringLiteral("Classic Stripes"));
    QVERIFY(names.contains(QStringLiteral("Checkerboard of Checkerboards")));
    // Removing duplicates shortens the list if two templates share a name, so equal sizes prove
    // the names unique.
    names.removeDuplicates();
    QCOMPARE(names.size(), templates.size());
}

// Creates a QCoreApplication without a GUI, which applicationDirPath needs. The moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDesignTemplates)
#include "test_designtemplates.moc"
