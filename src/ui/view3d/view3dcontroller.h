#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "render/woodlook.h"

class QAction;
class QWidget;
class DesignDocument;
class Prompter;
class View3dWindow;

// Board > 3D View: opens the 3D window (one at a time, raised again when
// open), keeps it on the board of the last completed run as every
// regeneration and change of look follows, and writes its Export Picture.
class View3dController : public QObject
{
    Q_OBJECT

public:
    using LookSource = std::function<BoardLook()>;
    // `window` is the main window: the 3D window's parent and placement.
    View3dController(DesignDocument& document, Prompter& prompter, QAction* view3d, QWidget* window, LookSource look,
                     QObject* parent = nullptr);

    void showWindow();
    View3dWindow* window3d() const; // null while there is none
    // The board drawn again, as after a regeneration: for a change of look.
    void refresh();
    void exportPicture();

private:
    void tell(const QString& text);

    DesignDocument& m_document;
    Prompter& m_prompter;
    QWidget* m_window = nullptr;
    LookSource m_look;
    QPointer<View3dWindow> m_view3d;
    bool m_stale = true; // a run came while the window was hidden
};
