#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QMainWindow;
class MainWindow;
class ModernWindow;

// Which of the two windows on the one document shows: the classic window,
// which owns the document and its controllers, or the modern one, made the
// first time it is asked for. Switching changes nothing of the document:
// the design, its file, its modified state and history, and the windows
// open beside it stay as they are. The choice is kept in the settings
// ("window/layout"), Classic unless the user chose otherwise. It stands
// beside the classic window and goes before it: the modern window it owns
// needs the document and the controllers while it is taken down.
class LayoutSwitch : public QObject
{
    Q_OBJECT

public:
    enum class Layout { Classic, Modern };

    explicit LayoutSwitch(MainWindow& classic, QObject* parent = nullptr);
    ~LayoutSwitch() override;

    // "classic" or "modern"; none for any other text.
    static std::optional<Layout> layoutNamed(const QString& name);
    static QString nameOf(Layout layout);
    // The layout the settings hold: Classic when none or no layout is stored.
    static Layout stored();

    Layout current() const { return m_current; }
    // The window of the current layout.
    QMainWindow& currentWindow();

    // Shows the stored layout, or `chosen` for this run without storing it.
    void showAtStart(std::optional<Layout> chosen = std::nullopt);
    // Shows that layout in place of the other and keeps the choice.
    void switchTo(Layout layout);

    ModernWindow& modern();
    ModernWindow* modernIfMade() const { return m_modern.get(); }

private:
    void show(Layout layout);

    MainWindow& m_classic;
    std::unique_ptr<ModernWindow> m_modern;
    Layout m_current = Layout::Classic;
};
