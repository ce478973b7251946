#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// Form2: the small static window that names the program and its version and
// lists the revision history. OK only hides it; the close box destroys it.
// Made a child window of the main window, so it stays above it and goes
// when the main window goes.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* mainwindow = nullptr);

    // The About command: creates the window in slot when there is none (or
    // the last one was closed), then shows it and makes it active. Returns
    // the window shown.
    static AboutWindow* showAbout(QPointer<AboutWindow>& slot, QWidget* mainwindow);

    // The client area in twips, and where its top-left corner opens, in
    // twips from the screen's top-left corner. On a screen too small for it
    // the window is moved and cut to the screen's free area, and its content
    // scrolls.
    static constexpr int clientWidth = 5700;
    static constexpr int clientHeight = 10335;
    static constexpr int openLeft = 5040;
    static constexpr int openTop = 5430;

private:
    QWidget* m_content = nullptr; // every control, at its place in the full-size window
    QLabel* addLabel(const QString& name, const QString& text, int left, int top, int width, int height);
};
