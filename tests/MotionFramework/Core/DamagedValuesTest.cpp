// Damaged numbers in documents are repaired as they are read: nothing non-finite or endless is stored, nor
// anything negative that no edit makes, and the document still opens.
#include <cmath>
#include <limits>

#include "../MotionModelSupport.h"
#include "../MotionTestSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CutClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/Video/VideoClip.h"

namespace {

using namespace MotionTest;
using Kinemora::Testing::parseRoot;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::ReadValueRepair::MaximumSeconds;

// The text goes into the document as it stands. Only tests whose reader falls back to 2 can use
// expected; the others take the text and check a range.
struct SecondsCase {
    const char* text;
    float expected; // with a fallback of 2
};

// A negative time is brought up to 0, while text that is no finite number takes the fallback. So
// -3 gives 0 but -inf gives 2. The limit itself is excluded: 86399 is kept and 86400 is not.
const SecondsCase secondsCases[] = {
    {"1.5", 1.5f},
    {"0", 0.0f},
    {"-3", 0.0f},
    {"nan", 2.0f},
    {"inf", 2.0f},
    {"-inf", 2.0f},
    {"86399", 86399.0f},
    // At or above the longest time a document holds, a time is damage.
    {"86400", 2.0f},
    {"4294967295", 2.0f},
    {"1e9", 2.0f},
    {"1e30", 2.0f},
};

TEST(DamagedValues, TransitionDurationsAreFiniteAndBounded)
{
    for (const auto& row : secondsCases) {
        // The transition is made with 2 s because a damaged duration leaves the value it had
        // before reading, and that makes the expected column apply.
        const auto transition = std::make_shared<Transition>(MediaTime(2.0f));
        transition->unarchive(parseRoot(QByteArray("<transition type=\"transition\"><duration type=\"float\">")
                                        + row.text + "</duration></transition>"));
        EXPECT_EQ(transition->duration().seconds(), row.expected) << row.text;
    }
}

TEST(DamagedValues, KeyFrameTimesAndTitleTimesAreRepaired)
{
    for (const auto& row : secondsCases) {
        SCOPED_TRACE(row.text);
        const auto keyFrame = std::make_shared<KeyFrame>();
        keyFrame->unarchive(parseRoot(QByteArray("<key-frame type=\"key-frame\"><hold-duration type=\"float\">")
                                      + row.text + "</hold-duration></key-frame>"));
        const float hold = keyFrame->holdDuration().seconds();
        // A key frame has a default of its own, not the table's 2 s, so only the range is checked.
        EXPECT_TRUE(std::isfinite(hold) && hold >= 0 && hold <= MaximumSeconds);

        // The type attribute selects the class to build. The cast gives null for anything but a
        // title clip, and the assertion below stops the test before that is used.
        const auto title = std::dynamic_pointer_cast<NewTitleClip>(NewClip::unarchiveClip(parseRoot(
            QByteArray("<clip type=\"title-clip\"><duration type=\"float\">") + row.text + "</duration></clip>")));
        ASSERT_TRUE(title);
        const float duration = title->duration().seconds();
        EXPECT_TRUE(std::isfinite(duration) && duration >= 0 && duration <= MaximumSeconds);
    }
}

// A layer may start before its track, as edits put it: within a day either way a start reads as written.
TEST(DamagedValues, LayerStartsReadAsWrittenUnlessNoEditMakesThem)
{
    // Starts need their own table because negative ones are legitimate: -2 stays -2 where a
    // duration would become 0. Damage falls back to 0, and the limit is excluded on both sides, so
    // -86399 is kept and -86400 is not.
    struct StartCase {
        const char* text;
        float expected;
    };
    const StartCase cases[] = {
        {"1.5", 1.5f},  {"0", 0.0f},     {"-2", -2.0f},        {"-86399", -86399.0f}, {"86399", 86399.0f},
        {"nan", 0.0f},  {"inf", 0.0f},   {"-inf", 0.0f},       {"86400", 0.0f},       {"-86400", 0.0f},
        {"1e30", 0.0f}, {"-1e30", 0.0f}, {"4294967295", 0.0f},
    };
    for (const auto& row : cases) {
        const auto layer = std::make_shared<ClipCompositor>();
        layer->unarchive(parseRoot(QByteArray("<object type=\"clip-compositor\"><startTime type=\"float\">") + row.text
                                   + "</startTime></object>"));
        EXPECT_EQ(layer->startTime().seconds(), row.expected) << row.text;
    }
}

// A hold or travel time at or above a day reads as the default, not as a day-long movie.
TEST(DamagedValues, KeyFrameHoldAndTravelAtTheCeilingReadAsTheirDefaults)
{
    // The last text is a finite float close to the largest there is, so a test for finiteness
    // alone would let it through.
    for (const char* text : {"86400", "4294967295", "3.4e38"}) {
        SCOPED_TRACE(text);
        const auto keyFrame = std::make_shared<KeyFrame>();
        keyFrame->unarchive(parseRoot(QByteArray("<key-frame type=\"key-frame\"><hold-duration type=\"float\">") + text
                                      + "</hold-duration><motion-duration type=\"float\">" + text
                                      + "</motion-duration></key-frame>"));
        // The hold falls back to 1 s and the travel to 5 s. Setting both elements to the same text
        // shows that each keeps its own default.
        EXPECT_EQ(keyFrame->holdDuration().seconds(), 1.0f);
        EXPECT_EQ(keyFrame->motionDuration().seconds(), 5.0f);
    }
}

// Finite, not negative and at most the longest time a document holds.
::testing::AssertionResult isRepaired(const MediaTime& time)
{
    const float seconds = time.seconds();
    if (std::isfinite(seconds) && seconds >= 0 && seconds <= MaximumSeconds)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << seconds << " stored";
}

TEST(DamagedValues, AudioCutAndMarkerTimesAreRepaired)
{
    for (const auto& row : secondsCases) {
        SCOPED_TRACE(row.text);
        // This is the tail of an opening tag plus its text, so any element can be made by putting
        // its name in front and its closing tag behind.
        const QByteArray value = QByteArray(" type=\"float\">") + row.text;
        QByteArray audio("<clip type=\"audio-clip\">");
        // All seven times carry the same damaged text at once, so a repair that leans on a
        // neighbouring time finds that one damaged too.
        for (const char* name :
             {"duration", "in-time", "out-time", "fade-in-time", "fade-out-time", "trim-in-time", "trim-duration"})
            audio += QByteArray("<") + name + value + "</" + name + ">";
        const auto clip = std::dynamic_pointer_cast<NewAudioClip>(NewClip::unarchiveClip(parseRoot(audio + "</clip>")));
        ASSERT_TRUE(clip);
        // The clip's duration() is checked along with the stored times, so no combination of
        // repaired values may lead to a negative or endless length.
        for (const MediaTime& time : {clip->sourceDuration(), clip->inTime(), clip->outTime(), clip->fadeInTime(),
                                      clip->fadeOutTime(), clip->trimInTime(), clip->trimDuration(), clip->duration()})
            EXPECT_TRUE(isRepaired(time));

        const auto cut = std::dynamic_pointer_cast<NewCutClip>(NewClip::unarchiveClip(parseRoot(
            "<clip type=\"cut-clip\"><in-time" + value + "</in-time><out-time" + value + "</out-time></clip>")));
        ASSERT_TRUE(cut);
        EXPECT_TRUE(isRepaired(cut->inTime()));
        EXPECT_TRUE(isRepaired(cut->outTime()));

        const auto marker = std::make_shared<NewMarker>(MediaTime(1.0f));
        // The marker exists already with 1 s, so reading has to leave it with a usable time
        // whether it takes the text or not.
        marker->unarchive(parseRoot("<marker type=\"marker\"><marker-time" + value + "</marker-time></marker>"));
        EXPECT_TRUE(isRepaired(marker->markerTime()));

        const auto group = std::make_shared<ClipEffectGroup>();
        group->unarchive(parseRoot("<group type=\"clip-effect\"><start" + value + "</start><end" + value
                                   + "</end><durationSeconds" + value + "</durationSeconds></group>"));
        EXPECT_TRUE(isRepaired(MediaTime(group->durationSeconds())));
        // Start and end are fractions and not seconds, so a text such as 1.5, fine as a time, is
        // out of range here. They must also stay in order after repair, which bounding each one
        // separately would not ensure for unequal values.
        EXPECT_TRUE(group->start() >= 0 && group->start() <= group->end() && group->end() <= 1)
            << group->start() << " to " << group->end();
    }
}

TEST(DamagedValues, VideoClipTimesRatiosAndVolumesAreRepaired)
{
    for (const auto& row : secondsCases) {
        SCOPED_TRACE(row.text);
        const QByteArray value = QByteArray(" type=\"float\">") + row.text;
        // One text feeds a ratio, a volume and two times, whose rules differ: 0 is a valid time
        // and volume but no valid ratio, which must be above zero.
        const auto clip = std::dynamic_pointer_cast<VideoClip>(NewClip::unarchiveClip(
            parseRoot("<clip type=\"video-clip\"><video-source type=\"test-video-source\"/><aspect-ratio" + value
                      + "</aspect-ratio><volume" + value + "</volume><in-time" + value + "</in-time><out-time" + value
                      + "</out-time></clip>")));
        ASSERT_TRUE(clip);
        EXPECT_TRUE(isRepaired(clip->inTime()));
        EXPECT_TRUE(isRepaired(clip->outTime()));
        EXPECT_TRUE(std::isfinite(clip->aspectRatio()) && clip->aspectRatio() > 0) << clip->aspectRatio();
        // No separate test for finiteness is needed: any comparison with NaN is false, and an
        // infinite value breaks one of the two bounds.
        EXPECT_TRUE(clip->volume() >= 0 && clip->volume() <= VideoClip::MaximumVolume) << clip->volume();
    }
}

TEST(DamagedValues, OverlongTransitionsAreCutToTheClipsTheyJoin)
{
    const SmallMovie movie = smallMovie();
    QByteArray bytes = documentBytes(movie.model);
    const QByteArray oneSecond = "<duration type=\"float\">1</duration>";
    // The replacement works on the written text. If the writer phrased the element differently
    // nothing would be replaced, and this count stops the test before it could pass on an
    // undamaged document.
    ASSERT_EQ(bytes.count(oneSecond), 2);
    // 80000 s lies below the limit of 86400, so it is accepted as a duration. Only a comparison
    // with the neighbouring clips can shorten it.
    bytes.replace(oneSecond, "<duration type=\"float\">80000</duration>");

    const auto read = readDocument(bytes);
    ASSERT_TRUE(read);
    // The 4 s and 3 s photos overlap by 3 s: 4 s; that group and the 5 s photo overlap by 4 s: 5 s.
    EXPECT_EQ(read->compositedClip()->duration().seconds(), 5.0f);
}

TEST(DamagedValues, ProportionsAndFramesKeepTheirDefaultsWhenDamaged)
{
    // Zero counts as damage here, unlike for times, because a scale or a ratio has to be positive.
    for (const char* text : {"0", "-1", "nan", "inf"}) {
        SCOPED_TRACE(text);
        const auto title = std::dynamic_pointer_cast<NewTitleClip>(NewClip::unarchiveClip(
            parseRoot(QByteArray("<clip type=\"title-clip\"><scale type=\"float\">") + text
                      + "</scale><aspect-ratio type=\"float\">" + text + "</aspect-ratio></clip>")));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->scale(), 1.0f);
        EXPECT_EQ(title->aspectRatio(), 1.0f);
    }

    const Rectangle fallback(0, 0, 1, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Orbel::MotionFramework::ReadValueRepair::repairedFrame;
    // A sound frame passes through unchanged. In the cases after it a single bad number, a
    // negative width, a NaN origin or an infinite height, replaces the whole frame and not just
    // that number.
    EXPECT_EQ(repairedFrame(Rectangle(0.1f, 0.2f, 0.5f, 0.5f), fallback), Rectangle(0.1f, 0.2f, 0.5f, 0.5f));
    EXPECT_EQ(repairedFrame(Rectangle(0, 0, -1, 1), fallback), fallback);
    EXPECT_EQ(repairedFrame(Rectangle(nan, 0, 1, 1), fallback), fallback);
    EXPECT_EQ(repairedFrame(Rectangle(0, 0, 1, std::numeric_limits<float>::infinity()), fallback), fallback);
}

TEST(DamagedValues, ADocumentWithDamagedTransitionsAndRatioStillOpens)
{
    const SmallMovie movie = smallMovie();
    QByteArray bytes = documentBytes(movie.model);
    const QByteArray ratio = "<aspect-ratio type=\"float\">1.33333</aspect-ratio>";
    // Guards the replacement below: the ratio must appear in the document exactly as spelled here.
    // The failure message prints the document to show what was written instead.
    ASSERT_TRUE(bytes.contains(ratio)) << bytes.constData();
    bytes.replace(ratio, "<aspect-ratio type=\"float\">nan</aspect-ratio>");
    // The two transitions of the small movie last 1 s; nothing else there has a "duration".
    const QByteArray oneSecond = "<duration type=\"float\">1</duration>";
    ASSERT_EQ(bytes.count(oneSecond), 2);
    // Only the first match is replaced. It no longer matches afterwards, so the next line finds
    // the second transition: one gets nan and the other -inf.
    bytes.replace(bytes.indexOf(oneSecond), oneSecond.size(), "<duration type=\"float\">nan</duration>");
    bytes.replace(bytes.indexOf(oneSecond), oneSecond.size(), "<duration type=\"float\">-inf</duration>");

    const auto read = readDocument(bytes);
    ASSERT_TRUE(read);
    // The exact ratio is left open; it must only be usable, since a ratio of zero or NaN would
    // spoil any size computed from it.
    EXPECT_TRUE(std::isfinite(read->aspectRatio()) && read->aspectRatio() > 0);
    // The damaged transitions read as none: 4 + 3 + 5 s of photos.
    EXPECT_EQ(read->compositedClip()->duration().seconds(), 12.0f);
}

} // namespace
