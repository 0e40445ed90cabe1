/*
 * Exercises the cache that maps signatures to models, and the marks that decide what survives.
 * Inserting an entry or finding it marks it, unmark clears the marks, and purge drops what is
 * unmarked. A frame is therefore unmark, then lookups and insertions, then purge; leaving out
 * unmark would keep entries the frame did not use.
 */
#include "ImageModelTestSupport.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/ImageModelCacheValue.h"

#include <gtest/gtest.h>

using namespace Orbel;
using namespace Orbel::Imaging;
using ModelPtr = ImageModelFactory::ImageModelPtr;
using Kinemora::Testing::factory;

namespace {

// The one percent tolerance lets nearby numbers match: a lookup of 10 also accepts 10.05.
ImageModelCacheSignature floatSignature(float value)
{
    ImageModelCacheSignature signature;
    signature.append(ImageModelCacheFloatValue::create(value, 0.01f));
    return signature;
}

// The framework builds a new fixture for each test, so the cache starts out empty every time.
class ImageModelCacheTest : public ::testing::Test {
protected:
    ModelPtr model(float width) { return factory().nullImageModelWithSize({width, 1}); }

    ImageModelCache cache;
};

TEST_F(ImageModelCacheTest, LookupReturnsAndMarksOnlyTheOldestMatch)
{
    const ModelPtr first = model(1);
    const ModelPtr second = model(2);
    cache.insertImageModelWithSignature(first, floatSignature(10));
    cache.insertImageModelWithSignature(second, floatSignature(10.05f));
    // Insertion has marked both entries. Clearing that first makes the marks checked below the
    // work of the lookup alone.
    cache.unmark();

    // Both entries lie within the allowance of 0.1 around 10, so insertion order settles the
    // choice.
    EXPECT_EQ(cache.imageModelForSignature(floatSignature(10)), first);
    ASSERT_EQ(cache.entries().size(), 2u);
    EXPECT_TRUE(cache.entries().front().used);
    EXPECT_FALSE(cache.entries().back().used);

    cache.purge();
    ASSERT_EQ(cache.entries().size(), 1u);
    EXPECT_EQ(cache.entries().front().image_model, first);
}

TEST_F(ImageModelCacheTest, MissLeavesTheMarksAlone)
{
    cache.insertImageModelWithSignature(model(1), floatSignature(10));
    cache.unmark();
    EXPECT_FALSE(cache.imageModelForSignature(floatSignature(20)));
    // Empty signatures match each other, but an empty cache has no entry to offer.
    EXPECT_FALSE(ImageModelCache().imageModelForSignature(ImageModelCacheSignature()));
    cache.purge();
    EXPECT_TRUE(cache.entries().empty());
}

TEST_F(ImageModelCacheTest, FrameBracketKeepsOnlyWhatTheFrameUsed)
{
    cache.insertImageModelWithSignature(model(1), floatSignature(1));
    cache.purge();
    EXPECT_EQ(cache.entries().size(), 1u) << "a new entry is marked";

    // Next frame finds the first entry and adds another; the frame after that finds only the second.
    cache.unmark();
    EXPECT_TRUE(cache.imageModelForSignature(floatSignature(1)));
    cache.insertImageModelWithSignature(model(2), floatSignature(2));
    cache.purge();
    EXPECT_EQ(cache.entries().size(), 2u);

    cache.unmark();
    EXPECT_TRUE(cache.imageModelForSignature(floatSignature(2)));
    cache.purge();
    ASSERT_EQ(cache.entries().size(), 1u);
    EXPECT_TRUE(cache.entries().front().signature.compare(floatSignature(2)));

    cache.reset();
    EXPECT_TRUE(cache.entries().empty());
}

// An entry whose signature holds a fail value could not be found again, so insertion drops it.
TEST_F(ImageModelCacheTest, DoesNotKeepAResultThatCanNeverBeFound)
{
    const ModelPtr add = factory().imageModelAddedTo(model(1), model(2));
    cache.insertImageModelWithSignature(model(3), add->cacheSignature());
    EXPECT_TRUE(cache.entries().empty());

    // Duplicates of findable signatures are kept: the cache does no de-duplication.
    cache.insertImageModelWithSignature(model(1), ImageModelCacheSignature());
    // Empty signatures are findable, hence both insertions stay.
    cache.insertImageModelWithSignature(model(1), ImageModelCacheSignature());
    EXPECT_EQ(cache.entries().size(), 2u);
}

} // namespace
