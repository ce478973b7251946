#pragma once

#include <QDialog>
#include <QList>

#include "model/shopsettings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class Prompter;

// Tools > Shop Settings...: the allowances, the waste, the planer width and
// a price per board foot for each species (empty for none). OK checks every
// box in the order shown; the first bad one is named in a message, gets the
// focus and keeps the dialog open with everything as typed. Only a dialog
// whose boxes all hold good values is accepted.
class ShopSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ShopSettingsDialog(const ShopSettings& settings, Prompter& prompter, QWidget* parent = nullptr);

    // The values the boxes held when OK accepted the dialog.
    const ShopSettings& settings() const { return m_settings; }

    void accept() override;

private:
    struct Field
    {
        QString key; // as withSetting() takes it; also the box's objectName
        QLineEdit* edit = nullptr;
    };

    QLineEdit* addField(const QString& key, const QString& text);

    ShopSettings m_settings;
    Prompter& m_prompter;
    QList<Field> m_fields;
    QCheckBox* m_fractions = nullptr;
    QComboBox* m_fractionDenominator = nullptr;
};
