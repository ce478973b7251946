#pragma once

#include <QWidget>

class QPushButton;
class Board3dView;

// Board > 3D View: the finished board as a solid, a window of its own
// beside the main window that does not keep the user from it. Its Reset
// button brings back the first view; Export Picture... is the controller's.
class View3dWindow : public QWidget
{
    Q_OBJECT

public:
    explicit View3dWindow(QWidget* parent = nullptr);

    Board3dView* view() const { return m_view; }
    QPushButton* exportButton() const { return m_export; }

    static QString caption() { return tr("3D View"); }

private:
    Board3dView* m_view = nullptr;
    QPushButton* m_export = nullptr;
};
