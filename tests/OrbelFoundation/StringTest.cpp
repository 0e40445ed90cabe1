/*
 * Pins String as a value type that counts and orders by UTF-16 code units, whatever the width of
 * wchar_t. The tests go from construction and ordering through copying, replacing, splitting and
 * joining to UTF-8 output, which is reached both through data() and through a stream.
 */
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Data.h"

#include <gtest/gtest.h>

#include "FoundationTestHelpers.h"

#include <QString>

#include <sstream>

using namespace Orbel::Foundation;

namespace {

using Kinemora::Testing::texts;

TEST(String, WideLiteralOutsideBasicPlaneBecomesSurrogatePair)
{
    // Length counts code units: a, two surrogates and b make 4.
    const String text(L"a\U0001F600b");
    EXPECT_EQ(text.length(), 4u);
    // The expected literal is split before b because b is a hex digit and would otherwise be read
    // as part of the \x80 escape.
    EXPECT_EQ(getQString(text),
              QString::fromUtf8("a\xF0\x9F\x98\x80"
                                "b"));
    EXPECT_EQ(text.wstring(), std::wstring(L"a\U0001F600b"));
    // The explicit count keeps the embedded null; a bare literal would end after x.
    EXPECT_EQ(String(std::wstring(L"x\0y", 3)).length(), 3u);
}

TEST(String, OrdersByCodeUnitsCaseSensitively)
{
    EXPECT_TRUE(String(L"ab") < String(L"abc"));
    EXPECT_FALSE(String(L"abc") < String(L"ab"));
    // Z is 0x5A, the underscore 0x5F and a is 0x61, so capitals come before the underscore and
    // lower case after it.
    EXPECT_TRUE(String(L"Z") < String(L"a"));
    EXPECT_TRUE(String(L"Zebra") < String(L"apple"));
    EXPECT_TRUE(String(L"_") < String(L"a"));
    EXPECT_TRUE(String(L"Z") < String(L"_"));
    EXPECT_FALSE(String(L"a") < String(L"a"));
    EXPECT_NE(String(L"Key"), String(L"key"));
    EXPECT_EQ(String(L"key"), makeString(QStringLiteral("key")));
    // A character above the basic plane sorts by its high surrogate, before U+FFFD.
    EXPECT_TRUE(String(L"\U0001F600") < String(L"\uFFFD"));
}

TEST(String, IsAnIndependentValue)
{
    String original(L"one");
    String copy(original);
    String assigned;
    assigned = original;
    original.append(L" two");
    EXPECT_EQ(copy, String(L"one"));
    EXPECT_EQ(assigned, String(L"one"));
    EXPECT_EQ(original, String(L"one two"));
    EXPECT_TRUE(String().isEmpty());
    EXPECT_EQ(String().length(), 0u);
}

TEST(String, ReplacesLeftToRightWithoutOverlap)
{
    // The match at 0 becomes b and the search resumes at 2, where a single a is left, giving ba.
    // An empty search text, as in the last check, changes nothing.
    EXPECT_EQ(String(L"aaa").replace(L"aa", L"b"), String(L"ba"));
    EXPECT_EQ(String(L"a.b.c").replace(L".", L"::"), String(L"a::b::c"));
    EXPECT_EQ(String(L"Aa").replace(L"a", L"x"), String(L"Ax"));
    EXPECT_EQ(String(L"abc").replace(L"", L"x"), String(L"abc"));
}

TEST(String, SplitKeepsEmptyParts)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<std::wstring> parts;
    };
    // Each separator found adds one part, so a//a/ with three of them gives four. An empty text
    // still gives one empty part, and an empty separator does not split at all.
    const Case cases[] = {
        {L"a//a/", L"/", {L"a", L"", L"a", L""}},
        {L"abc", L"/", {L"abc"}},
        {L"", L"/", {L""}},
        {L"/", L"/", {L"", L""}},
        {L"a::b", L"::", {L"a", L"b"}},
        {L"aXbxc", L"x", {L"aXb", L"c"}},
        {L"abc", L"", {L"abc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(String(c.text).split(c.separator)), c.parts) << "text " << String(c.text);
}

TEST(String, JoinsListsAndPairs)
{
    EXPECT_EQ(StringList().join(L", "), String());
    EXPECT_EQ(StringList{String(L"one")}.join(L", "), String(L"one"));
    EXPECT_EQ((StringList{String(L"a"), String(L""), String(L"c")}.join(L"/")), String(L"a//c"));
    const String text(L"a//a/");
    // Joining undoes splitting only because empty parts are kept.
    EXPECT_EQ(text.split(L"/").join(L"/"), text);
    EXPECT_EQ(joinStrings(L"first", L"second", L"-"), String(L"first-second"));
    EXPECT_EQ(joinStrings(L"", L"", L"-"), String(L"-"));
}

TEST(String, ConvertsToUtf8)
{
    const String text(L"\u00e9t\u00e9 \U0001F600");
    const Data bytes = text.data();
    const std::string expected = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80";
    ASSERT_EQ(bytes.length(), expected.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.bytes()), bytes.length()), expected);
    EXPECT_TRUE(String().data().isEmpty());

    std::ostringstream stream;
    stream << text;
    EXPECT_EQ(stream.str(), expected);
}

} // namespace
