#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// OK and Cancel buttons named name, on dialog, that accept and reject it.
QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& name);
