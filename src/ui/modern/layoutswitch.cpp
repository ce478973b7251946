/*
 * Swaps the classic and the modern window over one shared document. The start and the layout
 * commands both end in show(), which turns pending typing into a step, has the design shown anew,
 * and then shows one window and hides the other. Only switchTo() also writes the choice to the
 * settings; showAtStart() leaves them alone. m_current decides which window currentWindow() hands
 * out, and asking for the modern one builds it if need be.
 */
#include "ui/modern/layoutswitch.h"

#include <QAction>

#include "files/settingsstore.h"
#include "ui/document/designdocument.h"
#include "ui/editing/designhistory.h"
#include "ui/mainwindow.h"
#include "ui/modern/modernwindow.h"

namespace {

const QString layoutKey = QStringLiteral("window/layout");

} // namespace

LayoutSwitch::LayoutSwitch(MainWindow& classic, QObject* parent) : QObject(parent), m_classic(classic)
{
    const WindowActions& actions = m_classic.actions();
    connect(actions.classicLayout, &QAction::triggered, this, [this] { switchTo(Layout::Classic); });
    connect(actions.modernLayout, &QAction::triggered, this, [this] { switchTo(Layout::Modern); });
}

// Defined here because the unique_ptr needs the full ModernWindow type to delete it, and the
// header only declares that class.
LayoutSwitch::~LayoutSwitch() = default;

std::optional<LayoutSwitch::Layout> LayoutSwitch::layoutNamed(const QString& name)
{
    if (name == QLatin1String("classic"))
        return Layout::Classic;
    if (name == QLatin1String("modern"))
        return Layout::Modern;
    return std::nullopt;
}

QString LayoutSwitch::nameOf(Layout layout)
{
    return layout == Layout::Modern ? QStringLiteral("modern") : QStringLiteral("classic");
}

LayoutSwitch::Layout LayoutSwitch::stored()
{
    return layoutNamed(SettingsStore::value(layoutKey).toString()).value_or(Layout::Classic);
}

QMainWindow& LayoutSwitch::currentWindow()
{
    if (m_current == Layout::Modern)
        return modern();
    return m_classic;
}

ModernWindow& LayoutSwitch::modern()
{
    if (!m_modern)
        m_modern = std::make_unique<ModernWindow>(m_classic);
    return *m_modern;
}

void LayoutSwitch::showAtStart(std::optional<Layout> chosen)
{
    show(chosen.value_or(stored()));
}

void LayoutSwitch::switchTo(Layout layout)
{
    show(layout);
    SettingsStore::setValue(layoutKey, nameOf(layout));
}

void LayoutSwitch::show(Layout layout)
{
    const WindowActions& actions = m_classic.actions();
    (layout == Layout::Modern ? actions.modernLayout : actions.classicLayout)->setChecked(true);
    // Typing in a box of the window that goes becomes its step, as leaving
    // the box would make it.
    DesignDocument& document = m_classic.document();
    if (document.history().pendingSource()) {
        document.commitTyping();
        document.regenerate();
    }
    // Typing wrote into the design but not into the other window's boxes,
    // so the coming window shows the whole design anew; no run is needed.
    Q_EMIT document.designReplaced();
    // Must be taken before m_current changes, since currentWindow() answers from it. The second
    // call may build the modern window, which then reads the design with the typing already
    // committed.
    QMainWindow& leaving = currentWindow();
    m_current = layout;
    QMainWindow& coming = currentWindow();
    if (&leaving != &coming && leaving.isVisible()) {
        if (m_modern && &leaving == m_modern.get())
            m_modern->saveArrangement();
        coming.show();
        leaving.hide();
    } else {
        coming.show();
    }
    coming.activateWindow();
    coming.raise();
}
