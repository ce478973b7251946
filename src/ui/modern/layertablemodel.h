#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/design.h"
#include "model/fieldid.h"

class DesignDocument;
struct Failure;

// The document's layers as a table: the layer's number, its species with
// the colour it is drawn in, and its width in inches; when the species
// library is offered or the design uses a species beyond the nine, the
// number of a layer that a board check names carries a warning marker with
// the checks' texts as its tooltip. Every change goes
// through the document as one step with one regeneration; rows are the
// model's, from 0, so row r is layer r + 1.
class LayerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NumberColumn, SpeciesColumn, WidthColumn, ColumnCount };
    // True on the cell a failed run blames; its tooltip is the cause.
    static constexpr int failedRole = Qt::UserRole + 1;
    // On the number cell: the texts of the last run's checks that name the
    // layer, empty when none does.
    static constexpr int checksRole = Qt::UserRole + 2;
    static constexpr char mimeType[] = "application/x-lamellator-layer-rows";

    explicit LayerTableModel(DesignDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The commands on several rows, each one step. The setters and the
    // delete say whether the design changed; the others give the rows that
    // hold the layers they placed, empty when nothing changed.
    bool setSpecies(const QList<int>& rows, const QString& species);
    bool setWidth(const QList<int>& rows, const QString& width);
    bool deleteLayers(const QList<int>& rows);
    QList<int> duplicateLayers(const QList<int>& rows);
    // Up (delta -1) or down (+1) by one place, the rows keeping their order;
    // nothing moves when one of them stands at the end it would pass.
    QList<int> moveLayersBy(const QList<int>& rows, int delta);
    // The rows taken out and put back together before row `before` of the
    // table as it is (rowCount() for after the last).
    QList<int> moveLayersTo(const QList<int>& rows, int before);

    // Dragging rows: the rows travel as their numbers, and a drop moves them
    // as moveLayersTo does, as one step.
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The failed run's field, marked until the next run starts.
    void markFailure(const Failure& failure);
    void clearFailure();
    QModelIndex failedIndex() const;

    static QList<int> rowsOf(const QModelIndexList& indexes); // ascending, each once

private:
    // The table follows the design: rows added or taken away at the end,
    // every cell told it may have changed.
    void follow();
    // The checks of the last completed run, by row.
    void takeChecks();
    bool validRows(const QList<int>& rows) const;

    DesignDocument& m_document;
    int m_rows = 0;
    LengthUnit m_unit = LengthUnit::Inches; // of the width column's heading
    FieldId m_failedField;
    QString m_failureCause;
    QHash<int, QStringList> m_checks;
};
