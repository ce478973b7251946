/*
 * Checks the names that tie design fields and materials lines to controls on the form. The name
 * table runs through controlNames once per row, and the materials labels are checked by index. The
 * names are plain strings, so no window or GUI application is needed.
 */
#include <QTest>

#include "../model/fieldidtesting.h"
#include "ui/widgets/fieldcontrols.h"

class TestFieldControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlNames_data();
    void controlNames();
    void materialsLines();
};

void TestFieldControls::controlNames_data()
{
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("thickness") << FieldId::thickness() << "thickness";
    QTest::newRow("length") << FieldId::length() << "length";
    QTest::newRow("kerf") << FieldId::kerf() << "kerf";
    QTest::newRow("ripping thickness") << FieldId::ripThickness() << "ripthickness";
    QTest::newRow("end-grain length wanted") << FieldId::wantedLength() << "wantedlength";
    // The layer number goes between the brackets as given, with no shift: 1 gives (1) and 12 gives
    // (12).
    QTest::newRow("width of layer 1") << FieldId::layerWidth(1) << "widthobject(1)";
    QTest::newRow("species of layer 12") << FieldId::layerSpecies(12) << "comboobject(12)";
    // A shop setting's key comes back whole, with its dot, space and capitals.
    QTest::newRow("shop setting") << FieldId::shopSetting(QStringLiteral("price.White Oak")) << "price.White Oak";
    QTest::newRow("no field") << FieldId() << "";
}

void TestFieldControls::controlNames()
{
    QFETCH(FieldId, field);
    QFETCH(QString, name);
    QCOMPARE(fieldControlName(field), name);
}

void TestFieldControls::materialsLines()
{
    // Lines count from 0 and labels from 21, so index 8 gives 21 + 8 = 29.
    QCOMPARE(materialsLineName(0), QStringLiteral("Label21"));
    QCOMPARE(materialsLineName(8), QStringLiteral("Label29"));
}

QTEST_GUILESS_MAIN(TestFieldControls)
#include "test_fieldcontrols.moc"
