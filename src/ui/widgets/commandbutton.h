#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines when the button is
// too narrow for it, as the window's long captions need ("Add Additional
// Layer" stands on two lines). text() stays the whole caption.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
