/*
 * Makes the cut list's plan from the design, the shop settings and an optional wanted length, and
 * can put the suggested length into the design. The typed text is held in m_wantedlength;
 * committing it refreshes the cut list, the callback given to ShopCommands makes a plan and keeps
 * its target in m_suggestion, and refreshcontrols sets the button and tool tip from that target.
 * The button makes the plan anew inside a step of the main window.
 */
#include "ui/plancommands.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "model/conversions.h"
#include "model/shopplan.h"
#include "ui/cutlistwindow.h"
#include "ui/layerpatterncommands.h"
#include "ui/mainwindow.h"
#include "ui/measurementconversion.h"
#include "ui/shopcommands.h"

PlanCommands::PlanCommands(MainWindow& window, ShopCommands& shop) : QObject(&window), m_window(window), m_shop(shop)
{
    setObjectName(QStringLiteral("plancommands"));

    // The window must have its tools menu before this object is made, since the pointer is used at
    // once.
    auto* tools = m_window.findChild<QMenu*>(QStringLiteral("tools"));
    tools->addAction(m_window.measurementconversion().createaction(tools));
    new LayerPatternCommands(m_window, tools->menuAction());

    connect(&m_shop, &ShopCommands::cutlistwindowopened, this, &PlanCommands::addplancontrols);
    connect(&m_shop, &ShopCommands::cutlistrefreshed, this, &PlanCommands::refreshcontrols);
    // One plan for both the lines and the suggestion.
    m_shop.setplanlines([this](const Design& design, const Evaluation& run, const ShopSettings& settings) {
        const Plan plan = makeplan(design, run, shopplansettings(settings, asked()));
        m_suggestion = plan.target;
        return planlines(plan);
    });
}

std::optional<QString> PlanCommands::asked() const
{
    // Spaces alone count as no wish; any other text is passed on untrimmed.
    if (m_wantedlength.trimmed().isEmpty())
        return std::nullopt;
    return m_wantedlength;
}

void PlanCommands::addplancontrols(CutListWindow* window)
{
    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("End-grain length &wanted:"), controls);
    // Starting from m_wantedlength brings the last wish back when the window is opened again.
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
    connect(m_usebutton, &QPushButton::clicked, this, &PlanCommands::usetargetlength);
}

void PlanCommands::setwantedlength(const QString& text)
{
    // Text that gives no conversion is kept as typed. The member is set before the refresh because
    // the plan callback reads it through asked(); setText does not emit editingFinished, so this
    // does not call itself.
    m_wantedlength = m_window.measurementconversion().converted(text).value_or(text);
    if (m_wantedbox && m_wantedbox->text() != m_wantedlength)
        m_wantedbox->setText(m_wantedlength);
    m_shop.refreshcutlist();
}

void PlanCommands::refreshcontrols()
{
    if (!m_wantedbox)
        return;
    // The outer optional is empty when the plan has no target, and the inner result tells success
    // from failure. Only a success enables the button; only a failure leaves a tool tip.
    m_usebutton->setEnabled(m_suggestion && *m_suggestion);
    // Why there is no suggestion shows in the section; the box repeats it.
    const QString cause = m_suggestion && !*m_suggestion ? m_suggestion->failure().cause : QString();
    m_wantedbox->setToolTip(cause.isEmpty() ? QString()
                                            : m_window.measurementconversion().failuretip(cause, m_wantedlength));
}

void PlanCommands::usetargetlength()
{
    const std::optional<QString> wanted = asked();
    if (!wanted)
        return;
    // The suggestion of the design as the step finds it, with the box being
    // typed in committed: the one the plan shows afterwards.
    const PlanSettings plansettings = shopplansettings(m_shop.settings(), wanted);
    // The step borrows the local plansettings, so it must not be kept beyond this call. Without a
    // usable target the design's length stays unchanged.
    m_window.applystep(QStringLiteral("Use This Length"), [&plansettings](Design& design) {
        const Result<Plan> plan = makeplan(design, plansettings);
        if (plan && plan->target && *plan->target)
            design.length = totext((*plan->target)->panellength);
    });
}
