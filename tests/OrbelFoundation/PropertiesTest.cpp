/*
 * Checks how a bag of boost::any values keyed by String is written as XML and read back. Most
 * tests chain the two helpers: archivedBag turns a bag into bytes and readBag parses bytes into a
 * new bag, so values and their types can be compared across the trip. Further tests cover the map
 * operations, the loose numeric casts with the messages they leave, and converters that carry
 * types the bag does not handle itself. Converters go into PropertiesManager::instance(), which is
 * shared by the process, and nothing here takes them out again.
 */
#include "ArchiveTestSupport.h"

#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/PropertiesManager.h"
#include "OrbelFoundation/URL.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <typeinfo>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;

namespace {

// The root element takes rootName, while its type attribute reads properties whatever the name:
// the test that passes p still expects type="properties".
QByteArray archivedBag(const Properties& bag, const wchar_t* rootName = L"properties")
{
    const auto root = makeArchiver(rootName);
    bag.archive(root);
    return archiveBytes(root);
}

Properties readBag(const QByteArray& bytes)
{
    return Properties::unarchive(parseRoot(bytes));
}

// Must stay without a converter: one test expects it to be left out of the archive with a message,
// another expects lookupByTypeInfo to give nullptr for it.
struct Unregistered {
    int x = 0;
};

TEST(Properties, WritesTheKeyValueExample)
{
    Properties bag;
    // 0.5 has an exact binary form, so its text is short and the value read back can be compared
    // with plain equality.
    bag.setPropertyForKey(0.5f, L"inputAngle");
    const QByteArray expected = "<properties type=\"properties\">\n"
                                "    <key-value-pair>\n"
                                "        <key>inputAngle</key>\n"
                                "        <value type=\"float\">0.5</value>\n"
                                "    </key-value-pair>\n"
                                "</properties>\n";
    EXPECT_EQ(archivedBag(bag), expected);
    const Properties read = readBag(expected);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.propertyForKey(L"inputAngle").type(), typeid(float));
    EXPECT_EQ(loose_real_cast<float>(read.propertyForKey(L"inputAngle")), 0.5f);
}

TEST(Properties, EmptyBagAndLeftOutValues)
{
    EXPECT_EQ(archivedBag(Properties()), "<properties type=\"properties\"/>\n");

    Properties bag;
    // Of the three values only the number is written. The empty one is dropped silently, and the
    // struct is dropped with a message on stderr.
    bag.setPropertyForKey(boost::any(), L"empty");
    bag.setPropertyForKey(3, L"number");
    bag.setPropertyForKey(Unregistered(), L"struct");
    testing::internal::CaptureStderr();
    const QByteArray bytes = archivedBag(bag, L"p");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytes,
              "<p type=\"properties\">\n"
              "    <key-value-pair>\n"
              "        <key>number</key>\n"
              "        <value type=\"int\">3</value>\n"
              "    </key-value-pair>\n"
              "</p>\n");
    // Whole-string equality also shows that the empty value caused no message. The type's name is
    // taken from typeid because its spelling depends on the compiler.
    EXPECT_EQ(errors, std::string("Properties::anyToArchiverNode: Unknown type ") + typeid(Unregistered).name());
}

TEST(Properties, KeysComeOutInStringOrder)
{
    Properties bag;
    // Keys compare by code unit: U is 0x55, the underscore 0x5F and l 0x6C. Insertion order and an
    // order that ignores case would both give a different sequence.
    bag.setPropertyForKey(String(L"l"), L"lower");
    bag.setPropertyForKey(String(L"U"), L"Upper");
    bag.setPropertyForKey(String(L"u"), L"_under");
    const QByteArray bytes = archivedBag(bag);
    const int upper = bytes.indexOf("<key>Upper</key>");
    const int under = bytes.indexOf("<key>_under</key>");
    const int lower = bytes.indexOf("<key>lower</key>");
    // indexOf gives -1 for a missing key. Testing upper against 0 is enough for all three, since
    // the others must be larger still.
    EXPECT_TRUE(upper >= 0 && upper < under && under < lower) << bytes.toStdString();
}

TEST(Properties, EveryBuiltInTypeRoundTrips)
{
    Properties inner;
    inner.setPropertyForKey(true, L"flag");
    Properties bag;
    bag.setPropertyForKey(true, L"bool");
    bag.setPropertyForKey('c', L"char");
    bag.setPropertyForKey(-1, L"int");
    bag.setPropertyForKey(2u, L"uint");
    // The literal suffixes choose the stored type. long and long long are distinct types even
    // where they have the same width, so each must come back as itself.
    bag.setPropertyForKey(-3l, L"long");
    bag.setPropertyForKey(-4ll, L"long64");
    bag.setPropertyForKey(5ul, L"ulong");
    bag.setPropertyForKey(0.25f, L"float");
    bag.setPropertyForKey(0.125, L"double");
    bag.setPropertyForKey(String(L"text"), L"string");
    // Control bytes, and a space in a path, cannot stand unchanged in XML 1.0 and in a URL, so
    // these two values depend on their encoding being undone on reading.
    bag.setPropertyForKey(makeData("\x01\x02"), L"data");
    bag.setPropertyForKey(URL::fromLocalFile(L"/a b"), L"url");
    bag.setPropertyForKey(inner, L"properties");
    const Properties read = readBag(archivedBag(bag));
    // The loop below walks the original bag only; the size check is what would catch an extra key
    // in the one read back.
    ASSERT_EQ(read.size(), bag.size());
    for (const auto& [key, value] : bag)
        EXPECT_EQ(read.propertyForKey(key).type(), value.type()) << key;
    EXPECT_EQ(boost::any_cast<char>(read.propertyForKey(L"char")), 'c');
    EXPECT_EQ(boost::any_cast<long long>(read.propertyForKey(L"long64")), -4ll);
    EXPECT_EQ(boost::any_cast<double>(read.propertyForKey(L"double")), 0.125);
    EXPECT_EQ(boost::any_cast<String>(read.propertyForKey(L"string")), String(L"text"));
    EXPECT_TRUE(boost::any_cast<Data>(read.propertyForKey(L"data")).isEqual(makeData("\x01\x02")));
    EXPECT_EQ(boost::any_cast<URL>(read.propertyForKey(L"url")), URL::fromLocalFile(L"/a b"));
    EXPECT_TRUE(
        boost::any_cast<bool>(boost::any_cast<Properties>(read.propertyForKey(L"properties")).propertyForKey(L"flag")));
}

TEST(Properties, ReadingSkipsMalformedPairsAndKeepsUnknownTypesEmpty)
{
    // Three keys survive: unknown and untyped with empty values, and same with the later of its
    // two values. A pair with no key, two keys, no value or two values is dropped whole, and so is
    // an element with another name.
    const Properties read =
        readBag("<p type=\"properties\">"
                "<key-value-pair><key>unknown</key><value type=\"mystery\">1</value></key-value-pair>"
                "<key-value-pair><key>untyped</key><value>1</value></key-value-pair>"
                "<key-value-pair><value type=\"int\">1</value></key-value-pair>"
                "<key-value-pair><key>twice</key><key>x</key><value type=\"int\">1</value></key-value-pair>"
                "<key-value-pair><key>novalue</key></key-value-pair>"
                "<key-value-pair><key>two values</key><value type=\"int\">1</value><value "
                "type=\"int\">2</value></key-value-pair>"
                "<key-value-pair><key>same</key><value type=\"int\">1</value></key-value-pair>"
                "<key-value-pair><key>same</key><value type=\"int\">2</value></key-value-pair>"
                "<other><key>ignored</key></other>"
                "</p>");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(read.containsPropertyForKey(L"unknown"));
    // The fallback 7 is returned only for an absent key. An empty result therefore proves that the
    // key is present and holds nothing.
    EXPECT_TRUE(read.propertyForKey(L"unknown", 7).empty());
    EXPECT_TRUE(read.propertyForKey(L"untyped", 7).empty());
    EXPECT_EQ(boost::any_cast<int>(read.propertyForKey(L"same")), 2);
}

TEST(Properties, MapOperations)
{
    Properties bag;
    bag.setPropertyForKey(boost::any(), L"empty");
    EXPECT_TRUE(bag.containsPropertyForKey(L"empty"));
    EXPECT_TRUE(bag.propertyForKey(L"empty", 5).empty());
    EXPECT_EQ(boost::any_cast<int>(bag.propertyForKey(L"missing", 5)), 5);
    bag.setPropertyForKey(1, L"k");
    bag.setPropertyForKey(2, L"k");
    EXPECT_EQ(boost::any_cast<int>(bag.propertyForKey(L"k")), 2);
    // Copied before the removal, so the last two checks show that the copy has its own map.
    Properties copy(bag);
    bag.removePropertyForKey(L"k");
    // Removing a key that was never set must simply do nothing.
    bag.removePropertyForKey(L"never");
    EXPECT_FALSE(bag.containsPropertyForKey(L"k"));
    EXPECT_TRUE(copy.containsPropertyForKey(L"k"));
}

// Qt takes its message handler as a plain function pointer, which cannot carry captured state, so
// the text is handed over through this global.
QString lastDebugMessage;

void recordDebug(QtMsgType, const QMessageLogContext&, const QString& message)
{
    lastDebugMessage = message;
}

TEST(Properties, LooseCastsAcceptOnlyTheirTypes)
{
    // The flags say which cast must accept the value. With both false, as for long long and bool,
    // every cast must fail even though the value is numeric.
    struct Case {
        const char* name;
        boost::any value;
        bool real;
        bool integer;
    };
    const Case cases[] = {
        {"float", 2.0f, true, false},          {"double", 2.0, true, false},
        {"char", char(2), false, true},        {"int", 2, false, true},
        {"unsigned int", 2u, false, true},     {"long", 2l, false, true},
        {"unsigned long", 2ul, false, true},   {"long long", 2ll, false, false},
        {"bool", true, false, false},          {"String", String(L"2"), false, false},
        {"empty", boost::any(), false, false},
    };
    // The handler applies to the whole process, so the previous one is kept and put back after the
    // table.
    const QtMessageHandler previous = qInstallMessageHandler(recordDebug);
    for (const Case& c : cases) {
        if (c.real) {
            EXPECT_EQ(loose_real_cast<float>(c.value), 2.0f) << c.name;
        } else {
            lastDebugMessage.clear();
            // The failure text is compared whole, including the number after the colon, so moving
            // or rewording that check in Properties changes what is expected here.
            EXPECT_EQ(failedCheckText([&] { loose_real_cast<float>(c.value); }),
                      "OrbelFoundation/Properties:69: ASSERT FAILED false")
                << c.name;
            // For the empty case boost::any reports the type void, so the message ends with the
            // name of void.
            EXPECT_EQ(lastDebugMessage, QStringLiteral("loose_real_cast ") + c.value.type().name()) << c.name;
        }
        if (c.integer) {
            EXPECT_EQ(loose_int_cast<int>(c.value), 2) << c.name;
            EXPECT_EQ(loose_int_cast<unsigned int>(c.value), 2u) << c.name;
        } else {
            for (int i = 0; i < 2; ++i) {
                // Both integer casts leave the same text for one value. Without clearing, the
                // message of the first would satisfy the check on the second.
                lastDebugMessage.clear();
                const auto cast = [&] {
                    if (i == 0)
                        loose_int_cast<int>(c.value);
                    else
                        loose_int_cast<unsigned int>(c.value);
                };
                EXPECT_EQ(failedCheckText(cast), "OrbelFoundation/Properties:58: ASSERT FAILED false") << c.name;
                EXPECT_EQ(lastDebugMessage, QStringLiteral("loose_int_cast ") + c.value.type().name()) << c.name;
            }
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(loose_int_cast<int>(boost::any(char(-1))), -1);
    // 0x100000002 is 2^32 + 2; narrowing to int keeps the low 32 bits, which are 2. In the same
    // way -1 becomes 2^32 - 1 as unsigned, and 1e300 lies far above the largest float, about
    // 3.4e38, so it becomes infinity.
    EXPECT_EQ(loose_int_cast<int>(boost::any(0x100000002ul)), 2);
    EXPECT_EQ(loose_int_cast<unsigned int>(boost::any(-1)), 4294967295u);
    EXPECT_EQ(loose_real_cast<float>(boost::any(1e300)), std::numeric_limits<float>::infinity());
}

// A converter of the kind other libraries register for their own value types.
struct Pair {
    int a = 0;
    int b = 0;
};

// Writes a Pair as two child elements and reads it back from them. The name given here goes into
// the type attribute and has to equal the one used for registration, because that attribute is all
// a reader has to find the converter by.
class PairConverter : public PropertyConverter {
public:
    explicit PairConverter(const wchar_t* typeName)
        : m_type_name(typeName)
    {
    }

    boost::shared_ptr<ArchiverNode> anyToArchiverNode(const String& key, const boost::any& value) override
    {
        // Throws boost::bad_any_cast for any other type, so the converter must be registered under
        // typeid(Pair) only.
        const Pair pair = boost::any_cast<Pair>(value);
        const auto node = makeNode(key.wstring().c_str());
        node->attributes[L"type"] = m_type_name;
        node->addChildValue<int>(L"a", pair.a);
        node->addChildValue<int>(L"b", pair.b);
        return node;
    }

    boost::any unarchiverNodeToAny(const boost::shared_ptr<UnarchiverNode>& node) override
    {
        return Pair{node->childValue<int>(L"a"), node->childValue<int>(L"b")};
    }

private:
    String m_type_name;
};

TEST(PropertiesManager, RegisteredConvertersCarryOtherTypes)
{
    // Static because the manager receives bare pointers and keeps them after this test has ended.
    static PairConverter first(L"test-pair");
    static PairConverter second(L"test-pair");
    auto& manager = PropertiesManager::instance();
    EXPECT_EQ(&manager, &PropertiesManager::instance());
    // Requires that nothing registered this name earlier in the process.
    EXPECT_EQ(manager.lookupByTypeString(L"test-pair"), nullptr);
    manager.registerPropertyConverter(L"test-pair", typeid(Pair), &first);
    // A second registration under the same name and type replaces the first, for both kinds of
    // lookup.
    manager.registerPropertyConverter(L"test-pair", typeid(Pair), &second);
    EXPECT_EQ(manager.lookupByTypeString(L"test-pair"), &second);
    EXPECT_EQ(manager.lookupByTypeInfo(typeid(Pair)), &second);
    EXPECT_EQ(manager.lookupByTypeInfo(typeid(Unregistered)), nullptr);

    Properties bag;
    bag.setPropertyForKey(Pair{1, 2}, L"pair");
    const QByteArray bytes = archivedBag(bag);
    EXPECT_NE(bytes.indexOf("<value type=\"test-pair\">"), -1) << bytes.toStdString();
    const Pair read = boost::any_cast<Pair>(readBag(bytes).propertyForKey(L"pair"));
    EXPECT_EQ(read.a, 1);
    EXPECT_EQ(read.b, 2);
    // An empty value gives a null node instead of an element, which matches its being left out of
    // an archived bag.
    EXPECT_FALSE(anyToArchiverNode(L"k", boost::any()));
}

} // namespace
