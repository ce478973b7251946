#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

#include "render/regenerate.h"

class QAction;
class QWidget;
class DesignDocument;
class Prompter;

// What gets a design out of the window other than its file: File > Print...,
// which prints the whole window whitened, and the two pictures' Export As
// .jpg buttons. Each regenerates first, so that what goes out is what the
// boxes hold.
class OutputController : public QObject
{
    Q_OBJECT

public:
    // Whether a control of the window keeps its look on paper.
    using PassOver = std::function<bool(const QWidget*)>;
    // `window` is the window printed and the parent of every dialog.
    OutputController(DesignDocument& document, Prompter& prompter, QAction* print, QWidget* window, PassOver passOver,
                     QObject* parent = nullptr);

    void printWindow();
    void exportEdgeGrain();
    void exportEndGrain();

    // The step of Print that puts the whitened window image on paper; the
    // default printer unless replaced (tests give it a stand-in).
    using PrintStep = std::function<bool(const QImage& image, QString* errorString)>;
    void setPrintStep(PrintStep step);

private:
    void exportPicture(const QString& dialogName, QImage Regeneration::*picture);
    void tell(const QString& text);

    DesignDocument& m_document;
    Prompter& m_prompter;
    QWidget* m_window = nullptr;
    PassOver m_passOver;
    PrintStep m_printStep;
};
