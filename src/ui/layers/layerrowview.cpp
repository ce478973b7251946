#include "ui/layers/layerrowview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "model/design.h"
#include "ui/layers/dragreorder.h"
#include "ui/widgets/commandbutton.h"
#include "ui/widgets/twips.h"

namespace {

// Rows built beyond each edge of the view, so that a small scroll or the
// next Tab finds its row ready.
constexpr int rowsBeyondView = 4;

// A row reaches from its "<" button, 200 above its top, to the bottom of its
// drop zone, 480 below it.
constexpr double rowReachAbove = 200;
constexpr double rowReachBelow = 480;

} // namespace

LayerRowView::LayerRowView(const Design& design, QWidget* panel, QWidget* viewport, DragReorder* drag, QObject* parent)
    : QObject(parent), m_design(design), m_panel(panel), m_viewport(viewport), m_drag(drag)
{}

LayerRowView::~LayerRowView() = default;

void LayerRowView::setTabEnds(QWidget* before, QWidget* after)
{
    m_tabBefore = before;
    m_tabAfter = after;
    chainTabOrder();
}

const LayerRow* LayerRowView::built(int i) const
{
    const auto found = m_rows.find(i);
    return found == m_rows.end() ? nullptr : found->second.get();
}

std::vector<const LayerRow*> LayerRowView::builtRows() const
{
    std::vector<const LayerRow*> rows;
    rows.reserve(m_rows.size());
    for (const auto& [i, row] : m_rows)
        rows.push_back(row.get());
    return rows;
}

int LayerRowView::rowof(const QWidget* widget) const
{
    // The panel's own child that holds the widget, such as a species box
    // for its line edit.
    while (widget && widget->parentWidget() != m_panel)
        widget = widget->parentWidget();
    const LayerRow* row = widget ? m_owners.value(widget) : nullptr;
    return row ? row->number : 0;
}

QWidget* LayerRowView::focusControl(const LayerRow& row, int control)
{
    const std::array<QWidget*, 4> controls {row.speciesBox, row.widthBox, row.removeButton, row.insertButton};
    return controls.at(std::size_t(control));
}

std::optional<LayerRowView::TabStop> LayerRowView::tabStop(const QWidget* from, bool next) const
{
    if (m_count == 0 || !from)
        return std::nullopt;
    if (from == m_tabBefore && next)
        return TabStop {1, 0};
    if (from == m_tabAfter && !next)
        return TabStop {m_count, 3};
    const int i = rowof(from);
    if (i == 0)
        return std::nullopt;
    const LayerRow& row = *built(i);
    const auto within = [from](const QWidget* control) { return control == from || control->isAncestorOf(from); };
    if (next && i < m_count && within(row.insertButton))
        return TabStop {i + 1, 0};
    if (!next && i > 1 && within(row.speciesBox))
        return TabStop {i - 1, 3};
    return std::nullopt;
}

bool LayerRowView::overRows(QPoint point) const
{
    // The insert button reaches furthest right, to 3150 twips.
    constexpr double rowsRight = 3150;
    const double x = pixelsToTwips(point.x());
    const double y = pixelsToTwips(point.y());
    return m_count > 0 && x >= 0 && x < rowsRight && y >= rowTop(1) - rowReachAbove
           && y < rowTop(m_count) + rowReachBelow;
}

std::pair<int, int> LayerRowView::rowsInView() const
{
    if (!m_panel || !m_viewport)
        return {1, 0};
    const double top = pixelsToTwips(-m_panel->y());
    const double bottom = top + pixelsToTwips(m_viewport->height());
    // Row i stands between rowTop(i) - 200 and rowTop(i) + 480.
    const double first = std::floor((top - rowReachBelow - firstRowTop) / rowPitch) + 1;
    const double last = std::ceil((bottom + rowReachAbove - firstRowTop) / rowPitch) - 1;
    return {int(std::clamp(first, 1.0, double(m_count) + 1)), int(std::clamp(last, 0.0, double(m_count)))};
}

void LayerRowView::keep(int i)
{
    m_kept = i;
    m_keptView = rowsInView();
    place();
}

std::vector<int> LayerRowView::wantedRows() const
{
    const auto [first, last] = rowsInView();
    std::vector<int> wanted;
    for (int i = std::max(1, first - rowsBeyondView); i <= std::min(m_count, last + rowsBeyondView); ++i)
        wanted.push_back(i);
    // A row being typed in or dragged keeps its controls wherever it is.
    const int dragged = m_drag ? m_drag->draggedRow() : 0;
    // A kept row stays until the view moves.
    const int kept = rowsInView() == m_keptView ? m_kept : 0;
    for (int i : {rowof(QApplication::focusWidget()), dragged, kept}) {
        if (i >= 1 && i <= m_count)
            wanted.push_back(i);
    }
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    return wanted;
}

void LayerRowView::show()
{
    m_count = m_design.layerCount();
    if (m_kept > m_count)
        m_kept = 0;
    // Rows past the new last one go, or move on to rows in view, in place().
    for (const auto& [i, row] : m_rows) {
        if (i <= m_count)
            fill(*row);
    }
    place();
}

void LayerRowView::place()
{
    const std::vector<int> wanted = wantedRows();
    std::vector<std::unique_ptr<LayerRow>> spare;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (std::binary_search(wanted.begin(), wanted.end(), it->first)) {
            ++it;
        } else {
            spare.push_back(std::move(it->second));
            it = m_rows.erase(it);
        }
    }
    bool changed = !spare.empty();
    for (int i : wanted) {
        if (m_rows.count(i))
            continue;
        changed = true;
        if (spare.empty()) {
            create(i);
            continue;
        }
        // The controls of a row that has left the view stand in for row i.
        std::unique_ptr<LayerRow> row = std::move(spare.back());
        spare.pop_back();
        placeLayerRow(*row, i);
        fill(*row);
        if (m_drag)
            m_drag->watch(row->arrow, i);
        m_rows.emplace(i, std::move(row));
    }
    for (std::unique_ptr<LayerRow>& row : spare)
        destroy(std::move(row));
    if (changed) {
        chainTabOrder();
        Q_EMIT rowsBuilt();
    }
}

LayerRow* LayerRowView::create(int i)
{
    auto owned = std::make_unique<LayerRow>(createLayerRow(m_panel, i));
    LayerRow* row = owned.get();
    fill(*row);
    for (QWidget* control : rowControls(*row))
        m_owners.insert(control, row);

    // The row's number is read when the signal comes: the controls may have
    // moved on to another row since.
    connect(row->speciesBox, &QComboBox::editTextChanged, this,
            [this, row](const QString& text) { Q_EMIT speciesEdited(row->number, row->speciesBox, text); });
    connect(row->speciesBox, &QComboBox::activated, this, [this, row] { Q_EMIT speciesChosen(row->number); });
    connect(row->widthBox, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { Q_EMIT widthEdited(row->number, row->widthBox, text); });
    connect(row->removeButton, &QPushButton::clicked, this, [this, row] { Q_EMIT removeClicked(row->number); });
    connect(row->insertButton, &QPushButton::clicked, this, [this, row] { Q_EMIT insertClicked(row->number); });
    if (m_drag)
        m_drag->watch(row->arrow, i);
    if (m_setup)
        m_setup(*row);
    m_rows.emplace(i, std::move(owned));
    return row;
}

void LayerRowView::fill(LayerRow& row) const
{
    const Layer& layer = m_design.layers.at(row.number - 1);
    QComboBox* combo = row.speciesBox;
    // The list's current name is the one shown, so that choosing it from the
    // list again changes nothing.
    const int listed = combo->findText(layer.woodType);
    if (combo->currentText() != layer.woodType || (listed >= 0 && combo->currentIndex() != listed)) {
        const QSignalBlocker blocker(combo);
        if (listed >= 0)
            combo->setCurrentIndex(listed);
        combo->setEditText(layer.woodType);
    }
    // Rewriting an unchanged text would only move the user's cursor.
    if (row.widthBox->text() != layer.width) {
        const QSignalBlocker blocker(row.widthBox);
        row.widthBox->setText(layer.width);
    }
}

void LayerRowView::destroy(std::unique_ptr<LayerRow> row)
{
    // Disconnected first: the controls live on until the event loop deletes
    // them, and must not write into the design meanwhile.
    for (QWidget* control : rowControls(*row)) {
        m_owners.remove(control);
        disconnect(control, nullptr, this, nullptr);
    }
    if (m_teardown)
        m_teardown(*row);
    destroyLayerRow(*row);
}

void LayerRowView::chainTabOrder()
{
    QWidget* previous = m_tabBefore;
    for (const auto& [i, row] : m_rows) {
        for (int control = 0; control < 4; ++control) {
            QWidget* widget = focusControl(*row, control);
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
    if (previous && m_tabAfter)
        QWidget::setTabOrder(previous, m_tabAfter);
}
