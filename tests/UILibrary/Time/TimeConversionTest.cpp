// The time text of the interface, in a locale with a decimal full stop and in one with a decimal comma.
// The system locale is read when a process starts, so a test whose locale this process lacks runs again
// in a child process with LC_ALL set.
#include "Support/ChildRun.h"

#include "UILibrary/Time/TimeConversion.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>
#include <optional>

using namespace Orbel::UI::TimeConversion;
using Kinemora::Testing::ChildRun;
using Kinemora::Testing::passesInChildProcess;

namespace {

constexpr char localeChild[] = "KINEMORA_TEST_LOCALE_CHILD";

// True when this process's system locale writes the decimal point. Otherwise the test has run again in a
// child process with the locale (`passed` says how it went there) and the caller stops.
bool hasDecimalPoint(QChar point, const char* locale, ::testing::AssertionResult* passed)
{
    if (QLocale::system().decimalPoint() == point)
        return true;
    if (qEnvironmentVariableIsSet(localeChild)) {
        *passed = ::testing::AssertionFailure()
            << "the locale " << locale << " has no decimal point " << point.toLatin1();
        return false;
    }
    ChildRun run;
    run.environment.insert("LC_ALL", locale);
    run.environment.insert(localeChild, "1");
    QByteArray output;
    *passed = passesInChildProcess(run, &output) ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure() << output.toStdString();
    return false;
}

struct Formatting {
    float seconds;
    bool fraction;
    int digits;
    bool sign;
    bool secondsOnly;
    const char* text;
};

void expectFormatting(const Formatting& c)
{
    EXPECT_EQ(stringForSeconds(c.seconds, c.fraction, c.digits, c.sign, c.secondsOnly), c.text)
        << c.seconds << " s, fraction " << c.fraction << ", " << c.digits << " digits, sign " << c.sign
        << ", seconds only " << c.secondsOnly;
}

TEST(TimeConversion, FormatsWithTheLocalesDecimalFullStop)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    if (!hasDecimalPoint('.', "C", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    const Formatting cases[] = {
        {7.25f, true, 2, false, false, "7.25"},
        {65.25f, true, 1, false, false, "1:05.2"},
        {3725.5f, false, 1, false, false, "1:02:05"},
        {3600, true, 3, false, false, "1:00:00.000"},
        {36000.5f, true, 1, false, false, "10:00:00.5"},
        {0, false, 1, false, false, "0"},
        {0, true, 1, false, false, "0.0"},
        {125, false, 1, false, true, "125"},
        {125.5f, true, 1, false, true, "125.5"},
        // The fraction is truncated: 125.7 is 125.69999 as a float.
        {125.7f, true, 1, false, false, "2:05.6"},
        {59.05f, true, 2, false, false, "59.04"},
        {-3, false, 1, false, false, "0:00"},
        {-3, true, 2, false, false, "0:00.00"},
        {-3, false, 1, false, true, "0"},
        {-75.5f, true, 1, true, false, "-1:15.5"},
        {-3725, false, 1, true, false, "-1:02:05"},
        {12.5f, true, 4, false, false, "12.0000"},
        {12.5f, true, 0, false, false, "12.0"},
        {std::numeric_limits<float>::quiet_NaN(), false, 1, false, false, "0"},
    };
    for (const Formatting& c : cases)
        expectFormatting(c);
}

TEST(TimeConversion, TimesBeyondTheIntegerRangeAreLimited)
{
    EXPECT_TRUE(stringForSeconds(1e12f, false, 1, false, false).startsWith("596523:"));
    EXPECT_TRUE(
        stringForSeconds(-std::numeric_limits<float>::infinity(), false, 1, true, false).startsWith("-596523:"));
    EXPECT_EQ(stringForSeconds(1e12f, false, 1, false, true), "2147483520");
}

TEST(TimeConversion, ParsesHoursMinutesAndSeconds)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    if (!hasDecimalPoint('.', "C", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    const struct {
        const char* text;
        float seconds;
    } cases[] = {
        {"1:05.5", 65.5f}, {"1:02:03", 3723}, {"1:2:3:4", 3723}, {"1:", 60},    {":30", 30},       {"abc", 0},
        {"", 0},           {"-1:30", -90},    {"1:-30", 90},     {"-0:30", 30}, {"12.25", 12.25f}, {"1:xx:30", 3630},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(secondsForString(c.text), c.seconds) << '"' << c.text << '"';
}

// The checked reading gives the same seconds for a time whose every field is a number, and nothing for
// text that is no time at all, however much of it would read.
TEST(TimeConversion, TheCheckedReadingRefusesTextThatIsNoTime)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    if (!hasDecimalPoint('.', "C", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    for (const char* time : {"1:05.5", "1:02:03", "-1:30", "12.25", "0", "-3"})
        EXPECT_EQ(readSecondsForString(time), std::optional<float>(secondsForString(time))) << '"' << time << '"';
    for (const char* typo : {"", "abc", "1:xx:30", "1:", ":30", "1:2:3:4", "5s", "nan", "inf"})
        EXPECT_EQ(readSecondsForString(typo), std::nullopt) << '"' << typo << '"';
}

TEST(TimeConversion, UsesTheDecimalCommaOfAGermanLocale)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    if (!hasDecimalPoint(',', "de_DE.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    const Formatting cases[] = {
        {7.25f, true, 2, false, false, "7,25"},          {65.25f, true, 1, false, false, "1:05,2"},
        {36000.5f, true, 1, false, false, "10:00:00,5"}, {-3, true, 2, false, false, "0:00,00"},
        {-75.5f, true, 1, true, false, "-1:15,5"},
    };
    for (const Formatting& c : cases)
        expectFormatting(c);
    EXPECT_FLOAT_EQ(secondsForString("1:05,5"), 65.5f);
    EXPECT_FLOAT_EQ(secondsForString("7,25"), 7.25f);
    EXPECT_FLOAT_EQ(secondsForString("1:02:03,5"), 3723.5f);
}

} // namespace
