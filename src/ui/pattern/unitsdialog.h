#pragma once

#include <QDialog>

#include "ui/pattern/patternchoices.h"

class QRadioButton;

// Board > Units...: inches or millimetres for every measurement of the
// design; from millimetres to inches also whether the inches are rounded to
// 1/64 in or to 4 decimals. Inches to millimetres is exact and asks nothing.
class UnitsDialog : public QDialog
{
    Q_OBJECT

public:
    // `shown.unit` is the design's unit, chosen at first.
    explicit UnitsDialog(const UnitsChoice& shown, QWidget* parent = nullptr);
    UnitsChoice choice() const;

private:
    void enableRounding();

    LengthUnit m_from = LengthUnit::Inches;
    QRadioButton* m_inches = nullptr;
    QRadioButton* m_millimetres = nullptr;
    QRadioButton* m_sixtyFourths = nullptr;
    QRadioButton* m_fourDecimals = nullptr;
};
