// The cache of blurred levels: bounded in bytes, least recently used dropped first, each level built once.
#include "Imaging/Painter/BlurredLevelCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Orbel::Imaging::BlurredLevelCache;
using Orbel::Imaging::BlurredLevelKey;

BlurredLevelKey levelKeyOf(qint64 image, int step = 0)
{
    BlurredLevelKey key;
    key.image = image;
    key.kernel = {15, 34, 15};
    key.columnStep = step;
    key.rowStep = step;
    return key;
}

// A level of one megabyte, its first pixel telling which build made it.
QImage levelOfAMegabyte(int build)
{
    QImage level(512, 512, QImage::Format_RGB32);
    level.fill(Qt::black);
    level.setPixel(0, 0, qRgb(build, 0, 0));
    return level;
}

} // namespace

TEST(BlurredLevelCache, KeepsTheLevelsUsedLastWithinItsBound)
{
    BlurredLevelCache cache(std::size_t(3) << 20);
    int built = 0;
    const auto build = [&] { return levelOfAMegabyte(++built); };
    for (const qint64 image : {1, 2, 3})
        ASSERT_TRUE(cache.level(levelKeyOf(image), build));
    EXPECT_EQ(cache.bytes(), std::size_t(3) << 20);
    // The first used again, then a fourth: the second, used least recently, goes.
    EXPECT_EQ(qRed(cache.level(levelKeyOf(1), build)->pixel(0, 0)), 1);
    ASSERT_TRUE(cache.level(levelKeyOf(4), build));
    EXPECT_EQ(cache.levelCount(), 3u);
    EXPECT_EQ(cache.bytes(), std::size_t(3) << 20);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(qRed(cache.level(levelKeyOf(1), build)->pixel(0, 0)), 1);
    EXPECT_EQ(qRed(cache.level(levelKeyOf(3), build)->pixel(0, 0)), 3);
    EXPECT_EQ(qRed(cache.level(levelKeyOf(2), build)->pixel(0, 0)), 5);
    EXPECT_EQ(cache.builds(), 5u);
    // Another step of the same photo is another level.
    EXPECT_EQ(qRed(cache.level(levelKeyOf(2, 1), build)->pixel(0, 0)), 6);
}

TEST(BlurredLevelCache, HandsOutButDoesNotKeepALevelBeyondItsBoundAndKeepsWhatCannotBeMade)
{
    BlurredLevelCache cache(std::size_t(1) << 19);
    int built = 0;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const BlurredLevelCache::Level level = cache.level(levelKeyOf(1), [&] { return levelOfAMegabyte(++built); });
        ASSERT_TRUE(level);
        EXPECT_EQ(qRed(level->pixel(0, 0)), i);
        EXPECT_EQ(cache.bytes(), 0u);
        EXPECT_EQ(cache.levelCount(), 0u);
    }
    // A level that cannot be made is asked for once.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(cache.level(levelKeyOf(2), [&] {
            ++built;
            return QImage();
        }));
    EXPECT_EQ(built, 3);
    EXPECT_EQ(cache.levelCount(), 1u);
}
