/*
 * Checks a LayerTableModel over a five-layer design: an accepted edit, command or drag must change
 * the document in one undo step and one regeneration, and a refused one must leave design, history
 * and run count alone. A fresh window fixture and model are built before each test, with the
 * history emptied so that steps can be counted. The data-driven tests run one change and pass the
 * outcome to checkOneStep, which also undoes it, so code after that call starts again from the
 * first design with the step waiting for redo. Model rows count from 0, while step texts count
 * layers from 1.
 */
#include <QColor>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "model/catalogue.h"
#include "support/testdesigns.h"
#include "support/windowfixture.h"
#include "ui/modern/layertablemodel.h"


namespace {

// "Walnut:2" for each layer, as designOf reads them.
QStringList layersOf(const Design& design)
{
    // Widths are joined as the text the layer holds, not as numbers, so 3/4 stays apart from 0.75
    // and a width such as "wide" can still be compared.
    QStringList layers;
    for (const Layer& layer : design.layers)
        layers << layer.woodType + u':' + layer.width;
    return layers;
}

// Each width is also the layer's first place counted from 1, so a moved or copied layer can be
// recognised: Jatoba:4 at index 1 came from row 3.
const QStringList start = {"Maple:1", "Walnut:2", "Cherry:3", "Jatoba:4", "Bubinga:5"};

} // namespace

class TestLayerTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends the standard paths to test folders. It has to be on before the first fixture
    // looks up a path.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        QVERIFY(m_fixture->show(designOf(start)));
        // The stack has to be empty here: checkOneStep expects exactly 1 step after a change, and
        // refusedCommands expects 0.
        m_fixture->document().history().clear();
        m_model = std::make_unique<LayerTableModel>(m_fixture->document());
    }
    void cleanup()
    {
        // The model was given the fixture's document, so it goes before the fixture that owns that
        // document.
        m_model.reset();
        m_fixture.reset();
    }

    void cells();
    void edit_data();
    void edit();
    void commands_data();
    void commands();
    void refusedCommands();
    void drag_data();
    void drag();
    void failedCell();

private:
    DesignDocument& document() { return m_fixture->document(); }
    // The command's one step: what it left, then undone back to the start.
    void checkOneStep(const QStringList& expected, const QString& step, int runsBefore)
    {
        // runsBefore must be read before the change, because the run check is a difference: 7
        // before must be 8 now, not 7 for a missed run or 9 for a double one.
        QCOMPARE(layersOf(document().design()), expected);
        QCOMPARE(document().history().stack().count(), 1);
        QCOMPARE(document().history().undoText(), step);
        QCOMPARE(document().regenerationCount(), runsBefore + 1);
        // The model must have followed the change in the layers by now: deleting three of the five
        // has to leave it with 2 rows.
        QCOMPARE(m_model->rowCount(), int(expected.size()));
        // Undo comes after the run count is compared, so whatever undoing sets off is not counted.
        // The step stays on the stack, which edit() and drag() rely on afterwards.
        document().history().undo();
        QCOMPARE(layersOf(document().design()), start);
        QCOMPARE(m_model->rowCount(), int(start.size()));
    }

    std::unique_ptr<WindowFixture> m_fixture;
    // Declared after m_fixture so that it is destroyed first if cleanup() has not already reset
    // both.
    std::unique_ptr<LayerTableModel> m_model;
};

void TestLayerTableModel::cells()
{
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(m_model->headerData(LayerTableModel::WidthColumn, Qt::Horizontal).toString(),
             QStringLiteral("Width (in)"));
    QCOMPARE(m_model->index(1, LayerTableModel::NumberColumn).data().toInt(), 2);
    QCOMPARE(m_model->index(1, LayerTableModel::SpeciesColumn).data().toString(), QStringLiteral("Walnut"));
    QCOMPARE(m_model->index(1, LayerTableModel::WidthColumn).data().toString(), QStringLiteral("2"));
    // The swatch is the species' own colour; an unknown species has none.
    const Species& walnut = speciesCatalogue()[std::size_t(speciesIndex(QStringLiteral("Walnut")))];
    // The expected colour is read from the catalogue instead of written out, so a new colour for
    // Walnut does not break the test.
    QCOMPARE(m_model->index(1, LayerTableModel::SpeciesColumn).data(Qt::DecorationRole).value<QColor>(),
             QColor(walnut.red, walnut.green, walnut.blue));
    // The number follows from the row's position, so it cannot be typed over, while the width can.
    QVERIFY(!(m_model->flags(m_model->index(1, LayerTableModel::NumberColumn)) & Qt::ItemIsEditable));
    QVERIFY(m_model->flags(m_model->index(1, LayerTableModel::WidthColumn)) & Qt::ItemIsEditable);
}

void TestLayerTableModel::edit_data()
{
    // edit() changes model row 2 for every data row, which the step texts call Layer 3, so
    // expected differs from start in its third entry alone.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("species") << int(LayerTableModel::SpeciesColumn) << "Mahogany"
                             << "Wood Type of Layer 3"
                             << QStringList {"Maple:1", "Walnut:2", "Mahogany:3", "Jatoba:4", "Bubinga:5"};
    QTest::newRow("width") << int(LayerTableModel::WidthColumn) << "3/4"
                           << "Width of Layer 3"
                           << QStringList {"Maple:1", "Walnut:2", "Cherry:3/4", "Jatoba:4", "Bubinga:5"};
    // The edit itself succeeds although the text has no value as a width; failedCell() covers how
    // the model then marks such a cell.
    QTest::newRow("a text that is no number is kept as typed")
        << int(LayerTableModel::WidthColumn) << "wide"
        << "Width of Layer 3" << QStringList {"Maple:1", "Walnut:2", "Cherry:wide", "Jatoba:4", "Bubinga:5"};
}

void TestLayerTableModel::edit()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    const int runs = document().regenerationCount();
    // A spy records nothing emitted before it was made, so it has to exist before setData.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(m_model->index(2, column), text));
    QVERIFY(!changed.isEmpty());
    QFETCH(QStringList, expected);
    QFETCH(QString, step);
    checkOneStep(expected, step, runs);
    // The same text again changes nothing and makes no step.
    document().history().redo();
    // checkOneStep left the edit undone, so the redo puts the text back first. Without it this
    // call would be a real change and return true.
    QVERIFY(!m_model->setData(m_model->index(2, column), text));
    QCOMPARE(document().history().stack().count(), 1);
}

void TestLayerTableModel::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("step");
    // Holds the rows where the layers stand after the command, so it is empty for delete, species
    // and width.
    QTest::addColumn<QList<int>>("placed"); // for the commands that place layers

    // The rows are unsorted and all refer to the design before the command. Removing 3, then 0,
    // then 1 one by one would take Cherry instead of Walnut, as the rows shift up.
    QTest::newRow("delete several") << "delete" << QList<int> {3, 0, 1} << QStringList {"Cherry:3", "Bubinga:5"}
                                    << "Delete 3 Layers" << QList<int> {};
    QTest::newRow("delete one") << "delete" << QList<int> {4}
                                << QStringList {"Maple:1", "Walnut:2", "Cherry:3", "Jatoba:4"} << "Delete Layer 5"
                                << QList<int> {};
    // The copies go in as one group below the highest chosen row: 0 and 2 are copied to 3 and 4,
    // not each below its own original.
    QTest::newRow("duplicate, the copies after the last")
        << "duplicate" << QList<int> {0, 2}
        << QStringList {"Maple:1", "Walnut:2", "Cherry:3", "Maple:1", "Cherry:3", "Jatoba:4", "Bubinga:5"}
        << "Duplicate 2 Layers" << QList<int> {3, 4};
    // Rows apart keep their gap: 1 goes to 0 and 3 goes to 2.
    QTest::newRow("up, apart rows") << "up" << QList<int> {1, 3}
                                    << QStringList {"Walnut:2", "Maple:1", "Jatoba:4", "Cherry:3", "Bubinga:5"}
                                    << "Move 2 Layers" << QList<int> {0, 2};
    QTest::newRow("down, a block") << "down" << QList<int> {1, 2}
                                   << QStringList {"Maple:1", "Jatoba:4", "Walnut:2", "Cherry:3", "Bubinga:5"}
                                   << "Move 2 Layers" << QList<int> {2, 3};
    // Moving to a place gathers rows that were apart, in their old order: 2 and 4 become 0 and 1.
    QTest::newRow("move to the start") << "to 0" << QList<int> {2, 4}
                                       << QStringList {"Cherry:3", "Bubinga:5", "Maple:1", "Walnut:2", "Jatoba:4"}
                                       << "Move 2 Layers" << QList<int> {0, 1};
    // The target is a gap counted before the layer is taken out. Gap 5 lies below the last row,
    // and with row 0 gone the layer lands at row 4.
    QTest::newRow("move past the last") << "to 5" << QList<int> {0}
                                        << QStringList {"Walnut:2", "Cherry:3", "Jatoba:4", "Bubinga:5", "Maple:1"}
                                        << "Move Layer 1" << QList<int> {4};
    QTest::newRow("one species to several")
        << "species White Oak" << QList<int> {0, 4}
        << QStringList {"White Oak:1", "Walnut:2", "Cherry:3", "Jatoba:4", "White Oak:5"} << "Wood Type of 2 Layers"
        << QList<int> {};
    QTest::newRow("one width to several")
        << "width 0.75" << QList<int> {1, 2, 3}
        << QStringList {"Maple:1", "Walnut:0.75", "Cherry:0.75", "Jatoba:0.75", "Bubinga:5"} << "Width of 3 Layers"
        << QList<int> {};
}

void TestLayerTableModel::commands()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, rows);
    const int runs = document().regenerationCount();
    QList<int> placed;
    // A command with an argument is cut after its prefix: "to 5" gives 5 and "species White Oak"
    // gives the whole name, space included. A word not matched by the earlier branches ends up at
    // setWidth.
    if (command == QLatin1String("delete"))
        QVERIFY(m_model->deleteLayers(rows));
    else if (command == QLatin1String("duplicate"))
        placed = m_model->duplicateLayers(rows);
    else if (command == QLatin1String("up"))
        placed = m_model->moveLayersBy(rows, -1);
    else if (command == QLatin1String("down"))
        placed = m_model->moveLayersBy(rows, 1);
    else if (command.startsWith(QLatin1String("to ")))
        placed = m_model->moveLayersTo(rows, command.mid(3).toInt());
    else if (command.startsWith(QLatin1String("species ")))
        QVERIFY(m_model->setSpecies(rows, command.mid(8)));
    else
        QVERIFY(m_model->setWidth(rows, command.mid(6)));
    // For the commands that return a bool, placed stays empty and so does the column, so the
    // comparison holds for them too.
    QTEST(placed, "placed");
    QFETCH(QStringList, expected);
    QFETCH(QString, step);
    checkOneStep(expected, step, runs);
}

void TestLayerTableModel::refusedCommands()
{
    const int runs = document().regenerationCount();
    // One layer that cannot move refuses the whole command, although row 2 alone could go up.
    QVERIFY(m_model->moveLayersBy({0, 2}, -1).isEmpty()); // the first cannot go up
    QVERIFY(m_model->moveLayersBy({4}, 1).isEmpty());
    QVERIFY(m_model->moveLayersTo({1}, 1).isEmpty()); // where it stands already
    // Target 5, the gap below the last of five rows, is accepted in commands(); 9 lies beyond it.
    QVERIFY(m_model->moveLayersTo({1, 2}, 9).isEmpty());
    QVERIFY(!m_model->deleteLayers({}));
    // Row 5 is one past the last, so row 2 must not be deleted either.
    QVERIFY(!m_model->deleteLayers({2, 5}));
    QVERIFY(m_model->duplicateLayers({-1}).isEmpty());
    QVERIFY(!m_model->setWidth({1}, QStringLiteral("2"))); // as it is
    // One check after all the calls is enough, since a single accepted command would show in the
    // history or the run count.
    QCOMPARE(layersOf(document().design()), start);
    QCOMPARE(document().history().stack().count(), 0);
    QCOMPARE(document().regenerationCount(), runs);
}

void TestLayerTableModel::drag_data()
{
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<int>("row"); // the drop's row; -1 below the rows
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("step");

    // Row 1 is the gap above Walnut, so rows 2 and 4 land at 1 and 2.
    QTest::newRow("two rows before the second")
        << QList<int> {2, 4} << 1 << QStringList {"Maple:1", "Cherry:3", "Bubinga:5", "Walnut:2", "Jatoba:4"}
        << "Move 2 Layers";
    QTest::newRow("one row below the rows")
        << QList<int> {0} << -1 << QStringList {"Walnut:2", "Cherry:3", "Jatoba:4", "Bubinga:5", "Maple:1"}
        << "Move Layer 1";
}

void TestLayerTableModel::drag()
{
    QFETCH(QList<int>, dragged);
    QFETCH(int, row);
    QModelIndexList indexes;
    for (int r : dragged) {
        // An index for each column names the same row several times, as a selection of whole rows
        // does. The step must still say 2 layers for two rows.
        for (int column = 0; column < LayerTableModel::ColumnCount; ++column)
            indexes << m_model->index(r, column);
    }
    // mimeData hands its object over to the caller, so it is deleted here.
    const std::unique_ptr<QMimeData> data(m_model->mimeData(indexes));
    QVERIFY(data);
    QVERIFY(m_model->canDropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex()));
    const int runs = document().regenerationCount();
    // The drop moves the rows itself, so the view must remove nothing after it.
    QVERIFY(!m_model->dropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex()));
    QFETCH(QStringList, expected);
    QFETCH(QString, step);
    checkOneStep(expected, step, runs);

    // Anything else dropped is refused and changes nothing.
    QMimeData text;
    text.setText(QStringLiteral("1"));
    // The text could pass for a row number, but it did not come from mimeData, so both the query
    // and the drop itself must turn it down.
    QVERIFY(!m_model->canDropMimeData(&text, Qt::MoveAction, row, 0, QModelIndex()));
    QVERIFY(!m_model->dropMimeData(&text, Qt::MoveAction, row, 0, QModelIndex()));
    QCOMPARE(document().history().stack().count(), 1); // the undone move, for redo
    QCOMPARE(layersOf(document().design()), start);
}

void TestLayerTableModel::failedCell()
{
    // setData returns true because the text was stored; it is the regeneration that fails. That
    // run is over when setData returns, so the mark can be checked without waiting.
    QVERIFY(m_model->setData(m_model->index(3, LayerTableModel::WidthColumn), QStringLiteral("wide")));
    // This index is used again after the next edit, which works because changing a width neither
    // moves nor resets the rows.
    const QModelIndex failed = m_model->index(3, LayerTableModel::WidthColumn);
    QCOMPARE(m_model->failedIndex(), failed);
    QVERIFY(failed.data(LayerTableModel::failedRole).toBool());
    QCOMPARE(failed.data(Qt::ToolTipRole).toString(), QStringLiteral("The width of layer 4 is not a number."));
    // The mark belongs to one cell, so the species beside the bad width stays unmarked.
    QVERIFY(!m_model->index(3, LayerTableModel::SpeciesColumn).data(LayerTableModel::failedRole).toBool());
    // The next run that completes takes the mark away.
    QVERIFY(m_model->setData(failed, QStringLiteral("4.5")));
    QVERIFY(!m_model->failedIndex().isValid());
    QVERIFY(!failed.data(LayerTableModel::failedRole).toBool());

    // Pine is stored as well, but the run fails on it, so the mark must appear in the species
    // column this time.
    QVERIFY(m_model->setData(m_model->index(0, LayerTableModel::SpeciesColumn), QStringLiteral("Pine")));
    QCOMPARE(m_model->failedIndex(), m_model->index(0, LayerTableModel::SpeciesColumn));
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestLayerTableModel)
#include "test_layertablemodel.moc"
