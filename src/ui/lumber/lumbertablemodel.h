#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "model/lumber.h"

// The lumber list as a table to edit: species, thickness class, rough or
// surfaced, width, length, count (empty for as many as a yard stocks),
// price (empty for the species' price of Shop Settings) and on hand (a
// check box). Every value typed is checked as the CSV reader checks it; a
// value it refuses leaves the row as it was and is told by refused().
class LumberTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Species, Thickness, Surfacing, Width, Length, Count, Price, OnHand, Columns };
    // The texts a column's value is chosen from (a QStringList); none for
    // a column typed into.
    static constexpr int choicesRole = Qt::UserRole + 1;

    // `species`: the names offered for the species column.
    explicit LumberTableModel(const QStringList& species, QObject* parent = nullptr);

    const LumberList& rows() const { return m_rows; }
    void setRows(const LumberList& rows);
    // A new row at the end, as a yard's 8/4 rough board 6 x 96 of the first
    // species offered; its index.
    int addRow();
    // A copy of the row just below it; its index.
    int duplicateRow(int row);
    void removeRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Reorders the list itself, so that what is saved is what is seen.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Why the list cannot be kept as it is ("Row 2: an on-hand row needs a
    // count"), or empty when every row reads back as it was written.
    QString fault() const;

Q_SIGNALS:
    // A value typed was refused, with why.
    void refused(const QString& why);

private:
    QStringList m_species;
    LumberList m_rows;
};
