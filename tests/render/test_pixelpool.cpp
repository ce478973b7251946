// Released picture memory is reused; memory still referenced never is.

#include <QTest>

#include "render/pixelpool.h"

class TestPixelPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reusesOnlyReleasedMemory();
    void keepsLittleIdle();
};

void TestPixelPool::reusesOnlyReleasedMemory()
{
    const QSize size(1000, 1000);
    QImage held = pooledImage(size);
    QCOMPARE(held.size(), size);
    QCOMPARE(held.format(), QImage::Format_RGB32);
    held.fill(Qt::red);
    const QImage shared = held; // a snapshot's copy keeps the memory taken

    const uchar* released = nullptr;
    {
        QImage other = pooledImage(size);
        QVERIFY(other.constBits() != held.constBits());
        released = other.constBits();
    }
    held = QImage();
    QImage again = pooledImage(size);
    QCOMPARE(again.constBits(), released);
    again.fill(Qt::blue);
    QCOMPARE(shared.pixel(500, 500), qRgb(255, 0, 0));

    // A block much larger than asked for is not handed out.
    QVERIFY(pooledImage(QSize(200, 1000)).constBits() != released);
}

void TestPixelPool::keepsLittleIdle()
{
    // Pictures of about a third of the limit each (their memory is never
    // touched, so none becomes resident): released, only what fits stays.
    const int width = 8192;
    const QSize third(width, int(pooledBytesLimit / 3 / 4 / width));
    {
        QList<QImage> many;
        for (int i = 0; i < 4; ++i) {
            many.append(pooledImage(third));
            QVERIFY(!many.last().isNull());
        }
    }
    QVERIFY2(pooledBytes() <= pooledBytesLimit, qPrintable(QString::number(pooledBytes())));
    QVERIFY2(pooledBytes() >= pooledBytesLimit / 2, qPrintable(QString::number(pooledBytes())));
    QVERIFY(pooledImage(QSize(0, 10)).isNull());
}

QTEST_GUILESS_MAIN(TestPixelPool)
#include "test_pixelpool.moc"
