// Usage counters in the program's settings (each test process has settings folders of its own).
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Metrics/MetricKeys.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

using Orbel::Application::Metrics;
namespace MetricKeys = Orbel::Application::MetricKeys;

namespace {

// The settings of a program with names of its own, put back afterwards.
class MetricsTest : public ::testing::Test {
protected:
    MetricsTest()
        : m_organization(QCoreApplication::organizationName())
        , m_application(QCoreApplication::applicationName())
    {
        QCoreApplication::setOrganizationName("MetricsTestMaker");
        QCoreApplication::setApplicationName("MetricsTest");
        QSettings().clear();
    }

    ~MetricsTest() override
    {
        QCoreApplication::setOrganizationName(m_organization);
        QCoreApplication::setApplicationName(m_application);
    }

    Metrics metrics;

private:
    QString m_organization;
    QString m_application;
};

TEST_F(MetricsTest, ANewCounterCountsFromZero)
{
    EXPECT_EQ(metrics.readMetric(MetricKeys::LaunchCount), QVariant(0));
    metrics.increaseMetric(MetricKeys::LaunchCount);
    metrics.increaseMetric(MetricKeys::LaunchCount);
    EXPECT_EQ(metrics.readMetric(MetricKeys::LaunchCount).toUInt(), 2u);
    EXPECT_EQ(metrics.readMetric(MetricKeys::MoviesMade), QVariant(0));
    // Stored in the group "Metrics" of the program's settings file.
    QSettings settings;
    EXPECT_EQ(settings.value("Metrics/launch-count").toUInt(), 2u);
}

TEST_F(MetricsTest, ACounterWrapsToZeroAfterTheLargestUnsignedValue)
{
    QSettings().setValue("Metrics/MCKEY", 4294967295u);
    metrics.increaseMetric(MetricKeys::MoviesMade);
    bool ok = false;
    EXPECT_EQ(metrics.readMetric(MetricKeys::MoviesMade).toUInt(&ok), 0u);
    EXPECT_TRUE(ok);
}

} // namespace
