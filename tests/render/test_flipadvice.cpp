#include <QImage>
#include <QTest>

#include "model/cutlist.h"
#include "model/plan.h"
#include "render/regenerate.h"

Q_DECLARE_METATYPE(Design)

// Whether turning every other strip changes the board is a matter of how
// it looks: the end-grain pictures with flip on and off are the judge, and
// the plan's advice and the flip step must agree with them.
class TestFlipAdvice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adviceFollowsThePictures_data();
    void adviceFollowsThePictures();
};

namespace {

// Default measurements: a length of 20 at a pitch of 1.375 gives 14 strips,
// 20.625 gives 15.
Design designOf(const QList<Layer>& layers, const QString& length = QStringLiteral("20"))
{
    Design design;
    design.layers = layers;
    design.length = length;
    return design;
}

QImage endGrain(Design design, int flip)
{
    design.flipEveryOtherStrip = flip;
    const Result<Regeneration> run = regenerate(design);
    return run ? run->endGrain : QImage();
}

} // namespace

void TestFlipAdvice::adviceFollowsThePictures_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<bool>("looksame");

    QTest::newRow("mirrored, even strips") << designOf({{"Maple", "1"}, {"Walnut", "2"}, {"Maple", "1"}}) << true;
    QTest::newRow("mirrored, odd strips")
        << designOf({{"Maple", "1"}, {"Walnut", "2"}, {"Maple", "1"}}, QStringLiteral("20.625")) << true;
    // Equal by value, written differently.
    QTest::newRow("mirrored, even count of layers")
        << designOf({{"Cherry", "0.5"}, {"Bubinga", "1"}, {"Bubinga", "1.0"}, {"Cherry", ".5"}}) << true;
    QTest::newRow("one layer") << designOf({{"Purpleheart", "1"}}) << true;
    QTest::newRow("species differ, even strips")
        << designOf({{"Maple", "1"}, {"Walnut", "2"}, {"Cherry", "1"}}) << false;
    QTest::newRow("widths differ, odd strips")
        << designOf({{"Maple", "1"}, {"Walnut", "2"}, {"Maple", "1.5"}}, QStringLiteral("20.625")) << false;
}

void TestFlipAdvice::adviceFollowsThePictures()
{
    QFETCH(Design, design);
    QFETCH(bool, looksame);
    const QImage off = endGrain(design, 0);
    const QImage on = endGrain(design, 1);
    QVERIFY(!off.isNull() && !on.isNull());
    QCOMPARE(on == off, looksame);

    design.flipEveryOtherStrip = 1;
    const Result<Plan> plan = makePlan(design, PlanSettings());
    QVERIFY(plan);
    const QString ends = planLines(*plan).filter(QStringLiteral("ends differ")).join(QString());
    // Advice to make the ends differ only where turning shows at all.
    if (looksame)
        QCOMPARE(ends, QString());
    const Result<CutList> list = cutList(design, ShopSettings());
    QVERIFY(list);
    const QStringList turn = list->steps.filter(QStringLiteral("Turn every other strip"));
    QCOMPARE(turn.size(), 1);
    QCOMPARE(turn.first().contains(QStringLiteral("changes nothing")), looksame);
}

QTEST_MAIN(TestFlipAdvice)
#include "test_flipadvice.moc"
