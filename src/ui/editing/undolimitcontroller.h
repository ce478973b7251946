#pragma once

#include <QObject>

class QAction;
class QWidget;
class DesignDocument;
class Prompter;

// Edit > Undo Limit...: the most steps the history keeps, stored in the
// settings (edit/undolimit, 0 or absent keeps every step). A history that
// already holds steps takes a new limit from the next New or Open, since
// the stack takes a limit only while it is empty.
class UndoLimitController : public QObject
{
    Q_OBJECT

public:
    // Gives the document's history the stored limit; the box opens over `window`.
    UndoLimitController(DesignDocument& document, Prompter& prompter, QAction* undoLimit, QWidget* window,
                        QObject* parent = nullptr);

    // Asks for the limit; a value that is no whole number of 0 or more is
    // refused with a message and changes nothing.
    void askLimit();

    static const char* settingsKey();

private:
    DesignDocument& m_document;
    Prompter& m_prompter;
    QWidget* m_window = nullptr;
};
