#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class MainWindow;
class RepeatLayersDialog;
class SetAllWidthsDialog;

// The Layers menu: Repeat Layers..., Mirror Layers, Reverse Layers and Set
// All Widths.... Each changes the design as one step with one regeneration;
// one that is refused says why in a message and changes nothing.
class LayerPatternCommands : public QObject
{
    Q_OBJECT

public:
    // The menu goes on the window's bar before `before`.
    LayerPatternCommands(MainWindow& window, QAction* before);

    // The dialogs open window-modal and the calls return at once.
    void repeatlayers();
    void mirrorlayers();
    void reverselayers();
    void setallwidths();
    RepeatLayersDialog* repeatdialog() const; // null while closed
    SetAllWidthsDialog* widthsdialog() const;

private:
    void tell(const QString& text);
    void updateitems(); // the items need layers to work on

    MainWindow& m_window;
    QMenu* m_menu = nullptr;
    QPointer<RepeatLayersDialog> m_repeatdialog;
    QPointer<SetAllWidthsDialog> m_widthsdialog;
};
