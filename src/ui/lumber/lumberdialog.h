#pragma once

#include <QDialog>

#include <functional>

#include "model/lumber.h"

class QLabel;
class QPushButton;
class QTableView;
class LumberTableModel;
class Prompter;

// Tools > Lumber...: the user's lumber list as a table to edit, with Add,
// Duplicate and Remove for its rows, sorting by a column's heading, and
// Import CSV... and Export CSV... through the prompter's file dialogs. OK
// saves the list to the user's store (see files/lumbercsv.h) and closes; a
// list that cannot be kept or saved is told, and the dialog stays open
// with nothing lost.
class LumberDialog : public QDialog
{
    Q_OBJECT

public:
    // `species`: the names the species column offers.
    LumberDialog(const LumberList& rows, const QStringList& species, Prompter& prompter, QWidget* parent = nullptr);

    LumberList rows() const;
    LumberTableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

    void addRow();
    void duplicateRow(); // the current row
    void removeRow();    // the current row
    void importCsv();
    void exportCsv();

    // Called before the list is saved on OK; a false return keeps the
    // dialog open (the fault is told by whoever returns it).
    using BeforeSave = std::function<bool()>;
    void setBeforeSave(BeforeSave step);

public Q_SLOTS:
    void accept() override;

private:
    void select(int row);
    void tell(const QString& text);
    void updateButtons();

    Prompter& m_prompter;
    LumberTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_remove = nullptr;
    BeforeSave m_beforeSave;
};
