/*
 * Shows a copy of the lumber list in a table and lets it reach the store only through OK. The
 * buttons pass row changes to the table model and then move the current row, on which Duplicate
 * and Remove act. Cell edits go through the delegate to the model, which may refuse them with a
 * reason shown under the table. Import replaces the model's rows and leaves the store alone, while
 * export and OK first ask the model for a fault and stop if there is one.
 */
#include "ui/lumber/lumberdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "files/lumbercsv.h"
#include "ui/lumber/lumbertablemodel.h"
#include "ui/prompter.h"

namespace {

const QString csvDialogName = QStringLiteral("lumbercsvdialog");

// A combo box for the columns whose values are chosen from a list.
class ChoiceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The model decides which editor a cell gets: a column with choices, such as the thickness,
    // gets a combo box, and one without, such as the width, gets the base class's editor for its
    // text.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList choices = index.data(LumberTableModel::choicesRole).toStringList();
        if (choices.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast tells the two kinds of editor apart. In a box that is not editable,
        // setCurrentText selects a matching entry and does nothing without one, so the model's
        // choices have to include the cell's present value.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The box's text goes to the model as typed text would, and passes the same checks there.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
// of these in place of OK.
QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

// What import and export ask for in common; export adds its suggested name, suffix and overwrite
// question to it.
Prompter::FileRequest csvRequest()
{
    Prompter::FileRequest request;
    request.dialogName = csvDialogName;
    request.nameFilters = {QStringLiteral("CSV (*.csv)"),
                           QStringLiteral("%1 (*)").arg(QCoreApplication::translate("LumberDialog", "All files"))};
    request.directory = QDir::currentPath();
    return request;
}

} // namespace

LumberDialog::LumberDialog(const LumberList& rows, const QStringList& species, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("lumberdialog"));
    setWindowTitle(tr("Lumber"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("The boards on hand and at the yard. An empty count is as many as the "
                                "yard stocks; an empty price is the species' price of Shop Settings."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_model = new LumberTableModel(species, this);
    m_model->setRows(rows);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("lumbertable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ChoiceDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting reorders the list itself; no column stays marked as sorted.
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    // The order is left at its default, so clicking the same heading again does not reverse the
    // rows.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { m_model->sort(column); });
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lumbermessage"));
    // A message with "<" or "&" in it is shown as it is and not read as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    connect(m_model, &LumberTableModel::refused, this, [this](const QString& why) { m_message->setText(why); });

    auto* rowButtons = new QHBoxLayout;
    auto* add = button(tr("&Add"), QStringLiteral("lumberadd"), this);
    m_duplicate = button(tr("&Duplicate"), QStringLiteral("lumberduplicate"), this);
    m_remove = button(tr("&Remove"), QStringLiteral("lumberremove"), this);
    auto* import = button(tr("&Import CSV..."), QStringLiteral("lumberimport"), this);
    auto* exportButton = button(tr("&Export CSV..."), QStringLiteral("lumberexport"), this);
    for (QPushButton* each : {add, m_duplicate, m_remove})
        rowButtons->addWidget(each);
    rowButtons->addStretch(1);
    rowButtons->addWidget(import);
    rowButtons->addWidget(exportButton);
    layout->addLayout(rowButtons);
    connect(add, &QPushButton::clicked, this, &LumberDialog::addRow);
    connect(m_duplicate, &QPushButton::clicked, this, &LumberDialog::duplicateRow);
    connect(m_remove, &QPushButton::clicked, this, &LumberDialog::removeRow);
    connect(import, &QPushButton::clicked, this, &LumberDialog::importCsv);
    connect(exportButton, &QPushButton::clicked, this, &LumberDialog::exportCsv);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->setObjectName(QStringLiteral("lumberbuttons"));
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &LumberDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &LumberDialog::reject);

    // This has to follow setModel(), which gives the view the selection model connected here. A
    // model reset drops the current row without currentRowChanged, so modelReset needs its own
    // connection for the buttons to follow.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &LumberDialog::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &LumberDialog::updateButtons);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &LumberDialog::updateButtons);
    updateButtons();
    resize(760, 420);
}

LumberList LumberDialog::rows() const
{
    return m_model->rows();
}

void LumberDialog::setBeforeSave(BeforeSave step)
{
    m_beforeSave = std::move(step);
}

void LumberDialog::select(int row)
{
    // Callers may pass -1: the model returns it when there was nothing to duplicate, and removing
    // the last remaining row leads to it. The current row then stays as it is.
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_table->setCurrentIndex(m_model->index(row, 0));
    m_table->selectRow(row);
    updateButtons();
}

void LumberDialog::updateButtons()
{
    const bool current = m_table->currentIndex().isValid();
    m_duplicate->setEnabled(current);
    m_remove->setEnabled(current);
}

void LumberDialog::addRow()
{
    m_message->clear();
    select(m_model->addRow());
}

void LumberDialog::duplicateRow()
{
    m_message->clear();
    // Without a current row the invalid index gives row -1; the model answers -1 and select()
    // ignores it.
    select(m_model->duplicateRow(m_table->currentIndex().row()));
}

void LumberDialog::removeRow()
{
    m_message->clear();
    const int row = m_table->currentIndex().row();
    if (row < 0)
        return;
    m_model->removeRow(row);
    // The row that moved up into the gap becomes current, or the new last row if the end was
    // removed. With three rows, removing row 0 selects row 0, and removing row 2 gives min(2, 1) =
    // 1. Removing the only row gives -1, which selects nothing.
    select(std::min(row, m_model->rowCount() - 1));
}

void LumberDialog::tell(const QString& text)
{
    m_prompter.ask(this, QStringLiteral("Lamellator"), text, Prompter::Buttons::Ok, Prompter::Icon::Warning);
}

void LumberDialog::importCsv()
{
    // An empty path means that the user cancelled.
    const QString path = m_prompter.openFileName(this, csvRequest());
    if (path.isEmpty())
        return;
    const LumberCsvReading reading = readLumberCsvFile(path);
    // A file with a fault changes nothing: its first fault is told, line and all.
    if (!reading.ok()) {
        tell(reading.error);
        return;
    }
    m_message->clear();
    // The file's rows take the place of the whole list and are not added to it. Cancel still
    // brings back the old list, since nothing is stored before OK.
    m_model->setRows(reading.rows);
    select(0);
}

void LumberDialog::exportCsv()
{
    // Checked before a file name is asked for, so the user does not choose a file that cannot then
    // be written.
    if (const QString fault = m_model->fault(); !fault.isEmpty()) {
        tell(tr("The lumber list cannot be exported as it is. %1").arg(fault));
        return;
    }
    Prompter::FileRequest request = csvRequest();
    //: The name offered for an exported lumber list, without its ".csv".
    request.suggestedName = tr("lumber") + QStringLiteral(".csv");
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = true;
    const QString path = m_prompter.saveFileName(this, request);
    if (path.isEmpty())
        return;
    QString error;
    if (!writeLumberCsvFile(path, m_model->rows(), &error))
        m_prompter.ask(this, QStringLiteral("Lamellator"), error, Prompter::Buttons::Ok, Prompter::Icon::Critical);
}

// The order matters: the rows are checked, the step before saving runs, the list is written, and
// only then does the dialog close. Each early return leaves the dialog open with its rows
// untouched.
void LumberDialog::accept()
{
    if (const QString fault = m_model->fault(); !fault.isEmpty()) {
        tell(tr("The lumber list cannot be saved as it is. %1").arg(fault));
        return;
    }
    // Runs only once the rows are known to be writable, and may be left unset. It has to come
    // before the save, which would overwrite the file it is there to keep.
    if (m_beforeSave && !m_beforeSave())
        return;
    QString error;
    if (!LumberStore::save(m_model->rows(), &error)) {
        m_prompter.ask(this, QStringLiteral("Lamellator"), error, Prompter::Buttons::Ok, Prompter::Icon::Critical);
        return;
    }
    // Emits accepted(), on which the controller reads rows() from this dialog.
    QDialog::accept();
}
