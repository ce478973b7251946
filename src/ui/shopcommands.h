#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

#include "model/design.h"
#include "model/evaluation.h"
#include "model/shopsettings.h"
#include "render/shopsheet.h"

class QAction;
class QPrintPreviewDialog;
class CutListWindow;
class MainWindow;
class ShopSettingsDialog;

// What the main window offers the woodworker in the shop: Tools > Cut List...
// and Tools > Shop Settings..., and the shop sheet's File > Print Shop
// Sheet... and File > Export Shop Sheet as PDF.... Made by the main window as
// its child; adds its menu items itself and follows the window's completed
// regenerations.
class ShopCommands : public QObject
{
    Q_OBJECT

public:
    explicit ShopCommands(MainWindow& window);

    // Opens the Cut List window, or brings it to the front when it is open.
    void showcutlistwindow();
    CutListWindow* cutlistwindow() const; // null while it is closed

    // Opens Shop Settings (window-modal, the call returns at once); OK keeps
    // the values and refreshes the Cut List window.
    void showshopsettings();
    ShopSettingsDialog* shopsettingsdialog() const; // null while it is closed
    // Read from the user's settings when first needed.
    const ShopSettings& settings() const;

    // Both regenerate first, so that the sheet shows what the boxes hold; a
    // design that does not compute gets a message instead of a sheet.
    void printshopsheet();
    void exportshopsheet();

    // Runs the print preview; exec() unless replaced (tests look at the
    // dialog instead of waiting on it).
    using PreviewStep = std::function<void(QPrintPreviewDialog& dialog)>;
    void setpreviewstep(PreviewStep step);

    // Extra lines for the Cut List window's last section and the sheet's end.
    using PlanLines =
        std::function<QStringList(const Design& design, const Evaluation& run, const ShopSettings& settings)>;
    void setplanlines(PlanLines planlines);

    // The sheet of the current design as File > Print Shop Sheet... puts it out.
    ShopSheet shopsheet() const;

    // The design whose figures the Cut List window shows: that of the last
    // completed run, the window's own before the first.
    const Design& showndesign() const;

    // Shows the Cut List window's list and lines again, when it is open.
    void refreshcutlist();

Q_SIGNALS:
    // A new Cut List window, before it is first shown.
    void cutlistwindowopened(CutListWindow* window);
    // The Cut List window shows a new list; its lines have just been asked
    // of the plan lines for showndesign().
    void cutlistrefreshed();

private:
    void addmenuitems();
    void regenerated();
    QStringList planlines(const Design& design, const Evaluation& run) const;
    bool sheetcomputes(const QString& what); // regenerates; tells why not

    MainWindow& m_window;
    mutable std::optional<ShopSettings> m_settings;
    // The design of the last completed run: the figures the window shows.
    std::optional<Design> m_lastdesign;
    // Why the window's design does not compute, since its last run failed.
    std::optional<Failure> m_failure;
    QPointer<CutListWindow> m_cutlistwindow;
    QPointer<ShopSettingsDialog> m_settingsdialog;
    PreviewStep m_previewstep;
    PlanLines m_planlines;
};
