#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

#include "model/lumber.h"
#include "model/shopsettings.h"

#include <functional>

class QAction;
class QWidget;
class LumberDialog;
class Prompter;

// Tools > Lumber...: keeps the user's lumber list, read from the user's
// store when first needed, and opens the dialog that edits it.
class LumberController : public QObject
{
    Q_OBJECT

public:
    // `settings` gives the user species the species column offers besides
    // the library's.
    using SettingsSource = std::function<const ShopSettings&()>;
    LumberController(Prompter& prompter, QAction* lumberAction, SettingsSource settings, QWidget* window,
                     QObject* parent = nullptr);

    // The list as last saved; empty when there is none or the stored file
    // could not be read.
    const LumberList& lumber() const;

    // Opens the dialog (window-modal, the call returns at once), or brings
    // it to the front. A stored list that could not be read is told first.
    void showLumber();
    LumberDialog* lumberDialog() const; // null while it is closed

Q_SIGNALS:
    // OK saved a new list.
    void lumberChanged();

private:
    void load() const;
    bool keepUnreadFile(); // before a list is saved over a file that could not be read

    Prompter& m_prompter;
    SettingsSource m_settings;
    QWidget* m_window = nullptr;
    mutable std::optional<LumberList> m_lumber;
    mutable QString m_loadError; // why the stored list could not be read
    QPointer<LumberDialog> m_dialog;
};
