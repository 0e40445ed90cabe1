/*
 * Each call reads or writes one counter directly in the settings.
 */
#include "OrbelApplication/Metrics/Metrics.h"

#include "OrbelApplication/Metrics/MetricKeys.h"

#include <QSettings>
#include <QString>

namespace Orbel::Application {

void Metrics::increaseMetric(const QString& key)
{
    QSettings settings;
    settings.beginGroup(MetricKeys::Group);
    // A missing key counts as 0, so the first call stores 1; 4294967295 plus 1 is stored as 0.
    const quint32 count = settings.value(key, 0u).toUInt();
    settings.setValue(key, static_cast<quint32>(count + 1u));
}

QVariant Metrics::readMetric(const QString& key) const
{
    QSettings settings;
    settings.beginGroup(MetricKeys::Group);
    return settings.value(key, 0);
}

} // namespace Orbel::Application
