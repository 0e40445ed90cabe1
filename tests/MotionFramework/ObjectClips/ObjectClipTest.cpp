// Titles as object clips: placement in the destination, timing on an object track, the fades' timing
// rule, the in and out effects' animation and the preview drag rule.
#include "TitleClipTestSupport.h"

#include "CompositedClipSupport.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "MotionTestSupport.h"
#include "OrbelFoundation/NamedSpecifier.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::withoutLine;
using Orbel::Foundation::Properties;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using TitleTest::titleText;

namespace {

// Both the destination and the object track use 4:3. Titles are measured in units of a 240-line
// picture, so at this ratio the reference width is 240 * 4 / 3 = 320 units.
const float A = 4.0f / 3.0f;
// 1536 lines are 6.4 times the 240 reference lines. That is where the factor 6.4 in the size
// checks comes from.
const Rectangle Photo(0, 0, 2048, 1536);
// Tolerance in destination pixels, for positions and sizes that went through several float
// multiplications.
const float SmallAmount = 1e-3f;

// The location is the title's centre as a fraction of the destination, with y pointing up. The
// fades default to zero, so a title made without them is at rest for its whole duration.
std::shared_ptr<NewTitleClip> titleAt(const Point& location, float duration = 3, float fadeIn = 0, float fadeOut = 0)
{
    return std::make_shared<NewTitleClip>(titleText(), location, MediaTime(duration), MediaTime(fadeIn),
                                          MediaTime(fadeOut));
}

// Builds a composited clip in the object track role, with the clip as its only entry beginning at
// the given second. The tests below rely on that entry having index 0.
std::shared_ptr<NewCompositedClip> objectTrackWith(const std::shared_ptr<NewClip>& clip, float start)
{
    auto track = std::make_shared<NewCompositedClip>(A);
    track->setClipType(ObjectTrackRole);
    track->addClip(clip, Rectangle(0, 0, 1, 1), MediaTime(start));
    return track;
}

// Holds an object track and names it "track".
class TrackOwner : public MotionTest::RecordingContainer {
public:
    // Gives the same answer for whichever clip is asked about, so it suits only an owner that
    // holds one track. The name becomes the first part of the effects' paths in the last test.
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<NewClip>&) const override
    {
        return std::make_shared<Kinemora::Testing::NamedSpecifier>(L"track");
    }
};

// Scaling and rotation keep this point fixed, so the tests compare centres where origins would
// differ.
Point centreOf(const Rectangle& r)
{
    return Point(r.origin.x() + r.size.width / 2, r.origin.y() + r.size.height / 2);
}

} // namespace

// A tenth of 2048 is 204.8 and a tenth of 1536 is 153.6. The location is first converted from
// bottom left to centre, so the test covers the conversion and the frame calculation as a pair
// that must cancel out.
TEST(ObjectClipPlacement, BottomLeftAtOneTenthOfTheFrame)
{
    const auto text = titleText();
    const auto title = titleAt(NewTitleClip::locationBottomLeftToLocationCenter(Point(0.1f, 0.1f), text, A));
    const Rectangle frame = title->calculateFrameForDestinationRect(Photo);
    EXPECT_NEAR(frame.origin.x(), 204.8f, SmallAmount);
    EXPECT_NEAR(frame.origin.y(), 153.6f, SmallAmount);
    EXPECT_NEAR(frame.size.width, text.size().width * 6.4f, SmallAmount);
    EXPECT_NEAR(frame.size.height, text.size().height * 6.4f, SmallAmount);

    // The clip's scale grows the frame about the stored centre.
    const Point centre = centreOf(frame);
    // The width doubles while the centre stays, so the origin moves left and down by half of the
    // old size. The scale is still 2 for the offset check further down.
    title->setScale(2);
    const Rectangle scaled = title->calculateFrameForDestinationRect(Photo);
    EXPECT_NEAR(scaled.size.width, 2 * frame.size.width, SmallAmount);
    EXPECT_TRUE(centreOf(scaled).equalAlmost(centre, SmallAmount));

    // An offset destination moves the frame with it.
    const Rectangle offset = title->calculateFrameForDestinationRect(Rectangle(100, 50, 2048, 1536));
    EXPECT_TRUE(offset.origin.equalAlmost(Point(scaled.origin.x() + 100, scaled.origin.y() + 50), SmallAmount));
}

// The frame is derived from the text's size, so each way of giving a title its text must leave the
// frame matching the new text and not the one from construction.
TEST(ObjectClipPlacement, TheFrameFollowsTheTextWhereverItIsSet)
{
    using Setter = std::shared_ptr<NewTitleClip> (*)(const std::shared_ptr<NewTitleClip>&,
                                                     const Orbel::Graphics::AttributedString&);
    // Each setter returns the title to measure. For the first two it is the title passed in, for
    // the copy and the archive a new object, which has to carry the text's size over or work it
    // out again.
    const struct {
        const char* how;
        Setter set;
    } cases[] = {
        {"setTitle",
         [](const std::shared_ptr<NewTitleClip>& title, const Orbel::Graphics::AttributedString& text) {
             title->setTitle(text);
             return title;
         }},
        {"setValueForKey",
         [](const std::shared_ptr<NewTitleClip>& title, const Orbel::Graphics::AttributedString& text) {
             title->setValueForKey(text, NewTitleClip::TitleKey);
             return title;
         }},
        {"copy",
         [](const std::shared_ptr<NewTitleClip>& title, const Orbel::Graphics::AttributedString& text) {
             title->setTitle(text);
             return std::dynamic_pointer_cast<NewTitleClip>(title->copy(false));
         }},
        {"unarchive",
         [](const std::shared_ptr<NewTitleClip>& title, const Orbel::Graphics::AttributedString& text) {
             title->setTitle(text);
             return std::dynamic_pointer_cast<NewTitleClip>(NewClip::unarchiveClip(MotionTest::archivedElement(title)));
         }},
    };
    // Both the string and the point size are given here, so a frame kept from the default text
    // would show up in the checks.
    const auto wide = titleText(L"a much wider title", Orbel::Graphics::Color(1, 0, 0, 1), 30);
    for (const auto& c : cases) {
        // Every case starts from a fresh title, so one setter's result can't hide a failure of the
        // next.
        const auto title = c.set(titleAt(Point(0.5f, 0.5f)), wide);
        // The copy and unarchive cases end in a dynamic cast, which gives null for a clip of
        // another class. Stop here before the pointer is used.
        ASSERT_TRUE(title) << c.how;
        const Rectangle frame = title->calculateFrameForDestinationRect(Photo);
        EXPECT_NEAR(frame.size.width, wide.size().width * 6.4f, SmallAmount) << c.how;
        EXPECT_NEAR(frame.size.height, wide.size().height * 6.4f, SmallAmount) << c.how;
    }
}

TEST(ObjectClipPlacement, OldBottomLeftLocationsBecomeCentres)
{
    // 240 a = 320; a text of 100 by 20 reference units at (0.25, 0.1).
    const Point centre = NewTitleClip::locationBottomLeftToLocationCenter(Point(0.25f, 0.1f), Size(100, 20), A);
    // Half the text's width is added as a fraction of the reference width: 0.25 + 100 / 320 / 2 =
    // 0.40625.
    EXPECT_NEAR(centre.x(), 0.40625f, 1e-6f);
    // The height is measured against 240 lines: 0.1 + 20 / 240 / 2 = 0.141667.
    EXPECT_NEAR(centre.y(), 0.141667f, 1e-6f);
}

TEST(ObjectClipPlacement, HitTestFollowsTheRotation)
{
    auto title = std::make_shared<NewTitleClip>(titleText(L"a long title line"), Point(0.5f, 0.5f), 3, 0, 0);
    const Rectangle frame = title->calculateFrameForDestinationRect(Photo);
    // The point tested below lies 0.45 widths from the centre. After a quarter turn the title
    // reaches only half its height sideways, which is less than a quarter of the width when this
    // holds, so the point is certain to fall outside.
    ASSERT_GT(frame.size.width, 2 * frame.size.height);
    // A point near the right end of the wide frame: inside upright, outside when turned a quarter turn.
    const Point nearEnd(frame.origin.x() + frame.size.width * 0.95f, centreOf(frame).y());
    EXPECT_TRUE(title->containsPoint(nearEnd, Photo));
    // Rotation is in degrees.
    title->setRotation(90);
    EXPECT_FALSE(title->containsPoint(nearEnd, Photo));
    // The centre is the pivot, so it stays inside at any angle.
    EXPECT_TRUE(title->containsPoint(centreOf(frame), Photo));
}

// The fade being set wins: it is clamped to 0..10 and the other one gives way. With which 1 and t
// 8, the fade-in becomes 8 and the fade-out shrinks from 3 to 2. With which 2 and t 1, the
// fade-out becomes 10 - 1 = 9 and the fade-in shrinks from 2 to 1.
TEST(ObjectClipTiming, SetTimingKeepsTheFadesInsideTheDuration)
{
    struct Case {
        // 1 sets the fade-in from t, 2 sets the fade-out from its starting time, and 3 leaves both
        // fades alone.
        int which;
        float t;
        float fadeIn;
        float fadeOut;
    };
    // Duration 10 with fades 2 and 3 before each call. For which 2, t is where the fade-out begins.
    const Case cases[] = {
        {1, 4, 4, 3}, {1, 8, 8, 2},  {1, -1, 0, 3},  {1, 12, 10, 0}, {1, 7, 7, 3}, {2, 6, 2, 4},
        {2, 1, 1, 9}, {2, 11, 2, 0}, {2, -3, 0, 10}, {2, 2, 2, 8},   {3, 5, 2, 3},
    };
    for (const Case& c : cases) {
        // A new title for each case, because the expected values assume fades of 2 and 3 before
        // the call.
        const auto title = titleAt(Point(0.5f, 0.5f), 10, 2, 3);
        title->setTiming(c.which, MediaTime(c.t));
        EXPECT_EQ(title->fadeInTime().seconds(), c.fadeIn) << c.which << " " << c.t;
        EXPECT_EQ(title->fadeOutTime().seconds(), c.fadeOut) << c.which << " " << c.t;
    }
}

// Start and end time belong to the title's place on a track, so without one the accessors fail a
// check. On a track, the end is the start plus the duration.
TEST(ObjectClipTiming, TrackTimingNeedsAnObjectTrack)
{
    const auto title = titleAt(Point(0.5f, 0.5f), 3);
    const std::string expected = "MotionFramework/ObjectClip: ASSERT FAILED object_track != NULL";
    EXPECT_EQ(withoutLine(failedCheckText([&] { title->setObjectClipStartTime(MediaTime(1)); })), expected);
    EXPECT_EQ(withoutLine(failedCheckText([&] { title->objectClipStartTime(); })), expected);
    EXPECT_EQ(withoutLine(failedCheckText([&] { title->setObjectClipEndTime(MediaTime(4)); })), expected);
    // The refused end time of 4 must not have changed the duration on its way to the failed check.
    EXPECT_EQ(title->duration().seconds(), 3.0f);

    // From here the title is on a track at 2 s with its duration of 3 s, so it ends at 5 s.
    const auto track = objectTrackWith(title, 2);
    EXPECT_EQ(title->objectClipContainer(), track);
    EXPECT_EQ(title->objectClipStartTime().seconds(), 2.0f);
    EXPECT_EQ(title->objectClipEndTime().seconds(), 5.0f);
    // A title takes the aspect ratio of the track it is put on.
    EXPECT_EQ(title->aspectRatio(), A);

    title->setObjectClipStartTime(MediaTime(4));
    EXPECT_EQ(title->objectClipStartTime().seconds(), 4.0f);
    // Setting the end keeps the start at 4 and changes the duration: 8.5 - 4 = 4.5.
    title->setObjectClipEndTime(MediaTime(8.5f));
    EXPECT_EQ(title->duration().seconds(), 4.5f);
    // The track lasts until its last clip ends, measured from the track's own zero, so the gap
    // before the title counts too.
    EXPECT_EQ(track->duration().seconds(), 8.5f);
}

TEST(ObjectClipEffects, BehaviourValidatesIdentifiersAndGivesMoveItsSide)
{
    const auto effect = std::make_shared<ConfigurableEffect>(L"com.example.unknown", Properties());
    // An identifier that isn't a known text transition is replaced by the fade, so an effect
    // always has something to draw with after this call.
    TextEffectBehavior::initialize(effect);
    EXPECT_EQ(effect->identifier(), Orbel::Foundation::String(TextTransitionFadeIdentifier));
    effect->setIdentifier(TextTransitionMoveIdentifier);
    effect->populateDefaultValues();
    // Side 3 is the top edge, as the move cases in the next test show.
    EXPECT_EQ(boost::any_cast<int>(effect->parameterForKey(TextTransitionSideDirectionKey)), 3);

    const auto title = titleAt(Point(0.5f, 0.5f));
    // The title creates both effects itself and is registered as their container.
    for (const auto& e : {title->inEffect(), title->outEffect()}) {
        EXPECT_EQ(e->identifier(), Orbel::Foundation::String(TextTransitionFadeIdentifier));
        EXPECT_EQ(e->configurableEffectContainer(), title.get());
    }
    // An effect can have one container only. The out effect already belongs to this title, so even
    // handing it over as the in effect of the same title is refused.
    EXPECT_EQ(failedCheckText([&] { title->setInEffect(title->outEffect()); }).find("ASSIGN OWNER FAILED container")
                  != std::string::npos,
              true);
}

// Progress of the in effect is time / 2. The out effect covers the last 4 seconds, from 6 to 10,
// and its progress runs backwards as (10 - time) / 4. Between 2 and 6 the title is at rest.
TEST(ObjectClipEffects, AnimationOfEachTransition)
{
    struct Case {
        const wchar_t* identifier;
        // Side the move enters from: 1 left, 2 right, 3 top, 4 bottom. The other transitions
        // ignore it.
        int side;
        float time;
        // Expected: frame in the destination, scale, alpha and typewriter share.
        Rectangle frame;
        float scale;
        float alpha;
        // Share of the characters shown, from 0 to 1.
        float typewriter;
    };
    // A title of fixed size: frame (x0, y0, w, h) at rest; duration 10, fade-in 2, fade-out 4.
    const auto title = titleAt(Point(0.5f, 0.5f), 10, 2, 4);
    // Taken before any effect is set. It is the resting frame, which must come out the same in
    // every case.
    const Rectangle F = title->calculateFrameForDestinationRect(Photo);
    const float x0 = F.origin.x(), y0 = F.origin.y(), w = F.size.width, h = F.size.height;
    // Right and top edges of the destination, with y pointing up.
    const float maxX = 2048, maxY = 1536;
    // Fade at 9 s is (10 - 9) / 4 = 0.25. Scale at 0.5 s is 0.5 / 2 = 0.25, so the frame is inset
    // by (1 - 0.25) / 2 = 0.375 of its size on each side. Move at 8 s is half way through the out
    // effect, and a title that came from the left leaves through the right.
    const Case cases[] = {
        {TextTransitionNoneIdentifier, 3, 1, F, 1, 1, 1},
        {TextTransitionFadeIdentifier, 3, 1, F, 1, 0.5f, 1},
        {TextTransitionFadeIdentifier, 3, 9, F, 1, 0.25f, 1},
        {TextTransitionFadeIdentifier, 3, 5, F, 1, 1, 1},
        {TextTransitionScaleIdentifier, 3, 0.5f, Rectangle(x0 + w * 0.375f, y0 + h * 0.375f, w / 4, h / 4), 0.25f, 1,
         1},
        {TextTransitionTypewriterIdentifier, 3, 1.5f, F, 1, 1, 0.75f},
        // Move in at the start: just outside the side it enters from.
        {TextTransitionMoveIdentifier, 1, 0, Rectangle(-w, y0, w, h), 1, 1, 1},
        {TextTransitionMoveIdentifier, 2, 0, Rectangle(maxX, y0, w, h), 1, 1, 1},
        {TextTransitionMoveIdentifier, 3, 0, Rectangle(x0, maxY, w, h), 1, 1, 1},
        {TextTransitionMoveIdentifier, 4, 0, Rectangle(x0, -h, w, h), 1, 1, 1},
        // Half way in from the left; half way out through the right.
        {TextTransitionMoveIdentifier, 1, 1, Rectangle((x0 - w) / 2, y0, w, h), 1, 1, 1},
        {TextTransitionMoveIdentifier, 1, 8, Rectangle((x0 + maxX) / 2, y0, w, h), 1, 1, 1},
    };
    // One title serves all cases, so both effects get identifier and side every time and nothing
    // carries over from the case before.
    for (const Case& c : cases) {
        title->inEffect()->setIdentifier(c.identifier);
        title->outEffect()->setIdentifier(c.identifier);
        for (const auto& e : {title->inEffect(), title->outEffect()})
            e->setParameterForKey(c.side, TextTransitionSideDirectionKey);
        const ObjectClipAnimation animation = title->animationForTime(MediaTime(c.time), Photo);
        std::ostringstream stream;
        stream << Orbel::Foundation::String(c.identifier) << " at " << c.time;
        const std::string label = stream.str();
        // Compared exactly, because the animation must report the resting frame untouched.
        EXPECT_EQ(animation.restingFrame, F) << label;
        EXPECT_TRUE(animation.frame.equalAlmost(c.frame, 0.01f)) << label << " " << animation.frame;
        EXPECT_NEAR(animation.scale, c.scale, 1e-6f) << label;
        EXPECT_NEAR(animation.alpha, c.alpha, 1e-6f) << label;
        EXPECT_NEAR(animation.typewriterFraction, c.typewriter, 1e-6f) << label;
    }
}

TEST(ObjectClipEffects, FadesLongerThanTheClipAreClampedWhenDrawn)
{
    // Fade-in 4 and fade-out 4 in a clip of 5: the in effect takes 4, the out effect the last 1.
    const auto title = titleAt(Point(0.5f, 0.5f), 5, 4, 4);
    // 2 of the 4 seconds of fade-in have passed, giving 2 / 4 = 0.5.
    EXPECT_NEAR(title->animationForTime(MediaTime(2), Photo).alpha, 0.5f, 1e-6f);
    // Only 1 second is left for the fade-out after the fade-in, so half a second before the end
    // gives 0.5 / 1 = 0.5. A full 4-second fade-out would give 0.5 / 4 = 0.125.
    EXPECT_NEAR(title->animationForTime(MediaTime(4.5f), Photo).alpha, 0.5f, 1e-6f);
}

// The first outline is the resting frame. A second one for the animated frame is added only while
// an effect is running.
TEST(ObjectClipEffects, OutlinesForTheEditor)
{
    const auto title = titleAt(Point(0.5f, 0.5f), 3, 1, 0);
    title->setRotation(10);
    title->inEffect()->setIdentifier(TextTransitionScaleIdentifier);
    // Before the clip, exactly at its end and after it. At 3.0 the clip is already over, so the
    // end time is not part of it.
    for (const float t : {-0.5f, 3.0f, 4.0f}) {
        std::vector<NewObjectClip::FrameDrawingParameters> list;
        title->frameDrawingParametersListForDestinationRect(list, Photo, MediaTime(t));
        ASSERT_EQ(list.size(), 1u) << t;
        EXPECT_EQ(list[0].frame, title->calculateFrameForDestinationRect(Photo));
        EXPECT_EQ(list[0].rotation, 10.0f);
        EXPECT_EQ(list[0].color, Orbel::Graphics::Color::green());
    }
    std::vector<NewObjectClip::FrameDrawingParameters> list;
    title->frameDrawingParametersListForDestinationRect(list, Photo, MediaTime(0.5f));
    // Half way through the 1-second fade-in the scale is 0.5. The second outline has that scale,
    // the title's own rotation and a colour at half alpha.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].scale, 0.5f);
    EXPECT_EQ(list[1].rotation, 10.0f);
    EXPECT_NEAR(list[1].color.alphaComponent(), 0.5f, 0.01f);
}

// Dragging acts on the stored location, which describes the resting frame. If it started from the
// animated frame instead, the title would jump by the effect's current offset.
TEST(ObjectClipEffects, DraggingWhileTheMoveEffectAnimatesMovesTheRestingFrameByTheMouseDelta)
{
    const auto text = titleText();
    const auto title = titleAt(NewTitleClip::locationBottomLeftToLocationCenter(Point(0.1f, 0.1f), text, A), 3);
    const auto track = objectTrackWith(title, 0);
    title->inEffect()->setIdentifier(TextTransitionMoveIdentifier);
    title->setFadeInTime(MediaTime(1));
    // Has the track's 4:3 ratio, so locations map to it in the same proportions as to the larger
    // destination.
    const Rectangle preview(0, 0, 640, 480);

    // At 0 s the in effect shows the title outside the frame, but the resting frame is where it was.
    const Point m = centreOf(title->calculateFrameForDestinationRect(preview));
    // Kept from before the drag, to compare the animated frame with afterwards.
    const ObjectClipAnimation atStart = title->animationForTime(MediaTime(0), preview);
    EXPECT_NE(atStart.frame, atStart.restingFrame);
    EXPECT_TRUE(centreOf(atStart.restingFrame).equalAlmost(m, SmallAmount));

    // The preview turns the mouse's move of (50, 0) into a change of the stored location.
    const Point before = title->location();
    // Locations are fractions of the destination, so 50 pixels become 50 / 640 = 0.078125.
    title->setLocation(Point(before.x() + 50 / preview.size.width, before.y()));
    // The picture itself isn't examined. The call is here to show, with the location check at the
    // end, that drawing in the middle of an effect leaves the title's location alone.
    title->imageModelForTime(MediaTime(0), preview.size, nullptr);
    std::vector<NewObjectClip::FrameDrawingParameters> outlines;
    title->frameDrawingParametersListForDestinationRect(outlines, preview, MediaTime(0));

    const Point e(m.x() + 50, m.y());
    EXPECT_TRUE(centreOf(title->calculateFrameForDestinationRect(preview)).equalAlmost(e, SmallAmount));
    // The first outline follows the resting frame, so it sits under the mouse although the title
    // is drawn elsewhere.
    EXPECT_TRUE(centreOf(outlines.at(0).frame).equalAlmost(e, SmallAmount));
    // The animated frame moved by the same amount and drawing wrote nothing back.
    const ObjectClipAnimation after = title->animationForTime(MediaTime(0), preview);
    // The drag was purely horizontal, so the animated frame must keep its height above the bottom
    // edge.
    EXPECT_NEAR(after.frame.origin.y(), atStart.frame.origin.y(), SmallAmount);
    EXPECT_EQ(title->location(), Point(before.x() + 50 / preview.size.width, before.y()));
}

TEST(ObjectClipTrack, DurationChangesReachTheTrackOwnerAndEffectsAreNamedUnderTheTrack)
{
    const auto title = titleAt(Point(0.5f, 0.5f), 3);
    const auto track = objectTrackWith(title, 2);
    const auto owner = std::make_shared<TrackOwner>();
    // The owner has to hold the track before the change, or it would record nothing.
    owner->hold(track);

    // The track grows with its title: from 2 + 3 = 5 seconds to 2 + 6 = 8.
    title->setDuration(MediaTime(6));
    ASSERT_EQ(owner->durationChanges.size(), 1u);
    // The owner hears about the track, its direct child, and not about the title inside it. One
    // change of the title must give exactly one such message.
    EXPECT_EQ(owner->durationChanges[0].clip, track);
    EXPECT_EQ(owner->durationChanges[0].oldSeconds, 5.0f);
    EXPECT_EQ(owner->durationChanges[0].newSeconds, 8.0f);
    ASSERT_FALSE(owner->timingChanges.empty());
    // The timing message, unlike the duration message, names the title itself.
    EXPECT_EQ(owner->timingChanges.back(), title);
    // Times are announced as float seconds.
    EXPECT_EQ(boost::any_cast<float>(title->valueForKey(NewObjectClip::DurationKey)), 6.0f);
    // The literal is a double although reading a time gives a float, so the key has to accept
    // both.
    title->setValueForKey(1.5, NewObjectClip::FadeInTimeKey);
    EXPECT_EQ(title->fadeInTime().seconds(), 1.5f);

    // The path is put together from the owner's name for the track, the title's index on the track
    // and the key of the effect.
    EXPECT_EQ(title->inEffect()->objectSpecifier()->description(),
              Orbel::Foundation::String(L"track.clipCompositors[0].clip.inEffect"));
    EXPECT_EQ(title->outEffect()->objectSpecifier()->description(),
              Orbel::Foundation::String(L"track.clipCompositors[0].clip.outEffect"));
    EXPECT_EQ(title->textBackgroundEffect()->objectSpecifier()->description(),
              Orbel::Foundation::String(L"track.clipCompositors[0].clip.textBackgroundEffect"));
}
