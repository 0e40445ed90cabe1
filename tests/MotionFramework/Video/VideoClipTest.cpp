// The video clip with sources that need no file: the timing rules, fitting and zooming, the source's
// owner link and attribute bag, sound, metadata, segments, timeline states and the archive element.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "ClipStructureSupport.h"
#include "MotionTestSupport.h"
#include "SteppedSoundSupport.h"

#include <boost/make_shared.hpp>

#include <QImage>

#include <sstream>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Audio/AVAudioInterface.h"
#include "MotionFramework/Audio/AVMixedAudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoClipTimelineState.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "Platform/Media/AudioMixRenderer.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Orbel::Foundation::UnarchiverNode;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// A movie-like source without a file: a 160 by 90 picture, blue over its left 30 columns and green
// elsewhere, fitted into the destination as the platform source fits its frames.
class FittingSource : public VideoSource {
public:
    // An empty URL, the default, makes a source without a file. The sound and metadata tests pass
    // one, as the clip takes both from the URL and not from the pictures.
    explicit FittingSource(float seconds = 10.0f, Orbel::Foundation::URL url = Orbel::Foundation::URL())
        : m_seconds(seconds)
        , m_url(std::move(url))
    {
    }

    // Duration and URL go through the constructor, and copyFrom brings over what the base class
    // holds, such as the attribute bag.
    std::shared_ptr<VideoSource> copy(bool deep) const override
    {
        const auto source = std::make_shared<FittingSource>(m_seconds, m_url);
        source->copyFrom(std::static_pointer_cast<const VideoSource>(shared_from_this()), deep);
        return source;
    }
    ImageModelPtr imageModelForTime(const MediaTime& t, const std::shared_ptr<VideoClip>&, const Size& size,
                                    Rectangle& rectangle, float, int, const MotionSessionPtr&) override
    {
        // Recorded in the source's own time, after the clip has added its in-time, so tests can
        // see what the clip asked for and how often.
        requested.push_back(t.seconds());
        // Reports the whole destination as the area covered, though the fitted picture may leave
        // bars inside it.
        rectangle = Rectangle(0, 0, size.width, size.height);
        auto* factory = Orbel::Imaging::ImageModelFactory::instance();
        const Size natural = naturalSize();
        const auto green =
            factory->imageModelWithColor(Rectangle(0, 0, 160, 90), natural, Orbel::Graphics::Color::green(),
                                         Orbel::Imaging::CompositionModeSourceOver);
        const auto blue = factory->imageModelWithColor(Rectangle(0, 0, 30, 90), natural, Orbel::Graphics::Color::blue(),
                                                       Orbel::Imaging::CompositionModeSourceOver);
        // The crop fixes the frame's extent at 160x90 before it is transformed.
        const auto frame = factory->imageModelCroppedBy(
            factory->imageModelCompositedOver(blue, green, Orbel::Imaging::CompositionModeSourceOver),
            Rectangle(0, 0, 160, 90));
        // The last argument keeps the proportions. Into 120x90 the scale is 120/160 = 0.75, giving
        // 120x67.5 with the rest left transparent.
        return factory->imageModelTransformedBy(
            frame, Orbel::geometry::TransformFromRectToRect(Rectangle(0, 0, 160, 90), rectangle, true));
    }
    MediaTime duration() const override { return MediaTime(m_seconds); }
    Size naturalSize() const override { return Size(160, 90); }
    Orbel::Foundation::URL URL() const override { return m_url; }
    String className() const override { return L"FittingSource"; }
    std::ostream& description(std::ostream& stream) const override { return stream << "FittingSource"; }

    // Not copied: a copy of the source starts with no requests.
    std::vector<float> requested;

private:
    float m_seconds;
    Orbel::Foundation::URL m_url;
};

QImage renderedClip(const ImageModelPtr& model)
{
    return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model)).copy();
}

// A clip of the source in a container that records duration reports.
struct HeldClip {
    // The test keeps the container alive to read its reports. Members are destroyed in reverse
    // order, so this reference to the clip goes before the one to its container.
    std::shared_ptr<OwnerBase> owner = std::make_shared<OwnerBase>();
    std::shared_ptr<VideoClip> clip;
};

// The container is set only after the clip has been built, so durationChanges starts empty and the
// tests can count exactly the reports their own setters cause.
HeldClip heldClip(const std::shared_ptr<VideoSource>& source, float aspectRatio = 4.0f / 3.0f)
{
    HeldClip held;
    held.clip = VideoClip::newVideoClip(source, aspectRatio);
    held.clip->setClipContainer(held.owner);
    return held;
}

} // namespace

// With the out-time at 10 s, 9.4 leaves 0.6 s and is kept. 9.6 would leave 0.4 s, less than the
// half second allowed, so the in-time moves to the out-time and the clip becomes empty. -3 is
// raised to 0.
TEST(VideoClip, InTimeKeepsHalfASecondBeforeTheOutTimeOrEmptiesTheClip)
{
    const struct {
        float asked;
        float expected;
    } cases[] = {{9.4f, 9.4f}, {9.6f, 10.0f}, {-3.0f, 0.0f}};
    for (const auto& c : cases) {
        HeldClip held = heldClip(std::make_shared<FittingSource>(10.0f));
        held.clip->setInTime(MediaTime(c.asked));
        EXPECT_FLOAT_EQ(held.clip->inTime().seconds(), c.expected) << c.asked;
        EXPECT_FLOAT_EQ(held.clip->duration().seconds(), 10.0f - c.expected) << c.asked;
        // One report per call, also for -3, where the duration is 10 s before and after.
        ASSERT_EQ(held.owner->durationChanges.size(), 1u) << c.asked;
        EXPECT_EQ(held.owner->durationChanges[0].clip, held.clip);
        EXPECT_FLOAT_EQ(held.owner->durationChanges[0].oldSeconds, 10.0f);
        EXPECT_FLOAT_EQ(held.owner->durationChanges[0].newSeconds, 10.0f - c.expected);
    }
}

// Unlike the in-time, the out-time never empties the clip: with the in-time at 2 s, 2.2 is raised
// to 2.5, the shortest clip. 12 is cut to the source's 10 s, and 6 is kept.
TEST(VideoClip, OutTimeStaysBetweenHalfASecondAfterTheInTimeAndTheSourceEnd)
{
    const struct {
        float asked;
        float expected;
    } cases[] = {{2.2f, 2.5f}, {12.0f, 10.0f}, {6.0f, 6.0f}};
    for (const auto& c : cases) {
        HeldClip held = heldClip(std::make_shared<FittingSource>(10.0f));
        held.clip->setInTime(MediaTime(2.0f));
        // setInTime has already reported its own change; clearing leaves only the report of
        // setOutTime, whose old duration is 10 - 2 = 8 s.
        held.owner->durationChanges.clear();
        held.clip->setOutTime(MediaTime(c.asked));
        EXPECT_FLOAT_EQ(held.clip->outTime().seconds(), c.expected) << c.asked;
        ASSERT_EQ(held.owner->durationChanges.size(), 1u) << c.asked;
        EXPECT_FLOAT_EQ(held.owner->durationChanges[0].oldSeconds, 8.0f);
        EXPECT_FLOAT_EQ(held.owner->durationChanges[0].newSeconds, c.expected - 2.0f);
    }
}

TEST(VideoClip, EverySetterAnnouncesEvenAnUnchangedValue)
{
    HeldClip held = heldClip(std::make_shared<FittingSource>(10.0f));
    // Both calls set the value the clip already has. Each must still report, with the old and the
    // new duration equal, so a container cannot take a report as proof of a change.
    held.clip->setOutTime(MediaTime(10.0f));
    held.clip->setInTime(MediaTime(0.0f));
    ASSERT_EQ(held.owner->durationChanges.size(), 2u);
    for (const auto& change : held.owner->durationChanges) {
        EXPECT_FLOAT_EQ(change.oldSeconds, 10.0f);
        EXPECT_FLOAT_EQ(change.newSeconds, 10.0f);
    }
    const struct {
        float asked;
        float expected;
    } volumes[] = {{-1.0f, 0.0f}, {5.0f, 4.0f}, {2.5f, 2.5f}};
    // The volume is held between 0 and 4: -1 becomes 0, 5 becomes 4, and 2.5 passes unchanged.
    for (const auto& v : volumes) {
        held.clip->setVolume(v.asked);
        EXPECT_EQ(held.clip->volume(), v.expected) << v.asked;
    }
    // Through key-value coding, with the loose numeric conversion.
    held.clip->setValueForKey(double(3), VideoClip::VolumeKey);
    // An any_cast to float succeeds only if the clip returns exactly that type, so this checks the
    // stored type as well as the number.
    EXPECT_EQ(boost::any_cast<float>(held.clip->valueForKey(VideoClip::VolumeKey)), 3.0f);
    held.clip->setValueForKey(true, VideoClip::ZoomKey);
    EXPECT_TRUE(held.clip->zoom());
}

TEST(VideoClip, TheTestSourceIsGreyOfATimeOverItsOwnFrame)
{
    TestVideoSource source;
    // Starts with odd values to prove that the source writes the rectangle itself. It gives its
    // own 640x480 frame and not the 320x240 asked for; fitting that into the destination is left
    // to the clip.
    Rectangle rectangle(1, 2, 3, 4);
    // 2.5 s is the middle of the source's five seconds, and the grey expected is the middle one,
    // 128.
    const ImageModelPtr model =
        source.imageModelForTime(MediaTime(2.5f), nullptr, Size(320, 240), rectangle, 1.0f, 0, MotionSessionPtr());
    EXPECT_EQ(rectangle, Rectangle(0, 0, 640, 480));
    const QImage image = renderedClip(model);
    ASSERT_EQ(image.size(), QSize(640, 480));
    EXPECT_TRUE(pixelNear(image, 320, 240, QColor(128, 128, 128), 2));

    // In a clip with in-time 1 s, clip time 1.5 s is the same grey, filling a 4:3 frame zoomed or not.
    for (const bool zoom : {false, true}) {
        const auto clip = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 4.0f / 3.0f);
        // The clip adds its in-time to the clip time: 1 s + 1.5 s asks the source for 2.5 s, hence
        // the same grey as above.
        clip->setInTime(MediaTime(1.0f));
        clip->setZoom(zoom);
        const auto session = boost::make_shared<MotionSession>();
        const QImage frame = renderedClip(clip->imageModelForTime(MediaTime(1.5f), Size(80, 60), session));
        ASSERT_EQ(frame.size(), QSize(80, 60)) << zoom;
        // Two of the points lie next to opposite corners, so a bar on any side would show. There
        // is none because 640x480 and 80x60 are both 4:3, which is also why zooming changes
        // nothing.
        for (const QPoint p : {QPoint(1, 1), QPoint(40, 30), QPoint(78, 58)})
            EXPECT_TRUE(pixelNear(frame, p.x(), p.y(), QColor(128, 128, 128), 2)) << zoom << " " << p.x();
        // While drawing, the clip leaves the width of the destination in the session, where later
        // rendering steps can read it.
        EXPECT_EQ(session->floatValueForKey(Orbel::Imaging::RenderSessionKeys::DestFrameWidth, 0.0f), 80.0f);
    }
}

TEST(VideoClip, AWideMovieHasBarsUnzoomedAndIsCroppedZoomed)
{
    const auto source = std::make_shared<FittingSource>();
    const auto clip = VideoClip::newVideoClip(source, 4.0f / 3.0f);
    const auto session = boost::make_shared<MotionSession>();

    // 160x90 into 120x90: fitted it is 120x67.5 with bars of 11 rows; zoomed it shows the movie's middle
    // 120 columns at full height.
    const QImage fitted = renderedClip(clip->imageModelForTime(MediaTime(0.0f), Size(120, 90), session));
    // The bars are (90 - 67.5) / 2 = 11.25 rows high, so rows 3 and 86 are transparent. The 30
    // blue columns shrink by 0.75 to 22.5, which puts x = 15 in the blue and x = 30 in the green.
    ASSERT_EQ(fitted.size(), QSize(120, 90));
    EXPECT_EQ(qAlpha(fitted.pixel(60, 3)), 0);
    EXPECT_EQ(qAlpha(fitted.pixel(60, 86)), 0);
    EXPECT_TRUE(pixelNear(fitted, 15, 45, Qt::blue));
    EXPECT_TRUE(pixelNear(fitted, 30, 45, Qt::green));

    clip->setZoom(true);
    // Zoomed, the movie keeps its full height and loses (160 - 120) / 2 = 20 columns on each side.
    // 10 of the 30 blue columns remain, so x = 5 is blue and x = 15 is already green, and the rows
    // that were bars now show the movie.
    const QImage zoomed = renderedClip(clip->imageModelForTime(MediaTime(0.0f), Size(120, 90), session));
    ASSERT_EQ(zoomed.size(), QSize(120, 90));
    EXPECT_TRUE(pixelNear(zoomed, 60, 3, Qt::green));
    EXPECT_TRUE(pixelNear(zoomed, 60, 86, Qt::green));
    EXPECT_TRUE(pixelNear(zoomed, 5, 45, Qt::blue));
    EXPECT_TRUE(pixelNear(zoomed, 15, 45, Qt::green));
    // Each drawing asks the source once, at time 0; zooming does not cost a second request.
    EXPECT_EQ(source->requested, (std::vector<float>{0.0f, 0.0f}));
}

TEST(VideoClip, TheSourceHasOneLiveOwner)
{
    const auto source = std::make_shared<TestVideoSource>();
    auto first = VideoClip::newVideoClip(source, 1.0f);
    EXPECT_EQ(source->videoClip(), first);
    // A source whose clip is alive refuses a second one. The failed attempt must leave the link to
    // the first clip as it was, which the next line checks.
    EXPECT_EQ(failedCheck([&] { VideoClip::newVideoClip(source, 1.0f); }), "ASSIGN OWNER FAILED video_clip");
    EXPECT_EQ(source->videoClip(), first);
    // The link has to be emptied before it can be set again, even to the same clip.
    source->setVideoSourceContainer(std::weak_ptr<VideoClip>());
    source->setVideoSourceContainer(first);
    // This was the last strong reference to the clip. The source holds its owner weakly, so the
    // clip is destroyed, the link reads as null and the source is free for another clip.
    first.reset();
    EXPECT_EQ(source->videoClip(), nullptr);
    const auto second = VideoClip::newVideoClip(source, 1.0f);
    EXPECT_EQ(source->videoClip(), second);

    // The specifier names the source under its clip: a source without a live clip, or whose clip has no
    // specifier, is a failed check.
    EXPECT_EQ(failedCheck([&] { std::make_shared<TestVideoSource>()->objectSpecifier(); }),
              "ASSERT FAILED video_clip != NULL");
    // Here the clip is alive and has a container, but the container offers no specifier, so the
    // check fails one step later than above.
    HeldClip held = heldClip(std::make_shared<TestVideoSource>());
    EXPECT_EQ(failedCheck([&] { held.clip->videoSource()->objectSpecifier(); }),
              "ASSERT FAILED container_specifier != NULL");
}

TEST(VideoClip, TheSourceAttributeBagAnnouncesItselfWhole)
{
    const auto source = std::make_shared<TestVideoSource>();
    // The second argument is returned when the bag has no such name, and it is not stored: the
    // name is still free for the value set next.
    EXPECT_EQ(boost::any_cast<int>(source->valueForVideoSourceAttribute(L"level", 7)), 7);
    source->setValueForVideoSourceAttribute(3, L"level");
    EXPECT_EQ(boost::any_cast<int>(source->valueForVideoSourceAttribute(L"level", 7)), 3);
    // Removing a name that is not there does nothing.
    source->removeValueForVideoSourceAttribute(L"missing");
    source->removeValueForVideoSourceAttribute(L"level");
    EXPECT_TRUE(source->videoSourceAttributes().empty());
    // Key-value coding takes the bag only as a whole; a plain int is not a bag and the cast
    // throws.
    EXPECT_THROW(source->setValueForKey(3, VideoSource::VideoSourceAttributesKey), boost::bad_any_cast);

    // A copy has the bag and no owner; the base defaults hold for the test source.
    source->setValueForVideoSourceAttribute(String(L"x"), L"name");
    // The copy has no owner even though it copies everything else, since a clip has to claim it
    // before it can be the source of that clip.
    const auto copy = std::dynamic_pointer_cast<TestVideoSource>(source->copy(true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->videoSourceAttributes().size(), 1u);
    EXPECT_EQ(copy->videoClip(), nullptr);
    EXPECT_FALSE(copy->ready());
    EXPECT_FALSE(copy->available());
    EXPECT_TRUE(copy->URL().isEmpty());
    EXPECT_FALSE(copy->imageModel());
    EXPECT_EQ(copy->naturalBounds(), Rectangle(0, 0, 640, 480));
    // The base comparison is by identity: the copy has the same bag as its origin and is still
    // unequal to it.
    EXPECT_FALSE(copy->isEqual(source));
    EXPECT_TRUE(copy->isEqual(copy));
    std::ostringstream text;
    copy->description(text);
    // rfind with start position 0 can only match at the beginning, so this tests a prefix; what
    // follows the parenthesis may vary.
    EXPECT_EQ(text.str().rfind("TestVideoSource (", 0), 0u) << text.str();
}

TEST(VideoClip, ReplacingTheSourceReportsMediaAndKeepsTheTimes)
{
    HeldClip held = heldClip(std::make_shared<FittingSource>(10.0f));
    held.clip->setInTime(MediaTime(1.0f));
    const auto old_source = held.clip->videoSource();
    // This source lasts only five seconds, yet the out-time below stays at 10 s: replacing the
    // source does not fit the times to the new one. Code that needs them inside the source has to
    // set them again.
    const auto replacement = std::make_shared<TestVideoSource>();
    held.clip->setVideoSource(replacement);
    // The old source is let go, so it can be given to another clip at once, while the new one is
    // claimed by this clip.
    EXPECT_EQ(old_source->videoClip(), nullptr);
    EXPECT_EQ(replacement->videoClip(), held.clip);
    EXPECT_EQ(held.clip->inTime(), MediaTime(1.0f));
    EXPECT_EQ(held.clip->outTime(), MediaTime(10.0f));
}

TEST(VideoClip, SoundIsTheSpanOfTheFileWithHalfSecondFades)
{
    // Stands in for the sound of the movie, so the path used below need not lead to a real file.
    // It has to exist before the clip is asked for its sound.
    AudioTest::FakeAudioMovies movies(10.0f);
    const auto clip = VideoClip::newVideoClip(
        std::make_shared<FittingSource>(10.0f, URL::fromLocalFile(String(L"/Movies/Holiday.2012.mov"))), 1.0f);
    clip->setOutTime(MediaTime(4.0f));
    clip->setInTime(MediaTime(1.0f));
    clip->setVolume(0.8f);
    const auto mix = std::make_shared<AudioTest::RecordingMix>();
    // The result is false when sound was added. The source without a file at the end of the test
    // returns true and adds nothing.
    EXPECT_FALSE(clip->addAudioToMovie(mix, MediaTime(10.0f)));
    ASSERT_EQ(mix->added.size(), 1u);
    const auto& added = mix->added[0];
    // The clip is placed at 10 s of the mix. The sound is read from the file at the in-time, 1 s,
    // for 4 - 1 = 3 s, and the volume is handed on unchanged.
    EXPECT_FLOAT_EQ(added.start, 10.0f);
    EXPECT_FLOAT_EQ(added.in, 1.0f);
    EXPECT_FLOAT_EQ(added.length, 3.0f);
    EXPECT_FLOAT_EQ(added.fadeIn, 0.5f);
    EXPECT_FLOAT_EQ(added.fadeOut, 0.5f);
    EXPECT_FLOAT_EQ(added.volume, 0.8f);

    // Without a file there is nothing to add.
    const auto silent = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 1.0f);
    EXPECT_TRUE(silent->addAudioToMovie(mix, MediaTime(0.0f)));
    EXPECT_EQ(mix->added.size(), 1u);
}

TEST(VideoClip, TheMixHearsTheFileFromTheInTimeWithFadesAtTheVolume)
{
    // A sound whose level tells the second of the file it comes from.
    const Kinemora::Testing::TemporaryFolder folder;
    // A real sound file this time: since the level differs from second to second, a rendered
    // sample shows which part of the file was heard.
    const QString path = folder.writeFile("stepped.wav", MixTest::steppedWav(6));
    const auto clip = VideoClip::newVideoClip(
        std::make_shared<FittingSource>(10.0f, URL::fromLocalFile(Orbel::Foundation::makeString(path))), 1.0f);
    clip->setOutTime(MediaTime(4.0f));
    clip->setInTime(MediaTime(1.0f));
    clip->setVolume(0.8f);
    const auto mix =
        std::dynamic_pointer_cast<AVMixedAudioMovie>(MixedAudioMovieFactory::instance().createMixedAudioMovie());
    ASSERT_NE(mix, nullptr);
    EXPECT_FALSE(clip->addAudioToMovie(mix, MediaTime(10.0f)));

    // The clip lies at 10 s to 13 s of the mix and starts at second 1 of the file, so mix time t
    // plays file time t - 9. 10.25 is halfway through the fade-in: 0.8 / 2 = 0.4, in second 1.
    // 12.75 plays 3.75, halfway through the fade-out, again 0.4. 9.9 lies before the clip and is
    // silent.
    const struct {
        float time;
        float gain;
        int sourceSecond;
    } probes[] = {
        {9.9f, 0.0f, 0}, {10.25f, 0.4f, 1}, {11.0f, 0.8f, 2}, {11.5f, 0.8f, 2}, {12.75f, 0.4f, 3},
    };
    const auto writer = mix->avAudioInterface();
    ASSERT_NE(writer, nullptr);
    for (const auto& probe : probes) {
        // Renders a single frame at the probe's time, rounded to the nearest sample. One frame
        // holds two samples, one for each channel.
        const auto frame = Kinemora::Platform::renderAudioMix(*writer->asset(), writer->audioMix(),
                                                              std::llround(double(probe.time) * MixTest::FrameRate), 1);
        ASSERT_EQ(frame.size(), 2u) << probe.time;
        const float level = probe.gain * MixTest::steppedLevel(probe.sourceSecond);
        EXPECT_NEAR(frame[0], level, 3.0f) << probe.time;
        // The second channel of the test sound is the first with its sign turned, so channels that
        // were swapped or mixed together would be noticed.
        EXPECT_NEAR(frame[1], -level, 3.0f) << probe.time;
    }
}

TEST(VideoClip, MetadataNamesTheMovieFile)
{
    const auto clip = VideoClip::newVideoClip(
        std::make_shared<FittingSource>(10.0f, URL::fromLocalFile(String(L"/Movies/Holiday.2012.mov"))), 1.0f);
    const Properties metadata = clip->metadata();
    EXPECT_EQ(boost::any_cast<String>(metadata.propertyForKey(L"filename")), String(L"Holiday.2012.mov"));
    // Only the last extension is cut off; the dot inside the name stays.
    EXPECT_EQ(boost::any_cast<String>(metadata.propertyForKey(L"title")), String(L"Holiday.2012"));
    EXPECT_TRUE(metadata.containsPropertyForKey(L"date"));

    // A clip without a source still has both names, as empty strings, but no date at all. Callers
    // have to ask whether the date is there before they cast it.
    const Properties none = VideoClip().metadata();
    EXPECT_EQ(boost::any_cast<String>(none.propertyForKey(L"filename")), String());
    EXPECT_EQ(boost::any_cast<String>(none.propertyForKey(L"title")), String());
    EXPECT_FALSE(none.containsPropertyForKey(L"date"));
}

TEST(VideoClip, SegmentsAreEqualForTheSameClipOnly)
{
    const auto clip = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 1.0f);
    // The copy has the same values, so the comparison below shows that segments are told apart by
    // the clip they belong to and not by their content.
    const auto copy = std::dynamic_pointer_cast<VideoClip>(clip->copy(false));
    EXPECT_TRUE(clip->firstSegment()->isEqual(clip->firstSegment()));
    EXPECT_FALSE(clip->firstSegment()->isEqual(copy->firstSegment()));
    EXPECT_TRUE(clip->firstSegment()->isLast());
    EXPECT_EQ(clip->segments().size(), 1u);
    EXPECT_EQ(clip->firstSegment()->duration(), MediaTime(5.0f));
    // The hash does not tell a clip from its copy. That is allowed, since equal hashes do not mean
    // equal clips, but a hash alone cannot serve as an identity.
    EXPECT_EQ(hash_value(clip), hash_value(copy));
}

TEST(VideoClip, CopiesTakeTheValuesAndACopyOfTheSource)
{
    const auto clip = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 16.0f / 9.0f);
    clip->setInTime(MediaTime(1.0f));
    clip->setOutTime(MediaTime(3.0f));
    clip->setZoom(true);
    clip->setVolume(2.0f);
    const auto copy = std::dynamic_pointer_cast<VideoClip>(clip->copy(false));
    ASSERT_NE(copy, nullptr);
    // The source has to be copied too: it accepts only one live clip, so sharing it would fail the
    // owner check.
    EXPECT_NE(copy->videoSource(), clip->videoSource());
    EXPECT_EQ(copy->videoSource()->videoClip(), copy);
    EXPECT_EQ(copy->aspectRatio(), 16.0f / 9.0f);
    EXPECT_TRUE(copy->zoom());
    EXPECT_EQ(copy->inTime(), MediaTime(1.0f));
    EXPECT_EQ(copy->outTime(), MediaTime(3.0f));
    EXPECT_EQ(copy->volume(), 2.0f);
    // copyFrom accepts only another video clip; any other kind fails the check.
    EXPECT_EQ(failedCheck([&] { copy->copyFrom(std::make_shared<TestClip>(), false); }),
              "ASSERT FAILED video_clip != NULL");
}

TEST(VideoClip, TimelineStatesCompareAndRestoreTheTimes)
{
    HeldClip held = heldClip(std::make_shared<FittingSource>(10.0f));
    // A state is a snapshot: changing the clip afterwards leaves it alone, which is why it can be
    // compared with later states and put back.
    const auto before = held.clip->getTimelineState();
    EXPECT_TRUE(before->isEqual(held.clip->getTimelineState()));
    held.clip->setInTime(MediaTime(2.0f));
    EXPECT_FALSE(before->isEqual(held.clip->getTimelineState()));
    // Null is accepted and is unequal to any state.
    EXPECT_FALSE(before->isEqual(nullptr));
    held.clip->setTimelineState(before);
    // The in-time is back at zero, and a newly taken state equals the first one, so nothing else
    // of the state was lost on the way.
    EXPECT_EQ(held.clip->inTime(), MEDIA_TIME_ZERO);
    EXPECT_TRUE(before->isEqual(held.clip->getTimelineState()));
}

TEST(VideoClip, ArchiveElementWithAnUnknownSourceReadsAsAClipWithoutSource)
{
    const auto clip = VideoClip::newVideoClip(std::make_shared<TestVideoSource>(), 1.5f);
    clip->setInTime(MediaTime(1.0f));
    clip->setZoom(true);
    clip->setVolume(0.5f);
    const auto written = archivedElement(clip);
    EXPECT_EQ(written->attribute(L"type"), String(L"video-clip"));
    // The test source archives under the base type, which no reader recreates.
    EXPECT_EQ(written->child(L"video-source")->attribute(L"type"), String(L"video-source"));

    // An unknown type of source does not fail the reading. The clip comes back with its own values
    // and a null source.
    const auto read = std::dynamic_pointer_cast<VideoClip>(NewClip::unarchiveClip(written));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->videoSource(), nullptr);
    EXPECT_EQ(read->aspectRatio(), 1.5f);
    EXPECT_TRUE(read->zoom());
    EXPECT_EQ(read->inTime(), MediaTime(1.0f));
    // The out-time is kept as written, although there is no source left whose duration could
    // confirm it.
    EXPECT_EQ(read->outTime(), MediaTime(5.0f));
    EXPECT_EQ(read->volume(), 0.5f);
    // Archiving keeps the identity of the clip.
    EXPECT_EQ(read->uuid(), clip->uuid());

    // Without a source nothing fails: no picture, no thumbnail, no sound, a clip without source again.
    EXPECT_FALSE(read->imageModelForTime(MediaTime(0.5f), Size(40, 30), boost::make_shared<MotionSession>()));
    EXPECT_FALSE(read->thumbnailImageModelWithSize(Size(40, 30)));
    // True stands for nothing added, the same answer as for a source without a file.
    EXPECT_TRUE(read->addAudioToMovie(std::make_shared<AudioTest::RecordingMix>(), MEDIA_TIME_ZERO));
    EXPECT_EQ(read->maxDuration(), MEDIA_TIME_ZERO);
    // Both calls normally pass something on to the source, so they must cope with having none.
    read->setAspectRatio(2.0f);
    read->didLoadFromPath(L"/tmp/document.knm53");
    EXPECT_TRUE(read->getTimelineState()->isEqual(read->getTimelineState()));
    const auto copy = std::dynamic_pointer_cast<VideoClip>(read->copy(false));
    EXPECT_EQ(copy->videoSource(), nullptr);
    // A clip without a source can be written and read once more, so saving a document again does
    // not lose the clip.
    const auto again = std::dynamic_pointer_cast<VideoClip>(NewClip::unarchiveClip(archivedElement(read)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->videoSource(), nullptr);
}

TEST(VideoClip, ReadingDefaultsAndMalformedElements)
{
    // The element is written to bytes and parsed again, so the reader is given what it would get
    // from a stored document and not the nodes built here. fill adds the children that a case
    // needs.
    const auto element = [](const std::function<void(Orbel::Foundation::ArchiverNode&)>& fill) {
        const auto root = Kinemora::Testing::makeArchiver(L"document");
        const auto node = Kinemora::Testing::makeNode(L"object");
        node->attributes[L"type"] = L"video-clip";
        fill(*node);
        root->children.push_back(node);
        return Kinemora::Testing::parseRoot(Kinemora::Testing::archiveBytes(root))->child(L"object");
    };
    // A source node with nothing but its type, enough for a type that is not recreated but too
    // little for a file source.
    const auto source = [](const wchar_t* type) {
        const auto node = Kinemora::Testing::makeNode(L"video-source");
        node->attributes[L"type"] = type;
        return node;
    };

    // Only the required children: another source type gives no source and out-time 0.
    const auto minimal = std::dynamic_pointer_cast<VideoClip>(NewClip::unarchiveClip(element([&](auto& node) {
        node.children.push_back(source(L"test-video-source"));
        // The word template is required because node has a deduced type in this generic lambda,
        // and without it the < would be read as a comparison.
        node.template addChildValue<float>(L"aspect-ratio", 2.0f);
    })));
    ASSERT_NE(minimal, nullptr);
    EXPECT_EQ(minimal->videoSource(), nullptr);
    EXPECT_EQ(minimal->aspectRatio(), 2.0f);
    EXPECT_FALSE(minimal->zoom());
    // These are the values a clip takes when the children are absent: no zoom, both times zero and
    // full volume. With no source the out-time cannot be taken from a duration.
    EXPECT_EQ(minimal->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(minimal->outTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(minimal->volume(), 1.0f);

    // A missing required child, or a file source without its facts, yields no clip.
    const std::function<void(Orbel::Foundation::ArchiverNode&)> malformed[] = {
        [&](auto& node) { node.children.push_back(source(L"test-video-source")); },
        [&](auto& node) { node.template addChildValue<float>(L"aspect-ratio", 2.0f); },
        [&](auto& node) {
            // The type is known here, so the source is really read and its absent duration and
            // size count as malformed. The failure takes the whole clip with it, unlike an unknown
            // type, which only leaves the source null.
            node.children.push_back(source(L"file-video-source"));
            node.template addChildValue<float>(L"aspect-ratio", 2.0f);
        },
    };
    for (const auto& fill : malformed) {
        // Captured anew for each element, so the message has to come from that very reading.
        // GetCapturedStderr ends the capture, so the two calls must stay paired within one pass.
        testing::internal::CaptureStderr();
        EXPECT_EQ(NewClip::unarchiveClip(element(fill)), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("malformed data"), std::string::npos);
    }
}
