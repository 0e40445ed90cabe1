// The texts every inspector pane shows: the placeholder of mixed values, seconds without a trailing zero
// decimal in the system locale, and where a media file lives.
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include "LocaleChild.h"

#include "OrbelFoundation/URL.h"

#include <QLocale>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Orbel::Foundation::URL;

// One number of seconds and the full text expected for it, so that a wrong separator, sign or
// trailing zero fails the case.
struct SecondsCase {
    float seconds;
    const char* text;
};

void expectSeconds(const SecondsCase& c)
{
    EXPECT_EQ(secondsString(c.seconds), QString::fromUtf8(c.text)) << c.seconds << " s";
}

TEST(InspectorValueTexts, TheMixedValuePlaceholderIsOneHyphen)
{
    EXPECT_EQ(nullString(), QStringLiteral("-"));
}

TEST(InspectorValueTexts, SecondsHaveOneDecimalWithoutATrailingZero)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    // False covers two outcomes: a child process has run this test, or this is the child and the
    // locale is missing. Either way `passed` holds the verdict, and the cases below must not run
    // in a process whose locale writes numbers differently.
    if (!Kinemora::Testing::runsInLocale('.', "en_US.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    // -0.049 rounds to zero and must lose its sign, 1.96 rounds to 2.0 and then drops the decimal,
    // and 1000 gets a group separator.
    const SecondsCase cases[] = {
        {0, "0"},     {-0.049f, "0"},  {0.049f, "0"},   {0.05f, "0.1"},       {3, "3"},
        {3.04f, "3"}, {3.06f, "3.1"},  {-1, "-1"},      {100, "100"},         {2.5f, "2.5"},
        {1.96f, "2"}, {-3.7f, "-3.7"}, {1000, "1,000"}, {1234.5f, "1,234.5"},
    };
    for (const SecondsCase& c : cases)
        expectSeconds(c);
}

TEST(InspectorValueTexts, SecondsUseTheDecimalCommaOfTheLocale)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    if (!Kinemora::Testing::runsInLocale(',', "de_DE.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    // Comma and dot swap roles: 1234.5 becomes 1.234,5, and 2 must still come without a zero
    // decimal.
    const SecondsCase cases[] = {{2.5f, "2,5"}, {2, "2"}, {0.05f, "0,1"}, {1234.5f, "1.234,5"}, {1000, "1.000"}};
    for (const SecondsCase& c : cases)
        expectSeconds(c);
}

TEST(InspectorValueTexts, WhereAFileLivesIsItsPlainPathOrTheDocumentOrTheWholeAddress)
{
    // The internal address is shown as the word Document; in the web address %20 reads as a space
    // and the query stays.
    const struct {
        URL url;
        QString text;
    } cases[] = {
        {URL::fromLocalFile(L"/home/me/My Photos/Été 2019.jpg"), QStringLiteral("/home/me/My Photos/Été 2019.jpg")},
        {Orbel::Foundation::makeURL(QUrl(QStringLiteral("internal:photo-3"))), QStringLiteral("Document")},
        {Orbel::Foundation::makeURL(QUrl(QStringLiteral("https://example.com/a%20b/photo.jpg?size=2"))),
         QStringLiteral("https://example.com/a b/photo.jpg?size=2")},
        {URL(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getQString(whereString(c.url)), c.text) << getQString(c.url.toString()).toStdString();
}

} // namespace
