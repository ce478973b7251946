/*
 * Shows all species in a sortable table and turns Add, Edit and Remove into a complete new user
 * list, sent out by userSpeciesChanged(). m_user is not changed on the way: whoever receives the
 * list has to hand it back through setUserSpecies(), which updates table and buttons. Add and Edit
 * share m_editor and open it without blocking, so their results arrive later through its
 * accepted() signal. Table rows are proxy rows and must be mapped to the model before they are
 * used there.
 */
#include "ui/species/speciesdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "model/specieslibrary.h"
#include "ui/prompter.h"
#include "ui/species/specieseditor.h"
#include "ui/species/speciestablemodel.h"

SpeciesDialog::SpeciesDialog(const QList<WoodSpecies>& user, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_user(user)
{
    setObjectName(QStringLiteral("speciesdialog"));
    setWindowTitle(tr("Species"));

    m_model = new SpeciesTableModel(this);
    m_model->setUserSpecies(user);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // The proxy orders rows by what the model returns for sortRole, not by the text the cells
    // display.
    m_sorted->setSortRole(SpeciesTableModel::sortRole);

    auto* layout = new QVBoxLayout(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("speciestable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // The library's own order (the nine first) until a heading is clicked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes after the mode for all columns, which would otherwise overwrite it, and after
    // setModel(), since the column must exist.
    m_table->horizontalHeader()->setSectionResizeMode(SpeciesTableModel::Note, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("speciesbuttons"));
    auto* add = buttons->addButton(tr("&Add..."), QDialogButtonBox::ActionRole);
    add->setObjectName(QStringLiteral("speciesadd"));
    m_edit = buttons->addButton(tr("&Edit..."), QDialogButtonBox::ActionRole);
    m_edit->setObjectName(QStringLiteral("speciesedit"));
    m_remove = buttons->addButton(tr("&Remove"), QDialogButtonBox::ActionRole);
    m_remove->setObjectName(QStringLiteral("speciesremove"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("speciesclose"));
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, &SpeciesDialog::addSpecies);
    connect(m_edit, &QPushButton::clicked, this, &SpeciesDialog::editSpecies);
    connect(m_remove, &QPushButton::clicked, this, &SpeciesDialog::removeSpecies);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // setModel() gives the view a new selection model, so this connection has to follow it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SpeciesDialog::followSelection);
    connect(m_table, &QTableView::doubleClicked, this, [this] {
        if (selectedUserSpecies() >= 0)
            editSpecies();
    });
    // No row change has been signalled yet, so the buttons get their first state here.
    followSelection();
    resize(900, 520);
}

void SpeciesDialog::setUserSpecies(const QList<WoodSpecies>& user)
{
    m_user = user;
    m_model->setUserSpecies(user);
    // The current row may have become another species, or none, without a row change being
    // signalled. It must follow the update of m_user, which the lookup searches.
    followSelection();
}

// The result is an index into m_user, not a table row. The link between the two is the name, and
// the first match wins, so names in the user's list need to be unique.
int SpeciesDialog::selectedUserSpecies() const
{
    // With no current row the index is invalid, stays invalid through the mapping and leads to -1.
    const QModelIndex current = m_sorted->mapToSource(m_table->currentIndex());
    if (!current.isValid() || !m_model->isUserSpecies(current.row()))
        return -1;
    const QString& name = m_model->species(current.row()).name;
    for (qsizetype k = 0; k < m_user.size(); ++k) {
        if (m_user.at(k).name == name)
            return int(k);
    }
    return -1;
}

void SpeciesDialog::followSelection()
{
    // Only the user's own species can be changed.
    const bool own = selectedUserSpecies() >= 0;
    m_edit->setEnabled(own);
    m_remove->setEnabled(own);
}

void SpeciesDialog::addSpecies()
{
    // One editor at a time, for Add and Edit alike; m_editor turns null again when the closed
    // editor is deleted.
    if (m_editor)
        return;
    // A new species is not open-pored, oily or irritant until its boxes say so.
    WoodSpecies blank;
    // Equal parts of 192 give a light grey as the starting colour.
    blank.red = blank.green = blank.blue = 192;
    blank.openPores = blank.oily = blank.irritant = false;
    // Run by the editor on OK. It tries the addition on m_user as it is at that moment and keeps
    // only the reason for a failure; the list itself is made again on acceptance.
    const auto check = [this](const WoodSpecies& species) -> std::optional<QString> {
        const Result<QList<WoodSpecies>> added = addUserSpecies(m_user, species);
        return added ? std::nullopt : std::optional<QString>(added.failure().cause);
    };
    m_editor = new SpeciesEditor(tr("Add Species"), blank, check, m_prompter, this);
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    // Deletion on close is deferred to the event loop, so the editor can still be read when
    // accepted() arrives.
    connect(m_editor, &QDialog::accepted, this, [this, editor = m_editor] {
        if (const Result<QList<WoodSpecies>> added = addUserSpecies(m_user, editor->species()))
            Q_EMIT userSpeciesChanged(*added);
    });
    m_editor->open();
}

void SpeciesDialog::editSpecies()
{
    const int k = selectedUserSpecies();
    if (k < 0 || m_editor)
        return;
    // The name is kept instead of the index, which could point to another species if
    // setUserSpecies() replaced the list while the editor was open. It is the name before the
    // edit, so a rename still finds its entry.
    const QString name = m_user.at(k).name;
    const auto check = [this, name](const WoodSpecies& species) -> std::optional<QString> {
        const Result<QList<WoodSpecies>> edited = editUserSpecies(m_user, name, species);
        return edited ? std::nullopt : std::optional<QString>(edited.failure().cause);
    };
    m_editor = new SpeciesEditor(tr("Edit Species"), m_user.at(k), check, m_prompter, this);
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_editor, &QDialog::accepted, this, [this, name, editor = m_editor] {
        if (const Result<QList<WoodSpecies>> edited = editUserSpecies(m_user, name, editor->species()))
            Q_EMIT userSpeciesChanged(*edited);
    });
    m_editor->open();
}

void SpeciesDialog::removeSpecies()
{
    const int k = selectedUserSpecies();
    // The button is disabled in this case, but the method is public and can be called without it.
    if (k < 0)
        return;
    // A copy, so that it outlasts any change to m_user while the question is open and during the
    // signal below.
    const QString name = m_user.at(k).name;
    if (m_prompter.ask(this, QStringLiteral("Lamellator"),
                       tr("Remove the species \"%1\" from your own species?").arg(name), Prompter::Buttons::YesNo,
                       Prompter::Icon::Question)
        != Prompter::Answer::Yes)
        return;
    // The list sent out is separate from m_user, so a receiver may call setUserSpecies() during
    // the signal. A removal that fails sends nothing.
    if (const Result<QList<WoodSpecies>> removed = removeUserSpecies(m_user, name))
        Q_EMIT userSpeciesChanged(*removed);
}
