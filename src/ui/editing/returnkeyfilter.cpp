#include "ui/editing/returnkeyfilter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

void ReturnKeyFilter::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

bool ReturnKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The combo box forwards its key presses to its line edit: report
            // the key once, from whichever of the two sees it first.
            Q_EMIT returnPressed(qobject_cast<QWidget*>(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
