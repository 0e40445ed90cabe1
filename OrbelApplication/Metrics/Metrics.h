#pragma once
// Usage counters in the program's local settings (group "Metrics", keys in MetricKeys.h): unsigned
// 32-bit counts that wrap to 0. Nothing sends them anywhere. The settings are opened for every call;
// nothing is cached. Main thread only.
#include <QVariant>

class QString;

namespace Orbel::Application {

class Metrics {
public:
    // Adds 1; a store that cannot be written loses the increase.
    void increaseMetric(const QString& key);
    // The stored value, or the integer 0 for a key never written.
    QVariant readMetric(const QString& key) const;
};

} // namespace Orbel::Application
