#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

#include "model/cutlist.h"
#include "model/design.h"
#include "model/evaluation.h"
#include "model/failures.h"
#include "model/lumber.h"
#include "model/result.h"
#include "model/shopsettings.h"
#include "render/shopsheet.h"

class QAction;
class QPrintPreviewDialog;
class QWidget;
class CutListWindow;
class DesignDocument;
class Prompter;
class ShopSettingsDialog;

// What the window offers the woodworker in the shop: Tools > Cut List...
// and Tools > Shop Settings..., and the shop sheet's File > Print Shop
// Sheet... and File > Export Shop Sheet as PDF.... Follows the document's
// completed regenerations.
class ShopController : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        QAction* printShopSheet = nullptr;
        QAction* exportShopSheet = nullptr;
        QAction* cutList = nullptr;
        QAction* shopSettings = nullptr;
    };

    // `window` is the parent of the Cut List window and every dialog.
    ShopController(DesignDocument& document, Prompter& prompter, const Actions& actions, QWidget* window,
                   QObject* parent = nullptr);

    // Opens the Cut List window, or brings it to the front when it is open.
    void showCutListWindow();
    CutListWindow* cutListWindow() const; // null while it is closed

    // Opens Shop Settings (window-modal, the call returns at once); OK keeps
    // the values and refreshes the Cut List window.
    void showShopSettings();
    ShopSettingsDialog* shopSettingsDialog() const; // null while it is closed
    // Read from the user's settings when first needed.
    const ShopSettings& settings() const;
    // New settings kept and stored (false when the store refused them, and
    // the user was told); the Cut List window follows the next run.
    bool setSettings(const ShopSettings& settings);

    // Both regenerate first, so that the sheet shows what the boxes hold; a
    // design that does not compute gets a message instead of a sheet.
    void printShopSheet();
    void exportShopSheet();

    // Runs the print preview; exec() unless replaced (tests look at the
    // dialog instead of waiting on it).
    using PreviewStep = std::function<void(QPrintPreviewDialog& dialog)>;
    void setPreviewStep(PreviewStep step);

    // Extra lines for the Cut List window's last section and the sheet's end.
    using PlanLines =
        std::function<QStringList(const Design& design, const Evaluation& run, const ShopSettings& settings)>;
    void setPlanLines(PlanLines lines);

    // The user's lumber list, asked for whenever the Cut List window or the
    // sheet is made; none by default. With boards listed, the window shows
    // their plan and the sheet its drawings.
    using LumberSource = std::function<LumberList()>;
    void setLumberSource(LumberSource source);

    // The sheet of the current design as File > Print Shop Sheet... puts it out.
    ShopSheet shopSheet() const;

    // The design whose figures the Cut List window shows: that of the last
    // completed run, the window's own before the first.
    const Design& shownDesign() const;

    // Shows the Cut List window's list and lines again, when it is open.
    void refreshCutList();

Q_SIGNALS:
    // A new Cut List window, before it is first shown.
    void cutListWindowOpened(CutListWindow* window);
    // The Cut List window shows a new list; its lines have just been asked
    // of the plan lines for shownDesign().
    void cutListRefreshed();

private:
    QStringList planLinesOf(const Design& design, const Evaluation& run) const;
    void planLumber(const Evaluation& run, LengthUnit unit); // the window's boards for this run
    // Regenerates; when the run fails, tells why there is no `what` ("shop sheet to print").
    bool sheetComputes(NotDrawn what);

    DesignDocument& m_document;
    Prompter& m_prompter;
    QWidget* m_window = nullptr;
    mutable std::optional<ShopSettings> m_settings;
    // Why the window's design does not compute, since its last run failed.
    std::optional<Failure> m_failure;
    QPointer<CutListWindow> m_cutListWindow;
    QPointer<ShopSettingsDialog> m_settingsDialog;
    PreviewStep m_previewStep;
    PlanLines m_planLines;
    LumberSource m_lumber;
    CutList m_shownList;                         // the list the window shows, before the plan's boards name its steps
    std::vector<MaterialsLine> m_shownMaterials; // and the further materials shown with it
};
