/*
 * Turns row button clicks, direct calls and handle drags into layer changes on the document. Each
 * change goes through applyStep with a translated step name and a function that edits the Design,
 * and a request that names a row is first checked against the current layer count. During a drag,
 * draggedOver only moves or hides the marker; the order changes when dropped passes a valid zone
 * to moveLayerTo. Rows count from 1 and zones from 0, so zone d lies just after row d.
 */
#include "ui/layers/layercontroller.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "model/design.h"
#include "ui/document/designdocument.h"
#include "ui/layers/dragreorder.h"
#include "ui/layers/layerrow.h"
#include "ui/layers/layerrowview.h"
#include "ui/widgets/commandbutton.h"
#include "ui/widgets/twips.h"

LayerController::LayerController(DesignDocument& document, LayerRowView& rows, DragReorder& drag,
                                 QWidget* firstDropZone, QWidget* dropMarker, QObject* parent)
    : QObject(parent), m_document(document), m_rows(rows), m_firstDropZone(firstDropZone), m_dropMarker(dropMarker)
{
    connect(&m_rows, &LayerRowView::removeClicked, this, &LayerController::deleteLayerAt);
    connect(&m_rows, &LayerRowView::insertClicked, this, &LayerController::insertLayerBefore);
    connect(&drag, &DragReorder::draggedOver, this, &LayerController::draggedOver);
    connect(&drag, &DragReorder::dropped, this, [this](int k, QWidget* control, bool) { dropped(k, control); });
    // A cancelled drag does not reach dropped(), so the marker has to be hidden from here as well.
    connect(&drag, &DragReorder::cancelled, m_dropMarker, &QWidget::hide);
}

bool LayerController::canAddLayer() const
{
    return m_document.design().canAddLayer;
}

bool LayerController::canRemoveLayer() const
{
    return m_document.design().canRemoveLayer();
}

void LayerController::addLayer()
{
    m_document.applyStep(tr("Add Layer"), appendLayer);
}

void LayerController::removeLastLayer()
{
    if (m_document.design().layers.isEmpty())
        return;
    // The :: is needed because the member of the same name hides the free function in this scope.
    m_document.applyStep(tr("Remove Last Layer"), ::removeLastLayer);
}

void LayerController::insertLayerBefore(int k)
{
    // k equal to the layer count is still valid and inserts before the last layer; adding behind
    // it is addLayer's work.
    if (k < 1 || k > m_document.design().layerCount())
        return;
    m_document.applyStep(tr("Insert Layer %1").arg(k), [k](Design& design) { insertLayer(design, k); });
}

void LayerController::deleteLayerAt(int k)
{
    if (k < 1 || k > m_document.design().layerCount())
        return;
    m_document.applyStep(tr("Delete Layer %1").arg(k), [k](Design& design) { deleteLayer(design, k); });
}

void LayerController::moveLayerTo(int k, int d)
{
    const int last = m_document.design().layerCount();
    // With 5 layers k runs from 1 to 5 but d from 0 to 5: 0 is the place above row 1 and 5 the
    // place after the last row.
    if (k < 1 || k > last || d < 0 || d > last)
        return;
    m_document.applyStep(tr("Move Layer %1").arg(k), [k, d](Design& design) { moveLayer(design, k, d); });
}

// ---------------------------------------------------------------------------
// Dragging a row by its handle

int LayerController::dropZone(const QWidget* control) const
{
    if (!control)
        return -1;
    if (control == m_firstDropZone)
        return 0;
    const LayerRow* row = m_rows.built(m_rows.rowof(control));
    return row && row->dropZone == control ? row->number : -1;
}

bool LayerController::hidesMarker(const QWidget* control) const
{
    const LayerRow* row = m_rows.built(m_rows.rowof(control));
    return row
           && (control == row->removeButton || control == row->insertButton || control == row->numberLabel
               || control == row->widthBox || control == row->speciesBox);
}

void LayerController::draggedOver(QWidget* control, bool overPanel)
{
    // Outside the panel and over the handles, headings and other fixed
    // controls the marker stays as the last reaction left it.
    if (!overPanel)
        return;
    if (const int d = dropZone(control); d >= 0) {
        // Only y follows the zone: d = 0 gives 1650 twips, d = 3 gives 1650 + 3 * rowPitch.
        m_dropMarker->move(m_dropMarker->x(), twips(1650 + rowPitch * d));
        m_dropMarker->raise();
        m_dropMarker->show();
    } else if (!control || hidesMarker(control)) {
        m_dropMarker->hide();
    }
}

void LayerController::dropped(int k, QWidget* control)
{
    // A drag that ends anywhere leaves no marker behind.
    m_dropMarker->hide();
    // Zone 0 is a real target, so only -1 leaves the order alone.
    if (const int d = dropZone(control); d >= 0)
        moveLayerTo(k, d);
}
