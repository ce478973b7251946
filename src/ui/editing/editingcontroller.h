#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include "model/design.h"

class QCheckBox;
class QLineEdit;
class QWidget;
class DesignDocument;
class EditBoxWatcher;
class LayerRowView;
class MeasurementConversion;
class ReturnKeyFilter;
struct LayerRow;

// What typing and ticking do to the design: each box writes into the design
// as it is edited, its typing one step once it commits (Enter, leaving it,
// or a command that takes the design); a committed measurement becomes
// inches when Tools > Convert Fractions and Millimetres is on.
class EditingController : public QObject
{
    Q_OBJECT

public:
    // `window` is the window whose focused box a command commits.
    EditingController(DesignDocument& document, QWidget* window, QObject* parent = nullptr);

    MeasurementConversion& conversion() const { return *m_conversion; }

    // A setting's box; Enter or leaving it redraws.
    void watchField(QLineEdit* box, QString Design::*member, const QString& step);
    // A check box: a click is one step with one regeneration.
    void watchOption(QCheckBox* box, int Design::*member, const QString& step);
    // The layer rows: a species chosen or typed redraws at once; a width
    // waits for Enter or for the focus to leave it.
    void watchRows(LayerRowView& rows);
    // Each row's controls as they are made and taken away.
    void watchRow(const LayerRow& row);
    void forgetRow(const LayerRow& row);
    // The window's own keys (Undo and Redo) go to the window from every box.
    void passKeysToWindow(const QList<QKeySequence>& keys);

    // The window is being taken down: its boxes report nothing more.
    void stopWatching();

    // As the box commits: its text replaced by the design's unit, as part of
    // its typing, when conversion is on and reads the text.
    void convertMeasurement(QWidget* box);

private:
    // The text a box's typing writes into the design: in a millimetre design
    // a decimal comma becomes the point, in the box too.
    QString typedText(QLineEdit* box, const QString& text) const;
    void watchMeasurement(QLineEdit* box, std::function<void(const QString&)> typed);
    // The focus has left a box: its typing becomes a step, and a box that
    // waits for Enter redraws once.
    void boxLeft(QWidget* box);

    DesignDocument& m_document;
    QWidget* m_window = nullptr;
    LayerRowView* m_rows = nullptr;
    MeasurementConversion* m_conversion = nullptr;
    ReturnKeyFilter* m_returnKeys = nullptr;
    EditBoxWatcher* m_editBoxes = nullptr;
    QHash<const QWidget*, std::function<void(const QString&)>> m_measurementBoxes;
};
