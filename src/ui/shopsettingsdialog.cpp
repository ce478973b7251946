/*
 * Turns a copy of the shop settings into a form and, on OK, reads the form back into settings.
 * addfield() makes each text box and records it with its key in m_fields; accept() walks that list
 * and passes key and text to withsetting(). A box made without addfield() would therefore be shown
 * but not read. m_settings changes only after all the boxes have passed.
 */
#include "ui/shopsettingsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/catalogue.h"
#include "model/conversions.h"
#include "ui/prompter.h"
#include "ui/screenfit.h"

ShopSettingsDialog::ShopSettingsDialog(const ShopSettings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter)
{
    setObjectName(QStringLiteral("shopsettingsdialog"));
    setWindowTitle(QStringLiteral("Shop Settings"));

    auto* layout = new QVBoxLayout(this);

    auto* stock = new QGroupBox(QStringLiteral("Stock"), this);
    auto* stockform = new QFormLayout(stock);
    stockform->addRow(QStringLiteral("&Thickness allowance (in):"),
                      addfield(QStringLiteral("thicknessallowance"), totext(settings.thicknessallowance)));
    stockform->addRow(QStringLiteral("&Length allowance (in):"),
                      addfield(QStringLiteral("lengthallowance"), totext(settings.lengthallowance)));
    stockform->addRow(QStringLiteral("&Waste (%):"), addfield(QStringLiteral("waste"), totext(settings.waste)));
    stockform->addRow(QStringLiteral("&Planer width (in):"),
                      addfield(QStringLiteral("planerwidth"), totext(settings.planerwidth)));
    layout->addWidget(stock);

    // The prices scroll on a screen too small for the whole dialog, so that
    // OK and Cancel stay within reach.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("shopsettingsscroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* prices = new QGroupBox(QStringLiteral("Price per board foot (empty for none)"), scroll);
    auto* priceform = new QFormLayout(prices);
    // The index k picks both the catalogue name and the price, so the two arrays must keep the
    // same order. The optional is tested, not its value: a price of 0 is still written out, and
    // only a missing one leaves the box empty.
    for (int k = 0; k < speciescount; ++k) {
        const QString name = speciescatalogue()[std::size_t(k)].name;
        const std::optional<double>& price = settings.prices[std::size_t(k)];
        priceform->addRow(name + QLatin1Char(':'),
                          addfield(QStringLiteral("price.") + name, price ? totext(*price) : QString()));
    }
    scroll->setWidget(prices);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("shopsettingsbuttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ShopSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ShopSettingsDialog::reject);
    layout->addWidget(buttons);
    fittoscreen(this);
}

// The key serves as object name and as the setting's name for withsetting(), so it cannot be
// changed for one use alone. The order of the calls is the order in which accept() checks the
// boxes.
QLineEdit* ShopSettingsDialog::addfield(const QString& key, const QString& text)
{
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(key);
    m_fields.append({key, edit});
    return edit;
}

void ShopSettingsDialog::accept()
{
    // Each box builds on the copy the boxes before it left. If the third one fails, the first two
    // changes are dropped with the copy and m_settings stays whole.
    ShopSettings settings = m_settings;
    for (const Field& field : m_fields) {
        Result<ShopSettings> checked = withsetting(settings, field.key, field.edit->text());
        if (!checked) {
            m_prompter.ask(this, QStringLiteral("Lamellator"), checked.failure().cause, Prompter::Buttons::Ok);
            // The first fault ends the check with the dialog still open; the text at fault is
            // selected so that typing replaces it.
            field.edit->setFocus();
            field.edit->selectAll();
            return;
        }
        settings = std::move(checked).value();
    }
    // Stored before the base class closes the dialog and emits accepted(), so that a receiver
    // finds the new values.
    m_settings = settings;
    QDialog::accept();
}
