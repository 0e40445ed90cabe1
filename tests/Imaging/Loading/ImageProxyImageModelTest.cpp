/*
 * Checks how an image model behaves when it stands on a proxy whose photo may not be loaded yet. A
 * stub proxy lets each test decide whether a bitmap is present, or arrives on a forced load, and
 * counts the calls made to it. Drawing goes through the shared factory into a recording context,
 * so the tests can see both the drawing calls and the change in the count of incomplete draws.
 */
#include "ImageModelTestSupport.h"
#include "RecordingGraphicsContext.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Loading/ImageProxy.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/IncompleteDraws.h"
#include "OrbelFoundation/URL.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using namespace Orbel;
using namespace Orbel::Imaging;
using Kinemora::Testing::factory;
using Kinemora::Testing::RecordingGraphicsContext;
using Calls = std::vector<std::string>;

namespace {

// A proxy whose photo is there or not, as the test says; it counts forced loads and releases.
class StubProxy : public ImageProxy {
public:
    // The copy starts blank: it takes over neither the bitmap nor the counters.
    boost::shared_ptr<ImageProxy> copy() const override { return boost::make_shared<StubProxy>(); }
    geometry::Rectangle naturalBounds() const override { return bounds; }
    Foundation::URL URL() const override { return Foundation::URL::fromLocalFile(L"/photos/a.jpg"); }
    void loadImage(const Foundation::URL&) override {}
    void releaseImage() override { ++releases; }
    bool dropImage() override
    {
        // Counted together with releaseImage(), so a test sees that the proxy was let go,
        // whichever of the two calls did it.
        ++releases;
        return false;
    }
    // Only reports the state. Nothing is loaded here, so forcedLoads counts forceMediaLoad() calls
    // alone.
    bool reload(bool) override { return bool(bitmap); }
    bool isMediaLoaded() const override { return bool(bitmap); }
    void forceMediaLoad() override
    {
        ++forcedLoads;
        // When loadedOnForce is null the load has failed and bitmap keeps what it had.
        if (loadedOnForce)
            bitmap = loadedOnForce;
    }
    boost::shared_ptr<BitmapSource> bitmapSource() override { return bitmap; }

    geometry::Rectangle bounds{0, 0, 40, 30};
    boost::shared_ptr<BitmapSource> bitmap;
    // What a forced load brings, if anything.
    boost::shared_ptr<BitmapSource> loadedOnForce;
    int forcedLoads = 0;
    int releases = 0;
};

TEST(ImageProxyImageModelTest, DrawsThePhotoOnceLoaded)
{
    const auto proxy = boost::make_shared<StubProxy>();
    proxy->bitmap = boost::make_shared<ImageBitmapSource>(boost::make_shared<Image>(4, 3));
    const auto model = factory().imageModelFromImageProxy(proxy);
    // The extent comes from the proxy's bounds of 40 by 30, not from the bitmap, which is only 4
    // by 3.
    EXPECT_EQ(model->extent(), geometry::Rectangle(0, 0, 40, 30));
    EXPECT_EQ(model->bitmapSource(), proxy->bitmap);

    const auto context = RecordingGraphicsContext::create();
    // The count runs on from draw to draw, so the tests compare it with its value just before.
    const unsigned long incompleteBefore = IncompleteDrawCount();
    factory().drawImageModel(model, context);
    EXPECT_EQ(context->calls, Calls{"drawBitmapSource"});
    // Drawing forces the load even when the bitmap is already there, and leaves it to the proxy to
    // have nothing to do.
    EXPECT_EQ(proxy->forcedLoads, 1);
    EXPECT_EQ(IncompleteDrawCount(), incompleteBefore);
}

TEST(ImageProxyImageModelTest, TheLoadedBitmapSourceLoadsAsDrawingDoes)
{
    const auto proxy = boost::make_shared<StubProxy>();
    proxy->loadedOnForce = boost::make_shared<ImageBitmapSource>(boost::make_shared<Image>(4, 3));
    const auto model = factory().imageModelFromImageProxy(proxy);
    // Asking for the source leaves an unloaded photo alone; asking for the loaded one loads it.
    EXPECT_FALSE(model->bitmapSource());
    EXPECT_EQ(proxy->forcedLoads, 0);
    EXPECT_EQ(model->loadedBitmapSource(), proxy->loadedOnForce);
    EXPECT_EQ(proxy->forcedLoads, 1);
    // The plain source now gives the photo too, because the forced load left it in the proxy.
    EXPECT_EQ(model->bitmapSource(), proxy->loadedOnForce);

    // A photo that does not load gives none, and other models give their plain source.
    const auto missing = boost::make_shared<StubProxy>();
    EXPECT_FALSE(factory().imageModelFromImageProxy(missing)->loadedBitmapSource());
    // The load was tried once, so the empty result means a failed load and not one that was never
    // asked for.
    EXPECT_EQ(missing->forcedLoads, 1);
    const auto image = boost::make_shared<Image>(2, 2);
    EXPECT_TRUE(factory().imageModelFromImage(image)->loadedBitmapSource());
}

TEST(ImageProxyImageModelTest, APhotoThatDidNotLoadDrawsNothingAndMarksTheDrawIncomplete)
{
    const auto proxy = boost::make_shared<StubProxy>();
    const auto model = factory().imageModelFromImageProxy(proxy);
    const auto context = RecordingGraphicsContext::create();
    const unsigned long incompleteBefore = IncompleteDrawCount();
    factory().drawImageModel(model, context);
    EXPECT_TRUE(context->calls.empty());
    // The context shows no trace of a photo that failed, so this count is how a caller can tell
    // that the picture lacks something.
    EXPECT_EQ(IncompleteDrawCount(), incompleteBefore + 1);
}

TEST(ImageProxyImageModelTest, HoldsTheProxyRetainedForItsLife)
{
    const auto proxy = boost::make_shared<StubProxy>();
    // Two models share one proxy. Dropping the first must not release it, since the second still
    // needs the photo; the single release comes with the last model.
    auto first = factory().imageModelFromImageProxy(proxy);
    auto second = factory().imageModelFromImageProxy(proxy);
    first.reset();
    EXPECT_EQ(proxy->releases, 0);
    second.reset();
    EXPECT_EQ(proxy->releases, 1);
}

TEST(ImageProxyImageModelTest, SignatureFollowsTheNaturalBounds)
{
    const auto proxy = boost::make_shared<StubProxy>();
    const auto model = factory().imageModelFromImageProxy(proxy);
    // Kept as a value, so it still describes the old bounds after the proxy changes.
    const ImageModelCacheSignature before = model->cacheSignature();
    EXPECT_TRUE(before.compare(model->cacheSignature()));
    // Swapping the sides keeps the area at 1200, so a signature built on the area alone would fail
    // here.
    proxy->bounds = geometry::Rectangle(0, 0, 30, 40);
    EXPECT_FALSE(before.compare(model->cacheSignature()));
}

} // namespace
