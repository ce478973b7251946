// Millimetre designs in the window: File > New Metric Design, Board >
// Units... both ways with Undo, the unit shown beside the measurement boxes
// of both layouts, and a decimal comma typed in a millimetre design.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include "files/settingsstore.h"
#include "model/unitconversion.h"
#include "support/testdesigns.h"
#include "ui/layers/layerpatterndialogs.h"
#include "ui/modern/layertable.h"
#include "ui/modern/layoutswitch.h"
#include "ui/modern/modernwindow.h"
#include "ui/pattern/unitsdialog.h"
#include "ui/widgets/controlnames.h"
#include "uitesthelpers.h"

// Drives the classic window, the modern window and the units dialog through unit changes and
// compares the design in the document with the text the widgets show. Most tests build a
// WindowFixture, queue an answer in its PresetPrompter, trigger a menu action and then read back
// the design, the count of regeneration runs and the undo history. The answer has to be queued
// before the trigger, because the action asks for it while it runs. inchDesign() is the usual
// starting point, shown as it is or put through convertDesignUnits() first. The metatype
// declarations let both enums travel as test data columns through QFETCH.
Q_DECLARE_METATYPE(LengthUnit)
Q_DECLARE_METATYPE(Prompter::Answer)

namespace {

// The five labels the classic window is checked for. The modern window test has its own list
// without widthUnit, since there the width's unit stands in a table header.
const char* const unitLabelNames[] = {controlnames::thicknessUnit, controlnames::lengthUnit, controlnames::kerfUnit,
                                      controlnames::widthUnit, controlnames::ripThicknessUnit};

// Two layers and a second glue-up, every measurement on the 1/64 grid.
Design inchDesign()
{
    // The settings not named here keep their defaults, which the undo check below reads back as
    // 1.5, 20, 0.125 and 1.25. Changing a value here means changing the converted numbers expected
    // in the tests.
    Design design = designOf({"Maple:1.5", "Walnut:0.75"});
    design.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    design.second = SecondGlueUp {QStringLiteral("1"), 0, {SlideKind::None, QStringLiteral("0")}};
    return design;
}

QStringList shownSettings(const QWidget& window)
{
    QStringList texts;
    // The order of the names fixes the order of the expected lists: thickness, length, kerf, rip
    // thickness.
    for (const char* name : {"thickness", "length", "kerf", "ripthickness"})
        texts << control<QLineEdit>(window, QLatin1String(name))->text();
    return texts;
}

// Whether the classic window shows the unit labels, all of them or none.
bool unitLabelsShown(const MainWindow& window)
{
    // isVisibleTo() asks whether a label would show if the window did, so the count does not
    // depend on the window being on screen.
    int shown = 0;
    for (const char* name : unitLabelNames)
        shown += control<QLabel>(window, QLatin1String(name))->isVisibleTo(&window) ? 1 : 0;
    // A mix returns false just as none does; the warning in the log tells the two apart.
    if (shown != 0 && shown != int(std::size(unitLabelNames)))
        qWarning("only %d of the unit labels shown", shown);
    return shown == int(std::size(unitLabelNames));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests share no window, so what one leaves in its document cannot reach
// the next.
class TestMetricDesigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and points the standard paths at test locations, away from
    // the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test and each data row, so that stored settings do not carry over between
    // them.
    void init() { SettingsStore::clear(); }

    void newMetricDesign_data();
    void newMetricDesign();
    void unitsBothWaysWithUndo();
    void unitsDialog();
    void unitLabelsFitBesideTheBoxes();
    void modernWindowShowsTheUnit();
    void typedMeasurements_data();
    void typedMeasurements();
    void dialogsTakeTheComma();
};

// Pairs each state of the design with the two answers that matter there: Yes or No to New's own
// question, Discard or Cancel when there are changes to lose. goesOn tells whether the new design
// must appear.
void TestMetricDesigns::newMetricDesign_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("saved, Yes") << false << Prompter::Answer::Yes << true;
    QTest::newRow("saved, No") << false << Prompter::Answer::No << false;
    QTest::newRow("unsaved, Discard") << true << Prompter::Answer::Discard << true;
    QTest::newRow("unsaved, Cancel") << true << Prompter::Answer::Cancel << false;
}

void TestMetricDesigns::newMetricDesign()
{
    QFETCH(bool, unsaved);
    QFETCH(Prompter::Answer, answer);
    QFETCH(bool, goesOn);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    const Design start = unsaved ? inchDesign() : Design();
    // show() is called for both kinds of row, but its result counts only for inchDesign(); for the
    // blank Design() it is ignored.
    QVERIFY(fixture.show(start) || !unsaved);
    QVERIFY(!unitLabelsShown(window));
    // Taken after show(), so that the runs caused by setting up are not counted against the
    // command.
    const int runs = window.document().regenerationCount();

    // New's own question, or the one about unsaved changes.
    prompter.answer(answer);
    trigger(window, controlnames::newMetricDesign);
    // The set of buttons tells which of the two questions was asked.
    QCOMPARE(prompter.lastCall().buttons, unsaved ? Prompter::Buttons::SaveDiscardCancel : Prompter::Buttons::YesNo);
    PRESETPROMPTER_VERIFY(prompter);
    // A refusal must leave design, run count and labels as they were, and the row ends here.
    if (!goesOn) {
        QCOMPARE(window.document().design(), start);
        QCOMPARE(window.document().regenerationCount(), runs);
        QVERIFY(!unitLabelsShown(window));
        return;
    }
    QCOMPARE(window.document().design(), startingDesign(LengthUnit::Millimetres));
    // Round metric defaults, not converted inch ones: conversion would give 38.1, 508, 3.175 and
    // 31.75.
    QCOMPARE(shownSettings(window), QStringList({"38", "500", "3", "32"}));
    QCOMPARE(window.layerRowCount(), 0);
    // The new design starts clean: nothing to save, nothing to undo, and exactly one regeneration.
    QVERIFY(!window.document().isModified());
    QVERIFY(!window.document().history().canUndo());
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(unitLabelsShown(window));

    // Its layers are millimetres too; New goes back to inches.
    control<QAbstractButton>(window, QLatin1String(controlnames::addLayer))->click();
    QCOMPARE(window.document().design().layers.at(0).width, QStringLiteral("25"));
    // The added layer is an unsaved change, so New asks about it and needs an answer queued.
    prompter.answer(Prompter::Answer::Discard);
    trigger(window, controlnames::newDesign);
    QCOMPARE(window.document().design(), Design());
    QVERIFY(!unitLabelsShown(window));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestMetricDesigns::unitsBothWaysWithUndo()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    QVERIFY(fixture.show(inchDesign()));
    DesignDocument& document = window.document();
    int runs = document.regenerationCount();

    // Cancelled, or the unit the design has already: no step, no run.
    prompter.cancelUnits();
    trigger(window, controlnames::units);
    prompter.chooseUnits({LengthUnit::Inches, InchRounding::FourDecimals});
    trigger(window, controlnames::units);
    QCOMPARE(document.design(), inchDesign());
    QVERIFY(!document.history().canUndo());
    QCOMPARE(document.regenerationCount(), runs);

    prompter.chooseUnits({LengthUnit::Millimetres});
    trigger(window, controlnames::units);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Units);
    QCOMPARE(prompter.lastCall().units.unit, LengthUnit::Inches); // the dialog shows the design's unit
    // A copy, so it still holds the converted design when redo is checked against it further down.
    const Design metric = document.design();
    QCOMPARE(metric.unit, LengthUnit::Millimetres);
    QCOMPARE(shownSettings(window), QStringList({"38.1", "508", "3.175", "31.75"}));
    QCOMPARE(shownRows(window), QStringList({"Maple 38.1", "Walnut 19.05"}));
    QCOMPARE(metric.slide.amount, QStringLiteral("12.7"));
    QCOMPARE(metric.second->ripThickness, QStringLiteral("25.4"));
    // Increments the baseline while comparing: the conversion may cost one run and no more.
    QCOMPARE(document.regenerationCount(), ++runs);
    QCOMPARE(document.history().undoText(), QStringLiteral("Convert to Millimetres"));
    QVERIFY(unitLabelsShown(window));

    // One step back to the inch design, and forward again.
    trigger(window, controlnames::undo);
    QCOMPARE(document.design(), inchDesign());
    QCOMPARE(shownSettings(window), QStringList({"1.5", "20", "0.125", "1.25"}));
    QVERIFY(!unitLabelsShown(window));
    // The conversion was the only step; showing the design had left none, as checked before it.
    QVERIFY(!document.history().canUndo());
    trigger(window, controlnames::redo);
    QCOMPARE(document.design(), metric);
    runs = document.regenerationCount();

    // Back to inches, rounded as chosen: on the 1/64 grid the texts return.
    Design odd = metric;
    // 19 mm lies off the 1/64 grid, so the two roundings give different texts. 19 / 25.4 is
    // 0.74803, which is 0.748 to four decimals; times 64 it is 47.87, which rounds to 48/64, or
    // 0.75.
    odd.thickness = QStringLiteral("19");
    QVERIFY(fixture.show(odd));
    runs = document.regenerationCount();
    prompter.chooseUnits({LengthUnit::Inches, InchRounding::FourDecimals});
    trigger(window, controlnames::units);
    QCOMPARE(prompter.lastCall().units.unit, LengthUnit::Millimetres);
    QCOMPARE(document.design().thickness, QStringLiteral("0.748"));
    // The layers come back exactly even with four decimals, as 38.1 / 25.4 is 1.5 and 19.05 / 25.4
    // is 0.75.
    QCOMPARE(document.design().layers, inchDesign().layers);
    QCOMPARE(document.regenerationCount(), runs + 1);
    QCOMPARE(document.history().undoText(), QStringLiteral("Convert to Inches"));
    // Goes back to 19 mm first, so that the second rounding works on the original value and not on
    // 0.748.
    trigger(window, controlnames::undo);
    prompter.chooseUnits({LengthUnit::Inches, InchRounding::SixtyFourths});
    trigger(window, controlnames::units);
    QCOMPARE(document.design().thickness, QStringLiteral("0.75"));
    QVERIFY(!unitLabelsShown(window));
    PRESETPROMPTER_VERIFY(prompter);
}

// Builds the dialog directly, without a window or prompter, and reads the result from choice().
// The rounding group is enabled only while the choice leads from millimetres to inches.
void TestMetricDesigns::unitsDialog()
{
    // From inches nothing rounds; from millimetres the way to inches asks how.
    UnitsDialog fromInches(UnitsChoice {LengthUnit::Inches});
    auto* rounding = control<QGroupBox>(fromInches, QStringLiteral("inchrounding"));
    QVERIFY(control<QRadioButton>(fromInches, QStringLiteral("unitinches"))->isChecked());
    QVERIFY(!rounding->isEnabled());
    control<QRadioButton>(fromInches, QStringLiteral("unitmillimetres"))->setChecked(true);
    QVERIFY(!rounding->isEnabled());
    // choice() still carries a rounding, 1/64, although its group is disabled.
    QCOMPARE(fromInches.choice(), (UnitsChoice {LengthUnit::Millimetres, InchRounding::SixtyFourths}));

    UnitsDialog fromMillimetres(UnitsChoice {LengthUnit::Millimetres});
    rounding = control<QGroupBox>(fromMillimetres, QStringLiteral("inchrounding"));
    // Millimetres to millimetres changes nothing, so there is no rounding to choose yet.
    QVERIFY(!rounding->isEnabled());
    control<QRadioButton>(fromMillimetres, QStringLiteral("unitinches"))->setChecked(true);
    QVERIFY(rounding->isEnabled());
    QVERIFY(control<QRadioButton>(fromMillimetres, QStringLiteral("roundsixtyfourths"))->isChecked());
    control<QRadioButton>(fromMillimetres, QStringLiteral("roundfourdecimals"))->setChecked(true);
    QCOMPARE(fromMillimetres.choice(), (UnitsChoice {LengthUnit::Inches, InchRounding::FourDecimals}));
}

void TestMetricDesigns::unitLabelsFitBesideTheBoxes()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    // Reads the geometry anew at each call, so the places before and after a change of unit can be
    // compared.
    const auto boxPlaces = [&window] {
        QList<QRect> places;
        for (const char* name : {controlnames::thickness, controlnames::length, controlnames::kerf})
            places << control(window, QLatin1String(name))->geometry();
        return places;
    };
    const QList<QRect> inchPlaces = boxPlaces();
    QVERIFY(fixture.show(convertDesignUnits(inchDesign(), LengthUnit::Millimetres, InchRounding::SixtyFourths)));
    QVERIFY(unitLabelsShown(window));
    const auto* panel = control(window, QLatin1String(controlnames::panel));
    // Direct children share the panel's coordinates, which is what makes their geometry()
    // rectangles comparable.
    const QList<QWidget*> others = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const char* name : unitLabelNames) {
        const auto* label = control<QLabel>(window, QLatin1String(name));
        QCOMPARE(label->text(), QStringLiteral("mm"));
        // The whole unit is readable and covers no other control.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        for (const QWidget* other : others) {
            // Skips the label itself, other labels, hidden widgets and the first drop zone.
            // isVisible() is false for everything in a window that is not shown, so without
            // showWindow() above this loop would check nothing.
            if (other != label && other->isVisible() && !qobject_cast<const QLabel*>(other)
                && other->objectName() != QLatin1String(controlnames::firstDropZone))
                QVERIFY2(!other->geometry().intersects(label->geometry()),
                         qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(name), other->objectName())));
        }
    }
    // An inch design has its boxes where they have always been.
    QVERIFY(fixture.show(inchDesign()));
    QCOMPARE(boxPlaces(), inchPlaces);
}

void TestMetricDesigns::modernWindowShowsTheUnit()
{
    // Made for a millimetre design, then following the conversions.
    WindowFixture fixture;
    // The design is shown before the switch to Modern, so the first check covers the labels as
    // they are created and the later ones how they are updated.
    LayoutSwitch layouts {fixture.window};
    QVERIFY(fixture.show(convertDesignUnits(inchDesign(), LengthUnit::Millimetres, InchRounding::SixtyFourths)));
    layouts.switchTo(LayoutSwitch::Layout::Modern);
    ModernWindow& modern = layouts.modern();
    // Looks the labels up again at each call and adds the header of column 2, the layer table's
    // width column.
    const auto units = [&modern] {
        QStringList texts;
        for (const char* name : {controlnames::thicknessUnit, controlnames::lengthUnit, controlnames::kerfUnit,
                                 controlnames::ripThicknessUnit})
            texts << control<QLabel>(modern, QLatin1String(name))->text();
        texts << modern.layerTable().model()->headerData(2, Qt::Horizontal).toString();
        return texts;
    };
    QCOMPARE(units(), QStringList({"mm", "mm", "mm", "mm", "Width (mm)"}));
    fixture.prompter.chooseUnits({LengthUnit::Inches});
    // Triggered on the classic window while the modern layout is in use; the modern labels have to
    // follow the shared design.
    trigger(fixture.window, controlnames::units);
    QCOMPARE(units(), QStringList({"in", "in", "in", "in", "Width (in)"}));
    trigger(fixture.window, controlnames::undo);
    QCOMPARE(units(), QStringList({"mm", "mm", "mm", "mm", "Width (mm)"}));
    PRESETPROMPTER_VERIFY(fixture.prompter);
}

// Each row gives the design's unit, whether typed units are converted, the keys typed and the text
// that must be stored. The rows that carry a unit have conversion on.
void TestMetricDesigns::typedMeasurements_data()
{
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<bool>("conversion");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("mm, decimal comma") << LengthUnit::Millimetres << false << "19,5"
                                       << "19.5";
    QTest::newRow("in, comma kept as typed") << LengthUnit::Inches << false << "19,5"
                                             << "19,5";
    // As typed, key by key: the first comma is the point, a second one stays.
    QTest::newRow("mm, second comma kept") << LengthUnit::Millimetres << false << "1,9,5"
                                           << "1.9,5";
    // 3/4 in is 0.75 x 25.4 = 19.05 mm.
    QTest::newRow("mm, inches converted") << LengthUnit::Millimetres << true << "3/4in"
                                          << "19.05";
    // The comma has to be read as a point before the unit applies: 1.9 cm is 19 mm.
    QTest::newRow("mm, comma and unit") << LengthUnit::Millimetres << true << "1,9cm"
                                        << "19";
    QTest::newRow("in, millimetres converted") << LengthUnit::Inches << true << "25.4mm"
                                               << "1";
}

// Types the same text into a setting's box and a layer's width box, since both must store it
// alike. The box is compared as well as the design, because it must show the stored text and not
// the typed one.
void TestMetricDesigns::typedMeasurements()
{
    QFETCH(LengthUnit, unit);
    QFETCH(bool, conversion);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.showWindow());
    fixture.show(convertDesignUnits(inchDesign(), unit, InchRounding::SixtyFourths));
    window.editing().conversion().setEnabled(conversion);

    // A setting's box, and a layer's width.
    auto* thickness = control<QLineEdit>(window, QLatin1String(controlnames::thickness));
    thickness->setFocus();
    retype(thickness, typed);
    // Return commits the edit, so the design is read after it.
    QTest::keyClick(thickness, Qt::Key_Return);
    QCOMPARE(window.document().design().thickness, stored);
    QCOMPARE(thickness->text(), stored);
    // layerRow() counts from 1 and layers from 0, so row 1 is layers.at(0).
    QLineEdit* width = window.layerRow(1).widthBox;
    width->setFocus();
    retype(width, typed);
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(window.document().design().layers.at(0).width, stored);
    QCOMPARE(width->text(), stored);
    // Each box's typing is one step.
    trigger(window, controlnames::undo);
    // The first undo takes back the width, the second the thickness. If each key made its own
    // step, two undos would not get back to the starting thickness, which is 38.1 in a millimetre
    // design and 1.5 in an inch one.
    trigger(window, controlnames::undo);
    QCOMPARE(window.document().design().thickness,
             convertedLength(QStringLiteral("1.5"), LengthUnit::Inches, unit, InchRounding::SixtyFourths));
}

void TestMetricDesigns::dialogsTakeTheComma()
{
    // The Board dialogs, Set All Widths... and the layer table write the
    // millimetres they are given with the point.
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    LayoutSwitch layouts {window};
    QVERIFY(fixture.show(convertDesignUnits(inchDesign(), LengthUnit::Millimetres, InchRounding::SixtyFourths)));
    StripLayoutChoice layout;
    layout.slide = {SlideKind::Step, QStringLiteral("12,7")};
    prompter.chooseStripLayout(layout);
    trigger(window, controlnames::stripLayout);
    SecondGlueUpChoice second;
    // The rip thickness and slide below are read through design.second, so the second glue-up has
    // to stay on.
    second.on = true;
    second.second = SecondGlueUp {QStringLiteral("25,4"), 0, {SlideKind::Brick, QStringLiteral("6,35")}};
    prompter.chooseSecondGlueUp(second);
    trigger(window, controlnames::secondGlueUp);
    // A reference, not a copy: the checks after the table edit and the widths dialog read through
    // it and must see the changed design.
    const Design& design = window.document().design();
    QCOMPARE(design.slide.amount, QStringLiteral("12.7"));
    QCOMPARE(design.second->ripThickness, QStringLiteral("25.4"));
    QCOMPARE(design.second->slide.amount, QStringLiteral("6.35"));

    layouts.switchTo(LayoutSwitch::Layout::Modern);
    QAbstractItemModel* table = layouts.modern().layerTable().model();
    // Model rows count from 0, so index (1, 2) is the width of layers.at(1), unlike layerRow() in
    // the classic window.
    QVERIFY(table->setData(table->index(1, 2), QStringLiteral("19,5")));
    QCOMPARE(design.layers.at(1).width, QStringLiteral("19.5"));
    layouts.switchTo(LayoutSwitch::Layout::Classic);
    trigger(window, controlnames::setAllWidths);
    // The dialog is still open when trigger() returns and is found as a child of the window; it is
    // not answered through the prompter.
    auto* widths = window.findChild<SetAllWidthsDialog*>();
    QVERIFY(widths);
    // setText() sends no key presses, so the comma reaches the dialog as part of a finished text,
    // unlike in typedMeasurements().
    control<QLineEdit>(*widths, QStringLiteral("allwidths"))->setText(QStringLiteral("20,5"));
    widths->accept();
    // Both layers take the new width, replacing 38.1 and the 19.5 set through the table.
    QCOMPARE(design.layers.at(0).width, QStringLiteral("20.5"));
    QCOMPARE(design.layers.at(1).width, QStringLiteral("20.5"));
    PRESETPROMPTER_VERIFY(prompter);
}

// Supplies main() with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMetricDesigns)
#include "test_metricdesigns.moc"
