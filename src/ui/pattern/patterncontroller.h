#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include "model/result.h"

class QAction;
class QMenu;
class QWidget;
class BoardImage;
class DesignDocument;
class FinalBoardWindow;
class Prompter;

// The Board menu: Strip Layout..., Second Glue-Up..., Final Board and Units..., and
// the strips of the end-grain picture turned one by one by a click. Each
// change of the design is one step with one regeneration; a bad amount is
// not refused here but fails the run, which says why.
class PatternController : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        QMenu* menu = nullptr;
        QAction* stripLayout = nullptr;
        QAction* secondGlueUp = nullptr;
        QAction* finalBoard = nullptr;
        QAction* units = nullptr;
    };

    // `endGrainPicture` is the picture whose strips a click turns; the
    // dialogs and the Final Board window open over `window`.
    PatternController(DesignDocument& document, Prompter& prompter, const Actions& actions, BoardImage* endGrainPicture,
                      QWidget* window, QObject* parent = nullptr);

    void stripLayout();
    void secondGlueUp();
    // Board > Units...: every measurement of the design converted to the
    // unit chosen, as one step with one regeneration.
    void convertUnits();
    // Opens the window, or brings it to the front.
    void showFinalBoard();
    FinalBoardWindow* finalBoardWindow() const; // null while closed
    // The final board as --export-final writes it, to a file the save dialog names.
    void exportFinalBoard();

    // A click at that point of the end-grain picture, in its pixels: the
    // strip under it turned or turned back ("Turn Strip 4"). False, with
    // nothing changed, beside the strips or while no run has drawn them.
    bool turnStripAt(QPointF position);

private:
    void tell(const QString& text);
    void showRunInWindow();

    DesignDocument& m_document;
    Prompter& m_prompter;
    BoardImage* m_endGrainPicture = nullptr;
    QWidget* m_window = nullptr;
    QPointer<FinalBoardWindow> m_finalBoardWindow;
    Failure m_failure; // of the last run, none when it completed
};
