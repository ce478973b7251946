#include "ui/view3d/view3dcontroller.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QWidget>

#include "files/safesave.h"
#include "render/board3d.h"
#include "render/boardcanvas.h"
#include "render/pictureexport.h"
#include "ui/document/designdocument.h"
#include "ui/prompter.h"
#include "ui/view3d/board3dview.h"
#include "ui/view3d/view3dwindow.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/screenfit.h"
#include "ui/windowinuse.h"

View3dController::View3dController(DesignDocument& document, Prompter& prompter, QAction* view3d, QWidget* window,
                                   LookSource look, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_window(window), m_look(std::move(look))
{
    connect(view3d, &QAction::triggered, this, &View3dController::showWindow);
    connect(&m_document, &DesignDocument::regenerated, this, [this] {
        // A hidden window is drawn when it shows again, not on every run.
        if (m_view3d && m_view3d->isVisible())
            refresh();
        else
            m_stale = true;
    });
}

void View3dController::showWindow()
{
    if (!m_view3d) {
        m_view3d = new View3dWindow(m_window);
        m_view3d->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_view3d->exportButton(), &QPushButton::clicked, this, &View3dController::exportPicture);
        m_stale = true;
        // Beside the main window, so that the boards and the boxes stay in sight.
        placeBeside(m_view3d, windowInUse(m_window));
    }
    if (m_stale)
        refresh();
    m_view3d->show();
    m_view3d->raise();
    m_view3d->activateWindow();
}

View3dWindow* View3dController::window3d() const
{
    return m_view3d;
}

void View3dController::refresh()
{
    if (!m_view3d)
        return;
    // The board of the last completed run: a failed run leaves it as it
    // was, and before the first the window shows none.
    m_stale = false;
    if (!m_document.lastRegeneration())
        return;
    m_view3d->view()->setFaces(board3dFaces(m_document.lastRegeneration()->evaluation, m_look()));
}

void View3dController::exportPicture()
{
    if (!m_view3d)
        return;
    const Board3dFaces& faces = m_view3d->view()->faces();
    if (faces.isEmpty()) {
        const std::optional<Regeneration>& run = m_document.lastRegeneration();
        tell(run && hasBoard3d(run->evaluation) ? outOfMemoryCause : noBoard3dCause);
        return;
    }
    Prompter::FileRequest request;
    request.dialogName = QLatin1String(controlnames::export3dDialog);
    // The patterns stay out of the texts: a translation cannot change them.
    request.nameFilters = {tr("PNG files (%1)").arg(QStringLiteral("*.png")),
                           tr("All files (%1)").arg(QStringLiteral("*"))};
    request.directory = QDir::currentPath();
    request.confirmOverwrite = true;
    request.defaultSuffix = QStringLiteral("png");
    const QString path = m_prompter.saveFileName(m_view3d, request);
    if (path.isEmpty())
        return;
    if (!m_document.filePath().isEmpty() && sameFile(path, m_document.filePath())) {
        tell(designFileRefusal(path));
        return;
    }
    // The picture as the window shows it, at the size of a product photo.
    const QImage image = m_view3d->view()->picture(board3dPictureSize);
    QString error;
    if (image.isNull()) {
        tell(tr("There is not enough memory to draw the picture."));
        return;
    }
    if (!writePicture({m_document.design(), BoardView::EndGrain, image}, PictureFormat::Png, path, &error))
        tell(error);
}

void View3dController::tell(const QString& text)
{
    m_prompter.ask(m_view3d ? static_cast<QWidget*>(m_view3d) : m_window, QStringLiteral("Lamellator"), text,
                   Prompter::Buttons::Ok);
}
