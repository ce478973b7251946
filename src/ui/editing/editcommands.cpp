// The main window's Edit menu and keyboard: Undo and Redo over the design's
// history, the typing in a box that becomes a step when the box is left, the
// standard keys of the menu commands, and the order in which Tab goes.
#include "ui/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "ui/widgets/commandbutton.h"
#include "ui/editing/designhistory.h"
#include "ui/editing/editboxwatcher.h"
#include "ui/editing/shortcuts.h"

void MainWindow::buildeditmenu()
{
    m_editmenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_editmenu->setObjectName(QStringLiteral("edit"));
    m_undo = m_history->createundoaction(m_editmenu);
    m_undo->setObjectName(QStringLiteral("undo"));
    m_redo = m_history->createredoaction(m_editmenu);
    m_redo->setObjectName(QStringLiteral("redo"));
    m_editmenu->addActions({m_undo, m_redo});
    // Undo takes back the typing in a box as the step its commit would make.
    m_history->setbeforecommit([this] { convertmeasurement(focusWidget()); });
}

void MainWindow::giveshortcuts()
{
    setstandardshortcut(m_new, QKeySequence::New);
    setstandardshortcut(m_open, QKeySequence::Open);
    setstandardshortcut(m_save, QKeySequence::Save);
    setstandardshortcut(m_saveas, QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    setstandardshortcut(m_print, QKeySequence::Print);
    setstandardshortcut(m_quit, QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    setstandardshortcut(m_undo, QKeySequence::Undo);
    setstandardshortcut(m_redo, QKeySequence::Redo,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_about->setShortcut(QKeySequence(Qt::Key_F1));
    m_editboxes->handtowindow(m_undo->shortcuts() + m_redo->shortcuts());
}

void MainWindow::chaintaborder()
{
    // Tab goes through the window as a person reads it; the layer rows join
    // between the kerf and the ripping thickness (see bindrows).
    QWidget* previous = nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*> {
             m_thickness, m_length, m_kerf, m_ripthickness, m_flipcheck, m_showstrip, m_bordercheck, m_scalescroll,
             m_addlayercmd, m_removelayercmd, m_generatecmd2, m_exportedge, m_exportend}) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
        // Controls that act at once take the focus by Tab only: a click on
        // one leaves the box being typed in as it is, and the action that
        // takes its text as a step redraws once, not twice.
        if (!qobject_cast<QLineEdit*>(widget))
            widget->setFocusPolicy(Qt::TabFocus);
    }
}

bool MainWindow::applystep(const QString& name, const std::function<void(Design&)>& change)
{
    // The step comes after the typing that the command interrupts.
    committyping();
    if (!m_history->apply(name, change))
        return false;
    layerschanged();
    return true;
}

void MainWindow::committyping()
{
    // The window's own focus: a command may come from another window (the
    // Cut List's Use This Length) while the box keeps it here.
    convertmeasurement(focusWidget());
    m_history->commitedit();
}

void MainWindow::restoredesign(const Design& design)
{
    setdesign(design);
    regeneratewindow();
}

void MainWindow::boxleft(QWidget* box)
{
    convertmeasurement(box);
    if (m_history->pendingsource() != box)
        return;
    // A species box has redrawn at every keystroke already.
    if (m_history->commitedit() && !qobject_cast<QComboBox*>(box))
        regeneratewindow();
}
