#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>

#include "model/evaluation.h"
#include "render/vectorboards.h"

// Image1 and Image2: a board's picture at its natural size from the top-left
// corner. Only the part a paint exposes is drawn, from the evaluation, so
// the cost of showing a board follows the window, not the board; what shows
// is pixel for pixel the whole picture a run would draw.
class BoardImage : public QWidget
{
    Q_OBJECT

public:
    BoardImage(BoardView view, QWidget* parent = nullptr);

    // The picture of that evaluation drawn at `ratio` device pixels to a
    // pixel of 15 twips (scaled by the screen where its ratio differs);
    // nothing shows while it is null.
    void setPicture(std::shared_ptr<const Evaluation> evaluation, double ratio);
    const std::shared_ptr<const Evaluation>& evaluation() const { return m_evaluation; }
    double pictureRatio() const { return m_ratio; }

    // The picture's pixels and its size on screen, in pixels of the widget;
    // empty while nothing shows.
    QSize picturePixels() const;
    QRect pictureRect() const;

Q_SIGNALS:
    // A press of the left button, in pixels of the widget; the press still
    // goes on to the parent, as it did before anyone listened.
    void pressed(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Pixels of the picture set for a region of it (device pixels).
    struct Drawn
    {
        QImage image;
        QRect region;
    };

    // What shows of the widget and differs between the old picture and the
    // one now set (at the same ratio); `oldShown` holds pixels of the old
    // picture, so that they need not be drawn again.
    QRegion changedRegion(const Evaluation& old, QSize oldPixels, const Drawn& oldShown);
    QImage draw(const Evaluation& evaluation, const QRect& region) const;

    BoardView m_view;
    // The new picture's pixels drawn to find what changed, until the paint
    // they serve.
    Drawn m_drawn;
    // The last pixels drawn of the picture set for what shows, to compare
    // the next picture with.
    Drawn m_shown;
    std::shared_ptr<const Evaluation> m_evaluation;
    double m_ratio = 1;
};
