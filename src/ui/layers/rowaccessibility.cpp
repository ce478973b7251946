#include "ui/layers/rowaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPoint>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "model/design.h"
#include "ui/layers/layerrowview.h"

namespace {

// The panel carries its row view under this property for the factory.
const char* const viewProperty = "lamellatorrowview";

constexpr int rowControlCount = 7;
// The order of rowControls(): number, species, width, "X", "<", drop zone, handle.
enum Control { Number, Species, Width, Remove, Insert, Drop, Handle };

// Null for a widget without the property, which is how panelFactory() tells a row panel from other
// widgets.
LayerRowView* viewOf(const QWidget* panel)
{
    return qobject_cast<LayerRowView*>(panel->property(viewProperty).value<QObject*>());
}

// The panel's own controls that are not row controls, in child order.
QList<QWidget*> fixedControls(const QWidget* panel, const LayerRowView& view)
{
    // Gathered anew on each call, so the indices of all row controls shift when a fixed control
    // comes or goes.
    QList<QWidget*> fixed;
    for (QObject* object : panel->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        // Row controls taken away have lost their names and wait for deletion.
        if (!widget || widget->isWindow() || view.rowof(widget) || widget->objectName().isEmpty())
            continue;
        fixed.append(widget);
    }
    return fixed;
}

// Control c of row i while the row has no controls.
class StandInControl : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    StandInControl(QWidget* panel, int row, int control) : m_panel(panel), m_row(row), m_control(control) {}
    int row() const { return m_row; }
    int control() const { return m_control; }

    bool isValid() const override
    {
        const LayerRowView* view = m_panel ? viewOf(m_panel) : nullptr;
        return view && m_row <= view->count() && !view->built(m_row);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_panel ? m_panel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_panel); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        // Rows count from 1 and layers from 0, so row 1 reads layer 0. Reading at each call means
        // an edited layer needs no update here.
        const Layer& layer = viewOf(m_panel)->design().layers.at(m_row - 1);
        switch (t) {
        case QAccessible::Name:
#ifdef Q_OS_UNIX
            // Qt names an editable box by its text here, as assistive tools
            // on these systems expect.
            if (m_control == Species)
                return layer.woodType;
#endif
            return rowControlName(m_control, m_row);
        case QAccessible::Value:
            if (m_control == Species)
                return layer.woodType;
            if (m_control == Width)
                return layer.width;
            return QString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // A species box is as high as the built ones.
        const std::vector<const LayerRow*> built = viewOf(m_panel)->builtRows();
        // With no row built there is no box to measure, and the height passed on is 0.
        const int comboHeight = built.empty() ? 0 : built.front()->speciesBox->height();
        // The place comes in the panel's pixels; only the corner needs mapping to the screen, as
        // the size stays the same.
        const QRect place = rowControlPlace(m_control, m_row, comboHeight);
        return QRect(m_panel->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_control) {
        case Number:
            return QAccessible::StaticText;
        case Species:
            return QAccessible::ComboBox;
        case Width:
            return QAccessible::EditableText;
        case Remove:
        case Insert:
            return QAccessible::Button;
        case Handle:
            return QAccessible::Graphic;
        default:
            return QAccessible::Client;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.offscreen = true;
        state.invisible = true; // out of view, as the real control would be
        state.focusable = focusable();
        state.editable = m_control == Species || m_control == Width;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast must come before the pointer turns into void*: with two base classes, the
        // action part does not start where the object does.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // The "X" and "<" buttons offer press and set focus, species and width just set focus, and
        // the number, drop zone and handle nothing.
        QStringList names;
        if (m_control == Remove || m_control == Insert)
            names << pressAction();
        if (focusable())
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& name) override
    {
        if (!isValid() || !actionNames().contains(name))
            return;
        // The row comes into view with its controls; the real one acts.
        LayerRowView* view = viewOf(m_panel);
        view->bring(m_row);
        const LayerRow* row = view->built(m_row);
        if (!row)
            return;
        QWidget* control = rowControls(*row).at(std::size_t(m_control));
        if (QAccessibleInterface* real = QAccessible::queryAccessibleInterface(control)) {
            if (QAccessibleActionInterface* actions = real->actionInterface())
                actions->doAction(name);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override
    {
        return {};
    }

private:
    bool focusable() const
    {
        return m_control == Species || m_control == Width || m_control == Remove || m_control == Insert;
    }

    QPointer<QWidget> m_panel;
    int m_row;
    int m_control;
};

// The panel: its own controls, then the seven of every row.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override
    {
        // Counts layers, not built rows, so scrolling leaves the number unchanged: 5 fixed
        // controls and 10 layers give 5 + 7 * 10 = 75.
        const LayerRowView* view = viewOf(widget());
        return view ? int(fixedControls(widget(), *view).size()) + rowControlCount * view->count()
                    : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        const LayerRowView* view = viewOf(widget());
        if (!view)
            return QAccessibleWidget::child(index);
        const QList<QWidget*> fixed = fixedControls(widget(), *view);
        // Has to come before the next test, which a negative index would pass on its way to
        // fixed.at().
        if (index < 0)
            return nullptr;
        if (index < fixed.size())
            return QAccessible::queryAccessibleInterface(fixed.at(index));
        // With 5 fixed controls, index 20 leaves 15: 15 / 7 + 1 is row 3 and 15 % 7 is control 1,
        // its species box. With 10 rows, index 75 gives row 11 and so no child.
        const int row = int(index - fixed.size()) / rowControlCount + 1;
        const int control = int(index - fixed.size()) % rowControlCount;
        if (row > view->count())
            return nullptr;
        if (const LayerRow* built = view->built(row))
            return QAccessible::queryAccessibleInterface(rowControls(*built).at(std::size_t(control)));
        return standin(row, control);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const LayerRowView* view = viewOf(widget());
        if (!view || !child)
            return QAccessibleWidget::indexOfChild(child);
        const QList<QWidget*> fixed = fixedControls(widget(), *view);
        if (const auto* standin = dynamic_cast<const StandInControl*>(child))
            return int(fixed.size()) + (standin->row() - 1) * rowControlCount + standin->control();
        auto* control = qobject_cast<QWidget*>(child->object());
        // rowof() also finds the row of a widget nested in a control, such as a species box's line
        // edit. That is no direct child of the panel, so it falls through to -1. A null control
        // gives row 0 and is not dereferenced.
        if (const int row = view->rowof(control); row > 0 && control->parentWidget() == widget()) {
            const std::array<QWidget*, 7> controls = rowControls(*view->built(row));
            const auto at = std::find(controls.begin(), controls.end(), control);
            return int(fixed.size()) + (row - 1) * rowControlCount + int(at - controls.begin());
        }
        return int(fixed.indexOf(control));
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Only what is in view can be under a point: the real controls.
        QWidget* panel = widget();
        // childAt() finds the innermost widget, so the climb below leads from a line edit to the
        // species box that is the panel's child.
        QWidget* hit = panel->childAt(panel->mapFromGlobal(QPoint(x, y)));
        while (hit && hit->parentWidget() != panel)
            hit = hit->parentWidget();
        return hit ? QAccessible::queryAccessibleInterface(hit) : nullptr;
    }

private:
    // One stand-in per place, kept in Qt's cache of interfaces; it is valid
    // again whenever its row has no controls.
    QAccessibleInterface* standin(int row, int control) const
    {
        // Leaves out the fixed controls, so a place keeps its key when their number changes: row
        // 3, control 1 is always 15.
        const qint64 key = qint64(row - 1) * rowControlCount + control;
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(m_standIns.value(key)))
            return known;
        QAccessibleInterface* made = new StandInControl(widget(), row, control);
        m_standIns.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<qint64, QAccessible::Id> m_standIns;
};

// Null passes the object on to Qt's other factories.
QAccessibleInterface* panelFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && viewOf(widget))
        return new PanelAccessible(widget);
    return nullptr;
}

} // namespace

void makeRowsAccessible(QWidget* panel, LayerRowView* view)
{
    // Factories serve the whole application, so one installation covers every panel; later calls
    // only set the property.
    static const bool installed = [] {
        QAccessible::installFactory(panelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set this before anything asks for the panel's interface, as Qt caches the first one it
    // makes. The property does not own the view, which must live as long as the panel can be
    // queried.
    panel->setProperty(viewProperty, QVariant::fromValue(static_cast<QObject*>(view)));
}
