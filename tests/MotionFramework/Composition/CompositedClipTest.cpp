// The composited clip's stack: order, timing, links, aspect ratios, reports and failed checks.
#include "CompositedClipSupport.h"

#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Core/TrackRole.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;

namespace {

// A track of 16:9 inside a container that records what the track reports. Clip a covers 0 s to 3 s
// and b 4 s to 6 s, so the track lasts 6 s with a gap in between. Clip c is left out for the tests
// to add.
class Stack : public testing::Test {
protected:
    void SetUp() override
    {
        owner->hold(track);
        track->setClipType(ObjectTrackRole);
        track->addClip(a, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
        track->addClip(b, Rectangle(0, 0, 1, 1), MediaTime(4.0f));
        // The two insertions above have already been reported. Dropping those entries lets each
        // test count its own reports from index 0.
        owner->durationChanges.clear();
    }

    std::vector<std::shared_ptr<NewClip>> order() const
    {
        // The copy into a plain vector lets the tests compare the whole order at once, by the
        // identity of the clips.
        const auto clips = track->clips();
        return {clips.begin(), clips.end()};
    }

    std::shared_ptr<RecordingContainer> owner = std::make_shared<RecordingContainer>();
    std::shared_ptr<NewCompositedClip> track = std::make_shared<NewCompositedClip>(16.0f / 9.0f);
    std::shared_ptr<LayerClip> a = std::make_shared<LayerClip>(3.0f);
    std::shared_ptr<LayerClip> b = std::make_shared<LayerClip>(2.0f);
    std::shared_ptr<LayerClip> c = std::make_shared<LayerClip>(5.0f);
};

TEST_F(Stack, LayersAreKeptBottomFirstAndInsertedBelowTheNamedClip)
{
    EXPECT_EQ(order(), (std::vector<std::shared_ptr<NewClip>>{a, b}));
    track->insertClip(c, b, Rectangle(0, 0, 1, 1), MediaTime(1.0f));
    EXPECT_EQ(order(), (std::vector<std::shared_ptr<NewClip>>{a, c, b}));
    const auto d = std::make_shared<LayerClip>();
    track->insertClip(d, 0u, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    const auto e = std::make_shared<LayerClip>();
    // An index past the end is no error: the layer goes on top, here at index 4 above the four
    // present.
    track->insertClip(e, 99u, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    const auto f = std::make_shared<LayerClip>();
    // A clip that is not in the stack puts the new layer on top.
    track->insertClip(f, std::make_shared<LayerClip>(), Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    EXPECT_EQ(order(), (std::vector<std::shared_ptr<NewClip>>{d, a, c, b, e, f}));
    EXPECT_EQ(track->indexOfClip(b), 3u);
    EXPECT_EQ(track->indexOfClip(std::make_shared<LayerClip>()), NOT_FOUND);
    EXPECT_EQ(track->clipAtIndex(2), c);

    track->removeClip(c);
    EXPECT_EQ(order(), (std::vector<std::shared_ptr<NewClip>>{d, a, b, e, f}));
    EXPECT_EQ(c->clipContainer(), nullptr);
    track->removeAllClips();
    EXPECT_EQ(track->clipCount(), 0u);
}

TEST_F(Stack, EachLayerKnowsItsCompositedClipAndLosesItOnRemoval)
{
    // The layer is held here so that it can still be examined after the track has let go of it.
    const auto layer = track->clipCompositorForClip(b);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->compositedClip(), track);
    EXPECT_EQ(b->clipContainer(), track);
    EXPECT_EQ(track->indexOfClipCompositor(layer), 1u);
    EXPECT_EQ(layer->frame(), Rectangle(0, 0, 1, 1));

    track->removeClip(b);
    EXPECT_EQ(layer->compositedClip(), nullptr);
    EXPECT_EQ(b->clipContainer(), nullptr);
    EXPECT_EQ(track->indexOfClipCompositor(layer), NOT_FOUND);
    // The layer was moved to 0 before it left.
    EXPECT_EQ(layer->startTime(), MEDIA_TIME_ZERO);
}

TEST_F(Stack, TheStackLastsUntilItsLatestLayerEnds)
{
    EXPECT_EQ(track->duration(), MediaTime(6.0f));
    EXPECT_EQ(track->startTimeForClip(b), MediaTime(4.0f));
    EXPECT_EQ(track->endTimeForClip(b), MediaTime(6.0f));
    // Clip a now runs from 7.5 s to 10.5 s, past the end of b at 6 s. The bottom layer can decide
    // the duration just as well as the top one.
    track->setStartTimeForClip(a, MediaTime(7.5f));
    EXPECT_EQ(track->endTimeForClip(a), MediaTime(10.5f));
    MediaTime first, second;
    track->calculateEndTime(first, second);
    EXPECT_EQ(first, MediaTime(10.5f));
    EXPECT_EQ(second, MediaTime(10.5f));
    // The moved clip itself is reported, not the track.
    ASSERT_EQ(owner->timingChanges.size(), 1u);
    EXPECT_EQ(owner->timingChanges[0], a);

    track->removeAllClips();
    // An empty stack has the duration zero and doesn't fail for want of a latest layer.
    EXPECT_EQ(track->duration(), MEDIA_TIME_ZERO);
}

TEST_F(Stack, InsertionsAndRemovalsReportTheDurationAndFireTheSignal)
{
    int signalCount = 0;
    track->clipCompositorsChangedSignal().connect([&](const std::shared_ptr<NewCompositedClip>& clip) {
        EXPECT_EQ(clip, track);
        ++signalCount;
    });
    track->addClip(c, Rectangle(0, 0, 1, 1), MediaTime(5.0f));
    // An insertion that leaves the duration as it was is reported too.
    track->addClip(std::make_shared<LayerClip>(1.0f), Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    track->removeClip(c);
    EXPECT_EQ(signalCount, 3);
    ASSERT_EQ(owner->durationChanges.size(), 3u);
    // Old and new duration for each edit in turn: c ends at 5 + 5 = 10 s, the short clip ends at 1
    // s and changes nothing, and without c the end of b at 6 s counts again.
    const float expected[][2] = {{6.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 6.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(owner->durationChanges[i].clip, track);
        EXPECT_EQ(owner->durationChanges[i].oldSeconds, expected[i][0]) << i;
        EXPECT_EQ(owner->durationChanges[i].newSeconds, expected[i][1]) << i;
    }
}

TEST_F(Stack, AContainedClipsChangeIsPassedOnWithTheRebuiltOldDuration)
{
    // b (start 4) used to last 1 s, so the track used to end at 5 s.
    track->containedClipDurationChanged(b, MediaTime(1.0f), MediaTime(2.0f));
    // Clip b already lasts 2 s and the call only delivers the notice. The new end is therefore 4 +
    // 2 = 6 s, while the old one is rebuilt from the old duration passed in, 4 + 1 = 5 s, still
    // later than the end of a at 3 s.
    ASSERT_EQ(owner->durationChanges.size(), 1u);
    EXPECT_EQ(owner->durationChanges[0].clip, track);
    EXPECT_EQ(owner->durationChanges[0].oldSeconds, 5.0f);
    EXPECT_EQ(owner->durationChanges[0].newSeconds, 6.0f);
}

TEST_F(Stack, ClipsAreToldTheAspectRatioOfThePartOfThePictureTheyCover)
{
    track->addClip(c, Rectangle(0, 0, 0.5f, 1), MediaTime(0.0f));
    // The told value is the track's ratio times frame width over frame height: 16/9 x 0.5 / 1 =
    // 8/9 here, and 16/9 x 1 / 0.5 = 32/9 for the half-height frame below.
    EXPECT_FLOAT_EQ(c->toldAspectRatios.back(), 8.0f / 9.0f);
    track->setFrameForClip(c, Rectangle(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(c->toldAspectRatios.back(), 32.0f / 9.0f);
    track->setFrameForClip(c, Rectangle(0, 0, 0.5f, 1));
    EXPECT_EQ(track->frameForClip(c), Rectangle(0, 0, 0.5f, 1));

    // Unlike the plain setter, this tells the layers too, each by its own frame: c with half the
    // width gets 4/3 x 0.5 = 2/3, and a with the full frame gets 4/3.
    track->changeAspectRatio(4.0f / 3.0f);
    EXPECT_FLOAT_EQ(track->aspectRatio(), 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(c->toldAspectRatios.back(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(a->toldAspectRatios.back(), 4.0f / 3.0f);
    // The plain setter changes the track's own value only.
    const std::size_t told = c->toldAspectRatios.size();
    track->setAspectRatio(2.0f);
    EXPECT_EQ(c->toldAspectRatios.size(), told);
}

TEST_F(Stack, NamingAClipWithoutLayerFailsBeforeAnythingChanges)
{
    const auto stranger = std::make_shared<LayerClip>();
    // The calls are stored and not run here, so that each one fails inside failedCheck, where its
    // message can be compared.
    const std::vector<std::function<void()>> calls = {
        [&] { track->removeClip(stranger); },       [&] { track->setStartTimeForClip(stranger, MediaTime(1.0f)); },
        [&] { track->frameForClip(stranger); },     [&] { track->setFrameForClip(stranger, Rectangle(0, 0, 1, 1)); },
        [&] { track->startTimeForClip(stranger); }, [&] { track->endTimeForClip(stranger); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(failedCheck(calls[i]), "ASSERT FAILED clip_compositor != NULL") << i;
    EXPECT_EQ(track->clipCount(), 2u);
    // The lookup of the layer comes before any effect: the stranger has been told no ratio and the
    // container has received no timing report.
    EXPECT_TRUE(stranger->toldAspectRatios.empty());
    EXPECT_TRUE(owner->timingChanges.empty());
}

TEST_F(Stack, AClipOfAnotherTrackIsRefusedAndNothingChanges)
{
    // Clip c gets its container here. A clip has one container at a time, so the track under test
    // may not take it over.
    const auto other = trackWith(AudioTrackRole, {{c, 0.0f}});
    int signalCount = 0;
    track->clipCompositorsChangedSignal().connect([&](const auto&) { ++signalCount; });
    EXPECT_EQ(failedCheck([&] { track->addClip(c, Rectangle(0, 0, 1, 1), MediaTime(0.0f)); }),
              "ASSIGN OWNER FAILED clip_container");
    // The failed insertion leaves no layer behind and fires no signal, and the clip keeps its
    // first container.
    EXPECT_EQ(track->clipCount(), 2u);
    EXPECT_EQ(signalCount, 0);
    EXPECT_EQ(c->clipContainer(), other);
}

TEST(CompositedClip, RolesAndWhatTheLayersAnswerTogether)
{
    const auto track = std::make_shared<NewCompositedClip>();
    EXPECT_FLOAT_EQ(track->aspectRatio(), 1.0f);
    EXPECT_EQ(track->clipType(), 0);
    EXPECT_EQ(track->clipMediaType(), 0);
    EXPECT_TRUE(track->isEmpty());
    EXPECT_FALSE(track->doesContainMedia());
    EXPECT_TRUE(track->limitTransitionOverlap());
    for (unsigned int role : {MasterClipRole, PhotoTrackRole, AudioTrackRole, ObjectTrackRole}) {
        track->setClipType(role);
        EXPECT_EQ(track->clipType(), static_cast<int>(role));
    }
    // The four roles above take the values 0 to 3, so 4 is the first one refused. The role set
    // last, 3, stays in place.
    EXPECT_EQ(failedCheck([&] { track->setClipType(4); }), "ASSERT FAILED isTrackRole(clipType)");
    EXPECT_EQ(track->clipType(), 3);

    track->addClip(std::make_shared<LayerClip>(1.0f, Orbel::Graphics::Color(1, 0, 0, 1), 1), Rectangle(0, 0, 1, 1),
                   MediaTime(0.0f));
    track->addClip(std::make_shared<LayerClip>(1.0f, Orbel::Graphics::Color(1, 0, 0, 1), 2), Rectangle(0, 0, 0, 0),
                   MediaTime(0.0f));
    // The layers report the media types 1 and 2, which together give 3. The second counts although
    // its frame is empty.
    EXPECT_EQ(track->clipMediaType(), 3);
}

TEST(CompositedClip, TheSpecifierOfALayersClipGoesThroughTheLayer)
{
    const auto owner = std::make_shared<TestContainer>(L"document");
    const auto track = std::make_shared<NewCompositedClip>();
    owner->add(track, 0.0f);
    const auto first = std::make_shared<LayerClip>();
    const auto second = std::make_shared<LayerClip>();
    track->addClip(first, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    track->addClip(second, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    // The path names the container, the track's place in it, the layer's place in the track and
    // last the clip, so it depends on the stack order and not on the clip's identity.
    EXPECT_EQ(second->objectSpecifier()->description(), String(L"document.clips[0].clipCompositors[1].clip"));
    EXPECT_EQ(track->clipCompositorForClip(first)->objectSpecifier()->description(),
              String(L"document.clips[0].clipCompositors[0]"));
    // Asking about a clip without a layer doesn't fail here, unlike the frame and time calls. The
    // specifier carries the largest 32-bit int as its index.
    EXPECT_EQ(track->objectSpecifierForClip(std::make_shared<LayerClip>())->description(),
              String(L"document.clips[0].clipCompositors[2147483647].clip"));
}

} // namespace
