/*
 * Shows a solid board that the mouse turns and zooms. Faces, angles and zoom make up the view, and
 * both painting and the picture for export read them, so an image has the same angles and zoom as
 * the screen. The mouse handlers go through the setters, which bring values into range and repaint
 * only on a change.
 */
#include "ui/view3d/board3dview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

Board3dView::Board3dView(QWidget* parent) : QWidget(parent)
{
    // The whole widget is painted each time: nothing beneath shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    setCursor(Qt::OpenHandCursor);
}

void Board3dView::setFaces(Board3dFaces faces)
{
    m_faces = std::move(faces);
    update();
}

void Board3dView::setAngles(ViewAngles angles)
{
    // The turn stays within one round so that it never loses precision.
    angles.yaw = std::remainder(angles.yaw, 360.0);
    // The yaw wraps, so 190 becomes -170, but the pitch stops at its limits.
    angles.pitch = std::clamp(angles.pitch, leastPitch, mostPitch);
    if (angles == m_angles)
        return;
    m_angles = angles;
    update();
}

void Board3dView::setZoom(double zoom)
{
    zoom = std::clamp(zoom, leastZoom, mostZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

void Board3dView::reset()
{
    setAngles({});
    setZoom(1);
}

QImage Board3dView::picture(QSize size) const
{
    return board3dPicture(m_faces, size, m_angles, m_zoom);
}

void Board3dView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBoard3d(painter, size(), m_faces, m_angles, m_zoom);
}

void Board3dView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragFrom = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void Board3dView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - m_dragFrom;
    // Moving the start along makes each event count only its own step: 10 pixels across turn the
    // board by 5 degrees.
    m_dragFrom = at;
    setAngles({m_angles.yaw + moved.x() * degreesPerPixel, m_angles.pitch + moved.y() * degreesPerPixel});
}

void Board3dView::wheelEvent(QWheelEvent* event)
{
    // One notch of the wheel zooms by a tenth.
    const double notches = event->angleDelta().y() / 120.0;
    // Multiplying makes opposite notches cancel within the limits. A fine wheel may send 60, half
    // a notch, for a factor of about 1.05.
    setZoom(m_zoom * std::pow(1.1, notches));
    event->accept();
}
