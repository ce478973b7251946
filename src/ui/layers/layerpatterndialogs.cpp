/*
 * Two small forms that collect the input for a layer command and leave the work to a callback.
 * accept() is overridden to call it first and closes the dialog only on true, so a refused entry
 * stays in place for correction.
 */
#include "ui/layers/layerpatterndialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "model/layerpatterns.h"
#include "ui/widgets/okcancel.h"

namespace {

QSpinBox* spinbox(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range has to come before the value: a new QSpinBox ends at 99, so a value of 120 set
    // first would be cut to 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

RepeatLayersDialog::RepeatLayersDialog(int layerCount, Apply apply, QWidget* parent)
    : QDialog(parent), m_apply(std::move(apply))
{
    setObjectName(QStringLiteral("repeatlayersdialog"));
    setWindowTitle(tr("Repeat Layers"));
    auto* form = new QFormLayout(this);
    // All rows once more unless the user says otherwise; the model tells
    // which combinations it refuses.
    m_first = spinbox(this, "repeatfirst", 1, layerCount, 1);
    // With 5 layers this starts as rows 1 to 5, once more. The two row boxes do not limit each
    // other, so from 4 to 2 can reach the callback.
    m_last = spinbox(this, "repeatlast", 1, layerCount, layerCount);
    m_times = spinbox(this, "repeattimes", 1, layerMaximum, 1);
    form->addRow(tr("&From row:"), m_first);
    form->addRow(tr("&To row:"), m_last);
    form->addRow(tr("&Times more:"), m_times);
    form->addRow(okCancelButtons(this, QStringLiteral("repeatlayersbuttons")));
}

void RepeatLayersDialog::accept()
{
    if (m_apply(m_first->value(), m_last->value(), m_times->value()))
        QDialog::accept();
}

SetAllWidthsDialog::SetAllWidthsDialog(const QString& width, Apply apply, QWidget* parent)
    : QDialog(parent), m_apply(std::move(apply))
{
    setObjectName(QStringLiteral("setallwidthsdialog"));
    setWindowTitle(tr("Set All Widths"));
    auto* form = new QFormLayout(this);
    m_width = new QLineEdit(width, this);
    m_width->setObjectName(QStringLiteral("allwidths"));
    // The preset width is selected so that typing replaces it.
    m_width->selectAll();
    form->addRow(tr("&Width of every layer:"), m_width);
    form->addRow(okCancelButtons(this, QStringLiteral("setallwidthsbuttons")));
}

void SetAllWidthsDialog::accept()
{
    if (m_apply(m_width->text()))
        QDialog::accept();
    else
        m_width->setFocus();
}
