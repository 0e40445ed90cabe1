/*
 * Checks the version helpers against literal inputs: compareVersions must give exactly -1, 0 or 1,
 * TruncatedVersionString must keep at most three parts, and getOsVersion must assign the strings
 * passed to it.
 */
#include "OrbelApplication/Updates/VersionText.h"

#include <gtest/gtest.h>

#include <QString>

using Orbel::Application::compareVersions;
using Orbel::Application::TruncatedVersionString;

TEST(VersionText, ComparesVersionsPartByPartAsNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // A missing or empty part counts as 0, so "1..2" equals "1.0.2". "2b" is no number and counts
    // as 0 too, which makes "5.2b" equal to "5.0".
    const Case cases[] = {
        {"5.2", "5.2.0.0", 0},
        {"5.2.0.0", "5.2", 0},
        {"5.10", "5.9", 1},
        {"5.9", "5.10", -1},
        {"5.2b", "5.0", 0},
        {"5.2.1.3", "5.2.1.3.0", 0},
        {"5.2.1.123", "5.2.1.130", -1},
        {"6", "5.99.99", 1},
        {"", "0", 0},
        {"", "0.0", 0},
        {"1..2", "1.0.2", 0},
        {"5.3.0.1", "5.2.0.9", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " against " << c.b;
}

TEST(VersionText, ShortensOnlyVersionsOfFourOrMoreParts)
{
    // Empty parts count as parts: "1..." has four, and dropping the last leaves "1..".
    const std::pair<const char*, const char*> cases[] = {
        {"5.2.1.123", "5.2.1"}, {"5.2.0.9.7", "5.2.0"}, {"5.2.1", "5.2.1"}, {"5", "5"}, {"", ""}, {"1...", "1.."},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(TruncatedVersionString(QString::fromLatin1(version)), QString::fromLatin1(expected)) << version;
}

TEST(VersionText, NamesTheSystemLinux)
{
    QString name;
    QString release = QStringLiteral("stale");
    Orbel::Application::getOsVersion(name, release);
    EXPECT_EQ(name, QStringLiteral("Linux"));
    EXPECT_NE(release, QStringLiteral("stale"));
}
