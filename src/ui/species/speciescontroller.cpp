/*
 * Keeps the species boxes, the library menu item and the species dialog in step with the settings
 * held by the shop controller. A toggle of the menu item and a new list from the dialog both end
 * in apply(), which stores the settings, refills the boxes and regenerates. No species list is
 * kept here: furtherSpecies() and the document's species offer work from the stored settings each
 * time they are asked.
 */
#include "ui/species/speciescontroller.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

#include "model/catalogue.h"
#include "model/specieslibrary.h"
#include "ui/document/designdocument.h"
#include "ui/layers/layerrowview.h"
#include "ui/layers/woodtypebox.h"
#include "ui/shop/shopcontroller.h"
#include "ui/species/speciesdialog.h"
#include "ui/windowinuse.h"

SpeciesController::SpeciesController(DesignDocument& document, ShopController& shop, LayerRowView& rows,
                                     Prompter& prompter, const Actions& actions, QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_shop(shop), m_rows(rows), m_prompter(prompter),
      m_library(actions.library), m_window(window)
{
    setObjectName(QStringLiteral("speciescommands"));
    // Set before toggled is connected, so that showing the stored state does not count as a change
    // by the user.
    m_library->setChecked(m_shop.settings().library);
    connect(m_library, &QAction::toggled, this, &SpeciesController::setLibraryOffered);
    connect(actions.species, &QAction::triggered, this, &SpeciesController::showSpeciesDialog);
    // Every run and every save asks the settings as they stand.
    m_document.setSpeciesOffer([this] { return speciesOffer(m_shop.settings()); });
    refillBoxes();
}

QList<WoodSpecies> SpeciesController::furtherSpecies() const
{
    const ShopSettings& settings = m_shop.settings();
    if (!settings.library)
        return {};
    const std::vector<WoodSpecies>& library = speciesLibrary();
    // The first speciesCount entries are left out because the boxes list them already. The library
    // must hold at least that many, or the range would be invalid.
    QList<WoodSpecies> further(library.begin() + speciesCount, library.end());
    further += settings.userSpecies;
    // Stable, so that of two names differing only in case the library's stays ahead of the user's.
    std::stable_sort(further.begin(), further.end(), [](const WoodSpecies& a, const WoodSpecies& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return further;
}

void SpeciesController::setUpBox(QComboBox* box) const
{
    const QList<WoodSpecies> further = furtherSpecies();
    // A box of the nine is as the row made it.
    if (!further.isEmpty())
        fillWoodTypeBox(box, further);
}

// Unlike setUpBox(), this passes an empty list on as well: boxes filled earlier must lose the
// further species when the library is switched off.
void SpeciesController::refillBoxes() const
{
    const QList<WoodSpecies> further = furtherSpecies();
    for (const LayerRow* row : m_rows.builtRows())
        fillWoodTypeBox(row->speciesBox, further);
}

void SpeciesController::apply(const ShopSettings& settings)
{
    // Settings that are equal end here, without a typing step, a refill or a run.
    if (settings == m_shop.settings())
        return;
    // Typing in a box is a step of its own before the run the change makes.
    m_document.commitTyping();
    m_shop.setSettings(settings);
    // Needs the settings stored first, since furtherSpecies() reads them back from m_shop.
    refillBoxes();
    m_document.regenerate();
}

void SpeciesController::setLibraryOffered(bool offered)
{
    {
        // Also when called other than by the menu item.
        const QSignalBlocker blocker(m_library);
        // With signals on, a changed check mark would emit toggled and enter this method a second
        // time.
        m_library->setChecked(offered);
    }
    ShopSettings settings = m_shop.settings();
    settings.library = offered;
    apply(settings);
}

void SpeciesController::setUserSpecies(const QList<WoodSpecies>& user)
{
    ShopSettings settings = m_shop.settings();
    settings.userSpecies = user;
    // A price kept for a species that is gone would be told as a fault of
    // the settings the next time they are read.
    for (QMap<QString, double>* prices : {&settings.furtherPrices, &settings.furtherCubicMetrePrices}) {
        // The iterator moves once per turn, by next() or by the entry erase() returns. A renamed
        // user species loses the price under its old name too, unless the library has a wood of
        // that name.
        for (auto price = prices->begin(); price != prices->end();) {
            const bool known = libraryWood(price.key())
                               || std::any_of(user.begin(), user.end(),
                                              [&](const WoodSpecies& species) { return species.name == price.key(); });
            price = known ? std::next(price) : prices->erase(price);
        }
    }
    apply(settings);
    // The dialog does not update its own list when it emits a change; it waits for this call. Its
    // setUserSpecies() emits nothing, so the two do not call each other in a circle.
    if (m_dialog)
        m_dialog->setUserSpecies(m_shop.settings().userSpecies);
}

void SpeciesController::showSpeciesDialog()
{
    // Closing deletes the dialog and the QPointer turns null, so the next call builds a new one
    // from the stored species; one still open is only brought to the front.
    if (!m_dialog) {
        m_dialog = new SpeciesDialog(m_shop.settings().userSpecies, m_prompter, m_window);
        centreOverWindowInUse(m_dialog, m_window);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_dialog, &SpeciesDialog::userSpeciesChanged, this, &SpeciesController::setUserSpecies);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

SpeciesDialog* SpeciesController::speciesDialog() const
{
    return m_dialog;
}
