#pragma once

#include <QObject>
#include <QSizeF>
#include <QTimer>

#include <functional>
#include <optional>

class QAction;
class QScrollBar;
class QWidget;
class DesignDocument;
struct BoardPlacement;
struct Design;

// View > Fit Boards to Window. While it is on, every run draws at the
// largest scale of the scale bar's range at which both board pictures fit
// the room beside the controls, and a new size of the window draws them
// again at the scale that fits it. The design keeps its own scale, which
// the boards take again when fitting ends. The item is a setting kept for
// the user.
class BoardFitController : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QAction* fitBoards;        // checkable
        QWidget* client;           // the client area the pictures are fitted to
        const QScrollBar* hScroll; // the window's bars, which take their share of it
        const QScrollBar* vScroll;
        const QScrollBar* viewingScale; // its range is the range of the scale
    };

    BoardFitController(DesignDocument& document, const Widgets& widgets, std::function<BoardPlacement()> placement,
                       QObject* parent = nullptr);

    bool fitting() const { return m_fitting; }
    // Fitting ends because the user has set a scale: no run, as the user's
    // scale brings its own.
    void stop();

    // The scale that fits the pictures of `design` to the window as it
    // stands; none when the design does not draw or the window is hidden.
    std::optional<int> fittedScale(const Design& design) const;
    // Twips the pictures have: right of their left edge and below the edge
    // grain's top, up to the window's bars that the controls alone bring
    // into sight, less the panel's margin beyond the pictures.
    QSizeF room() const;

Q_SIGNALS:
    // From the item: the pictures take the fitted scale or the design's own.
    void fittingChanged(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFitting(bool on);
    void follow(bool on);

    DesignDocument& m_document;
    Widgets m_widgets;
    std::function<BoardPlacement()> m_placement;
    bool m_fitting = false;
    // The resizes that come in one pass of the event loop make one run.
    QTimer m_refit;
};
