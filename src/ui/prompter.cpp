#include "ui/prompter.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QColorDialog>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/pattern/patterndialogs.h"
#include "ui/pattern/unitsdialog.h"
#include "ui/gallery/templategallery.h"

namespace {

// What a box answers when it is closed without a choice.
Prompter::Answer closingAnswer(Prompter::Buttons buttons)
{
    switch (buttons) {
    case Prompter::Buttons::Ok:
        return Prompter::Answer::Ok;
    case Prompter::Buttons::OkCancel:
    case Prompter::Buttons::SaveDiscardCancel:
    case Prompter::Buttons::RecoverDiscard: // neither: the copy waits
        return Prompter::Answer::Cancel;
    case Prompter::Buttons::YesNo:
        break;
    }
    return Prompter::Answer::No;
}

QString chooseFile(QWidget* parent, const Prompter::FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(request.dialogName);
    // Qt's own dialog behaves the same on every desktop and can be driven by
    // real input in the end-to-end tests; a native one could not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Open takes a typed name of a file that does not exist too; the reader
    // then fails on it like on any unreadable file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Without a default suffix a name typed without an extension is used as
    // typed.
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilters(request.nameFilters);
    if (!request.nameFilters.isEmpty())
        dialog.selectNameFilter(request.nameFilters.constFirst());
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (request.selectedFilter)
        *request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

} // namespace

Prompter::Answer WidgetPrompter::ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                     Icon icon)
{
    QMessageBox box(parent);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);

    struct Choice
    {
        QMessageBox::StandardButton button;
        Answer answer;
        QString text = QString(); // a button of its own, not a standard one
    };
    QList<Choice> choices;
    switch (buttons) {
    case Buttons::Ok:
        choices = {{QMessageBox::Ok, Answer::Ok}};
        break;
    case Buttons::OkCancel:
        choices = {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case Buttons::YesNo:
        choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        break;
    case Buttons::SaveDiscardCancel:
        choices = {{QMessageBox::Save, Answer::Save},
                   {QMessageBox::Discard, Answer::Discard},
                   {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case Buttons::RecoverDiscard:
        //: The button that opens the unsaved design kept when the program last ended unexpectedly
        choices = {{QMessageBox::NoButton, Answer::Recover, QCoreApplication::translate("Prompter", "&Recover")},
                   {QMessageBox::Discard, Answer::Discard}};
        break;
    }
    QList<QAbstractButton*> added;
    for (const Choice& choice : choices) {
        added.append(choice.text.isEmpty() ? box.addButton(choice.button)
                                           : box.addButton(choice.text, QMessageBox::AcceptRole));
    }
    box.setDefaultButton(static_cast<QPushButton*>(added.constFirst()));
    // The close box and Escape give the same answer as closing without a
    // choice; an offer of a recovery copy has no such answer and is only
    // left by one of its buttons.
    if (buttons != Buttons::RecoverDiscard)
        box.setEscapeButton(added.constLast());

    box.exec();
    const int index = int(added.indexOf(box.clickedButton()));
    return index >= 0 ? choices.at(index).answer : closingAnswer(buttons);
}

QString WidgetPrompter::openFileName(QWidget* parent, const FileRequest& request)
{
    return chooseFile(parent, request, QFileDialog::AcceptOpen);
}

QString WidgetPrompter::saveFileName(QWidget* parent, const FileRequest& request)
{
    return chooseFile(parent, request, QFileDialog::AcceptSave);
}

std::optional<StripLayoutChoice> WidgetPrompter::stripLayout(QWidget* parent, const StripLayoutChoice& shown)
{
    StripLayoutDialog dialog(shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<SecondGlueUpChoice> WidgetPrompter::secondGlueUp(QWidget* parent, const SecondGlueUpChoice& shown)
{
    SecondGlueUpDialog dialog(shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<UnitsChoice> WidgetPrompter::units(QWidget* parent, const UnitsChoice& shown)
{
    UnitsDialog dialog(shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QString WidgetPrompter::chooseTemplate(QWidget* parent, const QList<TemplateChoice>& choices)
{
    TemplateGallery gallery(choices, parent);
    return gallery.exec() == QDialog::Accepted ? gallery.chosenPath() : QString();
}

QString WidgetPrompter::askText(QWidget* parent, const QString& title, const QString& label, const QString& text)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Accepted with an empty box is an empty text, not a cancel.
    const QString typed = dialog.textValue();
    return typed.isNull() ? QStringLiteral("") : typed;
}

std::optional<QColor> WidgetPrompter::chooseColor(QWidget* parent, const QString& title, const QColor& shown)
{
    const QColor chosen = QColorDialog::getColor(shown, parent, title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
