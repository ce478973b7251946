// Without a JPEG writer an export is a clear error, not a silent nothing.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include "render/jpegexport.h"

class TestJpegWithoutPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusesWithAReason();
};

void TestJpegWithoutPlugin::initTestCase()
{
    // Before any image plug-in is looked up: with no library folders only
    // the formats built into Qt remain, and JPEG is not one of them.
    QCoreApplication::setLibraryPaths({});
    if (QImageWriter::supportedImageFormats().contains("jpeg"))
        QSKIP("this Qt has JPEG built in");
}

void TestJpegWithoutPlugin::refusesWithAReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("board.jpg"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QString error;
    QVERIFY(!writeJpeg(picture, path, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("JPEG")), qPrintable(error));
    QCOMPARE(error, QStringLiteral("Cannot write file %1: This system has no JPEG image writer (the Qt JPEG plug-in "
                                   "is missing).")
                        .arg(QDir::toNativeSeparators(path)));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestJpegWithoutPlugin)
#include "test_jpegwithoutplugin.moc"
