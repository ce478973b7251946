/*
 * Builds a window with the 3D view above a row of two buttons. Reset is connected to the view
 * here, while the export button is only handed out for its user to connect.
 */
#include "ui/view3d/view3dwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/view3d/board3dview.h"
#include "ui/widgets/controlnames.h"

// Qt::Window makes this a top-level window although it has a parent, which still owns it.
View3dWindow::View3dWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QLatin1String(controlnames::view3dWindow));
    setWindowTitle(caption());
    m_view = new Board3dView(this);
    m_view->setObjectName(QLatin1String(controlnames::board3dView));
    //: Turns the board back to the view it opened with
    auto* reset = new QPushButton(tr("&Reset"), this);
    reset->setObjectName(QLatin1String(controlnames::reset3d));
    m_export = new QPushButton(tr("&Export Picture..."), this);
    m_export->setObjectName(QLatin1String(controlnames::export3dPicture));
    connect(reset, &QPushButton::clicked, m_view, &Board3dView::reset);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the view the spare height.
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(720, 540);
}
