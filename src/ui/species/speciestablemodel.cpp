/*
 * Supplies item views with a table of wood species kept in one list, library rows first and the
 * user's rows behind them. A single count, taken while the list is rebuilt, marks the border
 * between the two groups. Each cell is answered by role: text for reading, a typed key for
 * sorting, and a swatch, alignment or tooltip for some columns. An unknown property is blank as
 * text but has a key of -1, so a proxy that sorts by the key role needs no special case for it.
 */
#include "ui/species/speciestablemodel.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include "model/conversions.h"
#include "model/specieslibrary.h"
#include "ui/layers/woodtypebox.h"

namespace {

// A free function has no tr(), so the context is spelt out. It equals the class name, which keeps
// these words in one context with the tr() texts below.
QString yesNo(const std::optional<bool>& value)
{
    if (!value)
        return QString();
    return *value ? QCoreApplication::translate("SpeciesTableModel", "Yes")
                  : QCoreApplication::translate("SpeciesTableModel", "No");
}

QString figure(const std::optional<double>& value)
{
    return value ? toText(*value) : QString();
}

// Unknown first, then no, then yes.
int yesNoKey(const std::optional<bool>& value)
{
    return value ? int(*value) : -1;
}

double figureKey(const std::optional<double>& value)
{
    // An unknown figure sorts first because known ones are expected from zero up: a known 0 still
    // comes after -1.
    return value ? *value : -1.0;
}

} // namespace

SpeciesTableModel::SpeciesTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    // An empty user list still loads the library, so the model has its rows from construction on.
    setUserSpecies({});
}

void SpeciesTableModel::setUserSpecies(const QList<WoodSpecies>& user)
{
    // The list and the count change together inside the reset, which makes views drop their old
    // indexes. References from species() end here too.
    beginResetModel();
    const std::vector<WoodSpecies>& library = speciesLibrary();
    m_rows = QList<WoodSpecies>(library.begin(), library.end());
    // Must be taken before the user's rows are appended: with 40 library rows and 3 of the user's,
    // rows 40 to 42 are the user's.
    m_libraryCount = int(m_rows.size());
    m_rows += user;
    endResetModel();
}

const WoodSpecies& SpeciesTableModel::species(int row) const
{
    // The row must lie from 0 to rowCount() - 1; at() does not turn a bad row into a default.
    return m_rows.at(row);
}

bool SpeciesTableModel::isUserSpecies(int row) const
{
    return row >= m_libraryCount && row < m_rows.size();
}

int SpeciesTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SpeciesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SpeciesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const WoodSpecies& wood = m_rows.at(index.row());
    const bool user = isUserSpecies(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Name:
            return wood.name;
        case Colour:
            return wood.colorHex();
        case Janka:
            return figure(wood.janka);
        case Density:
            return figure(wood.density);
        case OpenPores:
            return yesNo(wood.openPores);
        case Oily:
            return yesNo(wood.oily);
        case Irritant:
            return yesNo(wood.irritant);
        case Note:
            return shownNote(wood);
        case Price:
            return figure(wood.price);
        case Source:
            //: Whose species a row is: the user's own, or one of the library's.
            return user ? tr("Yours") : tr("Library");
        default:
            return {};
        }
    }
    if (role == sortRole) {
        switch (index.column()) {
        case Name:
            // Lower case makes the order ignore case even under a sorter that compares
            // case-sensitively, as QSortFilterProxyModel does by default.
            return wood.name.toLower();
        case Colour:
            // Lightness runs from 0 for black to 1 for white, so ascending order goes from dark to
            // light.
            return QColor(wood.red, wood.green, wood.blue).lightnessF();
        case Janka:
            return figureKey(wood.janka);
        case Density:
            return figureKey(wood.density);
        case OpenPores:
            return yesNoKey(wood.openPores);
        case Oily:
            return yesNoKey(wood.oily);
        case Irritant:
            return yesNoKey(wood.irritant);
        case Note:
            return wood.note.toLower();
        case Price:
            return figureKey(wood.price);
        case Source:
            // Library rows get 0 and the user's 1.
            return int(user);
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == Colour)
        return speciesSwatch(wood);
    if (role == Qt::TextAlignmentRole
        && (index.column() == Janka || index.column() == Density || index.column() == Price))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Note)
        return shownNote(wood);
    return {};
}

QVariant SpeciesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Name");
    case Colour:
        return tr("Colour");
    case Janka:
        return tr("Janka (lbf)");
    case Density:
        return tr("Density (kg/m\u00b3)");
    case OpenPores:
        return tr("Open pores");
    case Oily:
        return tr("Oily");
    case Irritant:
        return tr("Irritant");
    case Note:
        return tr("Note");
    case Price:
        return tr("Price per board foot");
    case Source:
        return tr("Source");
    default:
        return {};
    }
}
