#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "ui/pattern/patternchoices.h"
#include "ui/gallery/templatechoice.h"

class QWidget;

// Every message box and file dialog of the window goes through this, so that
// tests can answer them in advance and never block.
class Prompter
{
public:
    // SaveDiscardCancel: the question before unsaved changes are left;
    // RecoverDiscard: the offer of a design left by a run that did not end.
    enum class Buttons { Ok, OkCancel, YesNo, SaveDiscardCancel, RecoverDiscard };
    enum class Answer { Ok, Cancel, Yes, No, Save, Discard, Recover };
    // The standard icon of the box's kind; None for the boxes that have
    // always shown none.
    enum class Icon { None, Information, Question, Warning, Critical };

    struct FileRequest
    {
        QString dialogName;      // objectName: CommonDialog1, CommonDialog2, CommonDialog3
        QStringList nameFilters; // design files or JPG first, then all files
        QString directory;       // the current working folder
        bool confirmOverwrite = false;
        // The name the dialog offers in its folder, none when empty.
        QString suggestedName;
        // Added by the dialog to a name typed without an extension, none
        // when empty.
        QString defaultSuffix;
        // When set, receives the name filter chosen when the dialog closed
        // with a file, so that a name without an extension can take its format.
        QString* selectedFilter = nullptr;
    };

    virtual ~Prompter() = default;

    // A modal box with the icon given whose first button is the default. A box
    // closed without a choice answers No (YesNo), Cancel (OkCancel and
    // SaveDiscardCancel) or Ok; a RecoverDiscard box cannot be closed
    // without a choice, since either choice decides the fate of a design.
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                       Icon icon = Icon::None) = 0;
    // The chosen file's full path, or the empty text when cancelled.
    virtual QString openFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileRequest& request) = 0;
    // The Board menu's dialogs, modal, showing the values given: what the
    // user chose, or nothing when the dialog was cancelled.
    virtual std::optional<StripLayoutChoice> stripLayout(QWidget* parent, const StripLayoutChoice& shown) = 0;
    virtual std::optional<SecondGlueUpChoice> secondGlueUp(QWidget* parent, const SecondGlueUpChoice& shown) = 0;
    // `shown.unit` is the design's own unit.
    virtual std::optional<UnitsChoice> units(QWidget* parent, const UnitsChoice& shown) = 0;
    // The gallery of starting designs: the chosen one's path, or the empty
    // text when cancelled.
    virtual QString chooseTemplate(QWidget* parent, const QList<TemplateChoice>& choices) = 0;
    // A modal box that asks for a line of text under `label`, starting from
    // `text`: what the user typed, or a null text when cancelled.
    virtual QString askText(QWidget* parent, const QString& title, const QString& label, const QString& text) = 0;
    // A modal colour dialog titled `title` starting from `shown`: the colour
    // chosen, or nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QString& title, const QColor& shown) = 0;
};

// The real boxes and dialogs: QMessageBox, QFileDialog, QColorDialog and the
// template gallery.
class WidgetPrompter : public Prompter
{
public:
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
};
