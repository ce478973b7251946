#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "model/design.h"
#include "model/plan.h"
#include "model/result.h"

class QLineEdit;
class QPushButton;
class CutListWindow;
class MainWindow;
class ShopCommands;

// The planner as the woodworker meets it: the Plan section of the Cut List
// window with its "End-grain length wanted" box and "Use This Length", the
// same lines on the shop sheet, the Layers menu, and Tools > Convert
// Fractions and Millimetres. Made by the main window as its child, after
// the shop commands whose window and sheet it adds to.
class PlanCommands : public QObject
{
    Q_OBJECT

public:
    PlanCommands(MainWindow& window, ShopCommands& shop);

    // The end-grain length wanted as last committed, empty when none is
    // asked. Kept while the program runs, not in the design.
    const QString& wantedlength() const { return m_wantedlength; }
    // A commit of the box: converted when conversion is on, then the Plan
    // section shows the suggestion or why there is none.
    void setwantedlength(const QString& text);

    // "Use This Length": the suggested panel length into the length box as
    // one step with one regeneration. Nothing without a suggestion.
    void usetargetlength();

private:
    void addplancontrols(CutListWindow* window);
    void refreshcontrols();
    std::optional<QString> asked() const; // the wanted length, when one is given

    MainWindow& m_window;
    ShopCommands& m_shop;
    QString m_wantedlength;
    // The suggestion of the plan last made for the lines, none when nothing
    // is asked; the controls show it right after the window's lines.
    std::optional<Result<Target>> m_suggestion;
    QPointer<QLineEdit> m_wantedbox;
    QPointer<QPushButton> m_usebutton;
};
