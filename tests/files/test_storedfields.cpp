// Whether two designs count as the same document: exactly when the design
// file holds the same bytes for both.
#include <QTest>

#include <functional>

#include "files/designfile.h"
#include "files/storedfields.h"

using Change = std::function<void(Design&)>;
// Registers the function type with Qt's meta-type system, so that a table row can carry the edit
// itself and QFETCH can hand it to the test.
Q_DECLARE_METATYPE(Change)

class TestStoredFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameExactlyWhenTheFileIsTheSame_data();
    void sameExactlyWhenTheFileIsTheSame();
};

// Each row holds one edit to the two-layer design built in the test, and whether the design file
// must stay byte for byte the same after it.
void TestStoredFields::sameExactlyWhenTheFileIsTheSame_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("thickness") << Change([](Design& d) { d.thickness = QStringLiteral("2"); }) << false;
    QTest::newRow("length") << Change([](Design& d) { d.length = QStringLiteral("20.0"); }) << false;
    QTest::newRow("kerf") << Change([](Design& d) { d.kerf = QStringLiteral("0.1"); }) << false;
    QTest::newRow("ripping thickness") << Change([](Design& d) { d.ripThickness = QStringLiteral("1"); }) << false;
    QTest::newRow("viewing scale") << Change([](Design& d) { d.viewScale = 350; }) << false;
    QTest::newRow("flip") << Change([](Design& d) { d.flipEveryOtherStrip = 1; }) << false;
    QTest::newRow("borders dimmed") << Change([](Design& d) { d.blackBorders = 2; }) << false;
    QTest::newRow("a species") << Change([](Design& d) { d.layers[1].woodType = QStringLiteral("Walnut"); }) << false;
    QTest::newRow("a width") << Change([](Design& d) { d.layers[0].width = QStringLiteral("1.5"); }) << false;
    QTest::newRow("a layer more") << Change([](Design& d) { appendLayer(d); }) << false;
    // The two layers differ in species and width, so a changed order cannot give an equal list.
    QTest::newRow("two layers swapped") << Change([](Design& d) { moveLayer(d, 2, 0); }) << false;
    QTest::newRow("a strip turned") << Change([](Design& d) { d.turnedStrips = {4}; }) << false;
    QTest::newRow("a slide") << Change([](Design& d) { d.slide = {SlideKind::Brick, QStringLiteral("0.5")}; }) << false;
    // Only the amount changes and the kind keeps its default, so the amount counts on its own.
    QTest::newRow("a slide's amount") << Change([](Design& d) { d.slide.amount = QStringLiteral("0.25"); }) << false;
    QTest::newRow("a second glue-up") << Change([](Design& d) { d.second = SecondGlueUp {}; }) << false;
    QTest::newRow("a kept record") << Change([](Design& d) { d.extraRecords = {QStringLiteral("later`1")}; }) << false;
    // This row and the next change members that are expected not to reach the file, so the designs
    // still count as the same.
    QTest::newRow("leftover strip shown") << Change([](Design& d) { d.showLeftoverStrip = 1; }) << true;
    QTest::newRow("Add disabled") << Change([](Design& d) { d.canAddLayer = false; }) << true;
    // Ends at "1", the width the saved design has for its first layer: the values are compared,
    // not the history of edits.
    QTest::newRow("width changed and typed back") << Change([](Design& d) {
        d.layers[0].width = QStringLiteral("3");
        d.layers[0].width = QStringLiteral("1");
    }) << true;
    QTest::newRow("layer added and removed") << Change([](Design& d) {
        appendLayer(d);
        removeLastLayer(d);
    }) << true;
}

void TestStoredFields::sameExactlyWhenTheFileIsTheSame()
{
    QFETCH(Change, change);
    QFETCH(bool, same);
    Design saved;
    saved.layers = {{QStringLiteral("Maple"), QStringLiteral("1")}, {QStringLiteral("Cherry"), QStringLiteral("2")}};
    // A separate copy, so the edit leaves the saved design as it was.
    Design edited = saved;
    change(edited);

    QCOMPARE(sameStoredValues(saved, edited), same);
    // The comparison must not depend on which design comes first.
    QCOMPARE(sameStoredValues(edited, saved), same);
    // The file itself agrees.
    DesignFileWriter writer;
    // Ties the field comparison to the real encoding. If a member is written to the file but left
    // out of sameStoredValues, or the other way round, a row that changes it fails at one of these
    // checks.
    QCOMPARE(writer.encode(saved) == writer.encode(edited), same);
}

QTEST_MAIN(TestStoredFields)
#include "test_storedfields.moc"
