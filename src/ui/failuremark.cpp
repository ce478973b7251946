/*
 * Shows a failure as a message with a tooltip and as a red frame on one box, found by its object
 * name. show() and clear() only set the wanted name; follow() then unmarks a box that no longer
 * bears it and looks for the one that does.
 */
#include "ui/failuremark.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/editing/measurementconversion.h"
#include "ui/widgets/fieldcontrols.h"

FailureMark::FailureMark(QWidget* panel, QLabel* message, const MeasurementConversion& conversion)
    : m_panel(panel), m_message(message), m_conversion(conversion)
{}

void FailureMark::show(const Failure& failure)
{
    m_failure = failure;
    m_message->show();
    m_message->raise();
    // The plain cause stands here when follow() finds no box to mark.
    m_message->setToolTip(failure.cause);
    m_markedName = fieldControlName(failure.field);
    follow();
}

void FailureMark::clear()
{
    m_message->hide();
    m_message->setToolTip(QString());
    m_markedName.clear();
    follow();
}

void FailureMark::follow()
{
    // A marked box that was deleted has already turned the pointer null, so only a living box
    // under another name needs its frame taken off.
    if (m_markedBox && m_markedBox->objectName() != m_markedName) {
        m_markedBox->setStyleSheet(QString());
        m_markedBox->setToolTip(QString());
        m_markedBox = nullptr;
    }
    if (m_markedName.isEmpty() || m_markedBox)
        return;
    QWidget* box = m_panel->findChild<QWidget*>(m_markedName);
    if (!box)
        return;
    QString tip = m_failure.cause;
    if (const auto* edit = qobject_cast<QLineEdit*>(box))
        tip = m_conversion.failureTip(m_failure.cause, edit->text());
    m_message->setToolTip(tip);
    // A style sheet on a box whose font is inherited puts the application's
    // font in its place; a font of its own keeps the box as it was.
    box->setFont(box->font());
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->setFont(box->font());
    // The rule names the box's own class, so a combo box gets "QComboBox { ... }" and the line
    // edit inside it draws no second frame.
    box->setStyleSheet(
        QStringLiteral("%1 { border: 2px solid red; }").arg(QLatin1String(box->metaObject()->className())));
    box->setToolTip(tip);
    m_markedBox = box;
}
