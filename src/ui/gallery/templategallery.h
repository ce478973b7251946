#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "ui/gallery/templatechoice.h"

class QDialogButtonBox;
class QListWidget;

// The gallery of File > New from Template...: each starting design as its
// picture with its name under it, in a grid. Open (or a double click)
// takes the selected one; nothing is chosen until one is selected.
class TemplateGallery : public QDialog
{
public:
    explicit TemplateGallery(const QList<TemplateChoice>& choices, QWidget* parent = nullptr);

    // The selected template's path; empty while none is selected.
    QString chosenPath() const;
    QListWidget* list() const { return m_list; }

private:
    void selectionChanged();

    QListWidget* m_list = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
