#include "ui/output/printing.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>

#include <exception>

namespace {

void report(QString* errorString, const QString& text)
{
    if (errorString)
        *errorString = text;
}

// The name the user knows the target by: the queue, or the file it writes.
QString targetName(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return QDir::toNativeSeparators(printer.outputFileName());
    return printer.printerName();
}

// Why the print system gave up on its target.
struct Reason
{
    enum class Kind {
        FolderMissing, // detail: the folder
        FileError,     // detail: the file system's own words
        NotWritable,
        PrinterError,
        NotAccepted,
    };
    Kind kind = Kind::NotAccepted;
    QString detail;
};

// Why an output file could not be written.
Reason fileReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return {Reason::Kind::FolderMissing, QDir::toNativeSeparators(info.absolutePath())};
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {Reason::Kind::FileError, file.errorString()};
    file.close();
    if (!existed)
        file.remove();
    return {Reason::Kind::NotWritable, {}};
}

Reason reason(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return fileReason(printer.outputFileName());
    if (printer.printerState() == QPrinter::Error)
        return {Reason::Kind::PrinterError, {}};
    return {Reason::Kind::NotAccepted, {}};
}

// Each reason in a whole sentence, so that translators can order the words.
QString notStartedMessage(const QString& name, const Reason& why)
{
    switch (why.kind) {
    case Reason::Kind::FolderMissing:
        //: %1 is the printer or the output file, %2 the folder
        return QCoreApplication::translate("Printing", "Could not start printing on \"%1\": the folder %2 does not "
                                                       "exist.")
            .arg(name, why.detail);
    case Reason::Kind::FileError:
        //: %1 is the printer or the output file, %2 the file system's reason
        return QCoreApplication::translate("Printing", "Could not start printing on \"%1\": %2.").arg(name, why.detail);
    case Reason::Kind::NotWritable:
        return QCoreApplication::translate("Printing", "Could not start printing on \"%1\": the print system could "
                                                       "not write it.")
            .arg(name);
    case Reason::Kind::PrinterError:
        return QCoreApplication::translate("Printing", "Could not start printing on \"%1\": the printer reports an "
                                                       "error.")
            .arg(name);
    case Reason::Kind::NotAccepted:
        break;
    }
    return QCoreApplication::translate("Printing", "Could not start printing on \"%1\": the print system did not "
                                                   "accept the job.")
        .arg(name);
}

QString failedMessage(const QString& name, const Reason& why)
{
    switch (why.kind) {
    case Reason::Kind::FolderMissing:
        //: %1 is the printer or the output file, %2 the folder
        return QCoreApplication::translate("Printing", "Printing on \"%1\" failed: the folder %2 does not exist.")
            .arg(name, why.detail);
    case Reason::Kind::FileError:
        //: %1 is the printer or the output file, %2 the file system's reason
        return QCoreApplication::translate("Printing", "Printing on \"%1\" failed: %2.").arg(name, why.detail);
    case Reason::Kind::NotWritable:
        return QCoreApplication::translate("Printing", "Printing on \"%1\" failed: the print system could not write "
                                                       "it.")
            .arg(name);
    case Reason::Kind::PrinterError:
        return QCoreApplication::translate("Printing", "Printing on \"%1\" failed: the printer reports an error.")
            .arg(name);
    case Reason::Kind::NotAccepted:
        break;
    }
    return QCoreApplication::translate("Printing", "Printing on \"%1\" failed: the print system did not accept the "
                                                   "job.")
        .arg(name);
}

// Composite controls colour their inner parts through the palette they pass
// down; those parts are not controls of their own.
bool isComposite(const QWidget* widget)
{
    if (qobject_cast<const QAbstractScrollArea*>(widget))
        return !qobject_cast<const QScrollArea*>(widget);
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QMenuBar*>(widget)
           || qobject_cast<const QMenu*>(widget) || qobject_cast<const QTabBar*>(widget);
}

void collect(QWidget* parent, const std::function<bool(const QWidget*)>& passOver, QList<QWidget*>& controls)
{
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow())
            continue;
        if (hasBackground(widget) && !(passOver && passOver(widget)))
            controls.append(widget);
        if (!isComposite(widget))
            collect(widget, passOver, controls);
    }
}

// What Print changes on a control, to be put back as it was.
struct Look
{
    QPointer<QWidget> widget;
    bool ownPalette = false;
    QPalette palette;
    bool autofill = false;
    QString stylesheet;
};

Look lookOf(QWidget* widget)
{
    return {widget, widget->testAttribute(Qt::WA_SetPalette), widget->palette(), widget->autoFillBackground(),
            widget->styleSheet()};
}

// A dark palette's light text would all but vanish on the whitened
// backgrounds: it prints as dark as it was light, in every state. A light
// palette's text stays as it is, its grey disabled text too.
void darkenLightText(QWidget* widget)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Active, QPalette::WindowText).lightness() < 128)
        return;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            const QColor text = palette.color(group, role);
            if (text.lightness() >= 128)
                palette.setColor(group, role,
                                 QColor::fromHsl(text.hslHue(), text.hslSaturation(), 255 - text.lightness()));
        }
    }
    widget->setPalette(palette);
}

// A control that went away meanwhile is passed over.
void restoreLook(const Look& look)
{
    QWidget* widget = look.widget;
    if (!widget)
        return;
    // An empty palette hands the widget back to its parent's and the system's.
    widget->setPalette(look.ownPalette ? look.palette : QPalette());
    widget->setAutoFillBackground(look.autofill);
    // Setting even the same sheet again would polish the widget anew.
    if (widget->styleSheet() != look.stylesheet)
        widget->setStyleSheet(look.stylesheet);
}

} // namespace

bool printImage(const QImage& image, QPrinter& printer, QString* errorString)
{
    if (image.isNull()) {
        report(errorString, QCoreApplication::translate("Printing", "There is nothing to print."));
        return false;
    }
    const QString name = targetName(printer);
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
        if (!printer.isValid() || info.isNull()) {
            report(errorString,
                   QCoreApplication::translate("Printing", "The printer \"%1\" is not available.").arg(name));
            return false;
        }
        // Sent to a stopped queue the page would only wait there unseen.
        if (info.state() == QPrinter::Error) {
            report(errorString, QCoreApplication::translate(
                                    "Printing", "The printer \"%1\" is stopped or reports an error, so nothing was "
                                                "printed. Check it in the system's printer settings.")
                                    .arg(name));
            return false;
        }
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        report(errorString, notStartedMessage(name, reason(printer)));
        return false;
    }
    // The painter's device is the printable area. The image is scaled up or
    // down to fill its width or its height, whichever comes first, and stands
    // at the top, centred across the page.
    const QSizeF area(printer.width(), printer.height());
    const QSizeF size = QSizeF(image.size()).scaled(area, Qt::KeepAspectRatio);
    const QRectF target(QPointF((area.width() - size.width()) / 2.0, 0.0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error) {
        report(errorString, failedMessage(name, reason(printer)));
        return false;
    }
    return true;
}

bool printToDefaultPrinter(const QImage& image, QString* errorString)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        report(errorString, QCoreApplication::translate(
                                "Printing", "There is no default printer. Choose one in the system's printer "
                                            "settings, then print again."));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Lamellator"));
    return printImage(image, printer, errorString);
}

QImage clientImage(QWidget* window)
{
    if (auto* mainwindow = qobject_cast<QMainWindow*>(window); mainwindow && mainwindow->centralWidget())
        return mainwindow->centralWidget()->grab().toImage();
    return window->grab().toImage();
}

QPalette::ColorRole backgroundRole(const QWidget* widget)
{
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable() ? QPalette::Base : QPalette::Button;
    if (qobject_cast<const QAbstractButton*>(widget))
        return QPalette::Button;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return QPalette::Base;
    if (qobject_cast<const QAbstractScrollArea*>(widget) && !qobject_cast<const QScrollArea*>(widget))
        return QPalette::Base;
    return QPalette::Window;
}

bool hasBackground(const QWidget* widget)
{
    if (!widget)
        return false;
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QMenu*>(widget)
        || qobject_cast<const QMenuBar*>(widget))
        return false;
    if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->pixmap().isNull())
        return false;
    return true;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    const QPalette::ColorRole role = backgroundRole(widget);
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    // The little box of a check box is painted like a text box.
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
        palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QColor background(const QWidget* widget)
{
    return widget->palette().color(backgroundRole(widget));
}

QList<QWidget*> backgroundControls(QWidget* window, const std::function<bool(const QWidget*)>& passOver)
{
    QList<QWidget*> controls;
    if (window)
        collect(window, passOver, controls);
    return controls;
}

bool printWhitened(QWidget* window, const std::function<bool(const QWidget*)>& passOver,
                   const std::function<bool(QString*)>& print, QString* errorString)
{
    QList<QWidget*> whitened;
    if (window) {
        whitened = backgroundControls(window, passOver);
        whitened.prepend(window);
    }

    // The looks come back on every way out, an exception from print included.
    struct Restore
    {
        QList<Look> looks;
        ~Restore()
        {
            // Children first, so each parent's palette reaches them last.
            for (auto look = looks.crbegin(); look != looks.crend(); ++look)
                restoreLook(*look);
        }
    } restore;
    for (QWidget* widget : whitened)
        restore.looks.append(lookOf(widget));

    for (QWidget* widget : whitened) {
        setBackground(widget, Qt::white);
        darkenLightText(widget);
    }

    QString failure;
    bool printed = false;
    try {
        printed = print ? print(&failure) : false;
    } catch (const std::exception& exception) {
        failure = QCoreApplication::translate("Printing", "Printing failed: %1")
                      .arg(QString::fromLocal8Bit(exception.what()));
        printed = false;
    }
    if (!printed)
        report(errorString, failure.isEmpty() ? QCoreApplication::translate("Printing", "Printing failed.") : failure);
    return printed;
}
