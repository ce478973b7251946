/*
 * Passes each question on to another prompter, with the parent swapped for the window in use. The
 * swap happens at the moment of each call, so a change of window between two calls is followed.
 * Answers come back untouched.
 */
#include "ui/windowinuseprompter.h"

#include "ui/windowinuse.h"

// The wrapped prompter is held by reference and has to outlive this object. A null parent stays
// null, since windowInUse() returns null for it.
Prompter::Answer WindowInUsePrompter::ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                          Icon icon)
{
    return m_prompter.ask(windowInUse(parent), title, text, buttons, icon);
}

// A new dialog method of Prompter needs the same swap here, or its dialog would go to the hidden
// window.
QString WindowInUsePrompter::openFileName(QWidget* parent, const FileRequest& request)
{
    return m_prompter.openFileName(windowInUse(parent), request);
}

QString WindowInUsePrompter::saveFileName(QWidget* parent, const FileRequest& request)
{
    return m_prompter.saveFileName(windowInUse(parent), request);
}

std::optional<StripLayoutChoice> WindowInUsePrompter::stripLayout(QWidget* parent, const StripLayoutChoice& shown)
{
    return m_prompter.stripLayout(windowInUse(parent), shown);
}

std::optional<SecondGlueUpChoice> WindowInUsePrompter::secondGlueUp(QWidget* parent, const SecondGlueUpChoice& shown)
{
    return m_prompter.secondGlueUp(windowInUse(parent), shown);
}

std::optional<UnitsChoice> WindowInUsePrompter::units(QWidget* parent, const UnitsChoice& shown)
{
    return m_prompter.units(windowInUse(parent), shown);
}

QString WindowInUsePrompter::chooseTemplate(QWidget* parent, const QList<TemplateChoice>& choices)
{
    return m_prompter.chooseTemplate(windowInUse(parent), choices);
}

QString WindowInUsePrompter::askText(QWidget* parent, const QString& title, const QString& label, const QString& text)
{
    return m_prompter.askText(windowInUse(parent), title, label, text);
}

std::optional<QColor> WindowInUsePrompter::chooseColor(QWidget* parent, const QString& title, const QColor& shown)
{
    return m_prompter.chooseColor(windowInUse(parent), title, shown);
}
