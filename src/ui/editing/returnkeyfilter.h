#pragma once

#include <QObject>

// Swallows Enter and Return in the boxes it watches and reports them, so
// that a line edit gains nothing and an editable combo box inserts no item.
class ReturnKeyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the widget and, for a combo box, its line edit as well.
    void watch(QWidget* widget);

Q_SIGNALS:
    void returnPressed(QWidget* box); // the box watched, or a combo box's line edit

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
