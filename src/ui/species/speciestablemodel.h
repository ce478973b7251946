#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "model/woodspecies.h"

// The species of the library, then the user's own, one row each, a column
// per property. Qt::DisplayRole is the text a reader sees; sortRole gives
// each cell a key that sorts as the property does (numbers as numbers, an
// unknown figure before every known one, colours dark to light).
class SpeciesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Colour, Janka, Density, OpenPores, Oily, Irritant, Note, Price, Source, ColumnCount };
    static constexpr int sortRole = Qt::UserRole;

    explicit SpeciesTableModel(QObject* parent = nullptr);

    // The user's species after the library's; the rows are made again.
    void setUserSpecies(const QList<WoodSpecies>& user);
    // The species of a row (of this model, not of a proxy over it), and
    // whether it is one of the user's own.
    const WoodSpecies& species(int row) const;
    bool isUserSpecies(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<WoodSpecies> m_rows;
    int m_libraryCount = 0;
};
