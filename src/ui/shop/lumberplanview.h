#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

#include "model/cuttingplan.h"
#include "model/shopsettings.h"

class QLabel;
class QTableWidget;
class QVBoxLayout;
class CuttingDiagramWidget;

// The Cut List window's boards of the user's lumber list: a table of the
// boards (size, class, source, board feet, cost), each board's cutting
// diagram, and the totals. The plan is made off the GUI thread, since the
// solver may take its time limit; "Planning..." stands until it is done,
// and a newer plan asked for replaces an older one still running. Shows
// nothing at all while there is no lumber list. One plan runs at a time.
class LumberPlanView : public QWidget
{
    Q_OBJECT

public:
    // What a plan is made from, copied whole to the worker.
    struct Request
    {
        QList<PlanStrip> strips;
        PlanGeometry geometry;
        LumberList lumber;
        ShopSettings settings;
        PlanLimits limits;
    };

    explicit LumberPlanView(QWidget* parent = nullptr);

    // No lumber list: the view shows nothing, and a plan still running is
    // forgotten.
    void clear();
    // A lumber list the plan refuses (too many strips or rows): the reason.
    void showRefusal(const QString& reason);
    // Starts the plan of `request`; planShown() follows when it is shown.
    void plan(const Request& request);

    // A plan asked for is not shown yet.
    bool planning() const;
    // The plan shown, none while planning, cleared or refused.
    const std::optional<CuttingPlan>& shownPlan() const { return m_plan; }
    QList<CuttingDiagramWidget*> diagrams() const;
    // The status, the table's rows and the notes as a person reads them.
    QStringList lines() const;

Q_SIGNALS:
    void planShown(const CuttingPlan& plan);

private:
    void startNext(); // runs m_next
    void show(const CuttingPlan& plan);
    void clearBoards();

    QWidget* m_body = nullptr; // everything, hidden without a lumber list
    QLabel* m_status = nullptr;
    QTableWidget* m_table = nullptr;
    QWidget* m_drawings = nullptr;
    QVBoxLayout* m_drawingsLayout = nullptr;
    QLabel* m_notes = nullptr;
    QFutureWatcher<CuttingPlan> m_watcher;
    std::optional<CuttingPlan> m_plan;
    bool m_pending = false;        // a plan asked for is not shown yet
    bool m_running = false;        // a worker is planning
    std::optional<Request> m_next; // asked for while a worker was planning
    ShopSettings m_settings;       // of the plan running or shown
};
