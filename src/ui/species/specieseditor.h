#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "model/woodspecies.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class Prompter;

// Add and Edit of the Species dialog: one user species's name, colour (the
// colour dialog through the prompter) and properties. OK hands the species
// to the check first; a fault is told and the editor stays open.
class SpeciesEditor : public QDialog
{
    Q_OBJECT

public:
    // Why a species cannot be kept, or none when it can.
    using Check = std::function<std::optional<QString>(const WoodSpecies& species)>;

    SpeciesEditor(const QString& title, const WoodSpecies& shown, Check check, Prompter& prompter,
                  QWidget* parent = nullptr);

    // The species as the boxes hold it; meaningful once accepted.
    const WoodSpecies& species() const { return m_species; }

    void accept() override;

private:
    void chooseColour();
    void showColour();
    // The species from the boxes, or why a box holds no figure.
    std::optional<QString> read(WoodSpecies& species) const;

    Prompter& m_prompter;
    Check m_check;
    WoodSpecies m_shown;
    WoodSpecies m_species;
    QLineEdit* m_name = nullptr;
    QPushButton* m_colour = nullptr;
    QLineEdit* m_janka = nullptr;
    QLineEdit* m_density = nullptr;
    QCheckBox* m_openPores = nullptr;
    QCheckBox* m_oily = nullptr;
    QCheckBox* m_irritant = nullptr;
    QLineEdit* m_note = nullptr;
    QLineEdit* m_price = nullptr;
};
