/*
 * Answers four menu actions with a Cut List window, a settings dialog, a print preview and a PDF
 * file, and keeps the window in step with the document. Regenerations set or clear m_failure and
 * call refreshCutList(), which evaluates the design once and feeds that run to the list, the plan
 * lines and the lumber plan. The plan comes back through a signal, and the list is then shown
 * again with its boards named. Print and export pass through sheetComputes() before shopSheet()
 * gathers the design, settings, lumber and plan lines.
 */
#include "ui/shop/shopcontroller.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "files/safesave.h"
#include "files/settingsstore.h"
#include "model/cutlist.h"
#include "model/cuttingplan.h"
#include "model/lumberreport.h"
#include "model/evaluation.h"
#include "model/failures.h"
#include "ui/document/designdocument.h"
#include "ui/output/exportdialogs.h"
#include "ui/prompter.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/lumberplanview.h"
#include "ui/shop/shopsettingsdialog.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/screenfit.h"
#include "ui/windowinuse.h"

ShopController::ShopController(DesignDocument& document, Prompter& prompter, const Actions& actions, QWidget* window,
                               QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_window(window)
{
    setObjectName(QStringLiteral("shopcommands"));
    connect(actions.printShopSheet, &QAction::triggered, this, &ShopController::printShopSheet);
    connect(actions.exportShopSheet, &QAction::triggered, this, &ShopController::exportShopSheet);
    connect(actions.cutList, &QAction::triggered, this, &ShopController::showCutListWindow);
    connect(actions.shopSettings, &QAction::triggered, this, &ShopController::showShopSettings);
    // The failure must go first: refreshCutList() tests m_failure before it evaluates, so one left
    // set would keep the old message in the window after a good run.
    connect(&m_document, &DesignDocument::regenerated, this, [this] {
        m_failure.reset();
        refreshCutList();
    });
    connect(&m_document, &DesignDocument::regenerationFailed, this, [this](const Failure& failure) {
        m_failure = failure;
        refreshCutList();
    });
}

const ShopSettings& ShopController::settings() const
{
    // The reference returned points into m_settings, so a later change of the settings shows
    // through it. The member is mutable so that this const getter can load it.
    if (!m_settings)
        m_settings = SettingsStore::shopSettings();
    return *m_settings;
}

bool ShopController::setSettings(const ShopSettings& settings)
{
    // The values in memory change before the store is tried, so this session works with them even
    // when the result is false. An open window is not refreshed here.
    m_settings = settings;
    return SettingsStore::saveShopSettings(settings);
}

// ---------------------------------------------------------------------------
// Cut List window

void ShopController::showCutListWindow()
{
    if (!m_cutListWindow) {
        m_cutListWindow = new CutListWindow(m_window);
        // The steps name the boards once their plan is there.
        connect(m_cutListWindow->lumberPlan(), &LumberPlanView::planShown, this, [this](const CuttingPlan& plan) {
            // Starts from m_shownList, which is kept without board names, so that a second plan
            // for the same list names its steps afresh instead of adding to steps already named.
            m_cutListWindow->showCutList(withLumberSteps(m_shownList, plan), m_shownMaterials);
        });
        Q_EMIT cutListWindowOpened(m_cutListWindow);
        refreshCutList();
        // Where the user left it last; else whole where the screen has
        // room for it (what does not fit scrolls), beside the main window.
        if (!m_cutListWindow->restorePlace()) {
            // expandedTo() takes the larger of each dimension: a window of 600 x 400 whose whole
            // size is 500 x 700 becomes 600 x 700.
            m_cutListWindow->resize(m_cutListWindow->size().expandedTo(m_cutListWindow->wholeSize()));
            placeBeside(m_cutListWindow, windowInUse(m_window));
        }
    }
    m_cutListWindow->show();
    m_cutListWindow->raise();
    m_cutListWindow->activateWindow();
}

CutListWindow* ShopController::cutListWindow() const
{
    // A QPointer turns null by itself when the window is deleted, and the next showCutListWindow()
    // then builds a new one.
    return m_cutListWindow;
}

const Design& ShopController::shownDesign() const
{
    return m_document.regeneratedDesign();
}

void ShopController::refreshCutList()
{
    if (!m_cutListWindow)
        return;
    const Design& design = shownDesign();
    // A design that does not compute shows why, never figures gone stale.
    if (m_failure) {
        m_cutListWindow->lumberPlan()->clear();
        m_cutListWindow->showFailure(m_failure->cause);
        Q_EMIT cutListRefreshed();
        return;
    }
    // One evaluation for the list and the plan.
    const Result<Evaluation> run = evaluate(design, speciesOffer(settings()));
    // A failed evaluation is passed on as a failed list, so the single test below covers both
    // steps. Past that test the run has succeeded too, and *run may be read.
    const Result<CutList> list = run ? cutList(design, *run, settings()) : Result<CutList>(run.failure());
    if (!list) {
        m_cutListWindow->lumberPlan()->clear();
        m_cutListWindow->showFailure(list.failure().cause);
        Q_EMIT cutListRefreshed();
        return;
    }
    // Both members are set before planLumber() runs, because the planShown handler reads them and
    // would otherwise join the new plan to the previous list.
    m_shownList = *list;
    m_shownMaterials = run->furtherMaterials;
    m_cutListWindow->showCutList(*list, run->furtherMaterials);
    m_cutListWindow->showPlanLines(planLinesOf(design, *run));
    // Planning comes after showCutList(): the handler replaces the plain list with the one that
    // names boards, and the other order could let the plain list overwrite it.
    planLumber(*run, design.unit);
    Q_EMIT cutListRefreshed();
}

void ShopController::planLumber(const Evaluation& run, LengthUnit unit)
{
    LumberPlanView* view = m_cutListWindow->lumberPlan();
    const LumberList lumber = m_lumber ? m_lumber() : LumberList();
    if (lumber.isEmpty()) {
        view->clear();
        return;
    }
    LumberPlanView::Request request {planStrips(run), planGeometry(run, settings(), unit), lumber, settings(), {}};
    // The check uses the strips and geometry already in the request, so what is tested is what
    // gets planned. An empty string means there is no objection.
    if (const QString refusal = cuttingPlanRefusal(request.strips, request.geometry, lumber); !refusal.isEmpty()) {
        view->showRefusal(refusal);
        return;
    }
    view->plan(request);
}

void ShopController::setLumberSource(LumberSource source)
{
    // An empty function is allowed, since both places that call m_lumber test it first and go on
    // with no lumber.
    m_lumber = std::move(source);
    refreshCutList();
}

void ShopController::setPlanLines(PlanLines lines)
{
    m_planLines = std::move(lines);
    refreshCutList();
}

QStringList ShopController::planLinesOf(const Design& design, const Evaluation& run) const
{
    return m_planLines ? m_planLines(design, run, settings()) : QStringList();
}

// ---------------------------------------------------------------------------
// Shop Settings

void ShopController::showShopSettings()
{
    if (m_settingsDialog) {
        m_settingsDialog->raise();
        m_settingsDialog->activateWindow();
        return;
    }
    auto* dialog = new ShopSettingsDialog(settings(), m_prompter, m_window);
    centreOverWindowInUse(dialog, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The dialog has no boxes for the species: what changed of them
        // while it was open stays.
        ShopSettings chosen = dialog->settings();
        // The dialog works on a copy made when it opened. If a species was added meanwhile, that
        // copy lacks it, and storing it whole would lose the addition. These four fields are
        // therefore read from the current settings, before m_settings is overwritten.
        chosen.library = settings().library;
        chosen.userSpecies = settings().userSpecies;
        chosen.furtherPrices = settings().furtherPrices;
        chosen.furtherCubicMetrePrices = settings().furtherCubicMetrePrices;
        m_settings = chosen;
        SettingsStore::saveShopSettings(*m_settings);
        refreshCutList();
    });
    m_settingsDialog = dialog;
    dialog->open();
}

ShopSettingsDialog* ShopController::shopSettingsDialog() const
{
    return m_settingsDialog;
}

// ---------------------------------------------------------------------------
// The shop sheet

ShopSheet ShopController::shopSheet() const
{
    ShopSheet sheet;
    sheet.title = m_document.fileTitle();
    sheet.date = QDate::currentDate();
    // This is the document's current design, not shownDesign(). If it fails to evaluate, a sheet
    // is still returned, with planLines left empty.
    sheet.design = m_document.design();
    sheet.settings = settings();
    if (m_lumber)
        sheet.lumber = m_lumber();
    // A design that does not compute has no sheet, and so no plan.
    if (const Result<Evaluation> run = evaluate(sheet.design, speciesOffer(sheet.settings)))
        sheet.planLines = planLinesOf(sheet.design, *run);
    return sheet;
}

bool ShopController::sheetComputes(NotDrawn what)
{
    // Typing still in progress has to be committed before the run, or the sheet would be made from
    // the values before it.
    m_document.commitTyping();
    if (m_document.regenerate())
        return true;
    // The run that just failed holds the reason.
    m_prompter.ask(m_window, QStringLiteral("Lamellator"), notDrawnMessage(what, m_document.lastFailure()),
                   Prompter::Buttons::Ok, Prompter::Icon::Warning);
    return false;
}

void ShopController::setPreviewStep(PreviewStep step)
{
    m_previewStep = std::move(step);
}

void ShopController::printShopSheet()
{
    if (!sheetComputes(NotDrawn::ShopSheetToPrint))
        return;
    const ShopSheet sheet = shopSheet();
    // Computed once: the preview paints on every zoom and page turn.
    const Result<SheetContent> content = sheetContent(sheet);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DesignDocument::nameOf(sheet.title));
    // The preview and the print itself both paint through here.
    previewPrint(
        printer, windowInUse(m_window), m_prompter, QStringLiteral("shopsheetpreview"), tr("Print Shop Sheet"),
        [&sheet, &content](QPrinter& target) {
            // The lambda borrows sheet and content from this function's stack frame, so
            // previewPrint() must be done with it when it returns. A failed content gives its
            // failure to each paint.
            return content ? paintShopSheet(target, sheet, *content) : Result<Done>(content.failure());
        },
        m_previewStep);
}

void ShopController::exportShopSheet()
{
    if (!sheetComputes(NotDrawn::ShopSheetToExport))
        return;
    Prompter::FileRequest request;
    request.dialogName = QLatin1String(controlnames::shopSheetDialog);
    request.nameFilters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("%1 (*)").arg(tr("All files"))};
    // Beside the design, named after it.
    const QString& designPath = m_document.filePath();
    const QFileInfo design(designPath);
    // For /work/oak.v2.dat the directory is /work and completeBaseName() below gives oak.v2, as
    // only the last suffix is dropped. A design without a file has no directory of its own, so the
    // current one is offered.
    request.directory = designPath.isEmpty() ? QDir::currentPath() : design.absolutePath();
    //: The name offered for the exported sheet; %1 is the design's name.
    request.suggestedName =
        tr("%1 shop sheet").arg(DesignDocument::nameOf(designPath.isEmpty() ? QString() : design.completeBaseName()))
        + QStringLiteral(".pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    QString path = m_prompter.saveFileName(m_window, request);
    if (path.isEmpty())
        return;
    // A sheet is a PDF, whatever the dialog made of a bare name.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // Compared after the suffix is added, because only then is the path the one to be written.
    // Without this test the PDF could replace the design's own file.
    if (!designPath.isEmpty() && sameFile(path, designPath)) {
        m_prompter.ask(m_window, QStringLiteral("Lamellator"), designFileRefusal(path), Prompter::Buttons::Ok);
        return;
    }
    QString error;
    if (!writeShopSheetPdf(shopSheet(), path, &error))
        m_prompter.ask(m_window, QStringLiteral("Lamellator"), error, Prompter::Buttons::Ok, Prompter::Icon::Critical);
}
