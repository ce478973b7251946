#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "render/woodlook.h"

class QAction;
class BoardImage;

// View > Wood Look and View > Oiled Finish: two stored settings, both off
// until the user turns them on, that the window's board pictures follow.
// The oil shows on the pictures in the wood look, and always in 3D.
class LookController : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        QAction* woodLook = nullptr;
        QAction* oiledFinish = nullptr;
    };

    // The settings' keys.
    static inline const QString woodLookKey = QStringLiteral("woodlook");
    static inline const QString oiledFinishKey = QStringLiteral("oiledfinish");

    LookController(Actions actions, QList<BoardImage*> pictures, QObject* parent = nullptr);

    // The look of the window's pictures.
    BoardLook look() const;
    // The look of the 3D view: wood whatever the pictures show, oiled when
    // the finish is on.
    BoardLook solidLook() const;

Q_SIGNALS:
    void lookChanged();

private:
    void apply();
    void store(const QString& key, bool on);

    Actions m_actions;
    QList<BoardImage*> m_pictures;
};
