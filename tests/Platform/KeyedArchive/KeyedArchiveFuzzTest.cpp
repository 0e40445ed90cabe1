// Bounded random mutation of both forms of one archive: every mutant is refused or decoded in part, never a
// crash, hang or runaway allocation (the sanitizers watch).
#include "KeyedArchiveFixtures.h"
#include "KeyedArchiveReading.h"

#include "Support/ArchiveMutation.h"

#include <gtest/gtest.h>

#include <random>

namespace Kinemora::Platform {
namespace {

// Also overwrites bytes of a binary file's trailer and offset table, where most of its bounds live.
QByteArray mutatedKeyedArchive(const QByteArray& sample, std::mt19937& random)
{
    QByteArray bytes = Testing::mutatedArchive(sample, random);
    if (bytes.startsWith("bplist") && bytes.size() > 64 && random() % 2 == 0) {
        const int tail = 32 + int(random() % 64);
        bytes[bytes.size() - 1 - int(random() % unsigned(tail))] = char(random() & 0xff);
    }
    return bytes;
}

TEST(KeyedArchiveFuzz, MutatedArchivesAreRefusedOrReadInPart)
{
    const Testing::QuietKeyedLog quiet;
    for (const char* file : {"values.bplist", "values.xml"}) {
        SCOPED_TRACE(file);
        KINEMORA_KEYED_FIXTURE(sample, QString::fromLatin1(file));
        std::mt19937 random(20261219);
        int opened = 0;
        for (int run = 0; run < 3000; ++run)
            opened += readEveryKeyedValue(mutatedKeyedArchive(sample, random)) ? 1 : 0;
        // Most mutants of the XML form stay archives; many binary ones too.
        EXPECT_GT(opened, 0);
    }
}

} // namespace
} // namespace Kinemora::Platform
