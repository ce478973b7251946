#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "render/board3d.h"

class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

// The finished board in 3D: a drag turns it (across about the vertical, up
// and down to tilt it), the wheel zooms.
class Board3dView : public QWidget
{
    Q_OBJECT

public:
    explicit Board3dView(QWidget* parent = nullptr);

    void setFaces(Board3dFaces faces);
    const Board3dFaces& faces() const { return m_faces; }

    ViewAngles angles() const { return m_angles; }
    double zoom() const { return m_zoom; }
    void setAngles(ViewAngles angles);
    void setZoom(double zoom);
    // The first view: the board from the front left, whole.
    void reset();

    // The view as a picture of that size.
    QImage picture(QSize size) const;

    // Degrees of turn per pixel of a drag, and the zoom's range.
    static constexpr double degreesPerPixel = 0.5;
    static constexpr double leastZoom = 0.2;
    static constexpr double mostZoom = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Board3dFaces m_faces;
    ViewAngles m_angles;
    double m_zoom = 1;
    QPoint m_dragFrom;
};
