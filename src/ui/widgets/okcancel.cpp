/*
 * Builds a dialog's closing buttons ready wired, leaving their place in its layout to the caller.
 */
#include "ui/widgets/okcancel.h"

#include <QDialog>
#include <QDialogButtonBox>

QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& name)
{
    // The dialog, as parent, owns the box and deletes it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(name);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
