#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSizeF>

#include <memory>

#include "ui/mainform.h"
#include "ui/widgets/resizelayout.h"
#include "ui/windowactions.h"

class QCloseEvent;
class AboutWindow;
class BoardFitController;
class DesignDocument;
class DocumentController;
class DragReorder;
class EditingController;
class FailureMark;
class LayerController;
class LayerPatternController;
class LayerRowView;
class LookController;
class OutputController;
class PatternController;
class PanelScroller;
class PlanController;
class Prompter;
class RecentFiles;
class ShopController;
class SpeciesController;
class LumberController;
class UndoLimitController;
class View3dController;
struct BoardPlacement;
struct LayerRow;

// Form1: the program's working window. It builds the controls and binds
// them to the document, which holds the one design, and to the controllers
// that act on it. Writes the program makes itself go into the design first
// and are then shown with signals blocked, so that one user action runs
// exactly one regeneration.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A null prompter means real message boxes and file dialogs, owned here.
    explicit MainWindow(Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    DesignDocument& document() const { return *m_document; }
    DocumentController& documents() const { return *m_documents; }
    EditingController& editing() const { return *m_editing; }
    LayerController& layers() const { return *m_layers; }
    LayerPatternController& layerPatterns() const { return *m_layerPatterns; }
    OutputController& output() const { return *m_output; }
    ShopController& shop() const { return *m_shop; }
    LumberController& lumber() const { return *m_lumber; }
    PlanController& plan() const { return *m_plan; }
    PatternController& patterns() const { return *m_patterns; }
    LookController& look() const { return *m_look; }
    View3dController& view3d() const { return *m_view3d; }
    BoardFitController& boardFit() const { return *m_boardFit; }
    SpeciesController& species() const { return *m_species; }
    Prompter& prompter() const { return *m_prompter; }
    const WindowActions& actions() const { return m_actions; }

    // Every layer has its row; only the rows in and near the view have
    // controls, so a far row is brought into view before its controls are used.
    int layerRowCount() const;
    const LayerRow& layerRow(int i) const; // the row's controls; all null while it has none
    double newestRowTop() const;           // twips
    // Scrolls the window as little as it takes to show row k whole, and
    // builds its controls even where the panel cannot scroll that far.
    void scrollToRow(int k);

    // The layout the window scroll bars were last given, with its true maxima.
    const ResizeLayout& currentResizeLayout() const;
    QSizeF panelSize() const; // twips

    static QString untitledCaption();
    static QString titledCaption(const QString& fileTitle);

    void showAboutWindow();
    AboutWindow* aboutWindow() const; // null while there is none

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab into a row that has no controls yet builds it and scrolls to it.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bindControls();
    void bindRows();
    void setUpRow(const LayerRow& row);

    // Shows the whole design in the widgets: rows built or taken away to the
    // design's count, every text, the check boxes, the scale, the two layer
    // commands, the end-grain section, then the resize layout.
    void showDesign();
    void showCaption();
    void showScaleLabel(int value);
    // The scale the pictures are drawn at in the bar and its label: the
    // last run's while the boards are fitted to the window, else the design's.
    void showScaleInUse();
    void scaleChanged(int value);
    double endGrainOffset() const;
    BoardPlacement placement() const;
    void applyRegeneration();
    // The pictures shown drawn again at the screen's present pixel ratio.
    void redrawAtScreenRatio();
    // Whether a control keeps its look when the window is printed whitened.
    bool keepsLookOnPaper(const QWidget* widget) const;


    DesignDocument* m_document = nullptr;
    Prompter* m_prompter = nullptr;
    std::unique_ptr<Prompter> m_ownedPrompter;
    std::unique_ptr<Prompter> m_inUsePrompter; // the boxes over the window in use
    EditingController* m_editing = nullptr;
    UndoLimitController* m_undoLimit = nullptr;
    DocumentController* m_documents = nullptr;
    LayerController* m_layers = nullptr;
    LayerPatternController* m_layerPatterns = nullptr;
    OutputController* m_output = nullptr;
    ShopController* m_shop = nullptr;
    LumberController* m_lumber = nullptr;
    PlanController* m_plan = nullptr;
    PatternController* m_patterns = nullptr;
    LookController* m_look = nullptr;
    View3dController* m_view3d = nullptr;
    BoardFitController* m_boardFit = nullptr;
    SpeciesController* m_species = nullptr;

    WindowActions m_actions;
    RecentFiles* m_recentFiles = nullptr;
    QWidget* m_client = nullptr; // the client area: the central widget
    MainForm m_form;
    std::unique_ptr<FailureMark> m_failureMark;
    PanelScroller* m_scroller = nullptr;

    LayerRowView* m_rowView = nullptr;
    DragReorder* m_dragReorder = nullptr;
    QPointer<AboutWindow> m_aboutWindow; // Form2, while it exists
};
