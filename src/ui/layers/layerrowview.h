#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/layers/layerrow.h"

class QComboBox;
class QLineEdit;
class QWidget;
struct Design;
class DragReorder;

// The layer rows of the content panel. Every layer has its row, but only the
// rows in and near the part of the panel that the view shows have controls:
// a long design costs what is in view. As the panel scrolls, the controls of
// the rows that leave move on to the rows that come in, with their names,
// places and texts. A row keeps its controls while one of them has the
// focus or its handle is being dragged, wherever it has scrolled.
class LayerRowView : public QObject
{
    Q_OBJECT

public:
    // The rows show `design`, stand on `panel` and are seen through
    // `viewport`, the widget in which the panel moves; `drag` drags them by
    // their handles.
    LayerRowView(const Design& design, QWidget* panel, QWidget* viewport, DragReorder* drag, QObject* parent = nullptr);
    ~LayerRowView() override;

    // Hooks up each set of row controls once, when it is created, and lets
    // go of it as it is taken away.
    void setSetup(std::function<void(const LayerRow&)> setup) { m_setup = std::move(setup); }
    void setTeardown(std::function<void(const LayerRow&)> teardown) { m_teardown = std::move(teardown); }
    // Brings row i into view with its controls, as the window scrolls to it.
    void setBringer(std::function<void(int)> bring) { m_bring = std::move(bring); }
    void bring(int i) const
    {
        if (m_bring)
            m_bring(i);
    }
    const Design& design() const { return m_design; }
    // Tab runs from `before` through the rows, in order, to `after`.
    void setTabEnds(QWidget* before, QWidget* after);

    // The design's row count, and the rows shown anew: the built rows take
    // the texts of their layers, rows beyond the count go, rows in view come.
    int count() const { return m_count; }
    void show();
    // Builds the rows that the view now shows, after the panel has moved or
    // the view changed its size.
    void place();
    // Keeps row i built, seen or not, until the view moves.
    void keep(int i);

    // The controls of row i, or null while it has none.
    const LayerRow* built(int i) const;
    std::vector<const LayerRow*> builtRows() const; // in row order
    // The row number of one of the row controls (or of a widget inside one), 0 otherwise.
    int rowof(const QWidget* widget) const;

    // Where Tab (next) or Shift+Tab from `from` goes when that is a row that
    // may have no controls: the row and which of its four focus controls
    // (0 species, 1 width, 2 "X", 3 "<"). Empty where the window's own chain
    // goes the right way.
    struct TabStop
    {
        int row = 0;
        int control = 0;
    };
    std::optional<TabStop> tabStop(const QWidget* from, bool next) const;
    static QWidget* focusControl(const LayerRow& row, int control);

    // Whether a point of the panel, in its pixels, is over the rows: left of
    // the pictures, from the top of row 1's insert button to the bottom of
    // the last row's drop zone.
    bool overRows(QPoint point) const;
    // The first and last row that the view shows at least in part (first > last: none).
    std::pair<int, int> rowsInView() const;

Q_SIGNALS:
    void speciesEdited(int i, QComboBox* box, const QString& text);
    void speciesChosen(int i);
    void widthEdited(int i, QLineEdit* box, const QString& text);
    void removeClicked(int i);
    void insertClicked(int i);
    // Controls have moved to other rows, come or gone.
    void rowsBuilt();

private:
    LayerRow* create(int i);
    void fill(LayerRow& row) const;
    void destroy(std::unique_ptr<LayerRow> row);
    void chainTabOrder();
    std::vector<int> wantedRows() const;

    const Design& m_design;
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_viewport;
    DragReorder* m_drag = nullptr;
    std::function<void(const LayerRow&)> m_setup;
    std::function<void(const LayerRow&)> m_teardown;
    std::function<void(int)> m_bring;
    QPointer<QWidget> m_tabBefore;
    QPointer<QWidget> m_tabAfter;

    int m_count = 0;
    int m_kept = 0;
    std::pair<int, int> m_keptView;                  // the rows in view when it was kept
    std::map<int, std::unique_ptr<LayerRow>> m_rows; // by row number
    QHash<const QWidget*, LayerRow*> m_owners;       // each control's row
};
