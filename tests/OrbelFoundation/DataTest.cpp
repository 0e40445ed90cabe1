/*
 * Exercises a byte buffer through construction, comparison, writes at an offset, copying and
 * files. Contents are compared as QByteArray values, with explicit lengths where control or zero
 * bytes occur. The file test reads its output back by two routes, the path constructor of Data and
 * DataFromFile, so that neither is checked only against itself.
 */
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

using namespace Orbel::Foundation;

namespace {

QByteArray bytesOf(const Data& data)
{
    return getQByteArray(data);
}

TEST(Data, Construction)
{
    // Emptiness goes by length, not content: four zero bytes are not empty.
    const Data zeros(4u);
    EXPECT_FALSE(zeros.isEmpty());
    EXPECT_EQ(bytesOf(zeros), QByteArray(4, '\0'));
    EXPECT_TRUE(Data().isEmpty());
    const unsigned char raw[] = {1, 2, 3};
    EXPECT_EQ(bytesOf(Data(raw, 3)), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(bytesOf(Data(std::vector<unsigned char>{7, 8})), QByteArray("\x07\x08", 2));
    EXPECT_TRUE(Data(String(L"/nonexistent/path/file.bin")).isEmpty());
}

TEST(Data, ComparesByBytes)
{
    EXPECT_TRUE(Data().isEqual(Data()));
    EXPECT_TRUE(makeData("abc").isEqual(makeData("abc")));
    // Prefixes are tried in both directions, since comparing just the shorter length would call
    // them equal.
    EXPECT_FALSE(makeData("ab").isEqual(makeData("abc")));
    EXPECT_FALSE(makeData("abc").isEqual(makeData("ab")));
    EXPECT_FALSE(makeData("abd").isEqual(makeData("abc")));
}

TEST(Data, WriteOverwritesExtendsOrPads)
{
    struct Case {
        const char* name;
        QByteArray start;
        unsigned int offset;
        QByteArray bytes;
        QByteArray expected;
    };
    // Past the end, the gap is filled with spaces: writing X at 5 into "abc" fills positions 3 and
    // 4 and gives six bytes. Writing nothing adds no padding, even at offset 9.
    const Case cases[] = {
        {"inside", "abcdef", 1, "XY", "aXYdef"},        {"up to the end", "abc", 1, "XY", "aXY"},
        {"across the end", "abc", 2, "WXYZ", "abWXYZ"}, {"at the end", "abc", 3, "X", "abcX"},
        {"past the end", "abc", 5, "X", "abc  X"},      {"nothing", "abc", 9, "", "abc"},
    };
    for (const Case& c : cases) {
        Data data = makeData(c.start);
        data.write(c.offset, c.bytes.constData(), static_cast<unsigned int>(c.bytes.size()));
        EXPECT_EQ(bytesOf(data), c.expected) << c.name;
    }
}

TEST(Data, CopiesAreIndependent)
{
    Data original = makeData("abc");
    const Data copy(original);
    Data assigned;
    assigned = original;
    // The steps give "abcd", "Xbcd" and "Xbcdef"; neither copy may follow.
    original.append(makeData("d"));
    original.write(0, "X", 1);
    original.append("ef", 2);
    EXPECT_EQ(bytesOf(copy), QByteArray("abc"));
    EXPECT_EQ(bytesOf(assigned), QByteArray("abc"));
    EXPECT_EQ(bytesOf(original), QByteArray("Xbcdef"));
    original.reset();
    EXPECT_TRUE(original.isEmpty());
}

TEST(Data, FileRoundTripAndReportedFailure)
{
    Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.filePath("bytes.bin");
    // The length is spelled out because the leading zero byte would end a C string.
    const Data data = makeData(QByteArray("\x00\xff\x10 text", 8));
    ASSERT_TRUE(data.writeToFile(makeString(path)));
    EXPECT_TRUE(Data(makeString(path)).isEqual(data));
    EXPECT_EQ(DataFromFile(path), getQByteArray(data));

    // One byte over the earlier eight shows that the old content is cut off.
    ASSERT_TRUE(makeData("x").writeToFile(makeString(path)));
    EXPECT_EQ(DataFromFile(path), QByteArray("x"));

    EXPECT_FALSE(data.writeToFile(makeString(folder.filePath("missing/folder/bytes.bin"))));
    EXPECT_FALSE(data.writeToFile(makeString(folder.path())));
    // On Linux this device can be opened but refuses writes for lack of space, so the failure
    // appears only once bytes are written out.
    if (QFile::exists("/dev/full")) {
        EXPECT_FALSE(data.writeToFile(L"/dev/full"));
    }
}

TEST(Data, ByteToHex)
{
    EXPECT_EQ(byteToHex(10), QStringLiteral("0a"));
    EXPECT_EQ(byteToHex(171), QStringLiteral("ab"));
    EXPECT_EQ(byteToHex(0), QStringLiteral("00"));
    EXPECT_EQ(byteToHex(255), QStringLiteral("ff"));
}

} // namespace
