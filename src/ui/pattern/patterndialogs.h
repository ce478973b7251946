#pragma once

#include <QDialog>

#include "ui/pattern/patternchoices.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Board > Strip Layout...: the turned strips listed with a choice to clear
// them, and the slide of the end-grain strips. The amount is taken as
// typed: the run that follows tells what is wrong with it.
class StripLayoutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StripLayoutDialog(const StripLayoutChoice& shown, QWidget* parent = nullptr);
    StripLayoutChoice choice() const;

private:
    StripLayoutChoice m_shown;
    QCheckBox* m_clear = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_amount = nullptr;
};

// Board > Second Glue-Up...: on or off, the second ripping thickness, the
// turn of every other strip and the slide of the second strips.
class SecondGlueUpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SecondGlueUpDialog(const SecondGlueUpChoice& shown, QWidget* parent = nullptr);
    SecondGlueUpChoice choice() const;

private:
    void enableFields();

    SecondGlueUpChoice m_shown;
    QCheckBox* m_on = nullptr;
    QLineEdit* m_ripThickness = nullptr;
    QCheckBox* m_turn = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_amount = nullptr;
};
