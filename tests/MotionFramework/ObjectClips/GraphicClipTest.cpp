// Graphic clips: the archive form, loading the file off the main thread, missing and moved files, and
// re-pointing a graphic at another file (pixel probes through the painter context).
#include "MotionTestSupport.h"

#include <atomic>
#include <memory>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

const QColor Red(255, 0, 0), Blue(0, 0, 255), Green(0, 255, 0), Black(0, 0, 0);

// 240 x 180, the upper half in one colour and the lower half in the other.
QByteArray pngBytes(const QColor& top, const QColor& bottom)
{
    // The whole image is filled with the lower colour first, then rows 0 to 89 are painted over
    // with the upper one.
    QImage image(240, 180, QImage::Format_ARGB32);
    image.fill(bottom);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 240; ++x)
            image.setPixelColor(x, y, top);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name from which Qt could take it.
    image.save(&buffer, "PNG");
    return bytes;
}

// Has the same size and the same split at row 90 as the PNG, so the same pixel probes serve both
// kinds of file.
QByteArray svgBytes(const char* top, const char* bottom)
{
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='240' height='180'>"
                      "<rect x='0' y='0' width='240' height='90' fill='")
        + top + "'/><rect x='0' y='90' width='240' height='90' fill='" + bottom + "'/></svg>";
}

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(makeString(path));
}

// The mode decides how a clip gets its file: in the tests below, mode 0 has the graphic in the
// first frame, while mode 2 draws nothing until the background read has been handed back.
MotionSessionPtr sessionInMode(int mode)
{
    const MotionSessionPtr session(new MotionSession);
    session->setRenderingMode(mode);
    return session;
}

// The clip's picture at 5 s over black, 160 x 120, top row first. At scale 1 a 240 x 180 graphic is
// 60 x 45 there, centred: x 50..110, rows 37.5..82.5.
QImage render(const std::shared_ptr<GraphicClip>& clip, const MotionSessionPtr& session)
{
    // The picture is 120 high, and a graphic's unit is the height divided by 480, here 0.25: 240 x
    // 180 becomes 60 x 45. A clip with nothing to draw leaves the black backdrop as it is, whether
    // it returns no model or an empty one.
    auto* factory = Orbel::Imaging::ImageModelFactory::instance();
    const Size size(160, 120);
    ImageModelPtr picture = factory->imageModelWithColor(
        Rectangle::fromSize(size), size, Orbel::Graphics::Color(0, 0, 0, 1), Orbel::Imaging::CompositionModeSourceOver);
    if (const auto graphic = clip->imageModelForTime(MediaTime(5.0f), size, session))
        picture = factory->imageModelCompositedOver(graphic, picture, Orbel::Imaging::CompositionModeSourceOver);
    return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(picture))
        .convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult showsGraphic(const QImage& image, const QColor& top, const QColor& bottom)
{
    // Two probes lie above the colour boundary at row 60 and two below it. The other three lie
    // just outside the graphic: column 45 is left of 50, row 30 is above 37.5 and row 90 is below
    // 82.5. They catch a graphic drawn too large or out of place. All keep some pixels away from
    // the edges, where colours may blend, and the first mismatch is returned.
    for (const auto& probe :
         {std::make_tuple(60, 45, top), std::make_tuple(100, 55, top), std::make_tuple(60, 65, bottom),
          std::make_tuple(100, 78, bottom), std::make_tuple(45, 60, Black), std::make_tuple(80, 30, Black),
          std::make_tuple(80, 90, Black)}) {
        const auto result = pixelNear(image, std::get<0>(probe), std::get<1>(probe), std::get<2>(probe), 4);
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult showsNothing(const QImage& image)
{
    // The tolerance is zero, so even a faint trace of the graphic fails the check.
    return Kinemora::Testing::imagesNear(image, Kinemora::Testing::solidImage(160, 120, Black), 0);
}

// Runs the main-thread queue until the clip's read is handed back.
::testing::AssertionResult graphicHandedBack(const std::shared_ptr<GraphicClip>& clip)
{
    // Waits for the state to leave GRAPHIC_LOADING, which covers both success and failure; callers
    // check which it was. The read has to be started beforehand by drawing the clip, since a clip
    // not yet loading meets the condition at once.
    return Kinemora::Testing::waitUntil([&] { return clip->loadState() != GraphicClip::GRAPHIC_LOADING; },
                                        Kinemora::Testing::DefaultWaitLimit,
                                        Orbel::Foundation::ExecuteMainThreadFunctions);
}

// Allocates like std::allocator and counts what it frees: the block of an allocate_shared object goes
// once the last weak pointer to the object has gone as well.
template <typename T>
struct FreeCounting {
    using value_type = T;
    // The counter comes from the test and is shared, so it can still be read after the block and
    // its allocator are gone.
    explicit FreeCounting(std::shared_ptr<std::atomic<int>> count)
        : frees(std::move(count))
    {
    }
    // std::allocate_shared does not allocate the clip type itself but a block that also holds the
    // reference counts, and rebinds the allocator to that type. This conversion carries the same
    // counter over, so the block's release is counted where the test looks.
    template <typename U>
    FreeCounting(const FreeCounting<U>& other)
        : frees(other.frees)
    {
    }
    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* block, std::size_t n)
    {
        std::allocator<T>().deallocate(block, n);
        // Counted after the memory has been returned, so a count above zero means the block is
        // really gone.
        ++*frees;
    }
    template <typename U>
    bool operator==(const FreeCounting<U>& other) const
    {
        // Allocators that share a counter are equal, also across element types, as the standard
        // expects of an allocator and its rebound copy.
        return frees == other.frees;
    }
    template <typename U>
    bool operator!=(const FreeCounting<U>& other) const
    {
        return frees != other.frees;
    }

    // Atomic because the last pointer to the clip may be released on another thread than the one
    // that polls the count.
    std::shared_ptr<std::atomic<int>> frees;
};

// Centred, at scale 1 and 10 s long: the placement the probes in showsGraphic() are worked out
// for, with render()'s 5 s in the middle of the clip.
std::shared_ptr<GraphicClip> graphicFor(const QString& path)
{
    return std::make_shared<GraphicClip>(String(L"logo"), fileURL(path), Point(0.5f, 0.5f), 1.0f, MediaTime(10.0f));
}

// GoogleTest builds a new fixture for each test, so each one starts with a folder of its own and
// file names can be reused.
class GraphicClipTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(GraphicClipTest, AGraphicLoadsOffTheMainThreadAndAppearsAfterTheMainThreadQueueHasRun)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {{"logo.png", pngBytes(Red, Blue)}, {"logo.svg", svgBytes("#ff0000", "#0000ff")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = graphicFor(folder.writeFile(c.name, c.bytes));
        std::vector<bool> announced;
        // The handler captures the clip by reference. A captured shared pointer would be stored in
        // the clip's own signal and keep the clip alive for good.
        clip->imageSourceChangedSignal().connect([&](const std::shared_ptr<NewClip>& changed, bool flag) {
            EXPECT_EQ(changed, clip);
            announced.push_back(flag);
        });
        const MotionSessionPtr playback = sessionInMode(2);

        // The first drawing starts the read and has nothing to show yet. The state checked next
        // cannot change by itself, however fast the file is read, because the result is handed
        // over by the main-thread queue, and that runs only in graphicHandedBack().
        EXPECT_TRUE(showsNothing(render(clip, playback)));
        EXPECT_EQ(clip->loadState(), GraphicClip::GRAPHIC_LOADING);
        // Drawing again while the file is read starts no second read.
        EXPECT_TRUE(showsNothing(render(clip, playback)));
        ASSERT_TRUE(graphicHandedBack(clip));

        ASSERT_EQ(clip->loadState(), GraphicClip::GRAPHIC_LOADED);
        // Exactly one announcement for two drawings. The flag is false for a picture that has
        // arrived; changeMediaFromURL() announces with true.
        EXPECT_EQ(announced, std::vector<bool>{false});
        EXPECT_EQ(clip->graphicSize(), Size(240, 180));
        EXPECT_TRUE(showsGraphic(render(clip, playback), Red, Blue));
    }
}

TEST_F(GraphicClipTest, ExportReadsTheFileAtOnceAndAGoneClipIgnoresItsRead)
{
    const QString path = folder.writeFile("logo.png", pngBytes(Green, Red));
    const auto clip = graphicFor(path);
    // Mode 0 (export) runs no idle loop: the first frame already shows the graphic.
    EXPECT_TRUE(showsGraphic(render(clip, sessionInMode(0)), Green, Red));
    EXPECT_EQ(clip->loadState(), GraphicClip::GRAPHIC_LOADED);

    // A clip that goes away while its file is read: the hand-back finds nothing to do. The hand-back
    // holds the last weak pointer to the clip, so the clip's block is freed once it has run.
    const auto frees = std::make_shared<std::atomic<int>>(0);
    // allocate_shared puts the clip and its reference counts into one block. Resetting the last
    // strong pointer destroys the clip, but the block stays until the last weak pointer goes, and
    // that is the moment the counter shows.
    auto doomed = std::allocate_shared<GraphicClip>(FreeCounting<GraphicClip>(frees), String(L"logo"), fileURL(path),
                                                    Point(0.5f, 0.5f), 1.0f, MediaTime(10.0f));
    // Drawing is done here just to start the read; the picture is not looked at.
    render(doomed, sessionInMode(2));
    EXPECT_EQ(doomed->loadState(), GraphicClip::GRAPHIC_LOADING);
    doomed.reset();
    // The queue has to run while waiting, since the hand-back is released there.
    EXPECT_TRUE(Kinemora::Testing::waitUntil([&] { return *frees > 0; }, Kinemora::Testing::DefaultWaitLimit,
                                             Orbel::Foundation::ExecuteMainThreadFunctions));
}

TEST_F(GraphicClipTest, ArchiveKeepsTheReferenceTheGraphicSizeAndTheObjectFields)
{
    // The graphic lies in a subfolder of the one the document is saved to, which gives the
    // relative path media/logo.svg expected below.
    const QString path = folder.writeFile("media/logo.svg", svgBytes("red", "blue"));
    const auto clip =
        std::make_shared<GraphicClip>(String(L"two\nlines"), fileURL(path), Point(0.25f, 0.75f), 1.5f, MediaTime(6.0f));
    clip->setFadeInTime(MediaTime(1.0f));
    clip->setFadeOutTime(MediaTime(2.0f));
    clip->setRotation(30.0f);
    // Both calls have to come before archiving: loading makes the natural size known, and
    // willSaveToPath() supplies the document's place, from which the relative path is formed. The
    // document itself need not exist.
    clip->loadGraphic(true);
    clip->willSaveToPath(makeString(folder.filePath("movie.knm53")));

    QByteArray written;
    const auto element = archivedElement(clip, &written);
    EXPECT_EQ(element->attribute(L"type"), String(L"graphic-clip"));
    const auto read = std::dynamic_pointer_cast<GraphicClip>(NewClip::unarchiveClip(element));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->uuid(), clip->uuid());
    EXPECT_EQ(read->URL(), fileURL(path));
    EXPECT_EQ(read->mediaReference()->relativePath(), String(L"media/logo.svg"));
    EXPECT_EQ(read->mediaReference()->mediaRole(), MediaReference::MEDIA_ROLE_GRAPHIC);
    // The size comes from the archive and not from the file: the clip read back is still in the
    // state GRAPHIC_NOT_LOADED, as checked below.
    EXPECT_EQ(read->graphicSize(), Size(240, 180));
    EXPECT_EQ(read->name(), String(L"two\nlines"));
    EXPECT_EQ(read->location(), Point(0.25f, 0.75f));
    EXPECT_EQ(read->scale(), 1.5f);
    EXPECT_EQ(read->duration(), MediaTime(6.0f));
    EXPECT_EQ(read->fadeInTime(), MediaTime(1.0f));
    EXPECT_EQ(read->fadeOutTime(), MediaTime(2.0f));
    EXPECT_EQ(read->rotation(), 30.0f);
    EXPECT_EQ(read->loadState(), GraphicClip::GRAPHIC_NOT_LOADED);
    // Written again, the element is the same.
    QByteArray again;
    archivedElement(read, &again);
    // Comparing the bytes also covers fields that have no check of their own above.
    EXPECT_EQ(again, written);

    // A clip that never had a file reads back without one.
    const auto empty = std::dynamic_pointer_cast<GraphicClip>(
        NewClip::unarchiveClip(archivedElement(std::make_shared<GraphicClip>())));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->mediaReference(), nullptr);
    EXPECT_TRUE(empty->URL().isEmpty());
    // Even mode 0, which reads at once, has no file to read here and leaves the backdrop black.
    EXPECT_TRUE(showsNothing(render(empty, sessionInMode(0))));
}

TEST_F(GraphicClipTest, AMissingFileDrawsNothingAndKeepsItsArchivedProportions)
{
    const QString path = folder.writeFile("logo.png", pngBytes(Red, Blue));
    const auto clip = graphicFor(path);
    // Loaded before archiving, so the element carries the size; the file is removed only
    // afterwards.
    clip->loadGraphic(true);
    const auto element = archivedElement(clip);
    ASSERT_TRUE(QFile::remove(path));

    const auto read = std::dynamic_pointer_cast<GraphicClip>(NewClip::unarchiveClip(element));
    ASSERT_TRUE(read);
    EXPECT_TRUE(showsNothing(render(read, sessionInMode(2))));
    ASSERT_TRUE(graphicHandedBack(read));
    EXPECT_EQ(read->loadState(), GraphicClip::GRAPHIC_FAILED);
    // After the failed background read, an export session draws nothing either, and the size from
    // the archive is not overwritten by the failure.
    EXPECT_TRUE(showsNothing(render(read, sessionInMode(0))));
    EXPECT_EQ(read->graphicSize(), Size(240, 180));
    // 240 x 180 at scale 1 in 2048 x 1536: 1536 / 480 = 3.2 per unit.
    const Rectangle frame = read->calculateFrameForDestinationRect(Rectangle(0, 0, 2048, 1536));
    // 240 * 3.2 = 768 wide and 180 * 3.2 = 576 high. Centred, the left edge is at (2048 - 768) / 2
    // = 640.
    EXPECT_FLOAT_EQ(frame.size.width, 768.0f);
    EXPECT_FLOAT_EQ(frame.size.height, 576.0f);
    EXPECT_FLOAT_EQ(frame.origin.x(), 640.0f);
}

TEST_F(GraphicClipTest, ChangeMediaFromURLRepointsAndReloads)
{
    const QString redPath = folder.writeFile("red.png", pngBytes(Red, Red));
    const QString bluePath = folder.writeFile("blue.svg", svgBytes("blue", "blue"));
    const auto clip = graphicFor(redPath);
    EXPECT_TRUE(showsGraphic(render(clip, sessionInMode(0)), Red, Red));
    std::vector<bool> announced;
    clip->imageSourceChangedSignal().connect(
        [&](const std::shared_ptr<NewClip>&, bool flag) { announced.push_back(flag); });

    // The old URL does not match the clip's file, so the call changes nothing and announces
    // nothing. This lets a caller offer one replacement to many clips.
    clip->changeMediaFromURL(fileURL(folder.filePath("other.png")), fileURL(bluePath));
    EXPECT_EQ(clip->URL(), fileURL(redPath));
    EXPECT_TRUE(announced.empty());

    // With a matching old URL, the clip takes the new file, announces it at once and goes back to
    // GRAPHIC_NOT_LOADED. No read starts until the clip is drawn.
    clip->changeMediaFromURL(fileURL(redPath), fileURL(bluePath));
    EXPECT_EQ(clip->URL(), fileURL(bluePath));
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_EQ(clip->loadState(), GraphicClip::GRAPHIC_NOT_LOADED);
    // While the new file is read, the old red picture must not appear; the frame stays black.
    EXPECT_TRUE(showsNothing(render(clip, sessionInMode(2))));
    ASSERT_TRUE(graphicHandedBack(clip));
    EXPECT_TRUE(showsGraphic(render(clip, sessionInMode(2)), Blue, Blue));

    const auto references = std::make_shared<MediaReferences>();
    clip->buildMediaReferences(references);
    ASSERT_EQ(references->size(), 1u);
    // The clip contributes the very reference object it uses itself, not an equal copy.
    EXPECT_EQ(references->vector().front(), clip->mediaReference());
}

TEST_F(GraphicClipTest, DidLoadFromPathFindsAFileMovedBesideTheDocument)
{
    // A second folder plays the place the project was moved from; the fixture's folder is where it
    // ends up.
    TemporaryFolder before;
    const QString path = before.writeFile("project/art/logo.png", pngBytes(Green, Blue));
    const auto clip = graphicFor(path);
    // Saved as project/movie.knm53, the clip records art/logo.png as its relative path. This has
    // to happen before the element is written.
    clip->willSaveToPath(makeString(before.writeFile("project/movie.knm53", "doc")));
    const auto element = archivedElement(clip);

    const QString moved = folder.writeFile("elsewhere/art/logo.png", pngBytes(Green, Blue));
    const QString movedDocument = folder.writeFile("elsewhere/movie.knm53", "doc");
    // With the old project gone, the archived absolute path leads nowhere, and the file can be
    // found only by its place relative to the document.
    ASSERT_TRUE(QDir(before.filePath("project")).removeRecursively());

    const auto read = std::dynamic_pointer_cast<GraphicClip>(NewClip::unarchiveClip(element));
    ASSERT_TRUE(read);
    // The document's new folder plus art/logo.png gives elsewhere/art/logo.png, and the clip's URL
    // is changed to that file. The drawing afterwards shows that the file is also read from there.
    read->didLoadFromPath(makeString(movedDocument));
    EXPECT_EQ(read->URL(), fileURL(moved));
    EXPECT_TRUE(showsGraphic(render(read, sessionInMode(0)), Green, Blue));
}

TEST_F(GraphicClipTest, InATrackTheReferenceIsNamedAndTheArrivingPictureIsReportedThroughTheTrack)
{
    const auto track = std::make_shared<TestContainer>();
    const auto clip = graphicFor(folder.writeFile("logo.png", pngBytes(Red, Blue)));
    // The clip has to be in the track before its reference is asked for a specifier, since the
    // leading track.clips[0] comes from the container.
    track->add(clip, 2.0f);
    std::vector<std::shared_ptr<NewClip>> reported;
    track->imageSourceChangedSignal().connect(
        [&](const std::shared_ptr<NewClip>& changed, bool) { reported.push_back(changed); });

    EXPECT_EQ(clip->mediaReference()->objectSpecifier()->description(), String(L"track.clips[0].mediaReference"));
    EXPECT_EQ(clip->toOneKeys().back(), String(L"mediaReference"));
    EXPECT_EQ(clip->objectForKey(L"mediaReference"), clip->mediaReference());

    render(clip, sessionInMode(2));
    ASSERT_TRUE(graphicHandedBack(clip));
    // The handler is connected to the track, not to the clip, so the entry shows that the track
    // passes the clip's signal on, once and with the clip as the sender.
    EXPECT_EQ(reported, std::vector<std::shared_ptr<NewClip>>{clip});
}

} // namespace
