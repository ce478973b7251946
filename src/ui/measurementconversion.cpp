/*
 * Keeps one on/off switch in the settings store and applies it to text: converted() hands text to
 * convertedmeasurement() only while the switch is on, and failuretip() mentions the switch while
 * it is off.
 */
#include "ui/measurementconversion.h"

#include <QAction>

#include "files/settingsstore.h"
#include "model/measuretext.h"

namespace {

const QString settingkey = QStringLiteral("input/convertmeasurements");

} // namespace

MeasurementConversion::MeasurementConversion(QObject* parent)
    : QObject(parent), m_enabled(SettingsStore::value(settingkey, false).toBool())
{
}

void MeasurementConversion::setenabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    SettingsStore::setvalue(settingkey, enabled);
    Q_EMIT enabledchanged(enabled);
}

QAction* MeasurementConversion::createaction(QObject* parent)
{
    auto* action = new QAction(QStringLiteral("Con&vert Fractions and Millimetres"), parent);
    action->setObjectName(QStringLiteral("convertmeasurements"));
    action->setMenuRole(QAction::NoRole);
    action->setCheckable(true);
    action->setChecked(m_enabled);
    // These two connections form a loop: a toggle calls setenabled(), whose signal sets the action
    // again. It ends because setenabled() stores the new value before emitting and returns early
    // when called with the same one.
    connect(action, &QAction::toggled, this, &MeasurementConversion::setenabled);
    connect(this, &MeasurementConversion::enabledchanged, action, &QAction::setChecked);
    return action;
}

std::optional<QString> MeasurementConversion::converted(const QString& text) const
{
    return m_enabled ? convertedmeasurement(text) : std::nullopt;
}

QString MeasurementConversion::failuretip(const QString& cause, const QString& text) const
{
    // The hint appears only where switching on would help, that is, when this very text converts.
    if (m_enabled || !convertedmeasurement(text))
        return cause;
    return cause
           + QStringLiteral("\nFractions and millimetres can be converted: Tools > Convert Fractions and Millimetres");
}
