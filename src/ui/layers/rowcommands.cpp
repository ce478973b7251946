// The main window's side of the layer rows: what their controls do, how
// Tab and the window's scroll bars reach a row, and the rows as the
// window's API offers them.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

#include "ui/widgets/commandbutton.h"
#include "ui/editing/designhistory.h"
#include "ui/layers/dragreorder.h"
#include "ui/editing/editboxwatcher.h"
#include "ui/layers/layerrowview.h"
#include "ui/editing/returnkeyfilter.h"
#include "ui/layers/rowaccessibility.h"

namespace {

// The part of a row that scrolling to it shows: from its "<" button, 200
// above its top, to the foot of its handle.
constexpr double rowshownabove = 200;
constexpr double rowshownbelow = 300;
// The row's controls run from the handle's left to the drop zone's right.
constexpr double rowleft = 50;
constexpr double rowright = 3135;

// The bar's value that shows [from, to] with as little movement as it takes.
int scrolledto(const QScrollBar* bar, double view, double from, double to)
{
    double value = bar->value();
    if (to > value + view)
        value = to - view;
    if (from < value)
        value = from;
    return std::clamp(int(value), bar->minimum(), bar->maximum());
}

} // namespace

void MainWindow::bindrows()
{
    m_rowview->setsetup([this](const LayerRow& row) { setuprow(row); });
    m_rowview->setteardown([this](const LayerRow& row) { m_measurementboxes.remove(row.widthobject); });
    m_rowview->setbringer([this](int i) { scrolltorow(i); });
    makerowsaccessible(m_panel, m_rowview);

    // A species chosen or typed redraws at once; a width waits for Enter or
    // for the focus to leave it. The typing in one box is one step; a choice
    // from the list is a step at once.
    connect(m_rowview, &LayerRowView::speciesedited, this, [this](int i, QComboBox* species, const QString& text) {
        if (i < 1 || i > m_design.layerindex())
            return;
        m_history->edit(QStringLiteral("Wood Type of Layer %1").arg(i), species,
                        [i, &text](Design& design) { design.layers[i - 1].woodtype = text; });
        regeneratewindow();
    });
    connect(m_rowview, &LayerRowView::specieschosen, this, [this] { m_history->commitedit(); });
    connect(m_rowview, &LayerRowView::widthedited, this, [this](int, QLineEdit* width, const QString& text) {
        if (const auto typed = m_measurementboxes.constFind(width); typed != m_measurementboxes.cend())
            (*typed)(text);
    });
    connect(m_rowview, &LayerRowView::removeclicked, this, &MainWindow::deletelayerat);
    connect(m_rowview, &LayerRowView::insertclicked, this, &MainWindow::insertlayerbefore);
    connect(m_rowview, &LayerRowView::rowsbuilt, this, &MainWindow::markfailedbox);
    // Tab reads each row left to right, from the kerf on through the rows
    // to the ripping thickness after the last.
    m_rowview->settabends(m_kerf, m_ripthickness);
}

void MainWindow::setuprow(const LayerRow& row)
{
    // A width box writes into the layer of the row it stands for when the
    // text comes, typed or converted from a fraction as it commits.
    QLineEdit* width = row.widthobject;
    m_measurementboxes.insert(width, [this, width](const QString& text) {
        const int i = m_rowview->rowof(width);
        if (i < 1 || i > m_design.layerindex())
            return;
        m_history->edit(QStringLiteral("Width of Layer %1").arg(i), width,
                        [i, &text](Design& design) { design.layers[i - 1].width = text; });
        documentChanged();
    });
    m_returnkeys->watch(row.comboobject);
    m_returnkeys->watch(row.widthobject);
    m_editboxes->watch(row.comboobject);
    m_editboxes->watch(row.widthobject);
    // The buttons take the focus by Tab only.
    row.removebutton->setFocusPolicy(Qt::TabFocus);
    row.insertbutton->setFocusPolicy(Qt::TabFocus);
    row.comboobject->setFocusPolicy(Qt::StrongFocus); // the wheel does not give it focus
    row.comboobject->installEventFilter(this);
}

int MainWindow::layerrowcount() const
{
    return m_rowview->count();
}

const LayerRow& MainWindow::layerrow(int i) const
{
    static const LayerRow none;
    const LayerRow* row = m_rowview->built(i);
    return row ? *row : none;
}

void MainWindow::scrolltorow(int k)
{
    if (k < 1 || k > layerrowcount())
        return;
    const double top = rowtop(k);
    // The view is what the window's bars leave of the client area.
    const double viewheight = m_resizelayout.hscrolltop;
    const double viewwidth = m_resizelayout.vscrollleft;
    m_hscroll->setValue(scrolledto(m_hscroll, viewwidth, rowleft, rowright));
    m_vscroll->setValue(scrolledto(m_vscroll, viewheight, top - rowshownabove, top + rowshownbelow));
    m_rowview->keep(k);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    if (const auto stop = m_rowview->tabstop(QApplication::focusWidget(), next)) {
        scrolltorow(stop->row);
        if (const LayerRow* row = m_rowview->built(stop->row)) {
            LayerRowView::focuscontrol(*row, stop->control)->setFocus(next ? Qt::TabFocusReason
                                                                           : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}
