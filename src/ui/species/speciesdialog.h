#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include "model/woodspecies.h"
#include "ui/species/specieseditor.h"

class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class Prompter;
class SpeciesTableModel;

// Tools > Species...: the library and the user's own species in one table,
// sorted by a click on any heading; Add, Edit and Remove change the user's
// own. Not modal, so that the boxes can be tried while it is open; every
// change goes out as the whole new list.
class SpeciesDialog : public QDialog
{
    Q_OBJECT

public:
    SpeciesDialog(const QList<WoodSpecies>& user, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the user's species as they now are.
    void setUserSpecies(const QList<WoodSpecies>& user);
    const QList<WoodSpecies>& userSpecies() const { return m_user; }

    QTableView* table() const { return m_table; }
    // The editor of the Add or Edit under way; null when there is none.
    SpeciesEditor* editor() const { return m_editor; }

    void addSpecies();
    void editSpecies();
    void removeSpecies();

Q_SIGNALS:
    // The user's list after an Add, an Edit or a Remove.
    void userSpeciesChanged(const QList<WoodSpecies>& user);

private:
    // The user's species of the current row, or -1 when it is none of theirs.
    int selectedUserSpecies() const;
    void followSelection();

    Prompter& m_prompter;
    QList<WoodSpecies> m_user;
    SpeciesTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QPointer<SpeciesEditor> m_editor;
};
