#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

#include "model/catalogue.h"
#include "model/cutlist.h"

class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;
class SpeciesFactsView;
class LumberPlanView;

// The buy list as a table with its totals, the cut steps below it and a last
// section of extra lines, hidden while there are none. Not modal: it stays
// open beside the main window and shows whatever list it was last given.
class CutListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CutListWindow(QWidget* mainwindow = nullptr);

    // The further materials are the evaluation's lines of species beyond
    // the nine, shown with the list's species facts.
    void showCutList(const CutList& list, const std::vector<MaterialsLine>& furtherMaterials = {});
    // In place of the list while the design does not compute; Copy is off
    // until a list is shown again.
    void showFailure(const QString& cause);
    void showPlanLines(const QStringList& lines);
    // The boards of the user's lumber list, below the steps.
    LumberPlanView* lumberPlan() const { return m_lumberPlan; }
    // Controls of the Plan section, below its lines.
    void addPlanControls(QWidget* controls);

    // What Copy puts on the clipboard: the list as a person reads it, then
    // the extra lines under "Plan", as --cut-list prints them.
    QString copyText() const;
    void copy() const;

    // The size at which nothing needs scrolling for the list shown.
    QSize wholeSize() const;

    // The place and size the window had when it was last closed; false when
    // there is none to restore. Closing keeps them for the next time.
    bool restorePlace();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_content = nullptr; // all but the buttons, in a scroll area
    QLayout* m_buttons = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_steps = nullptr;
    QLabel* m_cause = nullptr;
    QLabel* m_notes = nullptr;                  // the finished thickness and any species without a price
    SpeciesFactsView* m_speciesFacts = nullptr; // with the species library only
    QPushButton* m_copy = nullptr;
    LumberPlanView* m_lumberPlan = nullptr;
    QGroupBox* m_plan = nullptr;
    QLabel* m_planLines = nullptr;
    CutList m_list;
    QStringList m_planLineTexts;
};
