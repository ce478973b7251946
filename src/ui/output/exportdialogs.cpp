/*
 * Runs a print preview around the caller's paint function, and turns a save prompt into a path
 * with a picture format. Neither function keeps anything between calls.
 */
#include "ui/output/exportdialogs.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "files/safesave.h"
#include "ui/prompter.h"

void previewPrint(QPrinter& printer, QWidget* parent, Prompter& prompter, const QString& dialogName,
                  const QString& title, const std::function<Result<Done>(QPrinter& target)>& paint,
                  const std::function<void(QPrintPreviewDialog& dialog)>& previewStep)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(dialogName);
    dialog.setWindowTitle(title);
    // The preview requests painting again whenever its page setup changes, so paint can run many
    // times and warn each time it fails. The references captured here stay valid because the
    // dialog dies before this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [parent, &prompter, &paint](QPrinter* target) {
                         const Result<Done> painted = paint(*target);
                         if (!painted)
                             prompter.ask(parent, QStringLiteral("Lamellator"), painted.failure().cause,
                                          Prompter::Buttons::Ok, Prompter::Icon::Warning);
                     });
    if (previewStep)
        previewStep(dialog);
    else
        dialog.exec();
}

std::optional<PictureFile> askPictureFile(Prompter& prompter, QWidget* parent, const QString& dialogName,
                                          const QString& designPath, const std::function<void(const QString&)>& tell)
{
    Prompter::FileRequest request;
    request.dialogName = dialogName;
    request.nameFilters = pictureFilters();
    request.directory = QDir::currentPath();
    request.confirmOverwrite = true;
    QString filter;
    request.selectedFilter = &filter;
    const QString path = prompter.saveFileName(parent, request);
    if (path.isEmpty())
        return std::nullopt;
    // The overwrite question alone would let a user replace the open design with a picture. An
    // empty designPath skips the comparison.
    if (!designPath.isEmpty() && sameFile(path, designPath)) {
        tell(designFileRefusal(path));
        return std::nullopt;
    }
    // For "board" the extension gives no format, so the filter decides, and Jpeg stands in when
    // the filter gives none either.
    return PictureFile {path,
                        pictureFormatOf(path).value_or(pictureFormatOfFilter(filter).value_or(PictureFormat::Jpeg))};
}
