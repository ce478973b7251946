/*
 * Builds actions of two kinds for the modern window. An own command is a new action with its own
 * text and key; a tool command mirrors a shared action and passes its trigger on. Both get their
 * tooltip from giveTip(), which strips the menu marks: "&Export..." becomes "Export", followed by
 * its first key in brackets.
 */
#include "ui/modern/moderncommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QWidget>

namespace {

QString plainText(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

void giveTip(QAction* action, const QString& text, const QList<QKeySequence>& keys)
{
    QString tip = plainText(text);
    if (!keys.isEmpty()) {
        //: A toolbar button's tooltip: the command and, in brackets, its key.
        tip = QCoreApplication::translate("ModernCommands", "%1 (%2)")
                  .arg(tip, keys.constFirst().toString(QKeySequence::NativeText));
    }
    action->setToolTip(tip);
    action->setStatusTip(plainText(text));
}

} // namespace

QIcon commandIcon(const QString& themeName, const QString& fallback)
{
    return QIcon::fromTheme(themeName, QIcon(QStringLiteral(":/modern/icons/%1.svg").arg(fallback)));
}

QAction* ownCommand(QWidget* window, const char* name, const QString& text, const QString& themeName,
                    const QString& fallback, const QKeySequence& key)
{
    auto* action = new QAction(commandIcon(themeName, fallback), text, window);
    action->setObjectName(QLatin1String(name));
    action->setIconText(plainText(text));
    if (!key.isEmpty())
        action->setShortcut(key);
    window->addAction(action);
    giveTip(action, text, action->shortcuts());
    return action;
}

QAction* toolCommand(QWidget* window, QAction* shared, const char* name, const QString& themeName,
                     const QString& fallback, const QKeySequence& key)
{
    auto* action = new QAction(commandIcon(themeName, fallback), shared->text(), window);
    action->setObjectName(QLatin1String(name));
    // Without a key of its own the action gets no shortcut. The shared command's key is then only
    // named in the tooltip, so two actions do not claim one key.
    if (!key.isEmpty()) {
        action->setShortcut(key);
        window->addAction(action);
    }
    // Copies the shared action's state now and at each later change. It writes to the new action
    // alone, so it does not set off the signal it answers.
    const auto follow = [action, shared, key] {
        action->setText(shared->text());
        action->setIconText(plainText(shared->text()));
        action->setEnabled(shared->isEnabled());
        giveTip(action, shared->text(), key.isEmpty() ? shared->shortcuts() : QList<QKeySequence> {key});
    };
    follow();
    QObject::connect(shared, &QAction::changed, action, follow);
    QObject::connect(action, &QAction::triggered, shared, [shared] { shared->trigger(); });
    return action;
}
