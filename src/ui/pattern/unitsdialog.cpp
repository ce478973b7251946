/*
 * Asks for a unit of measurement and for the rounding to use on the way from millimetres to
 * inches. The constructor builds two groups of radio buttons from the choice shown and remembers
 * its unit as the starting point; enableRounding() compares that with the current selection, and
 * choice() reads the buttons back.
 */
#include "ui/pattern/unitsdialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/okcancel.h"

namespace {

// Radio buttons with the same parent exclude one another, so each group passes its own box as
// parent; under a shared one, picking a rounding would uncheck the unit.
QRadioButton* choiceButton(QWidget* parent, const QString& name, const QString& caption, bool checked)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

} // namespace

UnitsDialog::UnitsDialog(const UnitsChoice& shown, QWidget* parent) : QDialog(parent), m_from(shown.unit)
{
    setObjectName(QStringLiteral("unitsdialog"));
    setWindowTitle(tr("Units"));
    auto* layout = new QVBoxLayout(this);

    auto* unitBox = new QGroupBox(tr("Measurements in"), this);
    auto* units = new QVBoxLayout(unitBox);
    m_inches = choiceButton(unitBox, QStringLiteral("unitinches"), tr("&Inches"), shown.unit == LengthUnit::Inches);
    m_millimetres = choiceButton(unitBox, QStringLiteral("unitmillimetres"), tr("&Millimetres"),
                                 shown.unit == LengthUnit::Millimetres);
    units->addWidget(m_inches);
    units->addWidget(m_millimetres);
    layout->addWidget(unitBox);

    auto* roundingBox = new QGroupBox(tr("Millimetres to inches"), this);
    roundingBox->setObjectName(QStringLiteral("inchrounding"));
    auto* rounding = new QVBoxLayout(roundingBox);
    m_sixtyFourths = choiceButton(roundingBox, QStringLiteral("roundsixtyfourths"), tr("Nearest 1/&64 in"),
                                  shown.rounding == InchRounding::SixtyFourths);
    m_fourDecimals = choiceButton(roundingBox, QStringLiteral("roundfourdecimals"), tr("&4 decimals"),
                                  shown.rounding == InchRounding::FourDecimals);
    rounding->addWidget(m_sixtyFourths);
    rounding->addWidget(m_fourDecimals);
    layout->addWidget(roundingBox);
    layout->addWidget(okCancelButtons(this, QStringLiteral("unitsbuttons")));

    // One connection is enough: with two exclusive buttons, m_inches toggles on every change of
    // unit.
    connect(m_inches, &QRadioButton::toggled, this, &UnitsDialog::enableRounding);
    enableRounding();
}

void UnitsDialog::enableRounding()
{
    // Only the way to inches rounds.
    const bool rounds = m_from == LengthUnit::Millimetres && m_inches->isChecked();
    // The parent is the rounding group box, so the whole group is greyed out together with its
    // title.
    m_sixtyFourths->parentWidget()->setEnabled(rounds);
}

UnitsChoice UnitsDialog::choice() const
{
    UnitsChoice chosen;
    chosen.unit = m_millimetres->isChecked() ? LengthUnit::Millimetres : LengthUnit::Inches;
    // The rounding is filled in even while its group is disabled.
    chosen.rounding = m_fourDecimals->isChecked() ? InchRounding::FourDecimals : InchRounding::SixtyFourths;
    return chosen;
}
