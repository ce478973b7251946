/*
 * Adds the shop sheet's items and a Tools menu to the main window and carries out what they ask. A
 * completed run stores its design and clears m_failure, a failed one stores the reason, and both
 * end in refreshcutlist(), which fills the Cut List window if there is one. Print and export share
 * another path: sheetcomputes() commits typing and regenerates, then shopsheet() collects the
 * design, settings and plan lines for painting or writing. The settings are loaded on first use
 * and serve both paths.
 */
#include "ui/shopcommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "files/safesave.h"
#include "files/settingsstore.h"
#include "model/cutlist.h"
#include "model/failures.h"
#include "ui/cutlistwindow.h"
#include "ui/mainwindow.h"
#include "ui/prompter.h"
#include "ui/screenfit.h"
#include "ui/shopsettingsdialog.h"

ShopCommands::ShopCommands(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("shopcommands"));
    addmenuitems();
    connect(&m_window, &MainWindow::regenerated, this, &ShopCommands::regenerated);
    connect(&m_window, &MainWindow::regenerationfailed, this, [this] {
        // The signal's arguments are not used here; the reason is fetched from the window and
        // kept, so that later refreshes without a new run can show it again.
        m_failure = m_window.lastfailure();
        refreshcutlist();
    });
}

void ShopCommands::addmenuitems()
{
    const auto item = [](QMenu* menu, QAction* before, const char* name, const QString& caption) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(QLatin1String(name));
        // On macOS, Qt moves items whose text looks like settings or about into the application
        // menu. NoRole keeps these where they are inserted.
        action->setMenuRole(QAction::NoRole);
        // With a null `before`, insertAction() appends, which is how the Tools items below end up
        // in the order they are created.
        menu->insertAction(before, action);
        return action;
    };

    // The sheet's two items follow Print, which stays the print of the window.
    auto* filemenu = m_window.findChild<QMenu*>(QStringLiteral("file"));
    // Both lookups go by object name, so the window must have built its File menu before this
    // object is made: item() uses the menu without a test. Each new item goes directly before
    // Quit, which leaves Print above Export.
    auto* quit = m_window.findChild<QAction*>(QStringLiteral("quit"));
    connect(item(filemenu, quit, "printshopsheet", QStringLiteral("Print S&hop Sheet...")), &QAction::triggered, this,
            &ShopCommands::printshopsheet);
    connect(item(filemenu, quit, "exportshopsheet", QStringLiteral("Expor&t Shop Sheet as PDF...")),
            &QAction::triggered, this, &ShopCommands::exportshopsheet);

    // Tools stands just before About, after every menu the window has.
    auto* tools = new QMenu(QStringLiteral("&Tools"), m_window.menuBar());
    tools->setObjectName(QStringLiteral("tools"));
    m_window.menuBar()->insertMenu(m_window.findChild<QAction*>(QStringLiteral("about")), tools);
    connect(item(tools, nullptr, "cutlist", QStringLiteral("&Cut List...")), &QAction::triggered, this,
            &ShopCommands::showcutlistwindow);
    connect(item(tools, nullptr, "shopsettings", QStringLiteral("&Shop Settings...")), &QAction::triggered, this,
            &ShopCommands::showshopsettings);
}

const ShopSettings& ShopCommands::settings() const
{
    if (!m_settings)
        m_settings = SettingsStore::shopsettings();
    return *m_settings;
}

// ---------------------------------------------------------------------------
// Cut List window

void ShopCommands::showcutlistwindow()
{
    if (!m_cutlistwindow) {
        m_cutlistwindow = new CutListWindow(&m_window);
        // Announced before the first refresh, so a directly connected listener can prepare the
        // window before any figures reach it.
        Q_EMIT cutlistwindowopened(m_cutlistwindow);
        refreshcutlist();
        // Where the user left it last; else whole where the screen has
        // room for it (what does not fit scrolls), beside the main window.
        if (!m_cutlistwindow->restoreplace()) {
            // Grows the window only where needed: 800 x 300 with a whole size of 640 x 500 becomes
            // 800 x 500.
            m_cutlistwindow->resize(m_cutlistwindow->size().expandedTo(m_cutlistwindow->wholesize()));
            placebeside(m_cutlistwindow, &m_window);
        }
    }
    m_cutlistwindow->show();
    m_cutlistwindow->raise();
    m_cutlistwindow->activateWindow();
}

CutListWindow* ShopCommands::cutlistwindow() const
{
    return m_cutlistwindow;
}

void ShopCommands::regenerated()
{
    // Kept because the window's design may be edited again before the next run. A refresh caused
    // by new settings or plan lines then still shows the design that last computed.
    m_lastdesign = m_window.design();
    m_failure.reset();
    refreshcutlist();
}

const Design& ShopCommands::showndesign() const
{
    // Until a first run has completed there is nothing stored, and the window's current design
    // stands in.
    return m_lastdesign ? *m_lastdesign : m_window.design();
}

void ShopCommands::refreshcutlist()
{
    if (!m_cutlistwindow)
        return;
    const Design& design = showndesign();
    // A design that does not compute shows why, never figures gone stale.
    if (m_failure) {
        m_cutlistwindow->showfailure(m_failure->cause);
        Q_EMIT cutlistrefreshed();
        return;
    }
    // One evaluation for the list and the plan.
    const Result<Evaluation> run = evaluate(design);
    // Carries a failed evaluation over into the list's result, so one test handles both, and *run
    // is read only after a success.
    const Result<CutList> list = run ? cutlist(design, *run, settings()) : Result<CutList>(run.failure());
    if (!list) {
        m_cutlistwindow->showfailure(list.failure().cause);
        Q_EMIT cutlistrefreshed();
        return;
    }
    m_cutlistwindow->showcutlist(*list);
    m_cutlistwindow->showplanlines(planlines(design, *run));
    Q_EMIT cutlistrefreshed();
}

void ShopCommands::setplanlines(PlanLines planlines)
{
    // An open window is filled again at once, since its lines came from the previous function. An
    // empty function is accepted and gives no lines.
    m_planlines = std::move(planlines);
    refreshcutlist();
}

QStringList ShopCommands::planlines(const Design& design, const Evaluation& run) const
{
    return m_planlines ? m_planlines(design, run, settings()) : QStringList();
}

// ---------------------------------------------------------------------------
// Shop Settings

void ShopCommands::showshopsettings()
{
    if (m_settingsdialog) {
        m_settingsdialog->raise();
        m_settingsdialog->activateWindow();
        return;
    }
    auto* dialog = new ShopSettingsDialog(settings(), *m_window.prompter(), &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The new values must be in m_settings before the refresh, because refreshcutlist()
        // computes the list from settings().
        m_settings = dialog->settings();
        SettingsStore::saveshopsettings(*m_settings);
        refreshcutlist();
    });
    m_settingsdialog = dialog;
    dialog->open();
}

ShopSettingsDialog* ShopCommands::shopsettingsdialog() const
{
    return m_settingsdialog;
}

// ---------------------------------------------------------------------------
// The shop sheet

ShopSheet ShopCommands::shopsheet() const
{
    ShopSheet sheet;
    sheet.title = m_window.filetitle();
    sheet.date = QDate::currentDate();
    // The sheet uses the window's current design rather than showndesign(). Printing and exporting
    // regenerate just before this, so it is the design that has just computed.
    sheet.design = m_window.design();
    sheet.settings = settings();
    // A design that does not compute has no sheet, and so no plan.
    if (const Result<Evaluation> run = evaluate(sheet.design))
        sheet.planlines = planlines(sheet.design, *run);
    return sheet;
}

bool ShopCommands::sheetcomputes(const QString& what)
{
    // Committed first, so that the run includes a value still being typed.
    m_window.committyping();
    if (m_window.regeneratewindow())
        return true;
    // The run that just failed holds the reason.
    m_window.prompter()->ask(&m_window, QStringLiteral("Lamellator"),
                             notDrawnMessage(QStringLiteral("shop sheet to %1").arg(what), m_window.lastfailure()),
                             Prompter::Buttons::Ok, Prompter::Icon::Warning);
    return false;
}

void ShopCommands::setpreviewstep(PreviewStep step)
{
    m_previewstep = std::move(step);
}

void ShopCommands::printshopsheet()
{
    if (!sheetcomputes(QStringLiteral("print")))
        return;
    const ShopSheet sheet = shopsheet();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.title.isEmpty() ? QStringLiteral("Untitled") : sheet.title);
    QPrintPreviewDialog dialog(&printer, &m_window);
    dialog.setObjectName(QStringLiteral("shopsheetpreview"));
    dialog.setWindowTitle(QStringLiteral("Print Shop Sheet"));
    // The preview and the print itself both paint through here.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, sheet](QPrinter* target) {
        // Runs each time the preview asks for its pages and again when printing, so the painting
        // is repeated for the printer at hand. The sheet is captured by value, which gives every
        // pass the same content.
        const Result<Done> painted = paintshopsheet(*target, sheet);
        if (!painted)
            m_window.prompter()->ask(&m_window, QStringLiteral("Lamellator"), painted.failure().cause,
                                     Prompter::Buttons::Ok, Prompter::Icon::Warning);
    });
    // A step set through setpreviewstep() takes the place of exec() and receives the finished
    // dialog, already connected for painting.
    if (m_previewstep)
        m_previewstep(dialog);
    else
        dialog.exec();
}

void ShopCommands::exportshopsheet()
{
    if (!sheetcomputes(QStringLiteral("export")))
        return;
    Prompter::FileRequest request;
    request.dialogname = QStringLiteral("CommonDialog4");
    request.namefilters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("All files (*)")};
    // Beside the design, named after it.
    const QFileInfo design(m_window.filepath());
    request.directory = m_window.filepath().isEmpty() ? QDir::currentPath() : design.absolutePath();
    // A design at /work/oak.v2.dat is offered as "oak.v2 shop sheet.pdf" in /work, since only the
    // last suffix is dropped. One without a file is offered as "Untitled shop sheet.pdf" in the
    // current directory.
    request.suggestedname = (m_window.filepath().isEmpty() ? QStringLiteral("Untitled") : design.completeBaseName())
                            + QStringLiteral(" shop sheet.pdf");
    request.defaultsuffix = QStringLiteral("pdf");
    request.confirmoverwrite = true;
    QString path = m_window.prompter()->savefilename(&m_window, request);
    if (path.isEmpty())
        return;
    // A sheet is a PDF, whatever the dialog made of a bare name.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // Tested on the final path, with any added suffix, so that the PDF cannot replace the open
    // design's file. A design without a file has nothing to compare.
    if (!m_window.filepath().isEmpty() && samefile(path, m_window.filepath())) {
        m_window.prompter()->ask(&m_window, QStringLiteral("Lamellator"), designfilerefusal(path),
                                 Prompter::Buttons::Ok);
        return;
    }
    QString error;
    // The sheet is gathered only now, after the file dialog has closed. When writing fails, the
    // text left in `error` is what the user sees.
    if (!writeshopsheetpdf(shopsheet(), path, &error))
        m_window.prompter()->ask(&m_window, QStringLiteral("Lamellator"), error, Prompter::Buttons::Ok,
                                 Prompter::Icon::Critical);
}
