#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class BoardsView;
class FailureMark;
class LayerTable;
class LayerTableModel;
class MainWindow;
struct Failure;

// The modern layout: the same document and controllers as the classic
// window, shown as a toolbar, the layers as a table, docks for the board's
// settings and its results, and the boards in a view that zooms. The
// classic window owns the document and the controllers and stays as it is,
// hidden while this one shows; the menus are its very menus.
class ModernWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ModernWindow(MainWindow& classic, QWidget* parent = nullptr);
    ~ModernWindow() override;

    MainWindow& classic() const { return m_classic; }
    LayerTable& layerTable() const { return *m_table; }
    LayerTableModel& layerModel() const { return *m_model; }
    BoardsView& boards() const { return *m_boards; }
    QDockWidget* layersDock() const { return m_layersDock; }
    QDockWidget* settingsDock() const { return m_settingsDock; }
    QDockWidget* resultsDock() const { return m_resultsDock; }

    // The docks' arrangement and the window's place, kept in the settings.
    void saveArrangement() const;
    void restoreArrangement();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QWidget* buildSettings();
    QWidget* buildResults();
    void buildDocks();
    void bindDocument();

    void showDesign();
    void showRun();
    void showFailure(const Failure& failure);
    void clearFailure();
    void showCaption();
    void showZoom(double zoom);

    MainWindow& m_classic;
    LayerTableModel* m_model = nullptr;
    LayerTable* m_table = nullptr;
    BoardsView* m_boards = nullptr;
    QDockWidget* m_layersDock = nullptr;
    QDockWidget* m_settingsDock = nullptr;
    QDockWidget* m_resultsDock = nullptr;
    QWidget* m_settingsPanel = nullptr;

    QLineEdit* m_thickness = nullptr;
    QLineEdit* m_length = nullptr;
    QLineEdit* m_kerf = nullptr;
    QLineEdit* m_ripThickness = nullptr;
    // The unit beside each of the four boxes: "in", or "mm" in a millimetre design.
    std::array<QLabel*, 4> m_unitLabels {};
    QCheckBox* m_flipStrips = nullptr;
    QCheckBox* m_blackBorders = nullptr;
    QCheckBox* m_showLeftoverStrip = nullptr;

    std::array<QLabel*, 9> m_results {};
    std::array<QLabel*, 9> m_materials {};
    std::array<QLabel*, 6> m_secondResults {};
    QLabel* m_cutListSummary = nullptr;
    QLabel* m_failureMessage = nullptr; // the classic window's "Please put a number in the box(es)"
    QLabel* m_zoomLabel = nullptr;
    std::unique_ptr<FailureMark> m_failureMark;

    QAction* m_addLayer = nullptr;
    QAction* m_removeLayer = nullptr;
    bool m_arrangeDocks = true; // no kept arrangement: the docks get their first sizes when shown
};
