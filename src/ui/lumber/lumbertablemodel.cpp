/*
 * Holds the lumber rows for the table and leaves the judging of values to the CSV reader. An
 * edited row, or the whole list when it is checked, is written out as CSV fields and read back, so
 * the table follows the same rules as an imported file. An edit that the reader faults is dropped
 * and its reason sent out as a signal. Rows set or added directly skip that check, which is why
 * the whole list has to be asked for a fault before it is saved or exported.
 */
#include "ui/lumber/lumbertablemodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

#include "files/lumbercsv.h"
#include "model/conversions.h"

namespace {

// Quotes keep a comma in typed text from starting a new field, and a quote inside is doubled as
// CSV requires: 8" becomes "8""".
QString quotedField(QString text)
{
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The row's values as the CSV writes them, one text a column.
QStringList fieldTexts(const LumberRow& row)
{
    // The order has to be that of the column constants, because data() and setData() index this
    // list by column. An empty count or price becomes an empty text, which differs from a zero.
    return {row.species,
            thicknessClassText(row.thickness),
            surfacingText(row.surfacing),
            toText(row.width),
            toText(row.length),
            row.count ? QString::number(*row.count) : QString(),
            row.price ? toText(*row.price) : QString(),
            row.onHand ? QStringLiteral("1") : QStringLiteral("0")};
}

// Cut from what the writer makes of an empty list, line end included, so the heading is not
// spelled a second time here.
QByteArray headerLine()
{
    const QByteArray empty = lumberCsv({});
    return empty.left(empty.indexOf('\n') + 1);
}

// The rows as the reader reads them from these fields, one row a line.
LumberCsvReading readFields(const QList<QStringList>& rows)
{
    QByteArray bytes = headerLine();
    for (const QStringList& fields : rows) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << quotedField(field);
        bytes += quoted.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return readLumberCsv(bytes);
}

// "line 3: the width ..." of the reader as a row of the table: "Row 2: the width ...".
QString rowFault(const LumberCsvReading& reading)
{
    //: A fault of one row of the lumber table; %2 is what is wrong with it.
    return reading.errorLine > 1 ? QCoreApplication::translate("LumberTableModel", "Row %1: %2.")
                                       .arg(QString::number(reading.errorLine - 1), reading.cause)
                                 : reading.cause + QLatin1Char('.');
}

} // namespace

LumberTableModel::LumberTableModel(const QStringList& species, QObject* parent)
    : QAbstractTableModel(parent), m_species(species)
{}

void LumberTableModel::setRows(const LumberList& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int LumberTableModel::addRow()
{
    LumberRow row;
    // value(0) gives an empty name if no species are offered, where at(0) would be out of range.
    row.species = m_species.value(0);
    row.thickness = ThicknessClass::Q8;
    row.width = 6;
    row.length = 96;
    const int at = int(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(row);
    endInsertRows();
    return at;
}

int LumberTableModel::duplicateRow(int row)
{
    // Returns -1 when there is no such row. Otherwise the copy goes right below: duplicating row 2
    // inserts at 3 and returns 3.
    if (row < 0 || row >= m_rows.size())
        return -1;
    beginInsertRows(QModelIndex(), row + 1, row + 1);
    m_rows.insert(row + 1, m_rows.at(row));
    endInsertRows();
    return row + 1;
}

void LumberTableModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

int LumberTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows; only the root has the list.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LumberTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant LumberTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const LumberRow& row = m_rows.at(index.row());
    const int column = index.column();
    // This column is a check box alone. Without the early return its field text, "1" or "0", would
    // be shown beside the box.
    if (column == OnHand) {
        if (role == Qt::CheckStateRole)
            return row.onHand ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return fieldTexts(row).value(column);
    case Qt::TextAlignmentRole:
        // Relies on the columns from Width onwards being the numeric ones, as On hand has already
        // returned.
        return column >= Width ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case choicesRole: {
        if (column == Species) {
            QStringList names = m_species;
            // A name read from a file that the program does not offer stays choosable.
            if (!names.contains(row.species))
                names.prepend(row.species);
            return names;
        }
        QStringList texts;
        if (column == Thickness) {
            for (const ThicknessClass thickness : allThicknessClasses())
                texts << thicknessClassText(thickness);
        } else if (column == Surfacing) {
            texts = {surfacingText(Surfacing::Rough), surfacingText(Surfacing::Surfaced)};
        }
        // Columns without choices give an empty variant, which the delegate reads as an empty list
        // and so opens its ordinary editor.
        return texts.isEmpty() ? QVariant() : QVariant(texts);
    }
    default:
        return {};
    }
}

// Puts the new text in the place of one field and has the reader judge the row as a whole. On a
// fault the stored row stays untouched, the reason goes out through refused(), and false is
// returned.
bool LumberTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    const int column = index.column();
    QStringList fields = fieldTexts(m_rows.at(index.row()));
    if (column == OnHand) {
        if (role != Qt::CheckStateRole)
            return false;
        fields[OnHand] = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    } else {
        if (role != Qt::EditRole)
            return false;
        fields[column] = value.toString().trimmed();
    }
    const LumberCsvReading reading = readFields({fields});
    if (!reading.ok()) {
        // The bare cause is used, without a row number, since the user is at the cell: "the width
        // ..." is shown as "The width ...".
        QString why = reading.cause;
        if (!why.isEmpty())
            why[0] = why[0].toUpper();
        Q_EMIT refused(why + QLatin1Char('.'));
        return false;
    }
    LumberRow row = reading.rows.constFirst();
    // A reference into m_rows, so the old values have to be used before the row is assigned below.
    // The reader has taken the old sizes as numbers in the new class's unit, so a change of unit
    // works them out again from here.
    const LumberRow& before = m_rows.at(index.row());
    if (column == Thickness && rowUnit(row) != rowUnit(before)) {
        // From quarters to millimetres or back: the same board, its sizes
        // and price written in the class's unit.
        row.width = rowWidth(before, rowUnit(row));
        row.length = rowLength(before, rowUnit(row));
        // An empty price stays empty. A cubic metre is 1000 litres and a board foot about 2.36, so
        // 10 a board foot becomes 10 * 1000 / 2.36, about 4240 a cubic metre; the other way
        // divides by the same factor.
        if (before.price)
            row.price = isMetricClass(row.thickness) ? *before.price * 1000 / litresPerBoardFoot
                                                     : *before.price * litresPerBoardFoot / 1000;
    }
    m_rows[index.row()] = row;
    // The whole row is announced, because a new thickness class can change the width, length and
    // price too.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), Columns - 1));
    return true;
}

QVariant LumberTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A row of a class in millimetres is metric throughout.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && (section == Width || section == Length))
        return tr("In inches, or in millimetres in a row of a class in mm (26mm to 80mm).");
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == Price)
        return tr("Per board foot, or per cubic metre in a row of a class in mm; empty for the species' price of "
                  "Shop Settings.");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Listed in the order of the columns. The macro only marks the texts for translation; tr()
    // below looks them up at each call.
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("LumberTableModel", "Species"),
        //: A board's thickness, as a class in quarters of an inch (4/4, 8/4...).
        QT_TRANSLATE_NOOP("LumberTableModel", "Thickness"),
        //: Whether a board is rough or surfaced.
        QT_TRANSLATE_NOOP("LumberTableModel", "Surfacing"),
        QT_TRANSLATE_NOOP("LumberTableModel", "Width (in)"),
        QT_TRANSLATE_NOOP("LumberTableModel", "Length (in)"),
        //: How many boards of this kind there are.
        QT_TRANSLATE_NOOP("LumberTableModel", "Count"),
        QT_TRANSLATE_NOOP("LumberTableModel", "Price"),
        QT_TRANSLATE_NOOP("LumberTableModel", "On hand"),
    };
    if (section < 0 || section >= int(std::size(headings)))
        return QString();
    return tr(headings[section]);
}

Qt::ItemFlags LumberTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // On hand is changed by its check box and opens no editor; the other columns are edited as
    // text or from a list.
    return index.column() == OnHand ? flags | Qt::ItemIsUserCheckable : flags | Qt::ItemIsEditable;
}

void LumberTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= Columns)
        return;
    // An empty count or price is "as many as there are" and "the species'
    // price": sorted after every number.
    const auto key = [column](const LumberRow& row) -> std::pair<int, QVariant> {
        switch (column) {
        case Species:
            return {0, row.species};
        case Thickness:
            return {0, nominalThickness(row.thickness)}; // quarters and millimetres as one scale
        case Surfacing:
            return {0, int(row.surfacing)};
        case Width:
            return {0, row.width};
        case Length:
            return {0, row.length};
        case Count:
            // The first number outranks the second: a count of 3 gives {0, 3} and an empty one {1,
            // 0}, so the 0 standing in for the empty count is never compared with a real count.
            return {row.count ? 0 : 1, row.count.value_or(0)};
        case Price:
            return {row.price ? 0 : 1, row.price.value_or(0)};
        default:
            return {0, row.onHand};
        }
    };
    const auto less = [&](const LumberRow& a, const LumberRow& b) {
        const auto ka = key(a);
        const auto kb = key(b);
        if (ka.first != kb.first)
            return ka.first < kb.first;
        // Names are compared by the rules of the user's locale. The other keys compare as numbers,
        // with On hand as 0 or 1, so unticked rows come first in ascending order.
        if (column == Species)
            return ka.second.toString().localeAwareCompare(kb.second.toString()) < 0;
        return ka.second.toDouble() < kb.second.toDouble();
    };
    Q_EMIT layoutAboutToBeChanged();
    // A stable sort keeps equal rows in their present order, so sorting by length and then by
    // species leaves each species ordered by length. Swapping the arguments for the descending
    // order keeps this, where reversing the sorted list would not.
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_rows.begin(), m_rows.end(), less);
    else
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&](const LumberRow& a, const LumberRow& b) { return less(b, a); });
    Q_EMIT layoutChanged();
}

// Returns the reader's fault with its row number, or an empty text if the list can be written as
// it stands.
QString LumberTableModel::fault() const
{
    QList<QStringList> fields;
    for (const LumberRow& row : m_rows)
        fields << fieldTexts(row);
    const LumberCsvReading reading = readFields(fields);
    return reading.ok() ? QString() : rowFault(reading);
}
