/*
 * Keeps the switch for converting typed measurements in the settings and offers it as a checkable
 * action. While it is on, converted passes the text to convertedMeasurement; while it is off, it
 * returns nothing and failureTip may point to the menu item.
 */
#include "ui/editing/measurementconversion.h"

#include <QAction>

#include "files/settingsstore.h"
#include "model/measuretext.h"

namespace {

const QString settingKey = QStringLiteral("input/convertmeasurements");

} // namespace

MeasurementConversion::MeasurementConversion(QObject* parent)
    : QObject(parent), m_enabled(SettingsStore::value(settingKey, false).toBool())
{}

void MeasurementConversion::setEnabled(bool enabled)
{
    // Ends the round trip: enabledChanged checks each action, whose toggled signal calls back here
    // with the value already set.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    SettingsStore::setValue(settingKey, enabled);
    Q_EMIT enabledChanged(enabled);
}

QAction* MeasurementConversion::createAction(QObject* parent)
{
    auto* action = new QAction(tr("Con&vert Fractions and Millimetres"), parent);
    action->setObjectName(QStringLiteral("convertmeasurements"));
    // Keeps macOS from moving the item to the application menu because of its text.
    action->setMenuRole(QAction::NoRole);
    action->setCheckable(true);
    action->setChecked(m_enabled);
    connect(action, &QAction::toggled, this, &MeasurementConversion::setEnabled);
    connect(this, &MeasurementConversion::enabledChanged, action, &QAction::setChecked);
    return action;
}

std::optional<QString> MeasurementConversion::converted(const QString& text, LengthUnit unit) const
{
    return m_enabled ? convertedMeasurement(text, unit) : std::nullopt;
}

QString MeasurementConversion::failureTip(const QString& cause, const QString& text) const
{
    // The hint appears only while conversion is off and the text would convert.
    if (m_enabled || !convertedMeasurement(text))
        return cause;
    //: Said under a failed box's cause; the menu item's name as Tools shows it, without its "&"
    return cause + QLatin1Char('\n')
           + tr("Fractions and millimetres can be converted: Tools > Convert Fractions and Millimetres");
}
