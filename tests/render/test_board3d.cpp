#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <cmath>

#include "boardfixture.h"
#include "model/evaluation.h"
#include "render/board3d.h"
#include "render/woodlook.h"
#include "support/testdesigns.h"

Q_DECLARE_METATYPE(BoardLook)

namespace {

// Three layers, every other strip flipped: the end-grain board is a
// checkerboard of strips 1.5 across and layers 1 wide.
Design stripedDesign()
{
    Design design = designOf({"Maple:1", "Walnut:1", "Cherry:1"});
    design.flipEveryOtherStrip = 1;
    return design;
}

std::array<double, 3> meanOf(const QList<QRgb>& colours)
{
    std::array<double, 3> mean {};
    for (const QRgb c : colours) {
        mean[0] += qRed(c);
        mean[1] += qGreen(c);
        mean[2] += qBlue(c);
    }
    for (double& channel : mean)
        channel /= std::max<qsizetype>(1, colours.size());
    return mean;
}

} // namespace

class TestBoard3d : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void topFaceShowsTheEndGrain_data();
    void topFaceShowsTheEndGrain();
    void solidOfTheFinishedBoard();
    void turnAndZoomMoveTheBoard();
    void boardOfNoLayersIsBackgroundAlone();
};

void TestBoard3d::topFaceShowsTheEndGrain_data()
{
    QTest::addColumn<BoardLook>("look");
    QTest::addColumn<double>("tolerance"); // per channel: exact pieces flat, means of grain in wood
    QTest::newRow("flat") << BoardLook::Flat << 2.0;
    QTest::newRow("wood") << BoardLook::Wood << 8.0;
}

void TestBoard3d::topFaceShowsTheEndGrain()
{
    QFETCH(BoardLook, look);
    QFETCH(double, tolerance);
    Design design = stripedDesign();
    design.blackBorders = 0;
    const Evaluation run = evaluated(design);
    const Board3dFaces faces = board3dFaces(run, look);
    QVERIFY(!faces.isEmpty());
    const QImage picture = board3dPicture(faces, board3dPictureSize);
    const QImage endGrain = drawBoardPicture(run, BoardView::EndGrain, look);
    QVERIFY(!picture.isNull() && !endGrain.isNull());
    // The same places of the board in both pictures: each piece's middle
    // (flat), or a fine grid over the board (wood).
    const double strip = run.thickness;
    const double length = run.endGrain.length();
    const double width = run.endGrain.slidWidth;
    QList<QRgb> inThreeD;
    QList<QRgb> inEndGrain;
    const bool flat = look == BoardLook::Flat;
    const int across = flat ? int(run.endGrain.strips) : 60;
    const int down = flat ? 3 : 30;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            const double x = flat ? (i + 0.5) * strip : (i + 0.5) * length / across;
            const double y = flat ? j + 0.5 : (j + 0.5) * width / down;
            const QPointF top(x / length * faces.top.width(), y / width * faces.top.height());
            const QPoint at = board3dTopPoint(board3dPictureSize, faces, ViewAngles {}, 1, top).toPoint();
            const QRgb shown = picture.pixel(at);
            const QRgb drawn = endGrain.pixel(int(x * run.scale / twipsPerPixel), int(y * run.scale / twipsPerPixel));
            if (flat) {
                QVERIFY2(std::abs(qRed(shown) - qRed(drawn)) <= tolerance
                             && std::abs(qGreen(shown) - qGreen(drawn)) <= tolerance
                             && std::abs(qBlue(shown) - qBlue(drawn)) <= tolerance,
                         qPrintable(QStringLiteral("strip %1, layer %2").arg(i + 1).arg(j + 1)));
            }
            inThreeD << shown;
            inEndGrain << drawn;
        }
    }
    const auto a = meanOf(inThreeD);
    const auto b = meanOf(inEndGrain);
    for (int channel = 0; channel < 3; ++channel)
        QVERIFY2(std::abs(a[channel] - b[channel]) <= tolerance, qPrintable(QString::number(a[channel] - b[channel])));
}

void TestBoard3d::solidOfTheFinishedBoard()
{
    Design design = stripedDesign();
    const Evaluation plain = evaluated(design);
    const Board3dFaces board = board3dFaces(plain);
    QCOMPARE(board.length, plain.endGrain.length());
    QCOMPARE(board.width, 3.0);
    QCOMPARE(board.thickness, 1.25); // the ripping thickness
    QCOMPARE(board.top.width(), board3dTextureSide);
    // The sides as deep as the board is thick, at the top's fineness.
    QCOMPARE(board.front.width(), board.top.width());
    QCOMPARE(board.left.width(), board.top.height());
    const double perInch = board.top.width() / board.length;
    QVERIFY(std::abs(board.front.height() - 1.25 * perInch) <= 1);

    // A second glue-up: its final board is the solid.
    design.second = SecondGlueUp {QStringLiteral("0.5"), 1, {}};
    const Evaluation second = evaluated(design);
    const Board3dFaces final = board3dFaces(second);
    QVERIFY(!final.isEmpty());
    QCOMPARE(final.length, second.second->length);
    QCOMPARE(final.width, second.second->width);
    QCOMPARE(final.thickness, second.second->thickness);

    // Lit from above: the top is brighter than the front beneath the same wood.
    const QImage picture = board3dPicture(board, board3dPictureSize);
    const double middle = (0.5 + 2) * board.top.width() / board.length; // inside the second strip
    const QPointF nearEdge =
        board3dTopPoint(board3dPictureSize, board, {}, 1, QPointF(middle, board.top.height() - 0.2 * perInch));
    const QPointF frontEdge = board3dTopPoint(board3dPictureSize, board, {}, 1, QPointF(middle, board.top.height()));
    // The front shows some 40 pixels high at this size: 12 below its top edge is on it.
    const QPoint onFront = (frontEdge + QPointF(0, 12)).toPoint();
    QVERIFY(qGray(picture.pixel(onFront)) < qGray(picture.pixel(nearEdge.toPoint())));
}

void TestBoard3d::turnAndZoomMoveTheBoard()
{
    const Board3dFaces faces = board3dFaces(evaluated(stripedDesign()));
    const QSize size(400, 300);
    const QImage first = board3dPicture(faces, size);
    QCOMPARE(board3dPicture(faces, size), first); // the same view, the same pixels
    QVERIFY(board3dPicture(faces, size, ViewAngles {60, 35}) != first);
    QVERIFY(board3dPicture(faces, size, ViewAngles {-30, 80}) != first);
    // Zoomed in, the board's middle moves out of the corner of the view.
    const QPointF corner = board3dTopPoint(size, faces, {}, 1, QPointF(0, 0));
    const QPointF zoomed = board3dTopPoint(size, faces, {}, 2, QPointF(0, 0));
    QVERIFY(QLineF(zoomed, QPointF(200, 150)).length() > 1.9 * QLineF(corner, QPointF(200, 150)).length());
}

void TestBoard3d::boardOfNoLayersIsBackgroundAlone()
{
    const Evaluation run = evaluated(Design {});
    const Board3dFaces faces = board3dFaces(run);
    QVERIFY(faces.isEmpty());
    const QImage picture = board3dPicture(faces, QSize(80, 60));
    QVERIFY(!picture.isNull());
    // A light background, the same across each row.
    for (int y = 0; y < picture.height(); y += 10)
        QCOMPARE(picture.pixel(79, y), picture.pixel(0, y));
    QVERIFY(qGray(picture.pixel(40, 30)) > 200);
}

QTEST_GUILESS_MAIN(TestBoard3d)
#include "test_board3d.moc"
