#pragma once

#include "ui/prompter.h"

// A prompter that opens each box and dialog over the window in use (see
// windowInUse()) and leaves the rest to the prompter it passes them to.
class WindowInUsePrompter : public Prompter
{
public:
    explicit WindowInUsePrompter(Prompter& prompter) : m_prompter(prompter) {}

    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
               Icon icon = Icon::None) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
    std::optional<StripLayoutChoice> stripLayout(QWidget* parent, const StripLayoutChoice& shown) override;
    std::optional<SecondGlueUpChoice> secondGlueUp(QWidget* parent, const SecondGlueUpChoice& shown) override;
    std::optional<UnitsChoice> units(QWidget* parent, const UnitsChoice& shown) override;
    QString chooseTemplate(QWidget* parent, const QList<TemplateChoice>& choices) override;
    QString askText(QWidget* parent, const QString& title, const QString& label, const QString& text) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QString& title, const QColor& shown) override;

private:
    Prompter& m_prompter;
};
