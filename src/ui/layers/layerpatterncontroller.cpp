/*
 * Connects menu actions supplied by the caller to four pattern commands on the document's layers.
 * Two commands apply their step directly, while the other two open a dialog whose callback applies
 * the step later, each time the user accepts. Inside a step the model stores its result in a local
 * outcome; a failure goes to the prompter, and for the dialogs the same outcome decides whether
 * they close. The QPointers keep each dialog to one instance at a time.
 */
#include "ui/layers/layerpatterncontroller.h"

#include <QAction>
#include <QMenu>

#include "model/layerpatterns.h"
#include "model/unitconversion.h"
#include "ui/document/designdocument.h"
#include "ui/editing/measurementconversion.h"
#include "ui/layers/layerpatterndialogs.h"
#include "ui/prompter.h"

LayerPatternController::LayerPatternController(DesignDocument& document, Prompter& prompter,
                                               const MeasurementConversion& conversion, const Actions& actions,
                                               QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_conversion(conversion), m_actions(actions),
      m_window(window)
{
    setObjectName(QStringLiteral("layerpatterncommands"));
    // Only pointers to the actions are held. A null one would leave its command unconnected, as
    // connect merely warns and returns.
    connect(m_actions.repeatLayers, &QAction::triggered, this, &LayerPatternController::repeatLayers);
    connect(m_actions.mirrorLayers, &QAction::triggered, this, &LayerPatternController::mirrorLayers);
    connect(m_actions.reverseLayers, &QAction::triggered, this, &LayerPatternController::reverseLayers);
    connect(m_actions.setAllWidths, &QAction::triggered, this, &LayerPatternController::setAllWidths);
    connect(m_actions.menu, &QMenu::aboutToShow, this, &LayerPatternController::updateItems);
}

void LayerPatternController::updateItems()
{
    const bool layers = !m_document.design().layers.isEmpty();
    // This reaches whatever the menu holds, not just the four actions connected in the
    // constructor.
    for (QAction* action : m_actions.menu->actions())
        action->setEnabled(layers);
}

RepeatLayersDialog* LayerPatternController::repeatDialog() const
{
    return m_repeatDialog;
}

SetAllWidthsDialog* LayerPatternController::widthsDialog() const
{
    return m_widthsDialog;
}

void LayerPatternController::tell(const QString& text)
{
    m_prompter.ask(m_window, QStringLiteral("Lamellator"), text, Prompter::Buttons::Ok);
}

void LayerPatternController::repeatLayers()
{
    const qsizetype count = m_document.design().layers.size();
    if (count == 0 || m_repeatDialog)
        return;
    auto* dialog = new RepeatLayersDialog(
        int(count),
        [this](int first, int last, int times) {
            // The step writes its result here by reference, so applyStep has to run the function
            // before returning for the checks below to mean anything.
            Result<Done> outcome = Done {};
            m_document.applyStep(tr("Repeat Layers"),
                                 [&](Design& design) { outcome = ::repeatLayers(design, first, last, times); });
            if (!outcome)
                tell(outcome.failure().cause);
            return outcome.ok();
        },
        m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_repeatDialog = dialog;
    dialog->open();
}

void LayerPatternController::mirrorLayers()
{
    Result<Done> outcome = Done {};
    m_document.applyStep(tr("Mirror Layers"), [&outcome](Design& design) { outcome = ::mirrorLayers(design); });
    if (!outcome)
        tell(outcome.failure().cause);
}

void LayerPatternController::reverseLayers()
{
    // No outcome is read back here, so unlike mirrorLayers this command has no refusal to report.
    m_document.applyStep(tr("Reverse Layers"), ::reverseLayers);
}

void LayerPatternController::setAllWidths()
{
    const Design& design = m_document.design();
    if (design.layers.isEmpty() || m_widthsDialog)
        return;
    auto* dialog = new SetAllWidthsDialog(
        design.layers.first().width,
        [this](const QString& typed) {
            // Read on accept rather than when the dialog opens, so the text is taken in the unit
            // the design has at that moment.
            const LengthUnit unit = m_document.design().unit;
            // A decimal comma is the point in a millimetre design.
            const QString pointed = unit == LengthUnit::Millimetres ? withDecimalPoint(typed) : typed;
            // A typed 12,5 passes through withDecimalPoint only in a millimetre design; in other
            // units it arrives here unchanged. If converted yields no value, that same text goes
            // to the model.
            const QString width = m_conversion.converted(pointed, unit).value_or(pointed);
            Result<Done> outcome = Done {};
            m_document.applyStep(tr("Set All Widths"),
                                 [&](Design& changed) { outcome = ::setAllWidths(changed, width); });
            // The tip is given the text as typed, not its pointed or converted form, so it can
            // refer to what still stands in the box.
            if (!outcome)
                tell(m_conversion.failureTip(outcome.failure().cause, typed));
            return outcome.ok();
        },
        m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_widthsDialog = dialog;
    dialog->open();
}
