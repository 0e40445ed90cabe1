/*
 * Checks the byte-level cleaning of an archive before it is decoded: not-a-number reals become
 * zeros, and input without such a real comes back as the same buffer.
 */
#include "Kinemora/LegacyImport/UnarchiverCleaner.h"

#include <gtest/gtest.h>

namespace {

TEST(UnarchiverCleaner, EveryNotANumberRealBecomesZeroAtTheSameOffsets)
{
    // "nan" and "0.0" are both three bytes long, so nothing after a replacement moves. The last
    // case starts with a zero byte, hence its explicit length of 17: one byte plus the 16 of the
    // element.
    const struct {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"<real>nan</real>", "<real>0.0</real>"},
        {"<a><real>nan</real><real>1</real><real>nan</real></a>",
         "<a><real>0.0</real><real>1</real><real>0.0</real></a>"},
        {"xx<real>nan</real><real>nan</real>", "xx<real>0.0</real><real>0.0</real>"},
        {QByteArray("\0<real>nan</real>", 17), QByteArray("\0<real>0.0</real>", 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        const QByteArray cleaned = cleanForKeyedUnarchiver(c.before);
        EXPECT_EQ(cleaned, c.after);
        EXPECT_EQ(cleaned.size(), c.before.size());
    }
}

TEST(UnarchiverCleaner, WithoutAMatchTheSameBufferComesBack)
{
    // Near misses: a cut-off end, other letter case, an added space and a broken closing tag. The
    // match is exact, and a partial one at the buffer's end counts for nothing.
    const QByteArray unchanged[] = {
        "",
        "<real>nan</real", // 15 bytes
        "<real>NaN</real>",
        "<real> nan</real>",
        "<real>nan</rea>l>",
        "bplist00<real>na",
    };
    for (const QByteArray& bytes : unchanged) {
        SCOPED_TRACE(bytes.toStdString());
        const QByteArray cleaned = cleanForKeyedUnarchiver(bytes);
        EXPECT_EQ(cleaned, bytes);
        // Equal pointers prove that no copy was made; for empty input just the content is
        // compared.
        if (!bytes.isEmpty()) {
            EXPECT_EQ(cleaned.constData(), bytes.constData());
        }
    }
    // The given buffer is never edited.
    const QByteArray given("<real>nan</real>");
    // The copy shares its bytes with the original, so a changed byte or a detached buffer would
    // show in one of the two checks below.
    const QByteArray copy = given;
    (void)cleanForKeyedUnarchiver(given);
    EXPECT_EQ(given, QByteArray("<real>nan</real>"));
    EXPECT_EQ(copy.constData(), given.constData());
}

} // namespace
