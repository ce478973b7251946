#include "ui/shop/shopcontroller.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "model/cutlist.h"
#include "model/failures.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/document/designdocument.h"
#include "ui/prompter.h"
#include "ui/widgets/screenfit.h"
#include "ui/shop/shopsettingsdialog.h"

ShopController::ShopController(DesignDocument& document, Prompter& prompter, const Actions& actions, QWidget* window,
                               QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_window(window)
{
    setObjectName(QStringLiteral("shopcommands"));
    connect(actions.printShopSheet, &QAction::triggered, this, &ShopController::printshopsheet);
    connect(actions.exportShopSheet, &QAction::triggered, this, &ShopController::exportshopsheet);
    connect(actions.cutList, &QAction::triggered, this, &ShopController::showcutlistwindow);
    connect(actions.shopSettings, &QAction::triggered, this, &ShopController::showshopsettings);
    connect(&m_document, &DesignDocument::regenerated, this, &ShopController::regenerated);
}

const ShopSettings& ShopController::settings() const
{
    if (!m_settings)
        m_settings = loadshopsettings();
    return *m_settings;
}

// ---------------------------------------------------------------------------
// Cut List window

void ShopController::showcutlistwindow()
{
    if (!m_cutlistwindow) {
        m_cutlistwindow = new CutListWindow(m_window);
        Q_EMIT cutlistwindowopened(m_cutlistwindow);
        refreshcutlist();
        // Whole where the screen has room for it; what does not fit scrolls.
        m_cutlistwindow->resize(m_cutlistwindow->size().expandedTo(m_cutlistwindow->wholesize()));
        placebeside(m_cutlistwindow, m_window);
    }
    m_cutlistwindow->show();
    m_cutlistwindow->raise();
    m_cutlistwindow->activateWindow();
}

CutListWindow* ShopController::cutlistwindow() const
{
    return m_cutlistwindow;
}

void ShopController::regenerated()
{
    m_lastdesign = m_document.design();
    refreshcutlist();
}

const Design& ShopController::showndesign() const
{
    return m_lastdesign ? *m_lastdesign : m_document.design();
}

void ShopController::refreshcutlist()
{
    if (!m_cutlistwindow)
        return;
    const Design& design = showndesign();
    // A list that does not compute leaves the last one standing, as the
    // main window keeps its pictures.
    const Result<CutList> list = cutlist(design, settings());
    if (!list)
        return;
    m_cutlistwindow->showcutlist(*list);
    m_cutlistwindow->showplanlines(planlines(design));
    Q_EMIT cutlistrefreshed();
}

void ShopController::setplanlines(PlanLines planlines)
{
    m_planlines = std::move(planlines);
    refreshcutlist();
}

QStringList ShopController::planlines(const Design& design) const
{
    return m_planlines ? m_planlines(design, settings()) : QStringList();
}

// ---------------------------------------------------------------------------
// Shop Settings

void ShopController::showshopsettings()
{
    if (m_settingsdialog) {
        m_settingsdialog->raise();
        m_settingsdialog->activateWindow();
        return;
    }
    auto* dialog = new ShopSettingsDialog(settings(), m_prompter, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        m_settings = dialog->settings();
        saveshopsettings(*m_settings);
        refreshcutlist();
    });
    m_settingsdialog = dialog;
    dialog->open();
}

ShopSettingsDialog* ShopController::shopsettingsdialog() const
{
    return m_settingsdialog;
}

// ---------------------------------------------------------------------------
// The shop sheet

ShopSheet ShopController::shopsheet() const
{
    ShopSheet sheet;
    sheet.title = m_document.fileTitle();
    sheet.date = QDate::currentDate();
    sheet.design = m_document.design();
    sheet.settings = settings();
    sheet.planlines = planlines(sheet.design);
    return sheet;
}

bool ShopController::sheetcomputes(const QString& what)
{
    m_document.commitTyping();
    if (m_document.regenerate())
        return true;
    // The run that just failed holds the reason.
    m_prompter.ask(m_window, QStringLiteral("Lamellator"),
                             notDrawnMessage(QStringLiteral("shop sheet to %1").arg(what), m_document.lastFailure()),
                             Prompter::Buttons::Ok);
    return false;
}

void ShopController::setpreviewstep(PreviewStep step)
{
    m_previewstep = std::move(step);
}

void ShopController::printshopsheet()
{
    if (!sheetcomputes(QStringLiteral("print")))
        return;
    const ShopSheet sheet = shopsheet();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.title.isEmpty() ? QStringLiteral("Untitled") : sheet.title);
    QPrintPreviewDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("shopsheetpreview"));
    dialog.setWindowTitle(QStringLiteral("Print Shop Sheet"));
    // The preview and the print itself both paint through here.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, sheet](QPrinter* target) {
        const Result<Done> painted = paintshopsheet(*target, sheet);
        if (!painted)
            m_prompter.ask(m_window, QStringLiteral("Lamellator"), painted.failure().cause,
                                     Prompter::Buttons::Ok);
    });
    if (m_previewstep)
        m_previewstep(dialog);
    else
        dialog.exec();
}

void ShopController::exportshopsheet()
{
    if (!sheetcomputes(QStringLiteral("export")))
        return;
    Prompter::FileRequest request;
    request.dialogname = QStringLiteral("CommonDialog4");
    request.namefilters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("All files (*)")};
    request.directory = QDir::currentPath();
    request.confirmoverwrite = true;
    const QString path = m_prompter.savefilename(m_window, request);
    if (path.isEmpty())
        return;
    QString error;
    if (!writeshopsheetpdf(shopsheet(), path, &error))
        m_prompter.ask(m_window, QStringLiteral("Lamellator"), error, Prompter::Buttons::Ok);
}
