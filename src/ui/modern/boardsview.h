#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

#include "render/vectorboards.h"

struct Evaluation;

// The boards of the last completed run one below the other: the edge grain,
// the end grain and, with a second glue-up, the final board. It fits them
// to its space until the user zooms, and keeps them fitted as the window's
// size changes. The zoom is a factor on the design's viewing scale: at 1
// a board has the size the viewing scale gives it. Only the part of a
// board that shows is drawn.
class BoardsView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr double minimumZoom = 0.02;
    static constexpr double maximumZoom = 16;
    static constexpr double zoomStep = 1.25; // one wheel notch

    explicit BoardsView(QWidget* parent = nullptr);

    // The run's evaluation, or none to show nothing.
    void setBoards(std::shared_ptr<const Evaluation> evaluation);

    double zoom() const { return m_zoom; }
    bool isFitting() const { return m_fitting; }
    // The zoom that shows every board whole in the space there is.
    double fittingZoom() const;

    void fit();        // and keep fitting as the size changes
    void actualSize(); // zoom 1
    // Zooms by `factor`, keeping the point of the boards under `at`
    // (viewport pixels) where it is.
    void zoomBy(double factor, QPointF at);
    void zoomBy(double factor);

    // Where each board stands in the content at the present zoom, in
    // viewport pixels before scrolling; empty for a board not shown.
    QRect boardRect(BoardView view) const;
    QPoint scrollOffset() const;

Q_SIGNALS:
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Board
    {
        BoardView view;
        QString title;
        QSizeF twips; // the canvas's outer size; at zoom 1 a pixel per 15 twips
    };

    void setZoom(double zoom, QPointF at);
    void layOut(); // the scroll bars to the content at the present zoom
    QSize contentSize() const;
    int titleHeight() const;

    std::shared_ptr<const Evaluation> m_evaluation;
    std::vector<Board> m_boards;
    double m_zoom = 1;
    bool m_fitting = true;
    QPoint m_dragFrom;
    bool m_dragging = false;
};
