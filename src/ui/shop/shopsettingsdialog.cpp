/*
 * Builds one line edit per setting key, plus a check box and a list for fractions, and turns them
 * back into a ShopSettings when OK is pressed. The constructor walks the model's key lists, and
 * addField() records each box with its key in m_fields. accept() goes through m_fields in that
 * same order and puts each text through withSetting() on a working copy. m_settings is replaced
 * only after every box has passed, so until then, and after Cancel, settings() returns the values
 * the dialog was opened with.
 */
#include "ui/shop/shopsettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/catalogue.h"
#include "ui/prompter.h"
#include "ui/widgets/screenfit.h"

namespace {

// The label of a box of the Stock group, its key's field in words.
QString fieldLabel(const QString& key)
{
    // A free function has no tr() of its own, so each label names the dialog's class as its
    // translation context, the one that tr() uses in the constructor. The letter after & is the
    // keyboard shortcut that moves the focus to the box.
    if (key == QLatin1String("thicknessallowance"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Thickness allowance (in):");
    if (key == QLatin1String("lengthallowance"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Length allowance (in):");
    if (key == QLatin1String("waste"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Waste (%):");
    if (key == QLatin1String("planerwidth"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Planer width (in):");
    if (key == QLatin1String("flattenallowance"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Flattening allowance (in):");
    if (key == QLatin1String("edgeallowance"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Edge allowance per board (in):");
    if (key == QLatin1String("ripallowance"))
        //: The wood lost to ripping each strip from its board (sawing along the grain).
        return QCoreApplication::translate("ShopSettingsDialog", "R&ip allowance per strip (in):");
    if (key == QLatin1String("boards"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Boards to make:");
    if (key == QLatin1String("labourhours"))
        return QCoreApplication::translate("ShopSettingsDialog", "Labour &hours per board:");
    if (key == QLatin1String("hourlyrate"))
        return QCoreApplication::translate("ShopSettingsDialog", "H&ourly rate:");
    if (key == QLatin1String("finish"))
        return QCoreApplication::translate("ShopSettingsDialog", "Finish and &supplies per board:");
    if (key == QLatin1String("margin"))
        return QCoreApplication::translate("ShopSettingsDialog", "&Margin (%):");
    // A key without a label here is shown under its raw name, so a setting new to the model still
    // gets a usable box.
    return key;
}

} // namespace

ShopSettingsDialog::ShopSettingsDialog(const ShopSettings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter)
{
    setObjectName(QStringLiteral("shopsettingsdialog"));
    setWindowTitle(tr("Shop Settings"));

    auto* layout = new QVBoxLayout(this);

    auto* stock = new QGroupBox(tr("Stock"), this);
    stock->setObjectName(QStringLiteral("shopsettingsstock"));
    auto* stockForm = new QFormLayout(stock);
    layout->addWidget(stock);

    // The prices scroll on a screen too small for the whole dialog, so that
    // OK and Cancel stay within reach.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("shopsettingsscroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the width of the scroll area. This matters because the horizontal
    // bar is switched off: what stuck out at the side could not be scrolled to.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lumber plan's and the asking price's settings scroll with the
    // prices.
    auto* scrolled = new QWidget(scroll);
    auto* scrolledLayout = new QVBoxLayout(scrolled);
    scrolledLayout->setContentsMargins(0, 0, 0, 0);
    auto* lumber = new QGroupBox(tr("Lumber and price per board"), scrolled);
    lumber->setObjectName(QStringLiteral("shopsettingslumber"));
    auto* lumberForm = new QFormLayout(lumber);
    scrolledLayout->addWidget(lumber);
    // The prices per cubic metre, which millimetre designs buy by, stand
    // beside those per board foot.
    auto* priceGroups = new QHBoxLayout;
    scrolledLayout->addLayout(priceGroups);
    auto* prices = new QGroupBox(tr("Price per board foot (empty for none)"), scrolled);
    prices->setObjectName(QStringLiteral("shopsettingsprices"));
    auto* priceForm = new QFormLayout(prices);
    priceGroups->addWidget(prices);
    auto* cubicMetrePrices = new QGroupBox(tr("Price per cubic metre (empty for none)"), scrolled);
    cubicMetrePrices->setObjectName(QStringLiteral("shopsettingspricesm3"));
    auto* cubicMetreForm = new QFormLayout(cubicMetrePrices);
    priceGroups->addWidget(cubicMetrePrices);
    // The inner widget already has its layout here, as QScrollArea needs when it takes a widget
    // over. The scroll area owns it from now on.
    scroll->setWidget(scrolled);
    // The stretch of 1 gives spare height to the scrolled part, while the stock group and the
    // buttons keep to what they need.
    layout->addWidget(scroll, 1);

    // Every setting has its box, in the model's order; the prices go last.
    static const QStringList lumberKeys {QStringLiteral("edgeallowance"), QStringLiteral("ripallowance"),
                                         QStringLiteral("boards"),        QStringLiteral("labourhours"),
                                         QStringLiteral("hourlyrate"),    QStringLiteral("finish"),
                                         QStringLiteral("margin")};
    // Each key goes to one of three forms: a species index of 0 or more means a price, a key in
    // lumberKeys goes to the lumber group, and the rest fall to Stock. So "margin" lands with the
    // lumber and "waste" with the stock. A new lumber key must be added to lumberKeys, or its box
    // appears under Stock.
    for (const QString& key : shopSettingKeys()) {
        QLineEdit* edit = addField(key, settingText(settings, key));
        if (const int species = priceKeySpecies(key); species >= 0)
            //: The label of a species' price box; %1 is the species' name.
            priceForm->addRow(tr("%1:").arg(speciesCatalogue()[std::size_t(species)].name), edit);
        else if (lumberKeys.contains(key))
            lumberForm->addRow(fieldLabel(key), edit);
        else
            stockForm->addRow(fieldLabel(key), edit);
    }
    // These boxes are added last and so are checked last. The species index is used without a
    // test, so each key in this list must belong to a species in the catalogue.
    for (const QString& key : cubicMetrePriceKeys()) {
        QLineEdit* edit = addField(key, settingText(settings, key));
        cubicMetreForm->addRow(tr("%1:").arg(speciesCatalogue()[std::size_t(cubicMetrePriceKeySpecies(key))].name),
                               edit);
    }

    // How inch figures are written, after the stock's boxes.
    m_fractions = new QCheckBox(tr("Show inches as &fractions"), stock);
    m_fractions->setObjectName(QStringLiteral("fractions"));
    m_fractions->setChecked(settings.fractions);
    m_fractionDenominator = new QComboBox(stock);
    m_fractionDenominator->setObjectName(QStringLiteral("fractiondenominator"));
    for (const int denominator : {16, 32, 64})
        m_fractionDenominator->addItem(QStringLiteral("1/%1 in").arg(denominator), denominator);
    // Each item carries its denominator as data, so the stored number is looked up rather than the
    // text: 32 selects the second row.
    m_fractionDenominator->setCurrentIndex(m_fractionDenominator->findData(settings.fractionDenominator));
    // toggled is emitted only when the box changes, so the state at opening has to be set by hand.
    m_fractionDenominator->setEnabled(settings.fractions);
    connect(m_fractions, &QCheckBox::toggled, m_fractionDenominator, &QComboBox::setEnabled);
    stockForm->addRow(m_fractions);
    stockForm->addRow(tr("Fractions to the &nearest:"), m_fractionDenominator);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("shopsettingsbuttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ShopSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ShopSettingsDialog::reject);
    layout->addWidget(buttons);
    fitToScreen(this);
}

QLineEdit* ShopSettingsDialog::addField(const QString& key, const QString& text)
{
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(key);
    // The order of this list is the order in which accept() checks the boxes, and so decides which
    // bad one is reported first.
    m_fields.append({key, edit});
    return edit;
}

void ShopSettingsDialog::accept()
{
    // Starting from the values passed in carries along the settings that have no box here.
    ShopSettings settings = m_settings;
    for (const Field& field : m_fields) {
        // Each good value goes into the working copy, and the next box is checked against that
        // copy. On a bad one the copy is dropped and the base accept() is not reached, so the
        // dialog stays open and m_settings is unchanged.
        Result<ShopSettings> checked = withSetting(settings, field.key, field.edit->text());
        if (!checked) {
            m_prompter.ask(this, QStringLiteral("Lamellator"), checked.failure().cause, Prompter::Buttons::Ok,
                           Prompter::Icon::Warning);
            field.edit->setFocus();
            field.edit->selectAll();
            return;
        }
        settings = std::move(checked).value();
    }
    settings.fractions = m_fractions->isChecked();
    settings.fractionDenominator = m_fractionDenominator->currentData().toInt();
    // Must come before QDialog::accept(), which emits accepted: a slot connected to that signal
    // reads settings() and would otherwise get the old values.
    m_settings = settings;
    QDialog::accept();
}
