/*
 * Builds a separate window that shows the final board of one evaluation as a scrollable picture
 * with lines of text below it, or a message when there is no such board. The constructor creates
 * the widgets once; showRun() then switches them between the two states and can be called again
 * for each run. The export button only passes its click on as a signal, so choosing and writing a
 * file is left to whoever connects to it.
 */
#include "ui/pattern/finalboardwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/widgets/appicon.h"
#include "ui/widgets/boardimage.h"

FinalBoardWindow::FinalBoardWindow(QWidget* mainwindow) : QWidget(mainwindow, Qt::Window)
{
    setObjectName(QStringLiteral("finalboardwindow"));
    // Closing deletes the window, so a pointer kept elsewhere must notice that, as the QPointer in
    // PatternController does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Final Board"));
    setWindowIcon(lamellatorIcon());

    auto* layout = new QVBoxLayout(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("finalboardmessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);

    // A large board scrolls; the picture draws only what shows of it.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("finalboardscroll"));
    m_scroll->setWidgetResizable(false);
    m_picture = new BoardImage(BoardView::Final, m_scroll);
    m_picture->setObjectName(QStringLiteral("finalboardpicture"));
    m_scroll->setWidget(m_picture);
    layout->addWidget(m_scroll, 1);

    m_figures = new QLabel(this);
    m_figures->setObjectName(QStringLiteral("finalboardfigures"));
    m_figures->setTextFormat(Qt::PlainText);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_figures);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_export = new QPushButton(tr("&Export Picture..."), this);
    m_export->setObjectName(QStringLiteral("finalboardexport"));
    m_export->setEnabled(false);
    buttons->addWidget(m_export);
    layout->addLayout(buttons);
    connect(m_export, &QPushButton::clicked, this, &FinalBoardWindow::exportRequested);

    resize(640, 480);
}

QString FinalBoardWindow::noFinalBoardMessage()
{
    return tr("The design has no second glue-up, so it has no final board.");
}

QString FinalBoardWindow::message() const
{
    // isHidden() tells the label's own state, so the answer is right even before the window itself
    // is shown.
    return m_message->isHidden() ? QString() : m_message->text();
}

void FinalBoardWindow::showRun(std::shared_ptr<const Evaluation> evaluation, double ratio)
{
    const bool hasBoard = evaluation && evaluation->second;
    m_message->setText(hasBoard ? QString() : noFinalBoardMessage());
    m_message->setHidden(hasBoard);
    m_scroll->setHidden(!hasBoard);
    m_export->setEnabled(hasBoard);
    QStringList figures;
    if (hasBoard) {
        for (const QString& text : evaluation->secondGlueUpTexts)
            figures.append(text);
    }
    m_figures->setText(figures.join(QLatin1Char('\n')));
    m_figures->setHidden(!hasBoard);
    // The evaluation is moved away here, so the figures have to be read from it before this line.
    m_picture->setPicture(hasBoard ? std::move(evaluation) : nullptr, ratio);
    // The scroll area does not resize its widget, so the picture takes its new size here, after
    // setPicture().
    m_picture->resize(m_picture->pictureRect().size());
}
