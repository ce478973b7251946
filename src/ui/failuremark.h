#pragma once

#include <QPointer>
#include <QString>

#include "model/result.h"

class QLabel;
class QWidget;
class MeasurementConversion;

// What the window shows of a failed run: the message "Please put a number in
// the box(es)" with the cause as its tooltip, and a red frame on the box to
// blame. The mark stays with the box's name: controls that move on to
// another row leave it behind, and a row that comes into view takes it up.
class FailureMark
{
public:
    FailureMark(QWidget* panel, QLabel* message, const MeasurementConversion& conversion);

    void show(const Failure& failure);
    void clear();
    // Marks the box to blame once it has controls; after rows are built.
    void follow();

private:
    QWidget* m_panel = nullptr;
    QLabel* m_message = nullptr;
    const MeasurementConversion& m_conversion;
    Failure m_failure;
    QPointer<QWidget> m_markedBox; // the box blamed by the last failed run
    QString m_markedName;          // its name, also while that row has no controls
};
