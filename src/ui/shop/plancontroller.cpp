#include "ui/shop/plancontroller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/conversions.h"
#include "model/shopplan.h"
#include "ui/document/designdocument.h"
#include "ui/editing/measurementconversion.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopcontroller.h"
#include "ui/widgets/controlnames.h"

PlanController::PlanController(DesignDocument& document, ShopController& shop, const MeasurementConversion& conversion,
                               QObject* parent)
    : QObject(parent), m_document(document), m_shop(shop), m_conversion(conversion)
{
    setObjectName(QStringLiteral("plancommands"));

    connect(&m_shop, &ShopController::cutListWindowOpened, this, &PlanController::addPlanControls);
    connect(&m_shop, &ShopController::cutListRefreshed, this, &PlanController::refreshControls);
    // One plan for both the lines and the suggestion.
    m_shop.setPlanLines([this](const Design& design, const Evaluation& run, const ShopSettings& settings) {
        const Plan plan = makePlan(design, run, shopPlanSettings(settings, asked()));
        m_suggestion = plan.target;
        return planLines(plan);
    });
}

std::optional<QString> PlanController::asked() const
{
    if (m_wantedLength.trimmed().isEmpty())
        return std::nullopt;
    return m_wantedLength;
}

void PlanController::addPlanControls(CutListWindow* window)
{
    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("End-grain length &wanted:"), controls);
    m_wantedBox = new QLineEdit(m_wantedLength, controls);
    m_wantedBox->setObjectName(QLatin1String(controlnames::wantedLength));
    label->setBuddy(m_wantedBox);
    m_useButton = new QPushButton(tr("&Use This Length"), controls);
    m_useButton->setObjectName(QLatin1String(controlnames::useThisLength));
    layout->addWidget(label);
    layout->addWidget(m_wantedBox);
    layout->addWidget(m_useButton);
    layout->addStretch(1);
    window->addPlanControls(controls);

    // Enter or leaving the box asks for the suggestion.
    connect(m_wantedBox, &QLineEdit::editingFinished, this, [this] { setWantedLength(m_wantedBox->text()); });
    connect(m_useButton, &QPushButton::clicked, this, &PlanController::useTargetLength);
}

void PlanController::setWantedLength(const QString& text)
{
    m_wantedLength = m_conversion.converted(text, m_document.design().unit).value_or(text);
    if (m_wantedBox && m_wantedBox->text() != m_wantedLength)
        m_wantedBox->setText(m_wantedLength);
    m_shop.refreshCutList();
}

void PlanController::refreshControls()
{
    if (!m_wantedBox)
        return;
    m_useButton->setEnabled(m_suggestion && *m_suggestion);
    // Why there is no suggestion shows in the section; the box repeats it.
    const QString cause = m_suggestion && !*m_suggestion ? m_suggestion->failure().cause : QString();
    m_wantedBox->setToolTip(cause.isEmpty() ? QString() : m_conversion.failureTip(cause, m_wantedLength));
}

void PlanController::useTargetLength()
{
    const std::optional<QString> wanted = asked();
    if (!wanted)
        return;
    // The suggestion of the design as the step finds it, with the box being
    // typed in committed: the one the plan shows afterwards.
    const PlanSettings planSettings = shopPlanSettings(m_shop.settings(), wanted);
    //: The name of an undo step: the length the plan suggests was taken.
    m_document.applyStep(tr("Use This Length"), [&planSettings](Design& design) {
        const Result<Plan> plan = makePlan(design, planSettings);
        if (plan && plan->target && *plan->target)
            design.length = toText((*plan->target)->panelLength);
    });
}
