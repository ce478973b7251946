/*
 * Builds a menu of four layer commands on the window's bar and runs each as one named step through
 * the window. Mirror and reverse act at once; repeat and set all widths open a dialog and give it
 * a callback that does the work on accept. The model's result travels back through that callback:
 * a failure is shown with tell(), and the false it returns keeps the dialog open for another try.
 */
#include "ui/layers/layerpatterncommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "model/layerpatterns.h"
#include "ui/layers/layerpatterndialogs.h"
#include "ui/mainwindow.h"
#include "ui/editing/measurementconversion.h"
#include "ui/prompter.h"

LayerPatternCommands::LayerPatternCommands(MainWindow& window, QAction* before) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("layerpatterncommands"));
    m_menu = new QMenu(QStringLiteral("&Layers"), m_window.menuBar());
    m_menu->setObjectName(QStringLiteral("layers"));
    m_window.menuBar()->insertMenu(before, m_menu);
    const auto item = [this](const char* name, const QString& caption, void (LayerPatternCommands::*command)()) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // Without this, Qt on macOS may move an item to the application menu because of its text.
        action->setMenuRole(QAction::NoRole);
        connect(action, &QAction::triggered, this, command);
    };
    item("repeatlayers", QStringLiteral("&Repeat Layers..."), &LayerPatternCommands::repeatlayers);
    item("mirrorlayers", QStringLiteral("&Mirror Layers"), &LayerPatternCommands::mirrorlayers);
    item("reverselayers", QStringLiteral("Re&verse Layers"), &LayerPatternCommands::reverselayers);
    item("setallwidths", QStringLiteral("Set All &Widths..."), &LayerPatternCommands::setallwidths);
    // The items are refreshed only as the menu opens, so their state can be out of date in
    // between; the two dialog commands therefore check for layers themselves.
    connect(m_menu, &QMenu::aboutToShow, this, &LayerPatternCommands::updateitems);
}

void LayerPatternCommands::updateitems()
{
    const bool layers = !m_window.design().layers.isEmpty();
    for (QAction* action : m_menu->actions())
        action->setEnabled(layers);
}

RepeatLayersDialog* LayerPatternCommands::repeatdialog() const
{
    return m_repeatdialog;
}

SetAllWidthsDialog* LayerPatternCommands::widthsdialog() const
{
    return m_widthsdialog;
}

void LayerPatternCommands::tell(const QString& text)
{
    m_window.prompter()->ask(&m_window, QStringLiteral("Lamellator"), text, Prompter::Buttons::Ok);
}

void LayerPatternCommands::repeatlayers()
{
    const qsizetype count = m_window.design().layers.size();
    if (count == 0 || m_repeatdialog)
        return;
    auto* dialog = new RepeatLayersDialog(
        int(count),
        [this](int first, int last, int times) {
            // Starts as success and is overwritten inside the step, which captures it by
            // reference; reading it below relies on applystep running the function before it
            // returns.
            Result<Done> outcome = Done {};
            m_window.applystep(QStringLiteral("Repeat Layers"), [&](Design& design) {
                outcome = ::repeatlayers(design, first, last, times);
            });
            if (!outcome)
                tell(outcome.failure().cause);
            return outcome.ok();
        },
        &m_window);
    // Closing destroys the dialog, which also sets the QPointer to null and so lets the next call
    // past the guard above.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_repeatdialog = dialog;
    dialog->open();
}

void LayerPatternCommands::mirrorlayers()
{
    Result<Done> outcome = Done {};
    m_window.applystep(QStringLiteral("Mirror Layers"),
                       [&outcome](Design& design) { outcome = ::mirrorlayers(design); });
    if (!outcome)
        tell(outcome.failure().cause);
}

void LayerPatternCommands::reverselayers()
{
    m_window.applystep(QStringLiteral("Reverse Layers"), ::reverselayers);
}

void LayerPatternCommands::setallwidths()
{
    const Design& design = m_window.design();
    if (design.layers.isEmpty() || m_widthsdialog)
        return;
    // open() returns before the user answers, so this callback captures only this and no local of
    // the function, which would be gone by then.
    auto* dialog = new SetAllWidthsDialog(
        design.layers.first().width,
        [this](const QString& typed) {
            const MeasurementConversion& conversion = m_window.measurementconversion();
            // When the conversion yields no value the text goes on as typed, and the model decides
            // whether to take it.
            const QString width = conversion.converted(typed).value_or(typed);
            Result<Done> outcome = Done {};
            m_window.applystep(QStringLiteral("Set All Widths"),
                               [&](Design& changed) { outcome = ::setallwidths(changed, width); });
            if (!outcome)
                tell(conversion.failuretip(outcome.failure().cause, typed));
            return outcome.ok();
        },
        &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_widthsdialog = dialog;
    dialog->open();
}
