#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "model/design.h"

class QAction;

// Tools > Convert Fractions and Millimetres: whether a measurement box that
// is committed with "3/4", "1 1/2\"" or "19mm" gets its value in the
// design's unit (inches, or millimetres in a millimetre design) in place of
// the text. Off by default; kept with the user's settings.
class MeasurementConversion : public QObject
{
    Q_OBJECT

public:
    explicit MeasurementConversion(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled); // and remembers it

    // The checked menu item, following the setting both ways.
    QAction* createAction(QObject* parent);

    // The text in `unit` for a committed box when conversion is on and the
    // text is one of the forms it reads; nothing otherwise.
    std::optional<QString> converted(const QString& text, LengthUnit unit) const;

    // A failure's tooltip for a box holding `text`: the cause, and, when
    // conversion is off and would have read the text, where to turn it on.
    QString failureTip(const QString& cause, const QString& text) const;

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    bool m_enabled = false;
};
