// The motion path's picture: zoom on the photo, ownership of the image source, blank slides, drawing a
// time through the painter, and the archive with its image source.
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "MotionPathTestSupport.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace Orbel::MotionFramework;
using namespace Kinemora::Testing;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

const float A = 4.0f / 3.0f;
const Size Movie(640, 480);

// Builds an image source for tests of geometry alone. The size is passed in with empty data, so no
// picture has to be found or decoded.
std::shared_ptr<ImageSetEntry> photoOfSize(const Size& size)
{
    auto entry = std::make_shared<ImageSetEntry>();
    entry->initialize(
        std::make_shared<MediaReference>(URL::fromLocalFile(L"/photos/missing.jpg"), MediaReference::MEDIA_ROLE_IMAGE),
        ImageSetEntry::ROTATE_0, Orbel::Foundation::Data(), size);
    return entry;
}

// Each call creates its own photo entry. Paths could not share one, because an image source
// accepts a single owner.
std::shared_ptr<NewMotionPath> pathOnPhoto(const Size& photo, const std::vector<Rectangle>& frames, float aspect = A)
{
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    for (const auto& frame : frames)
        keyFrames.push_back(keyFrame(true, 1, 1, frame));
    return NewMotionPath::newMotionPath(keyFrames, photoOfSize(photo), aspect);
}

QByteArray archiveBytes(const std::shared_ptr<NewClip>& clip)
{
    return Kinemora::Testing::archiveBytesOf(clip, L"clip");
}

} // namespace

TEST(MotionPathPictureTest, ZoomOnThePhoto)
{
    const auto path = pathOnPhoto({2048, 1536}, {Rectangle(614.4f, 460.8f, 1228.8f, 921.6f)});
    const auto k = path->firstKeyFrame();
    EXPECT_EQ(path->calculateMinimumSize(Movie, A), Size(320, 240));
    // The width lies between 2048 at zoom 0 and 320 at zoom 1: (2048 - 1228.8) / 1728 = 0.474.
    // Cutting to thousandths avoids a comparison of floats.
    EXPECT_EQ(int(path->zoomForKeyFrame(k, Movie, A) * 1000), 474);
    EXPECT_NEAR(path->intrinsicAspectRatio(), A, 1e-6);

    // Zoom in all the way, centred, kept inside the photo.
    path->setZoom(1, k, k->frameRectangle(), Movie, A, true);
    EXPECT_TRUE(k->frameRectangle().equalAlmost(Rectangle(1068.8f, 801.6f, 320, 240), 0.001f));
    EXPECT_EQ(path->zoomForKeyFrame(k, Movie, A), 1.0f);

    // On a wide photo the whole height at 4:3 is as far as the zoom goes out.
    const auto wide = pathOnPhoto({2048, 512}, {Rectangle(0, 0, 1228.8f, 921.6f)});
    const auto w = wide->firstKeyFrame();
    EXPECT_EQ(wide->calculateMinimumSize(Movie, A), Size(160, 120));
    EXPECT_EQ(wide->zoomForKeyFrame(w, Movie, A), 0.0f);
    // With false as the last argument the frame is not moved into the photo: it is 512 * 4 / 3 =
    // 682.667 wide, keeps its centre y of 460.8 and so reaches from 204.8 down to 716.8.
    wide->setZoom(0, w, w->frameRectangle(), Movie, A, false);
    EXPECT_TRUE(w->frameRectangle().equalAlmost(Rectangle(614.4f - 341.3333f, 204.8f, 682.6667f, 512), 0.001f));

    // A quarter-wide path keeps its shape through zooming in and out.
    const auto narrow = pathOnPhoto({2048, 1536}, {Rectangle(512, 384, 64, 256)}, 0.25f);
    const auto n = narrow->firstKeyFrame();
    const float zoom = narrow->zoomForKeyFrame(n, Movie, 0.25f);
    EXPECT_NEAR(zoom, 0.98765, 0.00001);
    for (float z : {zoom + 0.01f, zoom - 0.01f, 0.5f}) {
        // Every step starts from the frame the step before left behind, so an error in the shape
        // would build up over the three zooms.
        narrow->setFrameZoomForKeyFrame(n, z, n->frameRectangle(), Movie, 0.25f, true);
        EXPECT_NEAR(n->frameRectangle().size.width / n->frameRectangle().size.height, 0.25, 0.0001);
    }
}

TEST(MotionPathPictureTest, ZoomNeedsAPhoto)
{
    const auto blank =
        NewMotionPath::newMotionPath({keyFrame(true, 1, 0, Rectangle(1, 2, 3, 4))},
                                     std::make_shared<BlankImageSource>(Orbel::Graphics::Color::red(), A), A);
    const auto k = blank->firstKeyFrame();
    // The two calls treat a path without a photo differently: this one leaves the frame as it is,
    // while setZoom below fails its check. Callers that may hold a blank slide need this one.
    blank->setFrameZoomForKeyFrame(k, 0.5f, k->frameRectangle(), Movie, A, true);
    EXPECT_EQ(k->frameRectangle(), Rectangle(1, 2, 3, 4));
    // The line number is cut from the message so that the expectation does not depend on where the
    // check stands in the source.
    EXPECT_EQ(withoutLine(failedCheckText([&] { blank->setZoom(0.5f, k, k->frameRectangle(), Movie, A, true); })),
              "MotionFramework/MotionPath: ASSERT FAILED image_set_entry != NULL");
    EXPECT_FALSE(blank->limitTransitionOverlap());
    EXPECT_FALSE(blank->doesContainMedia());
    EXPECT_TRUE(pathOnPhoto({20, 10}, {Rectangle()})->limitTransitionOverlap());
}

TEST(MotionPathPictureTest, TheImageSourceHasOneOwner)
{
    const auto first = pathOnPhoto({2048, 1536}, {Rectangle()});
    const auto second = pathOnPhoto({100, 100}, {Rectangle()});
    // These shared pointers keep both sources alive after their paths have let go, so their owner
    // can still be asked for below.
    const auto source = first->imageSource();
    const auto own = second->imageSource();
    // Taking a source that still has an owner fails, and the path keeps the one it had. The
    // previous owner must release it first, as the next step does.
    EXPECT_EQ(withoutLine(failedCheckText([&] { second->setImageSource(source); })),
              "MotionFramework/MotionPath: ASSIGN OWNER FAILED container");
    EXPECT_EQ(second->imageSource(), own);

    // Letting a source go frees it for another path.
    first->setImageSource(nullptr);
    EXPECT_EQ(source->imageSourceContainer(), nullptr);
    second->setImageSource(source);
    EXPECT_EQ(source->imageSourceContainer(), second.get());
    // Replacing a source also releases the old one, which leaves it free for another path.
    EXPECT_EQ(own->imageSourceContainer(), nullptr);
}

TEST(MotionPathPictureTest, ABlankColourChangeReachesTheTimelineStateAndTheSignal)
{
    const auto blank = std::make_shared<BlankImageSource>(Orbel::Graphics::Color::red(), A);
    const auto path = NewMotionPath::newMotionPath({keyFrame(true, 4, 0)}, blank, A);
    const auto keyFrameOfPath = path->firstKeyFrame();
    // A thumbnail is put in place first, so that finding none after the colour change proves that
    // the change dropped it.
    keyFrameOfPath->setCachedThumbnail(path->thumbnailImageModelForKeyFrame(keyFrameOfPath));
    int changes = 0;
    // Connected before the colour changes. At least one signal is expected, not an exact number.
    path->imageSourceChangedSignal().connect([&](std::shared_ptr<NewClip> clip, bool) {
        EXPECT_EQ(clip, path);
        ++changes;
    });

    // The snapshot is taken while the slide is red. The colour lives in the blank source, not in
    // the path, yet the path's state must include it: it compares unequal after the change and
    // puts red back when it is set.
    const auto state = path->getTimelineState();
    blank->setColor(Orbel::Graphics::Color::blue());
    EXPECT_FALSE(state->isEqual(path->getTimelineState()));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(keyFrameOfPath->cachedThumbnail(), nullptr);
    path->setTimelineState(state);
    EXPECT_EQ(blank->color(), Orbel::Graphics::Color::red());
}

TEST(MotionPathPictureTest, ArchiveKeepsTheSourceAndItsSize)
{
    const auto path = pathOnPhoto({2048, 1536}, {Rectangle(300, 200, 320, 240), Rectangle(500, 600, 640, 480)});
    const QByteArray bytes = archiveBytes(path);
    const auto read = std::dynamic_pointer_cast<NewMotionPath>(NewClip::unarchiveClip(parseRoot(bytes)));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->imageSetEntryX(), nullptr);
    EXPECT_EQ(read->imageSetEntryX()->naturalSize(), Size(2048, 1536));
    // The source that was read must point back to the new path, or later changes of owner would go
    // wrong. Its size comes from the archive, as the photo file does not exist.
    EXPECT_EQ(read->imageSource()->imageSourceContainer(), read.get());
    EXPECT_EQ(read->imageSource()->uuid(), path->imageSource()->uuid());
    // Writing the read path again gives the same bytes, which also covers fields that have no
    // expectation of their own.
    EXPECT_EQ(archiveBytes(read), bytes);

    const auto copy = std::static_pointer_cast<NewMotionPath>(path->copy(false));
    ASSERT_NE(copy->imageSource(), nullptr);
    // The copy needs a source object of its own because the original still owns the first.
    EXPECT_NE(copy->imageSource(), path->imageSource());
    EXPECT_EQ(copy->imageSetEntryX()->naturalSize(), Size(2048, 1536));
}

TEST(MotionPathPictureTest, ATimeIsDrawnThroughItsFrame)
{
    // A 200 x 100 photo, left half green and right half blue.
    QImage photo(200, 100, QImage::Format_ARGB32);
    photo.fill(Qt::green);
    QPainter painter(&photo);
    painter.fillRect(100, 0, 100, 100, Qt::blue);
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    const URL url = URL::fromEncoded(L"internal:motion-path-drawing-test");
    const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(
        new Orbel::Imaging::FileImageProxy(Orbel::Foundation::makeData(png), url, Rectangle(0, 0, 200, 100)));
    // The pixels are loaded up front, as the loop below draws and examines them at once.
    proxy->forceMediaLoad();
    // The left frame holds until 1 s and moves until 3 s, and the right one holds until 4 s. The
    // aspect 1 of the path matches both the 50 x 50 frames and the 40 x 40 output.
    auto leftFrame = keyFrame(true, 1, 2, Rectangle(0, 25, 50, 50));
    auto rightFrame = keyFrame(true, 1, 0, Rectangle(150, 25, 50, 50));
    const auto path =
        NewMotionPath::newMotionPath({leftFrame, rightFrame}, std::make_shared<ImageSetEntry>(proxy, url), 1);

    const auto session = boost::make_shared<MotionSession>();
    const QColor green(0, 255, 0), blue(0, 0, 255);
    // The two times in motion avoid the colour border at x = 100. At 1.4 s a fifth of the way is
    // done and the frame covers 30 to 80, all green; at 2.6 s it is four fifths and 120 to 170,
    // all blue.
    const struct {
        float t;
        QColor colour;
    } times[] = {{0.5f, green}, {1.4f, green}, {2.6f, blue}, {4, blue}};
    for (const auto& c : times) {
        const auto model = path->imageModelForTime(MediaTime(c.t), Size(40, 40), session);
        ASSERT_NE(model, nullptr);
        const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
        ASSERT_EQ(image.size(), QSize(40, 40));
        EXPECT_TRUE(pixelNear(image, 20, 20, c.colour)) << c.t;
    }
    // Drawing leaves the width of the destination in the session that was passed in.
    EXPECT_EQ(session->floatValueForKey(L"destFrameWidth", 0), 40.0f);

    // A collapsed frame shows nothing.
    leftFrame->setFrameRectangle(Rectangle(0, 0, 0, 50));
    EXPECT_EQ(path->imageModelForTime(MediaTime(0), Size(40, 40), session), nullptr);
}
