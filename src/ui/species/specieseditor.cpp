/*
 * Edits one species in a form and gives it out only when its figures can be read and the caller's
 * check finds no fault. m_shown stays as the species came, to tell unknown properties from false
 * ones. m_species starts equal to it, takes a chosen colour at once and the other boxes only in
 * accept(). That method works on a copy, which replaces m_species just before the editor closes.
 */
#include "ui/species/specieseditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/conversions.h"
#include "ui/layers/woodtypebox.h"
#include "ui/prompter.h"
#include "ui/widgets/okcancel.h"

namespace {

// An unknown figure becomes an empty box, which read() turns back into no value.
QString figureText(const std::optional<double>& value)
{
    return value ? toText(*value) : QString();
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const std::optional<bool>& value)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // Unknown looks the same as false here, which is why checked() also needs the value the box
    // started from.
    box->setChecked(value.value_or(false));
    return box;
}

// An unknown property stays unknown unless its box was changed.
std::optional<bool> checked(const QCheckBox* box, const std::optional<bool>& shown)
{
    // Only the final state counts: unknown and ticked gives true, unknown but ticked and unticked
    // again stays unknown. A property that was known gives true or false, so true and then
    // unticked becomes false.
    if (!shown && !box->isChecked())
        return std::nullopt;
    return box->isChecked();
}

} // namespace

SpeciesEditor::SpeciesEditor(const QString& title, const WoodSpecies& shown, Check check, Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_check(std::move(check)), m_shown(shown), m_species(shown)
{
    setObjectName(QStringLiteral("specieseditor"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_name = lineEdit(this, "speciesname", shown.name);
    form->addRow(tr("&Name:"), m_name);
    m_colour = new QPushButton(this);
    m_colour->setObjectName(QStringLiteral("speciescolour"));
    form->addRow(tr("&Colour:"), m_colour);
    m_janka = lineEdit(this, "speciesjanka", figureText(shown.janka));
    form->addRow(tr("&Janka hardness (lbf):"), m_janka);
    m_density = lineEdit(this, "speciesdensity", figureText(shown.density));
    form->addRow(tr("&Density (kg/m\u00b3):"), m_density);
    m_openPores = checkBox(this, "speciesopenpores", tr("Open &pores"), shown.openPores);
    m_oily = checkBox(this, "speciesoily", tr("&Oily"), shown.oily);
    m_irritant = checkBox(this, "speciesirritant", tr("&Irritant"), shown.irritant);
    form->addRow(QString(), m_openPores);
    form->addRow(QString(), m_oily);
    form->addRow(QString(), m_irritant);
    m_note = lineEdit(this, "speciesnote", shown.note);
    form->addRow(tr("No&te:"), m_note);
    m_price = lineEdit(this, "speciesprice", figureText(shown.price));
    form->addRow(tr("P&rice per board foot:"), m_price);

    layout->addWidget(okCancelButtons(this, QStringLiteral("specieseditorbuttons")));
    connect(m_colour, &QPushButton::clicked, this, &SpeciesEditor::chooseColour);
    // The colour button has neither icon nor text until this call.
    showColour();
}

void SpeciesEditor::chooseColour()
{
    const std::optional<QColor> chosen = m_prompter.chooseColor(this, tr("Colour of the Species"),
                                                                QColor(m_species.red, m_species.green, m_species.blue));
    if (!chosen)
        return;
    // The colour has no text box to be read from later, so it goes into m_species directly. After
    // Cancel m_species may thus hold a colour that was not accepted.
    m_species.red = chosen->red();
    m_species.green = chosen->green();
    m_species.blue = chosen->blue();
    showColour();
}

void SpeciesEditor::showColour()
{
    m_colour->setIcon(speciesSwatch(m_species));
    m_colour->setText(m_species.colorHex());
}

// Fills the species as it goes and leaves it half done on a fault: with a bad density, the
// hardness is already set. Callers must pass a copy. The colour is not touched and stays as passed
// in.
std::optional<QString> SpeciesEditor::read(WoodSpecies& species) const
{
    // Pairs each box with the member it fills, so that one loop handles all three; the order
    // decides which fault is told first. The texts are only marked for translation here and looked
    // up by tr() below, so their context must remain the class name.
    const struct
    {
        QLineEdit* box;
        std::optional<double> WoodSpecies::*field;
        const char* notANumber; // the fault when the box holds no number
    } figures[] = {
        {m_janka, &WoodSpecies::janka,
         QT_TRANSLATE_NOOP("SpeciesEditor",
                           "The Janka hardness \"%1\" is not a number; leave the box empty where it is not known.")},
        {m_density, &WoodSpecies::density,
         QT_TRANSLATE_NOOP("SpeciesEditor",
                           "The density \"%1\" is not a number; leave the box empty where it is not known.")},
        {m_price, &WoodSpecies::price,
         QT_TRANSLATE_NOOP("SpeciesEditor",
                           "The price \"%1\" is not a number; leave the box empty where it is not known.")}};
    for (const auto& figure : figures) {
        const QString text = figure.box->text().trimmed();
        // Text of blanks alone is trimmed to nothing and counts as not known, not as a fault.
        if (text.isEmpty()) {
            species.*figure.field = std::nullopt;
            continue;
        }
        const std::optional<double> value = toNumber(text);
        // Only the form of the text is tested here; whether the figure is in range, or the name
        // below is empty, is left to m_check.
        if (!value)
            return tr(figure.notANumber).arg(text);
        species.*figure.field = *value;
    }
    species.name = m_name->text().trimmed();
    species.openPores = checked(m_openPores, m_shown.openPores);
    species.oily = checked(m_oily, m_shown.oily);
    species.irritant = checked(m_irritant, m_shown.irritant);
    species.note = m_note->text().trimmed();
    return std::nullopt;
}

void SpeciesEditor::accept()
{
    // Starts from m_species rather than m_shown, to take along the colour chosen meanwhile.
    WoodSpecies species = m_species;
    std::optional<QString> fault = read(species);
    // The check sees only a species whose figures could all be read. An empty std::function would
    // throw when called, so it is tested first.
    if (!fault && m_check)
        fault = m_check(species);
    if (fault) {
        m_prompter.ask(this, QStringLiteral("Lamellator"), *fault, Prompter::Buttons::Ok, Prompter::Icon::Warning);
        return;
    }
    // Must come before QDialog::accept(), which emits accepted(): the species dialog calls
    // species() in answer to that signal.
    m_species = species;
    QDialog::accept();
}
