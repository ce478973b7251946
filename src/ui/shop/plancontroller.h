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
class DesignDocument;
class MeasurementConversion;
class ShopController;

// The planner as the woodworker meets it: the Plan section of the Cut List
// window with its "End-grain length wanted" box and "Use This Length", the
// same lines on the shop sheet. Made after the shop controller whose window
// and sheet it adds to.
class PlanController : public QObject
{
    Q_OBJECT

public:
    PlanController(DesignDocument& document, ShopController& shop, const MeasurementConversion& conversion,
                   QObject* parent = nullptr);

    // The end-grain length wanted as last committed, empty when none is
    // asked. Kept while the program runs, not in the design.
    const QString& wantedLength() const { return m_wantedLength; }
    // A commit of the box: converted when conversion is on, then the Plan
    // section shows the suggestion or why there is none.
    void setWantedLength(const QString& text);

    // "Use This Length": the suggested panel length into the length box as
    // one step with one regeneration. Nothing without a suggestion.
    void useTargetLength();

private:
    void addPlanControls(CutListWindow* window);
    void refreshControls();
    std::optional<QString> asked() const; // the wanted length, when one is given

    DesignDocument& m_document;
    ShopController& m_shop;
    const MeasurementConversion& m_conversion;
    QString m_wantedLength;
    // The suggestion of the plan last made for the lines, none when nothing
    // is asked; the controls show it right after the window's lines.
    std::optional<Result<Target>> m_suggestion;
    QPointer<QLineEdit> m_wantedBox;
    QPointer<QPushButton> m_useButton;
};
