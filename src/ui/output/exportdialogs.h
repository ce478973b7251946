#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "model/result.h"
#include "render/pictureexport.h"

class QPrintPreviewDialog;
class QPrinter;
class QWidget;
class Prompter;

// The dialogs the print and export commands share.

// The print preview of a painted document on printer: the preview and the
// print itself both paint through paint, on the page size and margins chosen
// in it, and a failure to paint is told in a warning box. previewStep, when
// set, takes the dialog in place of running it (tests).
void previewPrint(QPrinter& printer, QWidget* parent, Prompter& prompter, const QString& dialogName,
                  const QString& title, const std::function<Result<Done>(QPrinter& target)>& paint,
                  const std::function<void(QPrintPreviewDialog& dialog)>& previewStep);

struct PictureFile
{
    QString path;
    PictureFormat format = PictureFormat::Jpeg;
};

// Asks where an exported picture goes. The name's own extension gives the
// format; a name without one of the four is written as typed, in the format
// of the chosen filter. Nothing when the user cancels, or after telling why
// when the name is the open design's own file (designPath).
std::optional<PictureFile> askPictureFile(Prompter& prompter, QWidget* parent, const QString& dialogName,
                                          const QString& designPath, const std::function<void(const QString&)>& tell);
