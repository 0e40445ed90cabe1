// The rendering paths behind a model's image: image(), flattening, and the cached model's reuse of a
// flattening within one pass.
#include "ImageModelTestSupport.h"
#include "PainterTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/IncompleteDraws.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using namespace Orbel;
using namespace Orbel::Imaging;
using geometry::Rectangle;
using Kinemora::Testing::factory;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::ModelPtr;
using Kinemora::Testing::pixelNear;
using Kinemora::Testing::solidModel;

namespace {

QImage renderModel(const ModelPtr& model)
{
    return getQImage(Image::imageFromImageModel(model));
}

ImageModelCacheSignature signatureOf(float value)
{
    ImageModelCacheSignature signature;
    signature.append(ImageModelCacheFloatValue::create(value, 0));
    return signature;
}

// A 6 x 4 bitmap of one colour that counts the pixels it computes.
ModelPtr countingGenerator(RGBA color, float signature, int& computed)
{
    return factory().imageModelWithGenerator(
        {6, 4},
        [color, &computed](int, int) {
            ++computed;
            return color;
        },
        signatureOf(signature));
}

// A photo that could not be loaded: draws a stand-in colour and reports the draw as incomplete.
class IncompletePhotoModel : public Kinemora::Testing::LambdaImageModel {
public:
    explicit IncompletePhotoModel(int& draws)
        : LambdaImageModel(Rectangle(0, 0, 6, 4), [this, &draws](auto context, const TransformAndClipList& list) {
            ++draws;
            NoteIncompleteDraw();
            m_fill->drawToGraphicsContext(context, list);
        })
    {
    }
    ImageModelCacheSignature cacheSignature() const override { return signatureOf(7); }

private:
    const ModelPtr m_fill = solidModel(Rectangle(0, 0, 6, 4), Qt::gray);
};

TEST(ImageModelRenderingTest, ImageAndFlatteningCoverTheExtentRoundedOutward)
{
    // Extent (-1.5, 2.25, 4, 3): pixel box (-2, 2)-(3, 6). Red over the model's bottom row, green above.
    const Rectangle extent(-1.5f, 2.25f, 4, 3);
    const ModelPtr model = factory().imageModelCompositedOver(solidModel(Rectangle(-2, 2, 5, 1), Qt::red),
                                                              solidModel(extent, Qt::green), CompositionModeSourceOver);

    const QImage image = getQImage(model->image());
    ASSERT_EQ(image.size(), QSize(5, 4));
    EXPECT_TRUE(pixelNear(image, 2, 3, Qt::red));
    EXPECT_TRUE(pixelNear(image, 2, 1, Qt::green));

    const ModelPtr flattened = factory().flattenedImageModelFromImageModel(model);
    EXPECT_EQ(flattened->extent(), Rectangle(-2, 2, 5, 4));
    EXPECT_TRUE(imagesNear(renderModel(flattened), image, 1));

    // Drawn elsewhere, the flattening still shows its pixels where the model's lie.
    const QImage moved = renderModel(factory().imageModelCompositedOver(
        flattened, solidModel(Rectangle(-4, 0, 9, 8), Qt::blue), CompositionModeSourceOver));
    ASSERT_EQ(moved.size(), QSize(9, 8));
    EXPECT_TRUE(pixelNear(moved, 4, 5, Qt::red));
    EXPECT_TRUE(pixelNear(moved, 4, 3, Qt::green));
    EXPECT_TRUE(pixelNear(moved, 0, 5, Qt::blue));
    EXPECT_TRUE(pixelNear(moved, 4, 7, Qt::blue));
}

TEST(ImageModelRenderingTest, CachedModelReusesTheFlatteningOfAnEqualSignature)
{
    const auto cache = boost::make_shared<ImageModelCache>();
    int firstComputed = 0;
    int sameComputed = 0;
    int otherComputed = 0;
    const RGBA red = makeRGBA(255, 255, 0, 0);
    const RGBA blue = makeRGBA(255, 0, 0, 255);

    EXPECT_TRUE(pixelNear(renderModel(factory().imageModelCached(countingGenerator(red, 1, firstComputed), cache)), 3,
                          2, Qt::red));
    EXPECT_EQ(firstComputed, 24);
    ASSERT_EQ(cache->entries().size(), 1u);

    // An equal signature shows the kept flattening, whatever its own generator would make.
    const ModelPtr same = factory().imageModelCached(countingGenerator(blue, 1, sameComputed), cache);
    EXPECT_TRUE(pixelNear(renderModel(same), 3, 2, Qt::red));
    EXPECT_TRUE(pixelNear(renderModel(same), 0, 0, Qt::red));
    EXPECT_EQ(sameComputed, 0);

    const ModelPtr other = factory().imageModelCached(countingGenerator(blue, 2, otherComputed), cache);
    EXPECT_TRUE(pixelNear(renderModel(other), 3, 2, Qt::blue));
    EXPECT_EQ(otherComputed, 24);
    EXPECT_EQ(cache->entries().size(), 2u);
}

TEST(ImageModelRenderingTest, CachedModelKeepsNoIncompleteFlattening)
{
    const auto cache = boost::make_shared<ImageModelCache>();
    int draws = 0;
    const ModelPtr photo = boost::make_shared<IncompletePhotoModel>(draws);
    const ModelPtr cached = factory().imageModelCached(photo, cache);

    // Shown each time, tried again each time, kept nowhere.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_TRUE(pixelNear(renderModel(cached), 3, 2, Qt::gray)) << attempt;
        EXPECT_EQ(draws, attempt);
        EXPECT_TRUE(cache->entries().empty()) << attempt;
    }
}

} // namespace
