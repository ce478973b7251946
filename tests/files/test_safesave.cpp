// Saving a file whole or not at all: every write checked, the system's own
// cause told, the old file kept byte for byte, nothing left beside it, and
// nothing but a regular file replaced.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "files/safesave.h"
#include "support/filefaults.h"

namespace {

// The content that must survive a refused save, and in other tests the new content. Its \r\n would
// come back changed if the file were read in text mode.
const QByteArray oldBytes = QByteArrayLiteral("the old file\r\n");

// A device that takes at most `chunk` bytes a call and fails, with its own
// error text, once `limit` bytes are in; a chunk of 0 takes nothing at all.
class FailingBuffer : public QBuffer
{
public:
    // Opens the buffer at once, so writeAll gets a device that is ready to take bytes.
    FailingBuffer(qint64 chunk, qint64 limit) : m_chunk(chunk), m_limit(limit) { open(QIODevice::WriteOnly); }

protected:
    // QIODevice::write() ends up here. pos() is the number of bytes already in, so with a chunk of
    // 7 and a limit of 30 the calls take 7, 7, 7, 7 and 2 bytes, and the sixth fails.
    qint64 writeData(const char* data, qint64 size) override
    {
        // Sets no error text, so errorString() stays at Qt's own "Unknown error", which the "takes
        // nothing" row expects.
        if (m_chunk == 0)
            return 0;
        const qint64 left = m_limit - pos();
        if (left <= 0) {
            // The text is set before -1 is returned, since the caller asks for errorString() only
            // after the failed write.
            setErrorString(QStringLiteral("Simulated write failure"));
            return -1;
        }
        return QBuffer::writeData(data, std::min({size, left, m_chunk}));
    }

private:
    qint64 m_chunk;
    qint64 m_limit;
};

// A file that cannot be opened gives a text that no test expects, so a failed read cannot pass for
// an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>");
}

// The file closes as the function returns, which flushes its buffer, so the next step finds the
// bytes on disk.
bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and system entries are listed too: a leftover temporary file may have a dot name, and a
// FIFO counts as a system entry. QDir sorts by name, which the expected lists rely on.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

// The tests that save to disk each make a QTemporaryDir of their own, so entries() shows just what
// that test put there and what the save left behind.
class TestSafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeallGoesOnAfterShortWrites_data();
    void writeallGoesOnAfterShortWrites();
    void replacesTheWholeFile();
    void writesThroughASymlink();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void keepsTheOldFileWhenTheDiskIsFull_data();
    void keepsTheOldFileWhenTheDiskIsFull();
    void contentThatCannotBeMadeWritesNothing();
    void missingFolderTellsTheCause();
    void causeReadsAsASentence_data();
    void causeReadsAsASentence();
};

void TestSafeSave::writeallGoesOnAfterShortWrites_data()
{
    QTest::addColumn<qint64>("chunk");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("cause"); // empty when all goes in

    // The 100 bytes need fifteen calls here, fourteen of 7 bytes and one of 2.
    QTest::newRow("seven bytes a call") << qint64(7) << qint64(1000) << QString();
    QTest::newRow("fails at once") << qint64(1000) << qint64(0) << QStringLiteral("Simulated write failure");
    // With 30 of the 100 bytes already in, the failure must still be told and not taken for a
    // short success.
    QTest::newRow("fails after short writes") << qint64(7) << qint64(30) << QStringLiteral("Simulated write failure");
    // A write that takes nothing and says nothing must not loop for ever.
    QTest::newRow("takes nothing") << qint64(0) << qint64(1000) << QStringLiteral("Unknown error");
}

void TestSafeSave::writeallGoesOnAfterShortWrites()
{
    QFETCH(qint64, chunk);
    QFETCH(qint64, limit);
    QFETCH(QString, cause);
    const QByteArray bytes = QByteArray("0123456789").repeated(10);
    FailingBuffer device(chunk, limit);
    QString said;
    // writeAll returns true exactly in the rows without a cause. The next check also wants the
    // text to stay empty on success.
    QCOMPARE(writeAll(device, bytes, &said), cause.isEmpty());
    QCOMPARE(said, cause);
    if (cause.isEmpty())
        QCOMPARE(device.data(), bytes);
}

void TestSafeSave::replacesTheWholeFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("board.lmt"));
    QVERIFY(put(path, QByteArray(5000, 'x'))); // longer than the new content: none may linger
    QString error;
    QVERIFY2(saveFileAtomically(path, QByteArrayView(oldBytes), &error), qPrintable(error));
    QCOMPARE(contents(path), oldBytes);
    // The second form takes a function that writes the content into the device it is given and
    // returns whether it succeeded. Several writes must end up as one file.
    QVERIFY2(saveFileAtomically(
                 path,
                 [](QIODevice& device, QString*) {
                     device.write("made ");
                     device.write("in parts");
                     return true;
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(contents(path), QByteArray("made in parts"));
    // Two saves have run by now, and neither may leave a temporary file beside the board.
    QCOMPARE(entries(folder.path()), QStringList {"board.lmt"});
}

void TestSafeSave::writesThroughASymlink()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("target.jpg"));
    const QString link = folder.filePath(QStringLiteral("link.jpg"));
    QVERIFY(put(target, oldBytes));
    QVERIFY(QFile::link(target, link));
    QString error;
    // The path given is the link, but the bytes must land in its target. A plain rename onto the
    // link would replace it with a regular file and leave the target old.
    QVERIFY2(saveFileAtomically(link, QByteArrayView("new"), &error), qPrintable(error));
    QCOMPARE(contents(target), QByteArray("new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(entries(folder.path()), QStringList({"link.jpg", "target.jpg"}));
}

// A rename onto a FIFO would put a regular file in its place, and opening one to write waits until
// something reads it, so the kind has to be checked before either happens.
void TestSafeSave::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("symlink to a FIFO") << QStringLiteral("link");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestSafeSave::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    QString path = fifo;
    // The kind is also the name of the entry: "folder" and "link" become the path to save to,
    // while "fifo" keeps the path set above.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(kind));
        path = folder.filePath(kind);
    } else {
        QVERIFY(makeFifo(fifo));
        if (kind == QLatin1String("link")) {
            path = folder.filePath(kind);
            QVERIFY(QFile::link(fifo, path));
        }
    }
    // Taken before the save, because the link case has two entries and the others have one.
    const QStringList before = entries(folder.path());

    QString error;
    QVERIFY(!saveFileAtomically(path, QByteArrayView(oldBytes), &error));
    QCOMPARE(error,
             QStringLiteral("Cannot write file %1: it is not a regular file.").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(entries(folder.path()), before);
    // QFileInfo follows links, so in the link case this looks at the FIFO behind it.
    const QFileInfo node(path);
    QVERIFY(node.exists() && !node.isFile());
}

void TestSafeSave::keepsTheOldFileWhenTheDiskIsFull_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    // Small enough to sit in a write buffer until the end, where a failing
    // flush was once taken for success; and large enough to fail midway.
    QTest::newRow("81 bytes over a 40-byte limit") << 81 << 40;
    QTest::newRow("100 KB over a 4 KB limit") << 100000 << 4096;
    // The edge of the limit: 4096 bytes still fit, so just the last byte fails.
    QTest::newRow("one byte over") << 4097 << 4096;
}

void TestSafeSave::keepsTheOldFileWhenTheDiskIsFull()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("old.jpg"));
    QVERIFY(put(path, oldBytes));

    QString error;
    // Starts as true, so the check after the block passes only if the save itself reports failure.
    bool saved = true;
    {
        // The limit object lives in this block alone and is gone before the results are read back.
        FileSizeLimit limited(limit);
        if (!limited.active())
            QSKIP("needs a per-process file size limit");
        saved = saveFileAtomically(path, QByteArrayView(QByteArray(size, 'j')), &error);
    }
    QVERIFY(!saved);
    // "File too large" is the system's text for a write past the file size limit; the full stop is
    // added to it.
    QCOMPARE(error, QStringLiteral("Cannot write file %1: File too large.").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(contents(path), oldBytes);
    QCOMPARE(entries(folder.path()), QStringList {"old.jpg"});
}

void TestSafeSave::contentThatCannotBeMadeWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("old.pdf"));
    QVERIFY(put(path, oldBytes));
    QString error;
    // The function writes 100000 bytes before it gives up, so there is half-made content to throw
    // away. The reason it sets becomes the cause in the message.
    QVERIFY(!saveFileAtomically(
        path,
        [](QIODevice& device, QString* reason) {
            device.write(QByteArray(100000, 'p'));
            *reason = QStringLiteral("The page is too large");
            return false;
        },
        &error));
    QCOMPARE(error, QStringLiteral("Cannot write file %1: The page is too large.").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(contents(path), oldBytes);
    QCOMPARE(entries(folder.path()), QStringList {"old.pdf"});
}

void TestSafeSave::missingFolderTellsTheCause()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("missing/board.lmt"));
    QString error;
    QVERIFY(!saveFileAtomically(path, QByteArrayView(oldBytes), &error));
    QCOMPARE(error,
             QStringLiteral("Cannot write file %1: No such file or directory.").arg(QDir::toNativeSeparators(path)));
    // The missing folder must not be created on the way to the failure.
    QVERIFY(entries(folder.path()).isEmpty());

    // A writable file in a folder that takes no new file.
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        QSKIP("root makes files in any folder");
#endif
    const QString kept = folder.filePath(QStringLiteral("board.lmt"));
    QVERIFY(saveFileAtomically(kept, QByteArrayView(oldBytes), &error));
    // Read and execute without write: board.lmt can still be reached and is itself writable, but
    // the folder takes no new entry.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool saved = saveFileAtomically(kept, QByteArrayView("new"), &error);
    // The rights are given back before any check, because a failing QVERIFY returns at once and
    // the temporary folder could then not be cleared away.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    // The system's cause stands in brackets here, inside a text that names the folder, since the
    // file itself could be written.
    QCOMPARE(error, QStringLiteral("Cannot write file %1: The folder %2 cannot take a new file (Permission denied); "
                                   "saving writes the new file beside the old one and then renames it.")
                        .arg(QDir::toNativeSeparators(kept), QDir::toNativeSeparators(folder.path())));
}

void TestSafeSave::causeReadsAsASentence_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("shown");
    // A library's lower-case text without a stop, as a PNG writer gives it.
    QTest::newRow("lower case, no stop") << QStringLiteral("unable to write image")
                                         << QStringLiteral("Unable to write image.");
    // A stop that is already there must not be doubled.
    QTest::newRow("a sentence already") << QStringLiteral("File too large.") << QStringLiteral("File too large.");
    // A question mark ends the text as well, so just the first letter changes.
    QTest::newRow("a question") << QStringLiteral("is the disk there?") << QStringLiteral("Is the disk there?");
}

void TestSafeSave::causeReadsAsASentence()
{
    QFETCH(QString, cause);
    QFETCH(QString, shown);
    // The path is only put into the text; no file is needed for it.
    QCOMPARE(cannotWriteMessage(QStringLiteral("/tmp/board.png"), cause),
             QStringLiteral("Cannot write file %1: %2")
                 .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/board.png")), shown));
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "test_safesave.moc"
