#include "ui/shop/plancontroller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/conversions.h"
#include "model/shopplan.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/document/designdocument.h"
#include "ui/editing/measurementconversion.h"
#include "ui/shop/shopcontroller.h"

PlanController::PlanController(DesignDocument& document, ShopController& shop,
                               const MeasurementConversion& conversion, QObject* parent)
    : QObject(parent), m_document(document), m_shop(shop), m_conversion(conversion)
{
    setObjectName(QStringLiteral("plancommands"));

    connect(&m_shop, &ShopController::cutlistwindowopened, this, &PlanController::addplancontrols);
    connect(&m_shop, &ShopController::cutlistrefreshed, this, &PlanController::refreshcontrols);
    // One plan for both the lines and the suggestion.
    m_shop.setplanlines([this](const Design& design, const ShopSettings& settings) {
        const Result<Plan> plan = makeplan(design, shopplansettings(settings, asked()));
        m_suggestion = plan ? plan->target : std::nullopt;
        return plan ? planlines(*plan) : QStringList();
    });
}

std::optional<QString> PlanController::asked() const
{
    if (m_wantedlength.trimmed().isEmpty())
        return std::nullopt;
    return m_wantedlength;
}

void PlanController::addplancontrols(CutListWindow* window)
{
    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("End-grain length &wanted:"), controls);
    m_wantedbox = new QLineEdit(m_wantedlength, controls);
    m_wantedbox->setObjectName(QStringLiteral("wantedlength"));
    label->setBuddy(m_wantedbox);
    m_usebutton = new QPushButton(QStringLiteral("&Use This Length"), controls);
    m_usebutton->setObjectName(QStringLiteral("usethislength"));
    layout->addWidget(label);
    layout->addWidget(m_wantedbox);
    layout->addWidget(m_usebutton);
    layout->addStretch(1);
    window->addplancontrols(controls);

    // Enter or leaving the box asks for the suggestion.
    connect(m_wantedbox, &QLineEdit::editingFinished, this,
            [this] { setwantedlength(m_wantedbox->text()); });
    connect(m_usebutton, &QPushButton::clicked, this, &PlanController::usetargetlength);
}

void PlanController::setwantedlength(const QString& text)
{
    m_wantedlength = m_conversion.converted(text).value_or(text);
    if (m_wantedbox && m_wantedbox->text() != m_wantedlength)
        m_wantedbox->setText(m_wantedlength);
    m_shop.refreshcutlist();
}

void PlanController::refreshcontrols()
{
    if (!m_wantedbox)
        return;
    m_usebutton->setEnabled(m_suggestion && *m_suggestion);
    // Why there is no suggestion shows in the section; the box repeats it.
    const QString cause = m_suggestion && !*m_suggestion ? m_suggestion->failure().cause : QString();
    m_wantedbox->setToolTip(cause.isEmpty() ? QString()
                                            : m_conversion.failuretip(cause, m_wantedlength));
}

void PlanController::usetargetlength()
{
    const std::optional<QString> wanted = asked();
    if (!wanted)
        return;
    // The suggestion of the design as the step finds it, with the box being
    // typed in committed: the one the plan shows afterwards.
    const PlanSettings plansettings = shopplansettings(m_shop.settings(), wanted);
    m_document.applyStep(QStringLiteral("Use This Length"), [&plansettings](Design& design) {
        const Result<Plan> plan = makeplan(design, plansettings);
        if (plan && plan->target && *plan->target)
            design.length = totext((*plan->target)->panellength);
    });
}
