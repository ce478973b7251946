#pragma once

#include <QWidget>

#include "model/cuttingplan.h"

// One board of a cutting plan drawn to scale (see render/cuttingdiagram.h),
// as large as the scale makes it.
class CuttingDiagramWidget : public QWidget
{
    Q_OBJECT

public:
    // `scale` in pixels to the inch.
    CuttingDiagramWidget(const CuttingPlan& plan, qsizetype board, double scale, QWidget* parent = nullptr);

    qsizetype board() const { return m_board; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CuttingPlan m_plan;
    qsizetype m_board = 0;
    double m_scale = 1;
};
