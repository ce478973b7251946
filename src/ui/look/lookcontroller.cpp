/*
 * Turns two checkable actions into one look for the board pictures. The constructor restores both
 * check marks from the settings, and a later toggle is stored first and then applied to the
 * pictures. The look is worked out from the check marks each time it is asked for, so there is no
 * second copy to keep in step.
 */
#include "ui/look/lookcontroller.h"

#include <QAction>
#include <QSignalBlocker>

#include <utility>

#include "files/settingsstore.h"
#include "ui/widgets/boardimage.h"

LookController::LookController(Actions actions, QList<BoardImage*> pictures, QObject* parent)
    : QObject(parent), m_actions(actions), m_pictures(std::move(pictures))
{
    const std::pair<QAction*, QString> stored[] = {{m_actions.woodLook, woodLookKey},
                                                   {m_actions.oiledFinish, oiledFinishKey}};
    for (const auto& item : stored) {
        QAction* action = item.first;
        const QString key = item.second;
        {
            // Keeps anything already connected to the action from taking the restored mark for a
            // toggle by the user.
            const QSignalBlocker blocker(action);
            action->setChecked(SettingsStore::value(key, false).toBool());
        }
        connect(action, &QAction::toggled, this, [this, key](bool on) {
            store(key, on);
            apply();
        });
    }
    apply();
}

BoardLook LookController::look() const
{
    if (!m_actions.woodLook->isChecked())
        return BoardLook::Flat;
    return solidLook();
}

BoardLook LookController::solidLook() const
{
    return m_actions.oiledFinish->isChecked() ? BoardLook::OiledWood : BoardLook::Wood;
}

void LookController::apply()
{
    const BoardLook shown = look();
    for (BoardImage* picture : std::as_const(m_pictures))
        picture->setLook(shown);
    Q_EMIT lookChanged();
}

void LookController::store(const QString& key, bool on)
{
    // A setting that cannot be written is told by the store; the look
    // changes for this run all the same.
    SettingsStore::setValue(key, on);
}
