#pragma once

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSizeF>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/design.h"
#include "model/result.h"
#include "render/regenerate.h"
#include "ui/layerrow.h"
#include "ui/resizelayout.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class AboutWindow;
class BoardImage;
class CommandButton;
class DesignHistory;
class DragReorder;
class LayerRowView;
class EditBoxWatcher;
class MeasurementConversion;
class Prompter;
class RecentFiles;
class RecoveryStore;
class ReturnKeyFilter;
struct RecoveryCopy;

// Form1: the program's working window. The Design member is the single
// source of truth; the widgets show it and every edit writes into it at
// once. Writes the program makes itself go into the design first and are
// then shown with signals blocked, so that one user action runs exactly one
// regeneration.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A null prompter means real message boxes and file dialogs, owned here.
    explicit MainWindow(Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    const Design& design() const { return m_design; }
    // Replaces the whole design and shows it; runs no regeneration, so a
    // command that loads a design regenerates once afterwards.
    void setdesign(const Design& design);

    // Shows the whole design in the widgets: rows built or taken away to the
    // design's count, every text, the check boxes, the scale, the two layer
    // commands, the end-grain section, then the resize layout. Raises no
    // regeneration.
    void showdesign();

    // One run of the regeneration, applied whole on success; on a failure only
    // the message and the mark on the box to blame change. True when applied.
    bool regeneratewindow();

    // The last completed run; its pictures are left to Image1 and Image2,
    // which draw what they show, and exports draw them whole from it.
    const std::optional<Regeneration>& lastregeneration() const { return m_lastregeneration; }
    // Why the last run failed; meaningful while regeneratewindow() last said false.
    const Failure& lastfailure() const { return m_lastfailure; }
    int regenerationcount() const { return m_regenerationcount; }

    // The layer commands as their buttons run them; each regenerates once.
    void addlayer();
    void removelastlayerrow();
    void insertlayerbefore(int k);
    void deletelayerat(int k);
    // Drops the layer of row k on zone d; regenerates only when the order changes.
    void movelayerto(int k, int d);

    // Every layer has its row; only the rows in and near the view have
    // controls, so a far row is brought into view before its controls are used.
    int layerrowcount() const;
    const LayerRow& layerrow(int i) const; // the row's controls; all null while it has none
    double tvalue() const { return rowtop(layerrowcount()); } // top of the newest row, twips
    // Scrolls the window as little as it takes to show row k whole, and
    // builds its controls even where the panel cannot scroll that far.
    void scrolltorow(int k);

    // The layout the window scroll bars were last given, with its true maxima.
    const ResizeLayout& currentresizelayout() const { return m_resizelayout; }
    QSizeF panelsize() const { return m_panelsize; } // twips

    Prompter* prompter();

    static QString untitledcaption();
    static QString titledcaption(const QString& filetitle);

    // The document: the name and full path of the file that holds the design,
    // both empty while it is untitled.
    const QString& filetitle() const { return m_filetitle; }
    const QString& filepath() const { return m_filepath; }

    // The File menu's commands as their items run them.
    void newdesign();
    void opendesign();
    bool savedesign();   // true when the design was written
    bool savedesignas(); // the same
    void exitprogram();
    // Opens the design file as Open does after its dialog: all or nothing,
    // with a message when it cannot. True when the design was loaded.
    bool openfile(const QString& path);
    // File > Open Recent: a file that has gone is taken off the list.
    void openrecent(const QString& path);
    RecentFiles* recentfiles() const { return m_recentfiles; }

    // Edit > Undo and Redo: each user action that changes the design is one step.
    const DesignHistory& history() const { return *m_history; }
    // A command's change of the design as one step named `name` ("Add
    // Layer"): shown, then one regeneration. A change that leaves the design
    // as it was adds no step and runs nothing; then the result is false.
    bool applystep(const QString& name, const std::function<void(Design&)>& change);
    // The box being typed in, read as its commit will read it: its text
    // converted to inches when conversion is on, and its typing one step.
    // For a command that takes the design while the focus stays in the box.
    void committyping();

    // Tools > Convert Fractions and Millimetres, applied as a box commits.
    MeasurementConversion& measurementconversion() const { return *m_conversion; }

    // Print and the two picture exports.
    void printwindow();
    void exportedgegrain();
    void exportendgrain();
    // The step of Print that puts the whitened window image on paper; the
    // default printer unless replaced (tests give it a stand-in).
    using PrintStep = std::function<bool(const QImage& image, QString* errorString)>;
    void setprintstep(PrintStep step);

    void showaboutwindow();
    AboutWindow* aboutwindow() const; // null while there is none

    // Modified while what the design file would hold differs from the design
    // last opened, saved or started with; the caption carries the mark.
    bool isModified() const;
    // Where an unsaved design is kept against a crash; none while null.
    void setRecoveryStore(RecoveryStore* store);
    // Offers each copy that a run which did not end left behind; true when
    // one was recovered into the window.
    bool offerRecovery();
    // The window's start with a file to open: a waiting copy is offered
    // first, and a recovered design is not replaced unasked.
    void openAtStart(const QString& path);
    // The desktop session is ending: asks about unsaved changes when the
    // session manager lets it. False when the user keeps the session.
    bool sessionMayEnd(const std::function<bool()>& allowsinteraction);
Q_SIGNALS:
    // After every completed run, once the window shows it.
    void regenerated();
    // After a run that failed, once the window shows lastfailure().
    void regenerationfailed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab into a row that has no controls yet builds it and scrolls to it.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildmenus();
    void buildeditmenu();
    void giveshortcuts();
    void chaintaborder();
    void buildsettings();
    void buildcommands();
    void buildlayerlist();
    void buildmiddlecolumn();
    void buildviews();
    void buildendgrainsection();
    void buildscrollbars();
    void connectfields();
    void connectcommands();
    void fitcaptions();

    void bindrows();
    void setuprow(const LayerRow& row);
    void markfailedbox(); // on the box to blame, once it has controls
    void placeendgrainsection();
    double endgrainoffset() const;

    void runresizelayout();
    void placepanel();
    void scalechanged(int value);
    void showscalelabel(int value);

    BoardPlacement placement() const;
    void applyregeneration(const Regeneration& regeneration);
    // The pictures shown drawn again at the screen's present pixel ratio.
    void redrawatscreenratio();
    void showfailure(const Failure& failure);
    void clearfailure();

    // Design changes made by a layer command: shown, then one regeneration.
    void layerschanged();
    // Shows a design that Undo or Redo brings back, with one regeneration.
    void restoredesign(const Design& design);
    // The focus has left a box: its typing becomes a step, and a box that
    // waits for Enter redraws once.
    void boxleft(QWidget* box);
    // A measurement box: `typed` writes its text into the design as typing.
    void watchmeasurement(QLineEdit* box, std::function<void(const QString&)> typed);
    // As the box commits: its text replaced by inches, as part of its typing,
    // when conversion is on and reads the text.
    void convertmeasurement(QWidget* box);

    // The drag of a handle over the panel: where the marker goes, and the drop.
    void dragover(QWidget* control, bool overpanel);
    void dragdropped(int k, QWidget* control);
    int dropzone(const QWidget* control) const; // d, or -1 when not a zone
    bool hidesmarker(const QWidget* control) const;

    // The file's bytes for the design; a save of a design without layers or
    // with a text the file cannot keep is refused with a message.
    std::optional<QByteArray> savable();
    bool writedesign(const QString& path, const QByteArray& bytes);

    // The question before a design with unsaved changes is left.
    enum class Leaving { Closing, StartingNew, OpeningAnother };
    enum class Unsaved { None, Saved, Discarded, Cancelled };
    Unsaved askUnsaved(Leaving leaving);
    // Exit's and New's own Yes/No question when nothing is unsaved, the
    // question about unsaved changes in its place otherwise; true to go on.
    bool confirmLeaving(Leaving leaving, const QString& plainquestion);
    bool leaveApproved() const;
    void connectSession();
    // Brings the caption and the recovery copy up to the design; every path
    // that changes the design or what it is compared with ends here.
    void documentChanged();
    void recover(const RecoveryCopy& copy);
    void tell(const QString& text); // an OK box titled with the program's name
    void exportpicture(const QString& dialogname, QImage Regeneration::*picture);

    Design m_design;
    std::unique_ptr<DesignHistory> m_history; // edits m_design, so declared after it
    Prompter* m_prompter = nullptr;
    std::unique_ptr<Prompter> m_ownedprompter;
    ReturnKeyFilter* m_returnkeys = nullptr;
    EditBoxWatcher* m_editboxes = nullptr;
    RecentFiles* m_recentfiles = nullptr;
    MeasurementConversion* m_conversion = nullptr;
    QHash<const QWidget*, std::function<void(const QString&)>> m_measurementboxes;

    QWidget* m_client = nullptr; // the client area: the central widget
    QWidget* m_panel = nullptr;  // Picture3
    QScrollBar* m_hscroll = nullptr;
    QScrollBar* m_vscroll = nullptr;
    QSizeF m_panelsize {11775, 10335};
    double m_wheelrows = 0; // a part of a row the wheel has turned, kept for the next turn
    ResizeLayout m_resizelayout;

    QMenu* m_filemenu = nullptr;
    QAction* m_new = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveas = nullptr;
    QAction* m_print = nullptr;
    QAction* m_quit = nullptr;
    QAction* m_about = nullptr;
    QMenu* m_editmenu = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;

    QLineEdit* m_thickness = nullptr;
    QLineEdit* m_length = nullptr;
    QLineEdit* m_kerf = nullptr;
    QLineEdit* m_ripthickness = nullptr;
    QCheckBox* m_flipcheck = nullptr;
    QCheckBox* m_bordercheck = nullptr;
    QCheckBox* m_showstrip = nullptr;
    CommandButton* m_addlayercmd = nullptr;
    CommandButton* m_removelayercmd = nullptr;
    CommandButton* m_generatecmd2 = nullptr;
    CommandButton* m_exportedge = nullptr;
    CommandButton* m_exportend = nullptr;
    QScrollBar* m_scalescroll = nullptr;
    QLabel* m_scalelabel = nullptr;

    QWidget* m_picture1 = nullptr; // never shown: the canvases' places
    QWidget* m_picture2 = nullptr;
    BoardImage* m_image1 = nullptr;
    BoardImage* m_image2 = nullptr;
    QLabel* m_label30 = nullptr;
    QLabel* m_label31 = nullptr;
    QLabel* m_label61 = nullptr; // "End-Grain Cutting Board", moved under the edge-grain picture
    std::array<QLabel*, 9> m_resultlabels {}; // Label12 to Label20
    std::array<QLabel*, 9> m_materiallabels {}; // Label21 to Label29
    // Each result and materials line's own font, from which a longer text
    // is fitted to its box anew on every run.
    std::array<QFont, 9> m_resultfonts;
    std::array<QFont, 9> m_materialfonts;

    QWidget* m_insertdrop0 = nullptr; // the zone above row 1
    QWidget* m_insertmarker = nullptr;
    LayerRowView* m_rowview = nullptr;

    struct SectionControl
    {
        QWidget* widget;
        double starttop; // twips, with up to 13 rows
    };
    std::vector<SectionControl> m_endgrainsection;

    QString m_filetitle;
    QString m_filepath;
    // The design as its file holds it; none when no file does (a recovered
    // design whose file is gone), so that it stays modified until saved.
    std::optional<Design> m_saveddesign = Design();
    std::optional<Design> m_leaveapproved; // the design the user agreed to leave
    RecoveryStore* m_recovery = nullptr;
    PrintStep m_printstep;
    QPointer<AboutWindow> m_aboutwindow; // Form2, while it exists
    DragReorder* m_dragreorder = nullptr;

    std::optional<Regeneration> m_lastregeneration;
    Failure m_lastfailure; // why the last run failed, when it did
    int m_regenerationcount = 0;
    QPointer<QWidget> m_markedbox; // the box blamed by the last failed run
    QString m_markedname;          // its name, also while that row has no controls
};
