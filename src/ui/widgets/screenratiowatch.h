#pragma once

#include <QObject>

class QWidget;

// Tells when a window has moved to a screen of another device pixel ratio,
// so that its pictures can be drawn again at the new screen's pixels.
class ScreenRatioWatch : public QObject
{
    Q_OBJECT

public:
    // Watches the window from the moment it is first shown.
    explicit ScreenRatioWatch(QWidget* window);

Q_SIGNALS:
    void ratioChanged(double ratio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    QWidget* m_window;
    double m_ratio;
};
