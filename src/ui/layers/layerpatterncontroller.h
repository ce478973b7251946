#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;
class DesignDocument;
class MeasurementConversion;
class Prompter;
class RepeatLayersDialog;
class SetAllWidthsDialog;

// The Layers menu: Repeat Layers..., Mirror Layers, Reverse Layers and Set
// All Widths.... Each changes the design as one step with one regeneration;
// one that is refused says why in a message and changes nothing.
class LayerPatternController : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        QMenu* menu = nullptr;
        QAction* repeatLayers = nullptr;
        QAction* mirrorLayers = nullptr;
        QAction* reverseLayers = nullptr;
        QAction* setAllWidths = nullptr;
    };

    // The dialogs open over `window`.
    LayerPatternController(DesignDocument& document, Prompter& prompter, const MeasurementConversion& conversion,
                           const Actions& actions, QWidget* window, QObject* parent = nullptr);

    // The dialogs open window-modal and the calls return at once.
    void repeatLayers();
    void mirrorLayers();
    void reverseLayers();
    void setAllWidths();
    RepeatLayersDialog* repeatDialog() const; // null while closed
    SetAllWidthsDialog* widthsDialog() const;

private:
    void tell(const QString& text);
    void updateItems(); // the items need layers to work on

    DesignDocument& m_document;
    Prompter& m_prompter;
    const MeasurementConversion& m_conversion;
    Actions m_actions;
    QWidget* m_window = nullptr;
    QPointer<RepeatLayersDialog> m_repeatDialog;
    QPointer<SetAllWidthsDialog> m_widthsDialog;
};
