/*
 * Pins down the exact text that each value type gets in an archive and what the readers make of
 * that text and of irregular text. Most cases pass through one node "v" under a root "r":
 * written() turns a writer's work into bytes, and readBack() parses bytes and reads that node.
 * Because the whole output is compared, a change in indentation, type names or number format fails
 * here. The last test instead goes through the named child helpers.
 */
#include "ArchiveTestSupport.h"

#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/URL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;
using Orbel::MotionFramework::AspectRatio;

namespace {

// The text of a root "r" whose only child "v" was filled by the writer.
QByteArray written(const std::function<void(const boost::shared_ptr<ArchiverNode>&)>& write)
{
    // The node is filled before it is hung under the root, so the writer sees only the bare node.
    const auto root = makeArchiver(L"r");
    const auto node = makeNode(L"v");
    write(node);
    root->children.push_back(node);
    return archiveBytes(root);
}

// Looks the node up by name, so the input must have a child "v" under its root, whatever the root
// is called.
boost::shared_ptr<UnarchiverNode> readValueNode(const QByteArray& bytes)
{
    return parseRoot(bytes)->child(L"v");
}

template <typename T>
T readBack(const QByteArray& bytes)
{
    return unarchive<T>(readValueNode(bytes));
}

// Takes the expected value apart from the written one, since some values do not survive the trip
// unchanged. The line is the bare element; the root, the indentation of four blanks and the line
// ends are added here.
template <typename T>
void expectValue(T value, const QByteArray& line, T expected)
{
    const QByteArray bytes = written([&](const auto& node) { archive<T>(node, value); });
    EXPECT_EQ(bytes, "<r>\n    " + line + "\n</r>\n");
    EXPECT_EQ(readBack<T>(bytes), expected) << line.toStdString();
}

TEST(ArchiveValues, ScalarsAreWrittenAndReadBack)
{
    expectValue<bool>(true, "<v type=\"boolean\">1</v>", true);
    expectValue<bool>(false, "<v type=\"boolean\">0</v>", false);
    expectValue<char>('a', "<v type=\"char\">a</v>", 'a');
    expectValue<char>('&', "<v type=\"char\">&amp;</v>", '&');
    // The single byte 0xE9 is written as the character U+00E9, which takes two bytes in UTF-8, and
    // comes back as one byte.
    expectValue<char>(char(0xE9), "<v type=\"char\">\xC3\xA9</v>", char(0xE9));
    // A blank is written faithfully but lost on reading: the reader skips blanks, finds nothing
    // more and gives '\0'.
    expectValue<char>(' ', "<v type=\"char\"> </v>", '\0');
    expectValue<int>(-42, "<v type=\"int\">-42</v>", -42);
    expectValue<int>(std::numeric_limits<int>::min(), "<v type=\"int\">-2147483648</v>",
                     std::numeric_limits<int>::min());
    expectValue<unsigned int>(4294967295u, "<v type=\"uint\">4294967295</v>", 4294967295u);
    // The text is the lowest 64-bit number, so this line expects a platform whose long has 64
    // bits.
    expectValue<long>(std::numeric_limits<long>::min(), "<v type=\"long\">-9223372036854775808</v>",
                      std::numeric_limits<long>::min());
    expectValue<long long>(-7, "<v type=\"long64\">-7</v>", -7);
    expectValue<unsigned long>(18446744073709551615ul, "<v type=\"ulong\">18446744073709551615</v>",
                               18446744073709551615ul);
    expectValue<String>(L"a&b<c>", "<v type=\"string\">a&amp;b&lt;c&gt;</v>", String(L"a&b<c>"));
}

TEST(ArchiveValues, RealNumbersKeepSixSignificantDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    // The exponent form starts where six digits no longer reach the units, at 1000000, and for
    // small numbers below 0.0001.
    const Case cases[] = {
        {0.5, "0.5"},
        {1.0, "1"},
        {100000, "100000"},
        {1000000, "1e+06"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {1.0 / 3, "0.333333"},
        {-2.5, "-2.5"},
        {1234567, "1.23457e+06"},
        {1e-300, "1e-300"},
        {123456789012.0, "1.23457e+11"},
    };
    for (const Case& c : cases) {
        const QByteArray line = QByteArray("<v type=\"double\">") + c.text + "</v>";
        const QByteArray bytes = written([&](const auto& node) { archive<double>(node, c.value); });
        EXPECT_EQ(bytes, "<r>\n    " + line + "\n</r>\n");
        // The comparison is with the number in the text, not with the original: 1.0 / 3 comes back
        // as 0.333333.
        EXPECT_DOUBLE_EQ(readBack<double>(bytes), std::stod(c.text)) << c.text;
    }
    expectValue<float>(0.1f, "<v type=\"float\">0.1</v>", 0.1f);
    // Six digits turn 1234567 into 1.23457e+06, which reads back as 1234570.
    expectValue<float>(1234567.f, "<v type=\"float\">1.23457e+06</v>", 1234570.f);
    const float inf = std::numeric_limits<float>::infinity();
    expectValue<float>(inf, "<v type=\"float\">inf</v>", inf);
    expectValue<float>(-inf, "<v type=\"float\">-inf</v>", -inf);
    const QByteArray nanBytes = written([](const auto& node) { archive<float>(node, std::nanf("")); });
    EXPECT_EQ(nanBytes, "<r>\n    <v type=\"float\">nan</v>\n</r>\n");
    // NaN is unequal to itself, so expectValue() cannot be used and isnan() has to decide.
    EXPECT_TRUE(std::isnan(readBack<float>(nanBytes)));
    EXPECT_TRUE(std::isnan(readBack<double>(nanBytes)));
}

TEST(ArchiveValues, WritersTakeAnExplicitTypeName)
{
    // The given name replaces the default one in the type attribute only; the number is written as
    // before.
    EXPECT_EQ(written([](const auto& node) { archive<float>(node, 0.5f, L"angle"); }),
              "<r>\n    <v type=\"angle\">0.5</v>\n</r>\n");
    EXPECT_EQ(written([](const auto& node) { archive<unsigned long>(node, 3ul, L"count"); }),
              "<r>\n    <v type=\"count\">3</v>\n</r>\n");
}

TEST(ArchiveValues, IntegerReadingFollowsTheTextNotTheType)
{
    struct Case {
        const char* text;
        long long expected;
    };
    // A leading 0 means octal, so "010" is 8, but "08" has no octal digit after the 0 and is read
    // as decimal. After a minus sign prefixes do not count: "-010" is -10, and "-0x10" stops at
    // the x and gives 0. The last case is 2^64 + 1 and wraps round to 1.
    const Case cases[] = {
        {"010", 8},    {"0x10", 16}, {"0X1f", 31},  {"0b10", 2},
        {"12abc", 12}, {"  7", 7},   {"+7", 7},     {"-5", -5},
        {"abc", 0},    {"0x", 0},    {"08", 8},     {"-0x10", 0},
        {"0.5", 0},    {"0", 0},     {"-010", -10}, {"18446744073709551617", 1},
    };
    for (const Case& c : cases) {
        // The node claims to be a double, yet the integer reader looks only at the text.
        const QByteArray bytes = QByteArray("<r><v type=\"double\">") + c.text + "</v></r>";
        EXPECT_EQ(readBack<long long>(bytes), c.expected) << c.text;
    }
    // 4294967297 is 2^32 + 1, and only the lower 32 bits are kept, which leaves 1. In the same way
    // -1 becomes the highest unsigned value.
    EXPECT_EQ(readBack<int>("<r><v>4294967297</v></r>"), 1);
    EXPECT_EQ(readBack<unsigned int>("<r><v>-1</v></r>"), 4294967295u);
    EXPECT_EQ(readBack<int>("<r><v/></r>"), 0);
    // A bool is read as an integer and is true when that is not 0. The word "true" has no digits,
    // counts as 0 and so reads as false.
    EXPECT_TRUE(readBack<bool>("<r><v>2</v></r>"));
    EXPECT_TRUE(readBack<bool>("<r><v>-1</v></r>"));
    EXPECT_FALSE(readBack<bool>("<r><v>true</v></r>"));
    EXPECT_FALSE(readBack<bool>("<r><v>0</v></r>"));
}

TEST(ArchiveValues, RealAndCharacterReading)
{
    // Leading blanks are skipped and reading stops at the first character that does not fit, here
    // the x.
    EXPECT_DOUBLE_EQ(readBack<double>("<r><v>  -1e3x</v></r>"), -1000.0);
    EXPECT_DOUBLE_EQ(readBack<double>("<r><v>.5</v></r>"), 0.5);
    EXPECT_DOUBLE_EQ(readBack<double>("<r><v>+2.5</v></r>"), 2.5);
    EXPECT_DOUBLE_EQ(readBack<double>("<r><v>abc</v></r>"), 0.0);
    // The comma ends the number after the 0, so the digits behind it are dropped.
    EXPECT_DOUBLE_EQ(readBack<double>("<r><v>0,5</v></r>"), 0.0);
    EXPECT_DOUBLE_EQ(readBack<double>("<r><v/></r>"), 0.0);
    EXPECT_EQ(readBack<double>("<r><v>-inf</v></r>"), -std::numeric_limits<double>::infinity());
    // 1e300 is beyond the range of a float and becomes infinity rather than an error.
    EXPECT_EQ(readBack<float>("<r><v>1e300</v></r>"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(readBack<char>("<r><v> x</v></r>"), 'x');
    EXPECT_EQ(readBack<char>("<r><v/></r>"), '\0');
}

TEST(ArchiveValues, DataAsLowerCaseHexPairs)
{
    // In hex 171 is ab and 16 is 10; the 0 shows that each byte takes two digits.
    const unsigned char raw[] = {0, 171, 16};
    const QByteArray bytes = written([&](const auto& node) { archive<Data>(node, Data(raw, 3)); });
    EXPECT_EQ(bytes, "<r>\n    <v type=\"data\">\n        <bytes type=\"string\">00 ab 10</bytes>\n    </v>\n</r>\n");
    EXPECT_TRUE(readBack<Data>(bytes).isEqual(Data(raw, 3)));

    // Empty data still gets its bytes element, only without content, and reads back as empty.
    const QByteArray empty = written([](const auto& node) { archive<Data>(node, Data()); });
    EXPECT_EQ(empty, "<r>\n    <v type=\"data\">\n        <bytes type=\"string\"/>\n    </v>\n</r>\n");
    EXPECT_TRUE(readBack<Data>(empty).isEmpty());

    struct Case {
        const char* text;
        QByteArray expected;
    };
    // Blanks are ignored before the digits are paired, so " 0 a  1 b " gives 0a 1b. A pair that is
    // not hex gives a zero byte, and a single digit left at the end makes a byte of its own: "0a
    // b" gives 0a 0b.
    const Case cases[] = {
        {"0A FF", "\x0a\xff"}, {"0a1b", "\x0a\x1b"}, {" 0 a  1 b ", "\x0a\x1b"}, {"zz 10", QByteArray("\0\x10", 2)},
        {"0a b", "\x0a\x0b"},
    };
    for (const Case& c : cases) {
        const QByteArray xml = QByteArray("<r><v><bytes>") + c.text + "</bytes></v></r>";
        // Compared as a QByteArray, because the "zz 10" case contains a zero byte that would cut a
        // C string short.
        EXPECT_EQ(getQByteArray(readBack<Data>(xml)), c.expected) << c.text;
    }
}

TEST(ArchiveValues, UrlAndAspectRatio)
{
    // The blank is written as %20 and the accented letter as the escapes of its two UTF-8 bytes,
    // C3 and A9.
    const URL url = URL::fromLocalFile(L"/my photos/\u00e9.jpg");
    const QByteArray urlBytes = written([&](const auto& node) { archive<URL>(node, url); });
    EXPECT_EQ(urlBytes, "<r>\n    <v type=\"url\">file:///my%20photos/%C3%A9.jpg</v>\n</r>\n");
    EXPECT_EQ(readBack<URL>(urlBytes), url);

    const QByteArray ratio = written([](const auto& node) { archive<AspectRatio>(node, AspectRatio(16, 9)); });
    // The ratio is stored as two child elements rather than as text; the "16x9" form below comes
    // only from aspectRatioString().
    EXPECT_EQ(ratio,
              "<r>\n"
              "    <v type=\"aspect-ratio\">\n"
              "        <numerator type=\"uint\">16</numerator>\n"
              "        <denominator type=\"uint\">9</denominator>\n"
              "    </v>\n"
              "</r>\n");
    EXPECT_EQ(readBack<AspectRatio>(ratio), AspectRatio(16, 9));
    EXPECT_EQ(AspectRatio(16, 9).aspectRatioString(), "16x9");
    // A default ratio is 0 to 0, so code that divides by the denominator has to check it first.
    EXPECT_EQ(AspectRatio(), AspectRatio(0, 0));
}

TEST(ArchiveValues, NamedChildHelpersRoundTrip)
{
    const auto root = makeArchiver(L"r");
    Properties bag;
    bag.setPropertyForKey(1.5f, L"k");
    root->addChildValue<bool>(L"b", true);
    root->addChildValue<int>(L"i", -3);
    root->addChildValue<unsigned int>(L"u", 3u);
    // -(2^40) does not fit into 32 bits, so a helper that narrowed the value would be caught.
    root->addChildValue<long long>(L"ll", -(1ll << 40));
    root->addChildValue<float>(L"f", 0.25f);
    root->addChildValue<String>(L"s", L"text");
    root->addChildValue<Data>(L"d", makeData("xy"));
    root->addChildValue<URL>(L"url", URL::fromEncoded(L"http://example.com/x"));
    root->addChildValue<Properties>(L"p", bag);
    root->addChildValue<AspectRatio>(L"a", AspectRatio(4, 3));
    // The whole tree is written once and read back once. Each child is then found by its name, so
    // the names on both sides must match.
    const auto read = parseRoot(archiveBytes(root));
    EXPECT_TRUE(read->childValue<bool>(L"b"));
    EXPECT_EQ(read->childValue<int>(L"i"), -3);
    EXPECT_EQ(read->childValue<unsigned int>(L"u"), 3u);
    EXPECT_EQ(read->childValue<long long>(L"ll"), -(1ll << 40));
    EXPECT_EQ(read->childValue<float>(L"f"), 0.25f);
    EXPECT_EQ(read->childValue<String>(L"s"), String(L"text"));
    // Data is compared through isEqual(), which looks at the content.
    EXPECT_TRUE(read->childValue<Data>(L"d").isEqual(makeData("xy")));
    EXPECT_EQ(read->childValue<URL>(L"url"), URL::fromEncoded(L"http://example.com/x"));
    EXPECT_EQ(loose_real_cast<float>(read->childValue<Properties>(L"p").propertyForKey(L"k")), 1.5f);
    EXPECT_EQ(read->childValue<AspectRatio>(L"a"), AspectRatio(4, 3));
}

} // namespace
