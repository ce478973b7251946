#pragma once

#include <QWidget>

#include <vector>

#include "model/catalogue.h"
#include "model/cutlist.h"

class QLabel;
class QTableWidget;

// The part of the Cut List window that the species library adds: the
// finished board's dimensions and weight, the materials lines of the species
// beyond the nine (the main window keeps its nine), and the checks of the
// design, each with its kind and layers. Shown only for a list with the
// species facts; the checks only when there are some.
class SpeciesFactsView : public QWidget
{
    Q_OBJECT

public:
    explicit SpeciesFactsView(QWidget* parent = nullptr);

    void showFacts(const CutList& list, const std::vector<MaterialsLine>& furtherMaterials);

private:
    QLabel* m_board = nullptr;
    QLabel* m_materialsHeading = nullptr;
    QLabel* m_materials = nullptr;
    QLabel* m_checksHeading = nullptr;
    QTableWidget* m_checks = nullptr;
};
