// The main window's measurement boxes: what they write into the design as
// they are typed in, and the inches a box's fraction or millimetres become
// as it commits.
#include "ui/mainwindow.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/editing/designhistory.h"
#include "ui/editing/measurementconversion.h"

void MainWindow::watchmeasurement(QLineEdit* box, std::function<void(const QString&)> typed)
{
    connect(box, &QLineEdit::textEdited, this, typed);
    m_measurementboxes.insert(box, std::move(typed));
}

void MainWindow::convertmeasurement(QWidget* box)
{
    auto* edit = qobject_cast<QLineEdit*>(box);
    const auto typed = m_measurementboxes.constFind(box);
    if (!edit || typed == m_measurementboxes.cend())
        return;
    const std::optional<QString> inches = m_conversion->converted(edit->text());
    if (!inches)
        return;
    // Written as if typed: it joins the box's own typing, so that the typing
    // and its conversion are one step.
    {
        const QSignalBlocker blocker(edit);
        edit->setText(*inches);
    }
    (*typed)(*inches);
}
