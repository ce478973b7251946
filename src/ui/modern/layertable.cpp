/*
 * Shows the layers held by LayerTableModel as cells and turns keys, menu choices and finished
 * edits into calls on that model. The delegate makes the editors and hands their text to
 * commitCell, which widens an edit to the selected rows. The commands take their rows from
 * selectedRows, and those that place layers then select the rows the model reports, because the
 * selection does not follow moved layers by itself. The table keeps no copy of the layers, so
 * every change to them goes through the model.
 */
#include "ui/modern/layertable.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/layers/layerrow.h"
#include "ui/layers/woodtypebox.h"
#include "ui/modern/layertablemodel.h"
#include "ui/widgets/controlnames.h"

namespace {

// The species as an editable box with the classic rows' list and pop-up of
// matching names; the width as a plain box. A failed cell has a red frame.
class LayerCellDelegate : public QStyledItemDelegate
{
public:
    // The table is the delegate's parent, which deletes it, and also the receiver of the finished
    // edits.
    explicit LayerCellDelegate(LayerTable& table) : QStyledItemDelegate(&table), m_table(table) {}

    // A width gets the base class's editor, which for text is a line edit; setModelData counts on
    // that. Both kinds of editor are named after the layer, counted from 1, so row 0 is Layer 1.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == LayerTableModel::SpeciesColumn) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            // Otherwise Enter would add the typed text to this box's list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(speciesNames());
            setUpWoodTypeBox(combo);
            combo->setAccessibleName(
                QCoreApplication::translate("LayerTable", "Wood Type of Layer %1").arg(index.row() + 1));
            return combo;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setAccessibleName(QCoreApplication::translate("LayerTable", "Width of Layer %1").arg(index.row() + 1));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A species that is not in the list gives -1 here, which clears the box. The text is
            // set afterwards, so that the cell's own name shows in either case.
            combo->setCurrentIndex(combo->findText(text));
            combo->setEditText(text);
            // Typing replaces the cell's text, as it does in a width's cell.
            combo->lineEdit()->selectAll();
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // The text goes to the table and not to `model`, because setData there knows only the one row,
    // while commitCell can give it to the whole selection as one step.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        Q_UNUSED(model)
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            m_table.commitCell(index, combo->currentText());
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            m_table.commitCell(index, line->text());
        }
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(LayerTableModel::failedRole).toBool())
            return;
        // The other cells are drawn with the same painter, so its pen and brush are put back
        // afterwards.
        painter->save();
        painter->setPen(QPen(Qt::red, 2));
        painter->setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to each side of its line, so a line moved in by 1 keeps the frame
        // within the cell.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }

private:
    LayerTable& m_table;
};

// Adding the action to `owner` is what makes its key work there and lists it in the context menu.
// The key acts only while the focus is in that widget or a child of it, so Delete pressed
// elsewhere in the window does not remove layers.
QAction* command(QWidget* owner, const char* name, const QString& text, const QKeySequence& key)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    return action;
}

} // namespace

LayerTable::LayerTable(LayerTableModel& model, QWidget* parent) : QTableView(parent), m_model(model)
{
    setObjectName(QLatin1String(controlnames::layerTable));
    setAccessibleName(tr("Layers"));
    // This also gives the view its selection model, so it must come before the connection to
    // selectionChanged below.
    setModel(&m_model);
    setItemDelegate(new LayerCellDelegate(*this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // Drops then go between rows instead of replacing the cell under the pointer.
    setDragDropOverwriteMode(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(LayerTableModel::NumberColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(LayerTableModel::SpeciesColumn, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(LayerTableModel::WidthColumn, QHeaderView::ResizeToContents);

    m_delete = command(this, controlnames::deleteLayers, tr("&Delete Layers"), QKeySequence::Delete);
    m_duplicate =
        command(this, controlnames::duplicateLayers, tr("D&uplicate Layers"), QKeySequence(Qt::CTRL | Qt::Key_D));
    m_moveUp = command(this, controlnames::moveLayersUp, tr("Move Layers &Up"), QKeySequence(Qt::ALT | Qt::Key_Up));
    m_moveDown =
        command(this, controlnames::moveLayersDown, tr("Move Layers Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down));
    // The short names the buttons under the table show.
    m_delete->setIconText(tr("Delete"));
    m_duplicate->setIconText(tr("Duplicate"));
    //: The short name of Move Layers Up, on a button under the table.
    m_moveUp->setIconText(tr("Up"));
    //: The short name of Move Layers Down, on a button under the table.
    m_moveDown->setIconText(tr("Down"));
    connect(m_delete, &QAction::triggered, this, &LayerTable::deleteSelected);
    connect(m_duplicate, &QAction::triggered, this, &LayerTable::duplicateSelected);
    connect(m_moveUp, &QAction::triggered, this, [this] { moveSelected(-1); });
    connect(m_moveDown, &QAction::triggered, this, [this] { moveSelected(1); });
    // The menu is built from the widget's own actions, which are the ones command() added.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &LayerTable::updateActions);
    // The row count matters too: with nothing selected, selectedRows falls back on the current
    // cell, which can come or go with the rows.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &LayerTable::updateActions);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &LayerTable::updateActions);
    updateActions();
}

// The rows come sorted and without repeats, however many cells of a row are selected. With no
// selection the current cell's row stands in; the list is empty only when there is no current cell
// either.
QList<int> LayerTable::selectedRows() const
{
    QList<int> rows = LayerTableModel::rowsOf(selectionModel()->selectedIndexes());
    if (rows.isEmpty() && currentIndex().isValid())
        rows.append(currentIndex().row());
    return rows;
}

// Selects the rows over their full width. An empty list, which the model returns for a refused
// change, leaves the selection as it was.
void LayerTable::selectRows(const QList<int>& rows)
{
    if (rows.isEmpty())
        return;
    QItemSelection selection;
    for (int r : rows)
        selection.select(m_model.index(r, 0), m_model.index(r, LayerTableModel::ColumnCount - 1));
    const int column = currentIndex().isValid() ? currentIndex().column() : LayerTableModel::SpeciesColumn;
    // The current cell moves first and without touching the selection; the next call then replaces
    // the selection in one go. Keeping the column lets typing go on in the same column after a
    // command.
    selectionModel()->setCurrentIndex(m_model.index(rows.constFirst(), column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void LayerTable::updateActions()
{
    const bool any = !selectedRows().isEmpty();
    for (QAction* action : {m_delete, m_duplicate, m_moveUp, m_moveDown})
        action->setEnabled(any);
}

void LayerTable::deleteSelected()
{
    // The model turns down an empty list, so constFirst below is reached only with a row. Deleting
    // rows 1 and 2 of 4 leaves 2, and min(1, 1) is the old row 3; deleting rows 2 and 3 gives
    // min(2, 1), the new last. With no rows left the result is -1 and nothing is selected.
    const QList<int> rows = selectedRows();
    if (!m_model.deleteLayers(rows))
        return;
    // The row after the deleted ones, or the new last, is where work goes on.
    const int next = std::min(rows.constFirst(), m_model.rowCount() - 1);
    if (next >= 0)
        selectRows({next});
}

void LayerTable::duplicateSelected()
{
    selectRows(m_model.duplicateLayers(selectedRows()));
}

void LayerTable::moveSelected(int delta)
{
    selectRows(m_model.moveLayersBy(selectedRows(), delta));
}

// With rows 1 to 3 selected, an edit in row 2 goes to all three, while an edit in row 5 changes
// that row alone. The number column takes no edit.
void LayerTable::commitCell(const QModelIndex& index, const QString& text)
{
    QList<int> rows = selectedRows();
    if (!rows.contains(index.row()))
        rows = {index.row()};
    if (index.column() == LayerTableModel::SpeciesColumn)
        m_model.setSpecies(rows, text);
    else if (index.column() == LayerTableModel::WidthColumn)
        m_model.setWidth(rows, text);
}

void LayerTable::keyPressEvent(QKeyEvent* event)
{
    // Enter on a cell that is not being edited goes down, as in a spreadsheet.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState
        && event->modifiers() == Qt::NoModifier) {
        moveCurrentDown();
        return;
    }
    QTableView::keyPressEvent(event);
}

void LayerTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base class ends the editing first; only then may the current cell move on. Tab comes
    // with a different hint, which the base class handles itself.
    QTableView::closeEditor(editor, hint);
    // The delegate ends an edit by Enter with SubmitModelCache; then the
    // cell below is next.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        moveCurrentDown();
}

// Keeps the column and stays put on the last row, so Enter there neither wraps round nor adds a
// layer.
void LayerTable::moveCurrentDown()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.row() + 1 >= m_model.rowCount())
        return;
    setCurrentIndex(m_model.index(current.row() + 1, current.column()));
}
