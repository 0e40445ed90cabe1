// Preference reads inside a settings read scope: one shared object on the scope's thread, which sees every
// write made meanwhile; nested scopes; other threads and reads after the scope use objects of their own.
#include <gtest/gtest.h>

#include <thread>

#include <QSettings>

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preferences/SettingsReading.h"
#include "SettingsTestSupport.h"

namespace {

class SettingsReadingTest : public Kinemora::Testing::EmptySettingsTest {};

const QSettings* settingsReadHere()
{
    SettingsReader reader;
    return reader.operator->();
}

TEST_F(SettingsReadingTest, ReadsInAScopeShareOneObjectAndSeeWritesMadeMeanwhile)
{
    Preferences& preferences = *Preferences::instance();
    {
        const SettingsReadScope scope;
        const QSettings* shared = settingsReadHere();
        EXPECT_EQ(settingsReadHere(), shared);
        EXPECT_EQ(preferences.motionDuration(), 5.0f);
        preferences.setMotionDuration(6.0f);
        EXPECT_EQ(preferences.motionDuration(), 6.0f);
        QSettings().setValue(QStringLiteral("written-elsewhere"), 7);
        EXPECT_EQ(preferences.integerForKey(QStringLiteral("written-elsewhere"), 0), 7);
        {
            const SettingsReadScope inner;
            EXPECT_NE(settingsReadHere(), shared);
            EXPECT_EQ(preferences.motionDuration(), 6.0f);
        }
        EXPECT_EQ(settingsReadHere(), shared);

        const QSettings* onAnotherThread = shared;
        std::thread([&] { onAnotherThread = settingsReadHere(); }).join();
        EXPECT_NE(onAnotherThread, shared);
    }
    EXPECT_EQ(preferences.motionDuration(), 6.0f);
    EXPECT_EQ(QSettings().value(QStringLiteral("written-elsewhere")).toInt(), 7);
}

} // namespace
