#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "model/shopsettings.h"
#include "model/woodspecies.h"

class QAction;
class QComboBox;
class QWidget;
class DesignDocument;
class LayerRowView;
class Prompter;
class ShopController;
class SpeciesDialog;

// The woods the window offers: Tools > "Offer the whole species library",
// which fills the species boxes with the library and the user's species
// and lets their names draw, and Tools > Species..., where the user keeps
// species of their own. Both are kept in the shop's settings; each change
// refills the boxes and runs one regeneration.
class SpeciesController : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        QAction* species = nullptr;
        QAction* library = nullptr;
    };

    SpeciesController(DesignDocument& document, ShopController& shop, LayerRowView& rows, Prompter& prompter,
                      const Actions& actions, QWidget* window, QObject* parent = nullptr);

    // The species the boxes list after the nine: with the library offered,
    // the library's others and the user's species in name order; else none.
    QList<WoodSpecies> furtherSpecies() const;
    // Gives a new row's box the list the others have.
    void setUpBox(QComboBox* box) const;

    void setLibraryOffered(bool offered);
    // The user's species replaced by `user`: stored, prices of species
    // gone dropped.
    void setUserSpecies(const QList<WoodSpecies>& user);

    void showSpeciesDialog();
    SpeciesDialog* speciesDialog() const; // null while it is closed

private:
    void apply(const ShopSettings& settings);
    void refillBoxes() const;

    DesignDocument& m_document;
    ShopController& m_shop;
    LayerRowView& m_rows;
    Prompter& m_prompter;
    QAction* m_library = nullptr;
    QWidget* m_window = nullptr;
    QPointer<SpeciesDialog> m_dialog;
};
