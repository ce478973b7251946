#pragma once

#include <QFrame>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Drags a row by its handle. Pressing the left button on a handle starts the
// drag, every move reports the control of the panel under the pointer and
// releasing the button drops on it. It all runs on the handle's own mouse
// events, which Qt keeps sending to the handle while the button is held, so
// there is no nested drag loop and plain mouse events drive it.
class DragReorder : public QObject
{
    Q_OBJECT

public:
    // panel: the widget whose controls are drop targets. The outline of the
    // dragged handle is drawn on outlineParent, above everything it holds.
    DragReorder(QWidget* panel, QWidget* outlineParent, QObject* parent = nullptr);
    ~DragReorder() override;

    // Makes handle the drag handle of row k.
    void watch(QWidget* handle, int k);

    bool dragging() const { return m_row > 0; }
    int draggedRow() const { return m_row; } // 0 between drags
    // The frame the size of the handle that follows the pointer; hidden
    // between drags.
    QFrame* outline() const { return m_outline; }

Q_SIGNALS:
    // control: the panel's own child under the pointer, or null over the bare
    // panel; overPanel is false when the pointer is not over the panel at all
    // (outside the window, over its scroll bars or menu).
    void draggedOver(QWidget* control, bool overPanel);
    void dropped(int k, QWidget* control, bool overPanel);
    // The drag ended without a drop: Escape, or the handle went away.
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start(QWidget* handle, const QPoint& grab, const QPoint& global);
    void follow(const QPoint& global);
    void finish();
    // The panel's child under the global point, as draggedOver reports it.
    QWidget* target(const QPoint& global, bool* overPanel) const;

    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_outlineParent;
    QPointer<QFrame> m_outline;
    QPointer<QWidget> m_handle;
    int m_row = 0; // the dragged row, 0 between drags
    QPoint m_grab; // where the handle was pressed, within it
};
