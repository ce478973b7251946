/*
 * Finds the window a dialog should open over when its own window is hidden and another shows in
 * its place. setStandIn() records the pairs in one map, and the other two functions look them up.
 */
#include "ui/windowinuse.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

QHash<const QWidget*, QPointer<QWidget>>& standIns()
{
    static QHash<const QWidget*, QPointer<QWidget>> map;
    return map;
}

} // namespace

QWidget* windowInUse(QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QWidget* window = widget->window();
    if (window->isVisible())
        return widget;
    const QPointer<QWidget> standIn = standIns().value(window);
    return standIn && standIn->isVisible() ? standIn.data() : widget;
}

void setStandIn(const QWidget* window, QWidget* standIn)
{
    if (standIn)
        standIns().insert(window, standIn);
    else
        standIns().remove(window);
}

void centreOverWindowInUse(QWidget* dialog, QWidget* window)
{
    const QWidget* inUse = windowInUse(window);
    // When the window itself is in use, the dialog keeps its usual place.
    if (!dialog || !inUse || inUse == window)
        return;
    // The size it opens at: its own where it chose one.
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    QRect place = dialog->frameGeometry();
    place.moveCenter(inUse->window()->frameGeometry().center());
    dialog->move(place.topLeft());
}
