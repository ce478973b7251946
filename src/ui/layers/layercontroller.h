#pragma once

#include <QObject>

class QWidget;
class DesignDocument;
class DragReorder;
class LayerRowView;

// The layer commands as the buttons and the rows run them (Add Additional
// Layer, Remove Last Layer, each row's "X" and "<"), and the drag of a row
// by its handle onto a drop zone. Each change is one step with one
// regeneration.
class LayerController : public QObject
{
    Q_OBJECT

public:
    // `firstDropZone` is the zone above row 1; `dropMarker` the line that
    // shows where a dragged row would go.
    LayerController(DesignDocument& document, LayerRowView& rows, DragReorder& drag, QWidget* firstDropZone,
                    QWidget* dropMarker, QObject* parent = nullptr);

    void addLayer();
    void removeLastLayer();
    void insertLayerBefore(int k);
    void deleteLayerAt(int k);
    // Drops the layer of row k on zone d; regenerates only when the order changes.
    void moveLayerTo(int k, int d);

    // The rows' commands are taken only while there is room for a layer and
    // a layer to take away.
    bool canAddLayer() const;
    bool canRemoveLayer() const;

private:
    void draggedOver(QWidget* control, bool overPanel);
    void dropped(int k, QWidget* control);
    int dropZone(const QWidget* control) const; // d, or -1 when not a zone
    bool hidesMarker(const QWidget* control) const;

    DesignDocument& m_document;
    LayerRowView& m_rows;
    QWidget* m_firstDropZone = nullptr;
    QWidget* m_dropMarker = nullptr;
};
