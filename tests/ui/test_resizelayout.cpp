/*
 * Checks resizeLayout, which turns the client size, the panel size and the vertical bar's earlier
 * height into scroll bar places, maxima and steps. Qt Test runs a _data function first and then
 * its namesake once per row, so the expected numbers stand in the tables. Each run builds its own
 * ResizeInput, so no state passes between cases.
 */
#include <QTest>

#include "ui/widgets/resizelayout.h"

// The arithmetic of the window scroll bars, case by case.
class TestResizeLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesAndRanges_data();
    void placesAndRanges();
    void halvesRoundToEven_data();
    void halvesRoundToEven();
    void zeroHeightKeepsVerticalBarHeight();
};

void TestResizeLayout::placesAndRanges_data()
{
    QTest::addColumn<double>("sw");
    QTest::addColumn<double>("sh");
    QTest::addColumn<double>("pw");
    QTest::addColumn<double>("ph");
    QTest::addColumn<double>("hscrolltop");
    QTest::addColumn<double>("vscrollleft");
    QTest::addColumn<double>("vscrollheight");
    QTest::addColumn<int>("hmax");
    QTest::addColumn<int>("vmax");
    QTest::addColumn<int>("hsmall");
    QTest::addColumn<int>("hlarge");
    QTest::addColumn<int>("vsmall");
    QTest::addColumn<int>("vlarge");

    // The vertical bar's height before the layout is 10500 in every row.
    QTest::newRow("start: both out of sight") << 12330.0 << 10500.0 << 11775.0 << 10335.0 << 10500.0 << 12330.0
                                              << 10500.0 << -555 << -165 << 35 << 139 << 11 << 42;
    // A bar in sight takes 255 from the client: 6000 - 255 = 5745, 8000 - 255 = 7745. Each maximum
    // is the panel less what remains, as 11775 - 7745 = 4030; the steps are its whole sixteenth
    // and quarter plus one, 251 + 1 and 1007 + 1.
    QTest::newRow("small client: both in sight") << 8000.0 << 6000.0 << 11775.0 << 10335.0 << 5745.0 << 7745.0 << 5745.0
                                                 << 4030 << 4590 << 252 << 1008 << 287 << 1148;
    // 11775 fits into 11900 until the vertical bar leaves only 11645, which is 130 short.
    QTest::newRow("vertical bar makes the view too narrow")
        << 11900.0 << 9000.0 << 11775.0 << 10335.0 << 8745.0 << 11645.0 << 8745.0 << 130 << 1590 << 9 << 33 << 100
        << 398;
    QTest::newRow("minimized: no client area") << 0.0 << 0.0 << 11775.0 << 10335.0 << -255.0 << -255.0 << 10500.0
                                               << 12030 << 10590 << 752 << 3008 << 662 << 2648;
    // The bar out of sight still gets a maximum, 10000 - 12075 = -2075, and its steps ignore the
    // sign: 129 + 1 and 518 + 1.
    QTest::newRow("tall narrow panel: vertical bar only")
        << 12330.0 << 10500.0 << 10000.0 << 20000.0 << 10500.0 << 12075.0 << 10500.0 << -2075 << 9500 << 130 << 519
        << 594 << 2376;
    // 10400 fits into 10500, but not into the 10245 left above the horizontal bar.
    QTest::newRow("wide panel: horizontal bar pushes the vertical one into sight")
        << 12330.0 << 10500.0 << 20000.0 << 10400.0 << 10245.0 << 12075.0 << 10245.0 << 7925 << 155 << 496 << 1982 << 10
        << 39;
    QTest::newRow("panel far beyond 16 bits") << 12330.0 << 10500.0 << 982500.0 << 500000.0 << 10245.0 << 12075.0
                                              << 10245.0 << 970425 << 489755 << 60652 << 242607 << 30610 << 122439;
    // Equal sizes need no bar, and the added one keeps the steps from being zero.
    QTest::newRow("panel exactly the client size")
        << 12330.0 << 10500.0 << 12330.0 << 10500.0 << 10500.0 << 12330.0 << 10500.0 << 0 << 0 << 1 << 1 << 1 << 1;
}

void TestResizeLayout::placesAndRanges()
{
    QFETCH(double, sw);
    QFETCH(double, sh);
    QFETCH(double, pw);
    QFETCH(double, ph);

    ResizeInput input;
    input.clientWidth = sw;
    input.clientHeight = sh;
    input.panelWidth = pw;
    input.panelHeight = ph;
    input.vScrollHeight = 10500;
    const ResizeLayout layout = resizeLayout(input);

    QCOMPARE(layout.hScrollLeft, 0.0);
    QCOMPARE(layout.vScrollTop, 0.0);
    // The full client width, even where the vertical bar is in sight.
    QCOMPARE(layout.hScrollWidth, sw);
    QTEST(layout.hScrollTop, "hscrolltop");
    QTEST(layout.vScrollLeft, "vscrollleft");
    QTEST(layout.vScrollHeight, "vscrollheight");
    // QTEST fetches the expected column by name and needs its exact type, hence the casts to int.
    QTEST(int(layout.hScrollMax), "hmax");
    QTEST(int(layout.vScrollMax), "vmax");
    QTEST(int(layout.hSmallChange), "hsmall");
    QTEST(int(layout.hLargeChange), "hlarge");
    QTEST(int(layout.vSmallChange), "vsmall");
    QTEST(int(layout.vLargeChange), "vlarge");
}

void TestResizeLayout::halvesRoundToEven_data()
{
    QTest::addColumn<double>("pw");
    QTest::addColumn<int>("hmax");

    // With both bars in sight the horizontal maximum is PW - 12075.
    QTest::newRow("255.5 up to 256") << 12330.5 << 256;
    // A tie goes to the even neighbour: 12331.5 - 12075 = 256.5 gives 256, where rounding halves
    // up would give 257.
    QTest::newRow("256.5 down to 256") << 12331.5 << 256;
    QTest::newRow("257.4 down to 257") << 12332.4 << 257;
}

void TestResizeLayout::halvesRoundToEven()
{
    QFETCH(double, pw);
    // The panel height of 10335 exceeds 10500 - 255, which brings in the vertical bar too.
    ResizeInput input {12330, 10500, pw, 10335, 255, 255, 10500};
    QTEST(int(resizeLayout(input).hScrollMax), "hmax");
}

void TestResizeLayout::zeroHeightKeepsVerticalBarHeight()
{
    // A client area of no height leaves the vertical bar as it was, whatever
    // the width.
    ResizeInput input {8000, 0, 11775, 10335, 255, 255, 4321};
    const ResizeLayout layout = resizeLayout(input);
    QCOMPARE(layout.hScrollTop, -255.0);
    QCOMPARE(layout.vScrollHeight, 4321.0);
}

QTEST_APPLESS_MAIN(TestResizeLayout)
#include "test_resizelayout.moc"
