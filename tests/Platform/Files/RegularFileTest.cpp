/*
 * Checks that reading is limited to regular files and to a given size, and that other kinds of
 * path are refused without hanging. Each test builds its files in a temporary folder of its own.
 */
#include "Platform/Files/RegularFile.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace Kinemora::Platform {
namespace {

using Testing::endsWithoutBlocking;
using Testing::makeFifo;
using Testing::TemporaryFolder;

TEST(RegularFile, AFileIsReadWholeUpToTheLimit)
{
    TemporaryFolder folder;
    const QByteArray ten("0123456789");
    const QString path = folder.writeFile("ten.bin", ten);
    EXPECT_TRUE(isRegularFile(path));
    EXPECT_EQ(readRegularFile(path, 10), ten);
    EXPECT_EQ(readRegularFile(path, 1000), ten);
    // The limit is inclusive, and a file above it gives nothing at all, not its first nine bytes.
    EXPECT_EQ(readRegularFile(path, 9), std::nullopt);
    // An empty file is a success with empty contents, distinct from the nullopt of a missing one.
    EXPECT_EQ(readRegularFile(folder.writeFile("empty.bin", QByteArray()), 10), QByteArray());
    EXPECT_EQ(readRegularFile(folder.filePath("missing.bin"), 10), std::nullopt);
}

TEST(RegularFile, FifosDevicesAndFoldersAreNeverReadAndNeverBlock)
{
    TemporaryFolder folder;
    const QString fifo = folder.filePath("pipe.bin");
    ASSERT_TRUE(makeFifo(fifo));
    const QString device = folder.filePath("zero.bin");
    // A link to an endless device: the check has to judge the link's target, and a read to the end
    // would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString& path : {fifo, device, folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(isRegularFile(path));
        EXPECT_TRUE(endsWithoutBlocking(fifo, [&] { EXPECT_EQ(readRegularFile(path, 1 << 20), std::nullopt); }));
    }
}

} // namespace
} // namespace Kinemora::Platform
