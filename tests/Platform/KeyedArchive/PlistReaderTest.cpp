/*
 * Checks the property list layer beneath the unarchiver: bytes go in, and a tree of PlistValue
 * nodes or an error text comes out. readPlist is given both forms, while readBinaryPlist and
 * readXmlPlist are called directly where a test concerns one form. Fixtures supply the larger and
 * the damaged files, short XML cases are written inline, and samePlist compares two trees node by
 * node.
 */
#include "KeyedArchiveFixtures.h"

#include "Platform/KeyedArchive/KeyedValueClasses.h"
#include "Platform/KeyedArchive/PlistReader.h"

#include <gtest/gtest.h>

namespace Kinemora::Platform {
namespace {

// Equal kinds, values, keys and items; the fixtures compared here share nothing, so the walk stays small.
bool samePlist(const PlistPointer& a, const PlistPointer& b)
{
    // Null on either side counts as unequal, even null against null, so a hole in both trees
    // cannot pass as a match.
    if (!a || !b || a->kind() != b->kind())
        return false;
    // Fields that a kind does not use are compared too, so both readers must leave them at the
    // same values. The equal item counts also make the indexing of b below valid.
    if (a->boolean != b->boolean || a->integer != b->integer || a->unsignedInteger != b->unsignedInteger
        || a->real != b->real || a->string != b->string || a->data != b->data || a->uid != b->uid || a->keys != b->keys
        || a->items.size() != b->items.size())
        return false;
    for (std::size_t i = 0; i < a->items.size(); ++i) {
        if (!samePlist(a->items[i], b->items[i]))
            return false;
    }
    return true;
}

// The number of levels is exactly the number of nested arrays, so the depth limit can be hit
// precisely; 2 gives one array within another.
QByteArray nestedXmlArrays(int levels)
{
    return "<plist>" + QByteArray("<array>").repeated(levels) + QByteArray("</array>").repeated(levels) + "</plist>";
}

TEST(PlistReader, BothFormsOfOneArchiveGiveTheSameTree)
{
    KINEMORA_KEYED_FIXTURE(binary, "values.bplist");
    KINEMORA_KEYED_FIXTURE(xml, "values.xml");
    const PlistReadResult fromBinary = readPlist(binary);
    const PlistReadResult fromXml = readPlist(xml);
    ASSERT_TRUE(fromBinary.root) << fromBinary.error.toStdString();
    ASSERT_TRUE(fromXml.root) << fromXml.error.toStdString();
    EXPECT_TRUE(samePlist(fromBinary.root, fromXml.root));

    const PlistPointer top = fromXml.root->value(QStringLiteral("$top"));
    ASSERT_TRUE(top);
    // At this layer a reference stays a bare Uid and a size stays text; turning them into objects
    // and geometry is left to the unarchiver.
    EXPECT_EQ(top->value(QStringLiteral("root"))->kind(), PlistValue::Kind::Uid);
    EXPECT_EQ(top->value(QStringLiteral("ratio"))->real, 1.25);
    EXPECT_EQ(top->value(QStringLiteral("frame-rate"))->integer, 30);
    EXPECT_EQ(top->value(QStringLiteral("movie-size"))->string, QStringLiteral("{720, 480}"));
}

TEST(PlistReader, DamagedOrHostileFilesAreRefusedWithAReason)
{
    // The reason is a fragment of the error text, so each file must fail for its own defect and
    // not merely fail.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"cycle-plist.bplist", "contains itself"},
        {"deep-plist.bplist", "deeper than 512"},
        {"deep-plist.xml", "deeper than 512"},
        {"offset-past-end.bplist", "object offset lies outside"},
        {"reference-past-end.bplist", "reference lies outside"},
        {"huge-count.bplist", "offset table lies outside"},
        {"table-past-end.bplist", "offset table lies outside"},
        {"bad-sizes.bplist", "outside 1 to 8"},
        {"length-past-end.bplist", "lies outside the objects"},
        {"count-past-end.bplist", "references lie outside"},
        {"entity-bomb.xml", "declares entities"},
        {"wide-integer.bplist", "wider than 64 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(c.file));
        const PlistReadResult read = readPlist(bytes);
        EXPECT_FALSE(read.root);
        EXPECT_TRUE(read.error.contains(QLatin1String(c.reason))) << read.error.toStdString();
    }
}

TEST(PlistReader, BinaryScalarsOfEveryWidthAndTheirNumberTypeCodes)
{
    KINEMORA_KEYED_FIXTURE(bytes, "numbers.bplist");
    const PlistReadResult read = readBinaryPlist(bytes);
    ASSERT_TRUE(read.root) << read.error.toStdString();
    ASSERT_EQ(read.root->items.size(), 12u);
    const auto& items = read.root->items;
    const struct {
        std::int64_t integer;
        bool unsignedInteger;
        char typeCode;
    } integers[] = {
        {200, false, 'i'}, {0x1234, false, 'i'}, {4000000000ll, false, 'q'},
        {-1, false, 'i'},  {-1, true, 'Q'},      {-5, false, 'i'},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(items[i]->kind(), PlistValue::Kind::Integer);
        EXPECT_EQ(items[i]->integer, integers[i].integer);
        EXPECT_EQ(items[i]->unsignedInteger, integers[i].unsignedInteger);
        EXPECT_EQ(keyedNumberFromPlist(*items[i])->typeCode, integers[i].typeCode);
    }
    // 0.25 is exact in single precision, so widening it to double allows an exact comparison.
    EXPECT_EQ(items[6]->real, 0.25);
    EXPECT_TRUE(items[6]->singlePrecision);
    EXPECT_EQ(keyedNumberFromPlist(*items[6])->typeCode, 'f');
    EXPECT_EQ(items[7]->real, -1.5);
    EXPECT_EQ(keyedNumberFromPlist(*items[7])->typeCode, 'd');
    EXPECT_EQ(items[8]->kind(), PlistValue::Kind::Date);
    // A date carries its seconds in the same field as a real; 86400 is one day.
    EXPECT_EQ(items[8]->real, 86400.0);
    EXPECT_EQ(items[9]->kind(), PlistValue::Kind::Uid);
    // 258 is 0x0102, which takes two bytes that differ, so a wrong byte order would show.
    EXPECT_EQ(items[9]->uid, 258u);
    EXPECT_TRUE(items[10]->boolean);
    EXPECT_FALSE(items[11]->boolean);
    EXPECT_EQ(keyedNumberFromPlist(*items[10])->typeCode, 'c');
}

TEST(PlistReader, EveryTruncationOfABinaryFileIsRefused)
{
    KINEMORA_KEYED_FIXTURE(binary, "values.bplist");
    // Runs from no bytes to one byte short of the file; the full length is left out because it is
    // valid.
    for (int length = 0; length < binary.size(); ++length) {
        const PlistReadResult read = readBinaryPlist(binary.left(length));
        EXPECT_FALSE(read.root) << length;
        EXPECT_FALSE(read.error.isEmpty()) << length;
    }
}

TEST(PlistReader, ADoublyReferencedArrayIsReadOnceAtEveryLevel)
{
    KINEMORA_KEYED_FIXTURE(bytes, "doubled-plist.bplist");
    const PlistReadResult read = readPlist(bytes);
    ASSERT_TRUE(read.root) << read.error.toStdString();
    PlistPointer level = read.root;
    for (int depth = 0; depth < 30; ++depth) {
        ASSERT_EQ(level->kind(), PlistValue::Kind::Array);
        ASSERT_EQ(level->items.size(), 2u);
        // Compares addresses, not content: a reader that copied each reference would build 2^30
        // leaves here.
        EXPECT_EQ(level->items[0].get(), level->items[1].get()) << depth;
        level = level->items[0];
    }
    EXPECT_EQ(level->string, QStringLiteral("leaf"));
}

TEST(PlistReader, XmlValuesAndItsRefusals)
{
    // A dictionary becomes a reference only if CF$UID is its sole key; with the second key added
    // below it stays a dictionary.
    const PlistReadResult uid = readXmlPlist("<plist><dict><key>CF$UID</key><integer>7</integer></dict></plist>");
    ASSERT_TRUE(uid.root);
    EXPECT_EQ(uid.root->kind(), PlistValue::Kind::Uid);
    EXPECT_EQ(uid.root->uid, 7u);
    const PlistReadResult notUid =
        readXmlPlist("<plist><dict><key>CF$UID</key><integer>7</integer><key>x</key><true/></dict></plist>");
    ASSERT_TRUE(notUid.root);
    EXPECT_EQ(notUid.root->kind(), PlistValue::Kind::Dictionary);
    EXPECT_TRUE(notUid.root->value(QStringLiteral("x"))->boolean);
    const PlistReadResult big = readXmlPlist("<plist><integer>18446744073709551615</integer></plist>");
    ASSERT_TRUE(big.root);
    EXPECT_TRUE(big.root->unsignedInteger);
    // The value 2^64 - 1 sits in a signed field as -1, so it must be cast back to unsigned before
    // use.
    EXPECT_EQ(std::uint64_t(big.root->integer), ~std::uint64_t(0));

    // The limit itself is still accepted and one level more is refused.
    EXPECT_TRUE(readXmlPlist(nestedXmlArrays(maximumPlistDepth)).root);
    EXPECT_FALSE(readXmlPlist(nestedXmlArrays(maximumPlistDepth + 1)).root);

    // Covers wrong structure, such as a key without a value, two keys in a row, a value without a
    // key or two roots, and numbers with trailing letters or a decimal comma.
    const QByteArray refused[] = {
        "",
        "<plist/>",
        "<array/>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><dict><true/></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><real>1,5</real></plist>",
        "<plist><string>a<b/></string></plist>",
        "<plist><unknown/></plist>",
        "<plist><true/><false/></plist>",
        "<plist><array>text</array></plist>",
        "<plist><array></plist>",
    };
    for (const QByteArray& bytes : refused) {
        const PlistReadResult read = readXmlPlist(bytes);
        EXPECT_FALSE(read.root) << bytes.constData();
        EXPECT_FALSE(read.error.isEmpty()) << bytes.constData();
    }
}

} // namespace
} // namespace Kinemora::Platform
