/*
 * Presents the layers of a DesignDocument as a table and turns edits, moves and drops into named
 * steps on that document. The cells are read straight from the design, while m_rows holds the row
 * count the views have been told. An edit checks its rows and calls applyStep, but never changes
 * m_rows itself; follow() does that when the document announces a replaced design. The document's
 * run signals separately set and clear the failed cell and the checks, which data() serves as
 * markers, tooltips and roles.
 */
#include "ui/modern/layertablemodel.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QIcon>
#include <QMimeData>

#include <algorithm>

#include "model/boardchecks.h"
#include "model/catalogue.h"
#include "model/design.h"
#include "model/result.h"
#include "model/unitconversion.h"
#include "render/regenerate.h"
#include "ui/document/designdocument.h"
#include "ui/modern/moderncommands.h"

namespace {

// "Width of Layer 3" for one row, "Width of 4 Layers" for several.
QString stepName(const QString& one, const QString& several, const QList<int>& rows)
{
    return rows.size() == 1 ? one.arg(rows.constFirst() + 1) : several.arg(rows.size());
}

// Sorting has to come first, since std::unique drops only neighbours that are equal: 3, 1, 3
// becomes 1, 3, 3 and then 1, 3. The edits rely on the result: its first and last entries are the
// outermost rows, and no row is handled twice.
QList<int> sortedUnique(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

// The row count and unit start from the design as it is, so that follow() has something to compare
// with.
LayerTableModel::LayerTableModel(DesignDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_rows(document.design().layerCount()),
      m_unit(document.design().unit)
{
    connect(&m_document, &DesignDocument::designReplaced, this, &LayerTableModel::follow);
    connect(&m_document, &DesignDocument::regenerationStarted, this, &LayerTableModel::clearFailure);
    connect(&m_document, &DesignDocument::regenerationFailed, this, &LayerTableModel::markFailure);
    connect(&m_document, &DesignDocument::regenerated, this, &LayerTableModel::takeChecks);
    // A run may have ended before this model existed, and its signal will not come again.
    takeChecks();
}

int LayerTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a cell has no rows below it.
    return parent.isValid() ? 0 : m_rows;
}

int LayerTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LayerTableModel::data(const QModelIndex& index, int role) const
{
    const QList<Layer>& layers = m_document.design().layers;
    // The bound is the design's own count and not m_rows, because the design is already replaced
    // when follow() starts to tell the views, and the two can differ until it is done.
    if (!index.isValid() || index.row() >= layers.size())
        return {};
    const Layer& layer = layers[index.row()];
    // Without a failure failedIndex() is invalid and so equals no index that gets this far.
    const bool failed = index == failedIndex();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case NumberColumn:
            return index.row() + 1;
        case SpeciesColumn:
            return layer.woodType;
        case WidthColumn:
            return role == Qt::AccessibleTextRole ? layer.width + QStringLiteral(" in") : layer.width;
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (index.column() == SpeciesColumn) {
            // A name the catalogue does not hold gives a negative index and no colour; the test
            // must come before the index is cast to unsigned.
            const int species = speciesIndex(layer.woodType);
            if (species < 0)
                return {};
            const Species& known = speciesCatalogue()[std::size_t(species)];
            return QColor(known.red, known.green, known.blue);
        }
        if (index.column() == NumberColumn && m_checks.contains(index.row())) {
            // Made at the first need and then shared by all marked rows.
            static const QIcon marker = commandIcon(QStringLiteral("dialog-warning"), QStringLiteral("warning"));
            return marker;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == SpeciesColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // The two texts never compete for a cell: a failure is placed in the species or width
        // column, the checks in the number column.
        if (failed)
            return m_failureCause;
        if (index.column() == NumberColumn && m_checks.contains(index.row()))
            return m_checks.value(index.row()).join(QLatin1Char('\n'));
        return {};
    case failedRole:
        return failed;
    case checksRole:
        // value() returns an empty list for a row without checks and, unlike operator[], adds no
        // entry.
        return index.column() == NumberColumn ? m_checks.value(index.row()) : QStringList();
    default:
        return {};
    }
}

QVariant LayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return tr("Layer #");
    case SpeciesColumn:
        return tr("Wood Type");
    case WidthColumn:
        //: The heading of the layers' widths, in inches.
        return m_unit == LengthUnit::Millimetres ? tr("Width (mm)") : tr("Width (in)");
    default:
        return {};
    }
}

Qt::ItemFlags LayerTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // between rows and past the last
    // Cells do not get ItemIsDropEnabled, so layers are dropped between rows and not onto one.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // The number is the layer's position, which changes by moving the layer and not by typing.
    if (index.column() != NumberColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Edits a single row, for callers that use the plain model interface. LayerTable calls setSpecies
// and setWidth itself to reach several rows in one step.
bool LayerTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.column() == SpeciesColumn)
        return setSpecies({index.row()}, value.toString());
    if (index.column() == WidthColumn)
        return setWidth({index.row()}, value.toString());
    return false;
}

// One row out of range refuses the whole list, so an edit is never done in part. An empty list is
// refused as well, which lets the callers use constFirst and constLast afterwards.
bool LayerTableModel::validRows(const QList<int>& rows) const
{
    const int count = m_document.design().layerCount();
    return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [count](int r) { return r >= 0 && r < count; });
}

bool LayerTableModel::setSpecies(const QList<int>& rows, const QString& species)
{
    const QList<int> sorted = sortedUnique(rows);
    if (!validRows(sorted))
        return false;
    // All rows change within one applyStep call and so under one step name. The function holds
    // references to locals of this method, so it may run only during that call.
    return m_document.applyStep(stepName(tr("Wood Type of Layer %1"), tr("Wood Type of %1 Layers"), sorted),
                                [&sorted, &species](Design& design) {
                                    for (int r : sorted)
                                        design.layers[r].woodType = species;
                                });
}

bool LayerTableModel::setWidth(const QList<int>& rows, const QString& width)
{
    // A millimetre design takes a decimal comma as the point its file can hold.
    const QString stored = m_document.design().unit == LengthUnit::Millimetres ? withDecimalPoint(width) : width;
    const QList<int> sorted = sortedUnique(rows);
    if (!validRows(sorted))
        return false;
    return m_document.applyStep(stepName(tr("Width of Layer %1"), tr("Width of %1 Layers"), sorted),
                                [&sorted, &stored](Design& design) {
                                    for (int r : sorted)
                                        design.layers[r].width = stored;
                                });
}

// deleteLayer is given positions from 1, hence the added 1. For rows 1 and 3 it removes layer 4
// and then layer 2; the other way round, the old layer 4 would have become layer 3 by its turn.
bool LayerTableModel::deleteLayers(const QList<int>& rows)
{
    const QList<int> sorted = sortedUnique(rows);
    if (!validRows(sorted))
        return false;
    return m_document.applyStep(stepName(tr("Delete Layer %1"), tr("Delete %1 Layers"), sorted),
                                [&sorted](Design& design) {
                                    // From the last, so that each position still names its layer.
                                    for (auto r = sorted.crbegin(); r != sorted.crend(); ++r)
                                        deleteLayer(design, *r + 1);
                                });
}

// Returns the rows of the copies, or an empty list if nothing was done. Duplicating rows 0 and 2
// of five puts the copies in rows 3 and 4 and pushes the old row 3 down to 5.
QList<int> LayerTableModel::duplicateLayers(const QList<int>& rows)
{
    const QList<int> sorted = sortedUnique(rows);
    // If the copies would not all fit under layerMaximum, none is made.
    if (!validRows(sorted) || m_document.design().layerCount() + sorted.size() > layerMaximum)
        return {};
    // The copies, in their order, right after the last of the rows.
    const int first = sorted.constLast() + 1;
    const bool changed = m_document.applyStep(stepName(tr("Duplicate Layer %1"), tr("Duplicate %1 Layers"), sorted),
                                              [&sorted, first](Design& design) {
                                                  QList<Layer> copies;
                                                  for (int r : sorted)
                                                      copies.append(design.layers[r]);
                                                  // The growing offset keeps the copies in their
                                                  // order; inserting each at `first` would turn them
                                                  // round.
                                                  for (qsizetype i = 0; i < copies.size(); ++i)
                                                      design.layers.insert(first + i, copies[i]);
                                              });
    if (!changed)
        return {};
    QList<int> placed;
    for (qsizetype i = 0; i < sorted.size(); ++i)
        placed.append(first + int(i));
    return placed;
}

// Moves by one row up (-1) or down (1); other values are refused. Returns the new rows for the
// table to select.
QList<int> LayerTableModel::moveLayersBy(const QList<int>& rows, int delta)
{
    const QList<int> sorted = sortedUnique(rows);
    if (!validRows(sorted) || (delta != -1 && delta != 1))
        return {};
    // One row at the edge holds back all of them: rows 0 and 2 moved up change nothing, so the
    // gaps between the selected rows stay as they are.
    if ((delta < 0 && sorted.constFirst() == 0) || (delta > 0 && sorted.constLast() == m_rows - 1))
        return {};
    // Each row changes place with the neighbour it passes, as a block would.
    const bool changed = m_document.applyStep(stepName(tr("Move Layer %1"), tr("Move %1 Layers"), sorted),
                                              [&sorted, delta](Design& design) {
                                                  // The row in front goes first. Moving rows 1 and 2
                                                  // of A B C D up gives B A C D, then B C A D.
                                                  // Starting with row 2 would give A C B D, then C A B
                                                  // D, which tears the block apart. Moving down
                                                  // therefore runs from the last row.
                                                  if (delta < 0) {
                                                      for (int r : sorted)
                                                          design.layers.swapItemsAt(r, r - 1);
                                                  } else {
                                                      for (auto r = sorted.crbegin(); r != sorted.crend(); ++r)
                                                          design.layers.swapItemsAt(*r, *r + 1);
                                                  }
                                              });
    if (!changed)
        return {};
    QList<int> placed;
    for (int r : sorted)
        placed.append(r + delta);
    return placed;
}

// Gathers the rows into one block in front of row `before`, which is counted while all rows are
// still in place; m_rows means the end. Moving rows 0 and 2 of A B C D E before row 4 gives start
// 4 - 2 = 2: B D E remain, and the result is B D A C E.
QList<int> LayerTableModel::moveLayersTo(const QList<int>& rows, int before)
{
    const QList<int> sorted = sortedUnique(rows);
    if (!validRows(sorted) || before < 0 || before > m_rows)
        return {};
    // Where the block starts once the rows above `before` are out.
    const int start =
        before - int(std::count_if(sorted.cbegin(), sorted.cend(), [before](int r) { return r < before; }));
    const bool changed = m_document.applyStep(stepName(tr("Move Layer %1"), tr("Move %1 Layers"), sorted),
                                              [&sorted, start](Design& design) {
                                                  QList<Layer> moved;
                                                  // Taking from the last row up leaves the numbers of
                                                  // the rows still to be taken valid; prepending puts
                                                  // the layers back in their order.
                                                  for (auto r = sorted.crbegin(); r != sorted.crend(); ++r)
                                                      moved.prepend(design.layers.takeAt(*r));
                                                  for (qsizetype i = 0; i < moved.size(); ++i)
                                                      design.layers.insert(start + i, moved[i]);
                                              });
    if (!changed)
        return {};
    QList<int> placed;
    for (qsizetype i = 0; i < sorted.size(); ++i)
        placed.append(start + int(i));
    return placed;
}

// ---------------------------------------------------------------------------
// Dragging

Qt::DropActions LayerTableModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions LayerTableModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList LayerTableModel::mimeTypes() const
{
    return {QLatin1String(mimeType)};
}

QMimeData* LayerTableModel::mimeData(const QModelIndexList& indexes) const
{
    // Several selected cells of one row count as one dragged layer.
    const QList<int> rows = rowsOf(indexes);
    if (rows.isEmpty())
        return nullptr;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Only the row numbers travel; the layers themselves are taken from the design at the drop.
    stream << rows;
    auto* data = new QMimeData;
    data->setData(QLatin1String(mimeType), bytes);
    return data;
}

// The place does not matter here; dropMimeData works out the row.
bool LayerTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                      const QModelIndex& parent) const
{
    Q_UNUSED(column)
    Q_UNUSED(row)
    Q_UNUSED(parent)
    return data && action == Qt::MoveAction && data->hasFormat(QLatin1String(mimeType));
}

bool LayerTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    QList<int> rows;
    QDataStream stream(data->data(QLatin1String(mimeType)));
    stream >> rows;
    // Data that does not read as a list of rows changes nothing. Whether the rows exist is checked
    // in moveLayersTo.
    if (stream.status() != QDataStream::Ok)
        return false;
    // Dropped on a row: before it; below the rows: after the last.
    const int before = row >= 0 ? row : parent.isValid() ? parent.row() : m_rows;
    moveLayersTo(rows, before);
    // The move is whole here: were the drop reported as taken, the view would
    // remove the dragged rows as a second change.
    return false;
}

// destinationChild is counted before the move, just as moveLayersTo expects, so it is passed on
// unchanged. Rows out of range are refused there.
bool LayerTableModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                               const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1)
        return false;
    QList<int> rows;
    for (int r = sourceRow; r < sourceRow + count; ++r)
        rows.append(r);
    return !moveLayersTo(rows, destinationChild).isEmpty();
}

// Goes through deleteLayers, so removal by way of the model interface is a named step as well.
bool LayerTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1)
        return false;
    QList<int> rows;
    for (int r = row; r < row + count; ++r)
        rows.append(r);
    return deleteLayers(rows);
}

// ---------------------------------------------------------------------------
// Following the document

void LayerTableModel::follow()
{
    // The signal does not say what changed, so rows are added or taken away at the end and then
    // all cells are reported as changed. Deleting row 1 of 5 is told as row 4 removed and rows 0
    // to 3 changed. A move shows only as changed cells, which is why the move methods return the
    // new rows.
    const int count = m_document.design().layerCount();
    if (count > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, count - 1);
        // The count has to change between the begin and end calls, which tell the views of the old
        // and the new state.
        m_rows = count;
        endInsertRows();
    } else if (count < m_rows) {
        beginRemoveRows(QModelIndex(), count, m_rows - 1);
        m_rows = count;
        endRemoveRows();
    }
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
    // The unit is kept only to notice a change, because the heading is not covered by dataChanged.
    if (m_document.design().unit != m_unit) {
        m_unit = m_document.design().unit;
        Q_EMIT headerDataChanged(Qt::Horizontal, WidthColumn, WidthColumn);
    }
}

void LayerTableModel::takeChecks()
{
    // Built afresh each time, so without a completed run it stays empty and the old markers go.
    QHash<int, QStringList> checks;
    if (const std::optional<Regeneration>& last = m_document.lastRegeneration()) {
        // As the Cut List tells them: only where the library or a further
        // species gives the figures to check.
        const Evaluation& run = last->evaluation;
        if (m_document.speciesOffer().library || run.species.size() > std::size_t(speciesCount)) {
            for (const BoardCheck& check : boardChecks(run.layers, run.species)) {
                // A check counts layers from 1, the table rows from 0: layer 3 is filed under row
                // 2. A check that names several layers is filed under each, and a row with several
                // checks collects their texts.
                for (int layer : check.layers)
                    checks[layer - 1].append(check.text);
            }
        }
    }
    // Equal checks send no signal, which spares the views a repaint after a run that found nothing
    // new.
    if (checks == m_checks)
        return;
    m_checks = std::move(checks);
    // Markers and check texts appear in the number column alone, so only that column is reported.
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0, NumberColumn), index(m_rows - 1, NumberColumn));
}

void LayerTableModel::markFailure(const Failure& failure)
{
    // The earlier failure goes first, so that its cell is redrawn without the frame; once the
    // field is overwritten, that cell could no longer be found.
    clearFailure();
    m_failedField = failure.field;
    m_failureCause = failure.cause;
    // A failure in a field other than a layer's width or species has no cell here, and nothing is
    // redrawn.
    if (const QModelIndex failed = failedIndex(); failed.isValid())
        Q_EMIT dataChanged(failed, failed);
}

void LayerTableModel::clearFailure()
{
    // The cell is looked up before the field is reset, and the signal follows the reset, so that
    // the views read the cleared state.
    const QModelIndex failed = failedIndex();
    m_failedField = {};
    m_failureCause.clear();
    if (failed.isValid())
        Q_EMIT dataChanged(failed, failed);
}

// Worked out anew at each call from the failed field, whose position counts from 1: position 3 is
// row 2, and position 0 gives -1 and so no cell. A failure whose row has since been removed drops
// out by the same test.
QModelIndex LayerTableModel::failedIndex() const
{
    const int row = m_failedField.position - 1;
    if (row < 0 || row >= m_rows)
        return {};
    if (m_failedField.kind == FieldId::Kind::LayerWidth)
        return index(row, WidthColumn);
    if (m_failedField.kind == FieldId::Kind::LayerSpecies)
        return index(row, SpeciesColumn);
    return {};
}

// Reduces cells to their rows for the table's selection and for dragging alike; invalid indexes
// are passed over.
QList<int> LayerTableModel::rowsOf(const QModelIndexList& indexes)
{
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid())
            rows.append(index.row());
    }
    return sortedUnique(rows);
}
