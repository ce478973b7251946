#pragma once

#include <QList>
#include <QTableView>

class QAction;
class LayerTableModel;

// The layers as a spreadsheet: typing into a cell edits it, Enter goes on
// to the cell below and Tab to the next across. An edit of a cell of a
// selection of several rows gives that species or width to all of them.
// The commands act on the selected rows, each one step, and select the
// layers they placed.
class LayerTable : public QTableView
{
    Q_OBJECT

public:
    explicit LayerTable(LayerTableModel& model, QWidget* parent = nullptr);

    LayerTableModel& layers() const { return m_model; }
    QList<int> selectedRows() const;
    void selectRows(const QList<int>& rows);

    // The commands, with their keys, for the window's menu and toolbar.
    QAction* deleteAction() const { return m_delete; }
    QAction* duplicateAction() const { return m_duplicate; }
    QAction* moveUpAction() const { return m_moveUp; }
    QAction* moveDownAction() const { return m_moveDown; }

    void deleteSelected();
    void duplicateSelected();
    void moveSelected(int delta);

    // The edit of one cell, given to every selected row when it is one of them.
    void commitCell(const QModelIndex& index, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void updateActions();
    void moveCurrentDown();

    LayerTableModel& m_model;
    QAction* m_delete = nullptr;
    QAction* m_duplicate = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
};
