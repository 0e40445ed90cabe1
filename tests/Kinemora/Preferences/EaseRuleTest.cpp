// The ease rule of the preferences: the ease points of new key frames never cross, and a NaN is never
// stored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QSettings>
#include <QString>
#include <QStringList>

#include "Kinemora/Preferences/Preferences.h"
#include "SettingsTestSupport.h"

namespace {

// Checks how the ease fractions, the ease durations and the two flags of the preferences bear on
// one another. A test calls a setter on the one Preferences instance, then reads the raw value
// back through a fresh QSettings, so that what is written is checked apart from what a getter
// makes of it. The tests count on an empty store at the start: ease in 0.2, ease out 0.8 and a
// motion of 5 s are then the defaults.
Preferences& preferences()
{
    return *Preferences::instance();
}

// An absent key gives an invalid QVariant, which reads as 0.
float storedFloat(const char* key)
{
    return QSettings().value(QLatin1String(key)).toFloat();
}

class EaseRuleTest : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(EaseRuleTest, MovingTheEaseInPastTheEaseOutTakesTheEaseOutAlong)
{
    // 4.5 s of the 5 s motion is the fraction 0.9, past the ease out at 0.8, so both points end at
    // 0.9.
    preferences().setEaseInDuration(4.5f);
    EXPECT_EQ(storedFloat("ease-in"), 0.9f);
    EXPECT_EQ(storedFloat("ease-out"), 0.9f);
    EXPECT_FLOAT_EQ(preferences().easeInDuration(), 4.5f);
}

TEST_F(EaseRuleTest, MovingTheEaseOutPastTheEaseInTakesTheEaseInAlong)
{
    // The ease out counts back from the end of the motion: 1 - 4.5 / 5 = 0.1, below the ease in at
    // 0.2. The subtraction rounds, hence the tolerance.
    preferences().setEaseOutDuration(4.5f);
    EXPECT_NEAR(storedFloat("ease-in"), 0.1f, 1e-6);
    EXPECT_EQ(storedFloat("ease-out"), storedFloat("ease-in"));
    EXPECT_NEAR(preferences().easeOutDuration(), 4.5f, 1e-5);
}

TEST_F(EaseRuleTest, TheStoredValuesWriteNothing)
{
    // These equal the defaults, so no key may appear.
    preferences().setEaseInEnabled(true, 0.2f, true, 0.8f);
    preferences().setEaseInEnabled(true);
    preferences().setEaseOutEnabled(true);
    EXPECT_TRUE(QSettings().allKeys().isEmpty()) << QSettings().allKeys().join(' ').toStdString();
}

TEST_F(EaseRuleTest, FractionsAreKeptWithinTheMotion)
{
    preferences().setEaseInEnabled(true, -0.5f, true, 1.5f);
    EXPECT_EQ(storedFloat("ease-in"), 0.0f);
    EXPECT_EQ(storedFloat("ease-out"), 1.0f);
    EXPECT_EQ(preferences().easeInDuration(), 0.0f);
    // With the ease out at 1 nothing is left after it: 5 x (1 - 1) = 0.
    EXPECT_EQ(preferences().easeOutDuration(), 0.0f);
}

TEST_F(EaseRuleTest, FlagsAreWrittenWithTheStoredFractions)
{
    // Changing one flag also writes both fractions, here still the defaults.
    preferences().setEaseOutEnabled(false);
    EXPECT_TRUE(preferences().easeInEnabled());
    EXPECT_FALSE(preferences().easeOutEnabled());
    EXPECT_EQ(storedFloat("ease-in"), 0.2f);
    EXPECT_EQ(storedFloat("ease-out"), 0.8f);
}

// Collects the debug lines of the calls made while it lives.
class DebugLines {
public:
    DebugLines()
    {
        // Qt takes a plain function as handler, so the list is reached through a static pointer.
        // It is set before the handler goes in and cleared after the handler is out, as collect()
        // uses it unchecked. Only one object may live at a time.
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&DebugLines::collect);
    }
    ~DebugLines()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines->append(message); }

    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(EaseRuleTest, ANaNIsNeverWrittenAndSaysSo)
{
    preferences().setEaseInEnabled(true, 0.3f, true, 0.7f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QStringList lines;
    {
        const DebugLines debug;
        preferences().setEaseInEnabled(false, nan, true, 0.6f);
        preferences().setFrameRate(nan);
        // Copied here because the list dies with the object at the end of the block.
        lines = debug.lines();
    }
    EXPECT_EQ(lines,
              (QStringList{R"(Preferences::setFloatForKey "ease-in" nan)",
                           R"(Preferences::setFloatForKey "FRAMERATEKEY" nan)"}));
    // Only the NaN is dropped: the ease out and the flag of the same call are stored.
    EXPECT_EQ(storedFloat("ease-in"), 0.3f);
    EXPECT_EQ(storedFloat("ease-out"), 0.6f);
    EXPECT_FALSE(preferences().easeInEnabled());
    EXPECT_FALSE(QSettings().contains("FRAMERATEKEY"));
}

} // namespace
