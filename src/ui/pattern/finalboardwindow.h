#pragma once

#include <QWidget>

#include <memory>

#include "model/evaluation.h"

class QLabel;
class QPushButton;
class QScrollArea;
class BoardImage;

// Board > Final Board: the final board of a second glue-up as the last
// completed run drew it, with its figures and the Export Picture... button.
// Not modal: it stays open beside the main window and follows every run.
class FinalBoardWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FinalBoardWindow(QWidget* mainwindow = nullptr);

    // The run's final board at `ratio` device pixels to a pixel of 15
    // twips; a design without a second glue-up is told so in its place.
    void showRun(std::shared_ptr<const Evaluation> evaluation, double ratio);

    BoardImage* picture() const { return m_picture; }
    QPushButton* exportButton() const { return m_export; }
    QString message() const;

    static QString noFinalBoardMessage();

Q_SIGNALS:
    void exportRequested();

private:
    QLabel* m_message = nullptr;
    QScrollArea* m_scroll = nullptr;
    BoardImage* m_picture = nullptr;
    QLabel* m_figures = nullptr;
    QPushButton* m_export = nullptr;
};
