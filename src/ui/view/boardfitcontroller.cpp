/*
 * Keeps the board pictures as large as the window allows while a checkable action is on. Switching
 * it on gives the document a function that works out a scale for a design; switching it off gives
 * it an empty one. A resize of the client area starts a timer, whose timeout asks the document to
 * rescale. The scale itself comes from evaluating the design at the smallest scale and setting the
 * picture extents against the room beside the controls.
 */
#include "ui/view/boardfitcontroller.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

#include "files/settingsstore.h"
#include "model/boardfit.h"
#include "model/evaluation.h"
#include "render/boards.h"
#include "render/regenerate.h"
#include "ui/document/designdocument.h"
#include "ui/widgets/resizelayout.h"
#include "ui/widgets/twips.h"

namespace {

const QString settingKey = QStringLiteral("view/fitboards");

} // namespace

BoardFitController::BoardFitController(DesignDocument& document, const Widgets& widgets,
                                       std::function<BoardPlacement()> placement, QObject* parent)
    : QObject(parent), m_document(document), m_widgets(widgets), m_placement(std::move(placement))
{
    m_refit.setSingleShot(true);
    m_refit.setInterval(0);
    connect(&m_refit, &QTimer::timeout, this, [this] {
        // A minimized window has no room to fit to; its restore fits again.
        if (!m_widgets.client->window()->isMinimized() && !m_widgets.client->size().isEmpty())
            m_document.rescale();
    });
    m_widgets.client->installEventFilter(this);

    // The stored choice is restored before toggled is connected, so start-up neither writes the
    // setting back nor rescales. That is why follow() is called directly here.
    m_widgets.fitBoards->setChecked(SettingsStore::value(settingKey, false).toBool());
    follow(m_widgets.fitBoards->isChecked());
    connect(m_widgets.fitBoards, &QAction::toggled, this, &BoardFitController::setFitting);
}

// Changes only the flag and the document's source of scale. The callers add the rest: setFitting()
// saves, rescales and signals, stop() only saves, and the constructor does none of these.
void BoardFitController::follow(bool on)
{
    m_fitting = on;
    if (on)
        m_document.setScaleFor([this](const Design& design) { return fittedScale(design); });
    else
        m_document.setScaleFor({});
}

void BoardFitController::setFitting(bool on)
{
    if (on == m_fitting)
        return;
    // The new source of scale must be in place before rescale() below, which would otherwise draw
    // by the old one.
    follow(on);
    SettingsStore::setValue(settingKey, on);
    m_document.rescale();
    Q_EMIT fittingChanged(on);
}

void BoardFitController::stop()
{
    if (!m_fitting)
        return;
    {
        // Unblocked, the change would enter setFitting(false) and bring a rescale and a signal.
        const QSignalBlocker blocker(m_widgets.fitBoards);
        m_widgets.fitBoards->setChecked(false);
    }
    follow(false);
    SettingsStore::setValue(settingKey, false);
}

std::optional<int> BoardFitController::fittedScale(const Design& design) const
{
    // A window not yet shown has not been given its size.
    if (!m_widgets.client->isVisible())
        return std::nullopt;
    // The pictures' sizes at the smallest scale, which no board is too
    // large to be drawn at, give their sizes at every other.
    Design smallest = design;
    // Set on the copy, so the design passed in keeps its own scale.
    smallest.viewScale = m_widgets.viewingScale->minimum();
    const Result<Evaluation> evaluation = evaluate(smallest, m_document.speciesOffer());
    if (!evaluation)
        return std::nullopt;
    return fittingScale(boardExtents(*evaluation), endGrainHeadingGap + endGrainCanvasGap, room(),
                        m_widgets.viewingScale->minimum(), m_widgets.viewingScale->maximum());
}

QSizeF BoardFitController::room() const
{
    const BoardPlacement placement = m_placement();
    // Where the bars stand for the panel without the pictures: the pictures
    // fitted within the rest bring no bar of their own.
    ResizeInput input;
    input.clientWidth = pixelsToTwips(m_widgets.client->width());
    input.clientHeight = pixelsToTwips(m_widgets.client->height());
    input.panelWidth = placement.contentRight + panelMargin;
    input.panelHeight = placement.contentBottom + panelMargin;
    input.hScrollHeight = pixelsToTwips(m_widgets.hScroll->height());
    input.vScrollWidth = pixelsToTwips(m_widgets.vScroll->width());
    input.vScrollHeight = pixelsToTwips(m_widgets.vScroll->height());
    const ResizeLayout bars = resizeLayout(input);
    // The picture that starts further right decides: left edges at 300 and 420 twips make the room
    // begin at 420 for both.
    const double left = std::max(placement.edgeGrainTopLeft.x(), placement.endGrainLeft);
    return QSizeF(bars.vScrollLeft - left - panelMargin,
                  bars.hScrollTop - placement.edgeGrainTopLeft.y() - panelMargin);
}

bool BoardFitController::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the client widget has handled it, so the rescale is left to
    // the timer.
    if (watched == m_widgets.client && event->type() == QEvent::Resize && m_fitting)
        m_refit.start();
    return QObject::eventFilter(watched, event);
}
