#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

#include "render/regenerate.h"

class QAction;
class QPrintPreviewDialog;
class QWidget;
class DesignDocument;
class Prompter;

// What gets a design out of the window other than its file: File > Print...,
// which prints the whole window whitened, File > Print Full-Size Drawing...,
// and the two pictures' Export As .jpg buttons. Each regenerates first, so
// that what goes out is what the boxes hold.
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

    // The boards at their real size over as many pages as they need, through
    // a print preview; a design that does not compute, or a drawing too
    // large for any printing, gets a message instead.
    void printFullSizeDrawing();
    // Runs the drawing's print preview; exec() unless replaced (tests look
    // at the dialog instead of waiting on it).
    using PreviewStep = std::function<void(QPrintPreviewDialog& dialog)>;
    void setPreviewStep(PreviewStep step);

private:
    void exportPicture(const QString& dialogName, QImage Regeneration::*picture);
    void tell(const QString& text);

    DesignDocument& m_document;
    Prompter& m_prompter;
    QWidget* m_window = nullptr;
    PassOver m_passOver;
    PrintStep m_printStep;
    PreviewStep m_previewStep;
};
