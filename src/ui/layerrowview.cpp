#include "ui/layerrowview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "model/design.h"
#include "ui/commandbutton.h"
#include "ui/dragreorder.h"
#include "ui/twips.h"

namespace {

// Rows built beyond each edge of the view, so that a small scroll or the
// next Tab finds its row ready.
constexpr int rowsbeyondview = 4;

// A row reaches from its "<" button, 200 above its top, to the bottom of its
// drop zone, 480 below it.
constexpr double rowreachabove = 200;
constexpr double rowreachbelow = 480;

} // namespace

LayerRowView::LayerRowView(const Design& design, QWidget* panel, QWidget* viewport, DragReorder* drag,
                           QObject* parent)
    : QObject(parent), m_design(design), m_panel(panel), m_viewport(viewport), m_drag(drag)
{
}

LayerRowView::~LayerRowView() = default;

void LayerRowView::settabends(QWidget* before, QWidget* after)
{
    m_tabbefore = before;
    m_tabafter = after;
    chaintaborder();
}

const LayerRow* LayerRowView::built(int i) const
{
    const auto found = m_rows.find(i);
    return found == m_rows.end() ? nullptr : found->second.get();
}

std::vector<const LayerRow*> LayerRowView::builtrows() const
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

QWidget* LayerRowView::focuscontrol(const LayerRow& row, int control)
{
    const std::array<QWidget*, 4> controls {row.comboobject, row.widthobject, row.removebutton, row.insertbutton};
    return controls.at(std::size_t(control));
}

std::optional<LayerRowView::TabStop> LayerRowView::tabstop(const QWidget* from, bool next) const
{
    if (m_count == 0 || !from)
        return std::nullopt;
    if (from == m_tabbefore && next)
        return TabStop {1, 0};
    if (from == m_tabafter && !next)
        return TabStop {m_count, 3};
    const int i = rowof(from);
    if (i == 0)
        return std::nullopt;
    const LayerRow& row = *built(i);
    const auto within = [from](const QWidget* control) { return control == from || control->isAncestorOf(from); };
    if (next && i < m_count && within(row.insertbutton))
        return TabStop {i + 1, 0};
    if (!next && i > 1 && within(row.comboobject))
        return TabStop {i - 1, 3};
    return std::nullopt;
}

bool LayerRowView::overrows(QPoint point) const
{
    // The insert button reaches furthest right, to 3150 twips.
    constexpr double rowsright = 3150;
    const double x = pixelstotwips(point.x());
    const double y = pixelstotwips(point.y());
    return m_count > 0 && x >= 0 && x < rowsright && y >= rowtop(1) - rowreachabove
           && y < rowtop(m_count) + rowreachbelow;
}

std::pair<int, int> LayerRowView::rowsinview() const
{
    if (!m_panel || !m_viewport)
        return {1, 0};
    const double top = pixelstotwips(-m_panel->y());
    const double bottom = top + pixelstotwips(m_viewport->height());
    // Row i stands between rowtop(i) - 200 and rowtop(i) + 480.
    const double first = std::floor((top - rowreachbelow - firstrowtop) / rowpitch) + 1;
    const double last = std::ceil((bottom + rowreachabove - firstrowtop) / rowpitch) - 1;
    return {int(std::clamp(first, 1.0, double(m_count) + 1)), int(std::clamp(last, 0.0, double(m_count)))};
}

void LayerRowView::keep(int i)
{
    m_kept = i;
    m_keptview = rowsinview();
    place();
}

std::vector<int> LayerRowView::wantedrows() const
{
    const auto [first, last] = rowsinview();
    std::vector<int> wanted;
    for (int i = std::max(1, first - rowsbeyondview); i <= std::min(m_count, last + rowsbeyondview); ++i)
        wanted.push_back(i);
    // A row being typed in or dragged keeps its controls wherever it is.
    const int dragged = m_drag ? m_drag->draggedrow() : 0;
    // A kept row stays until the view moves.
    const int kept = rowsinview() == m_keptview ? m_kept : 0;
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
    m_count = m_design.layerindex();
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
    const std::vector<int> wanted = wantedrows();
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
        placelayerrow(*row, i);
        fill(*row);
        if (m_drag)
            m_drag->watch(row->arrow, i);
        m_rows.emplace(i, std::move(row));
    }
    for (std::unique_ptr<LayerRow>& row : spare)
        destroy(std::move(row));
    if (changed) {
        chaintaborder();
        Q_EMIT rowsbuilt();
    }
}

LayerRow* LayerRowView::create(int i)
{
    auto owned = std::make_unique<LayerRow>(createlayerrow(m_panel, i));
    LayerRow* row = owned.get();
    fill(*row);
    for (QWidget* control : rowcontrols(*row))
        m_owners.insert(control, row);

    // The row's number is read when the signal comes: the controls may have
    // moved on to another row since.
    connect(row->comboobject, &QComboBox::editTextChanged, this,
            [this, row](const QString& text) { Q_EMIT speciesedited(row->number, row->comboobject, text); });
    connect(row->comboobject, &QComboBox::activated, this, [this, row] { Q_EMIT specieschosen(row->number); });
    connect(row->widthobject, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { Q_EMIT widthedited(row->number, row->widthobject, text); });
    connect(row->removebutton, &QPushButton::clicked, this, [this, row] { Q_EMIT removeclicked(row->number); });
    connect(row->insertbutton, &QPushButton::clicked, this, [this, row] { Q_EMIT insertclicked(row->number); });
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
    QComboBox* combo = row.comboobject;
    // The list's current name is the one shown, so that choosing it from the
    // list again changes nothing.
    const int listed = combo->findText(layer.woodtype);
    if (combo->currentText() != layer.woodtype || (listed >= 0 && combo->currentIndex() != listed)) {
        const QSignalBlocker blocker(combo);
        if (listed >= 0)
            combo->setCurrentIndex(listed);
        combo->setEditText(layer.woodtype);
    }
    // Rewriting an unchanged text would only move the user's cursor.
    if (row.widthobject->text() != layer.width) {
        const QSignalBlocker blocker(row.widthobject);
        row.widthobject->setText(layer.width);
    }
}

void LayerRowView::destroy(std::unique_ptr<LayerRow> row)
{
    // Disconnected first: the controls live on until the event loop deletes
    // them, and must not write into the design meanwhile.
    for (QWidget* control : rowcontrols(*row)) {
        m_owners.remove(control);
        disconnect(control, nullptr, this, nullptr);
    }
    if (m_teardown)
        m_teardown(*row);
    destroylayerrow(*row);
}

void LayerRowView::chaintaborder()
{
    QWidget* previous = m_tabbefore;
    for (const auto& [i, row] : m_rows) {
        for (int control = 0; control < 4; ++control) {
            QWidget* widget = focuscontrol(*row, control);
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
    if (previous && m_tabafter)
        QWidget::setTabOrder(previous, m_tabafter);
}
