// Key frames: the ease setter with its clamps and winner rule, handle smoothing, rotation, the owner link
// and the timing report to the container, undo of every setter, and the archive form with its repairs.
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/KeyFrameContainer.h"

#include "OrbelFoundation/ArchiveTestSupport.h"
#include "Support/FailedCheck.h"

#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Observer.h"
#include "Support/UndoByArchive.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::String;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

// A container whose total is the hold plus motion of its one key frame; records each report as
// (old total, total at the time of the report).
class TimingContainer : public KeyFrameContainer {
public:
    MediaTime totalDuration() const override
    {
        // The lock yields nothing once the key frame is gone or before a test has linked one, and
        // the total is then zero instead of a read through a dead pointer.
        const auto keyFrame = m_key_frame.lock();
        return keyFrame ? keyFrame->holdDuration() + keyFrame->motionDuration() : MEDIA_TIME_ZERO;
    }
    void keyFrameTimingChanged(MediaTime oldTotal) override
    {
        // The total is computed here, at the moment of the call, so the second number shows
        // whether the setter had already stored its new value. A report sent too early would give
        // the old total twice.
        reports.emplace_back(oldTotal.seconds(), totalDuration().seconds());
    }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifierForKeyFrame(const KeyFrame&) const override
    {
        return nullptr;
    }

    // Weak, so the container never keeps the key frame alive. A test has to assign it before using
    // the timing setters, or both numbers of each report would be zero.
    std::weak_ptr<KeyFrame> m_key_frame;
    std::vector<std::pair<float, float>> reports;
};

QByteArray archiveBytes(const std::shared_ptr<KeyFrame>& keyFrame)
{
    return Kinemora::Testing::archiveBytesOf(keyFrame, L"key-frame");
}

std::shared_ptr<KeyFrame> readKeyFrame(const QByteArray& bytes)
{
    return KeyFrame::unarchiveKeyFrame(Kinemora::Testing::parseRoot(bytes));
}

// Every argument differs from what the default constructor gives, so a value lost in a copy or an
// archive shows up as a difference. Smoothness is off because the two handles are not opposite
// each other, which a smooth key frame would not allow.
std::shared_ptr<KeyFrame> everyValueSet()
{
    return std::make_shared<KeyFrame>(false, MediaTime(1.5f), MediaTime(6.25f), true, 0.3f, true, 0.65f,
                                      Rectangle(300, 200, 320, 240), false, Point(-12.5f, 3), Point(40, -7.75f), false,
                                      -372.5f);
}

} // namespace

TEST(KeyFrameTest, DefaultsAndCopy)
{
    const auto keyFrame = std::make_shared<KeyFrame>();
    EXPECT_TRUE(keyFrame->isMotionEndpoint());
    EXPECT_EQ(keyFrame->holdDuration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(keyFrame->motionDuration(), MEDIA_TIME_ZERO);
    EXPECT_FALSE(keyFrame->easeInEnabled());
    EXPECT_EQ(keyFrame->easeIn(), 0.2f);
    EXPECT_FALSE(keyFrame->easeOutEnabled());
    EXPECT_EQ(keyFrame->easeOut(), 0.8f);
    EXPECT_EQ(keyFrame->frameRectangle(), Rectangle());
    EXPECT_TRUE(keyFrame->isStraight());
    EXPECT_TRUE(keyFrame->isSmooth());
    EXPECT_EQ(keyFrame->totalRotation(), 0.0f);
    // A key frame with no container answers with null for both the owner and the specifier, and
    // does not fail.
    EXPECT_EQ(keyFrame->keyFrameContainer(), nullptr);
    EXPECT_EQ(keyFrame->objectSpecifier(), nullptr);

    const auto original = everyValueSet();
    const auto copy = std::make_shared<KeyFrame>(std::shared_ptr<const KeyFrame>(original));
    // Comparing archives checks all the archived values at once, including those with no assertion
    // of their own.
    EXPECT_EQ(archiveBytes(copy), archiveBytes(original));
    const auto target = std::make_shared<KeyFrame>();
    target->copyFromKeyFrame(original);
    EXPECT_EQ(archiveBytes(target), archiveBytes(original));
}

TEST(KeyFrameTest, FiveArgumentEaseSetterClampsAndLetsTheWinnerMoveTheOther)
{
    struct Step {
        // Both eases are fractions of the motion, and the ease-out one marks where that ease
        // begins. In a 4 s motion, a 3 s ease-out therefore starts at 1 - 3/4 = 0.25.
        float easeIn, easeOut;
        // Matters only when ease-in would end up above ease-out: the loser then takes the winner's
        // value. With 0.5 and 0.25 and ease-out winning, ease-in drops to 0.25; with 0.75 and 0.25
        // and ease-in winning, ease-out rises to 0.75.
        bool easeInWins;
        float expectedIn, expectedOut;
    };
    // From the preference eases 0.25 and 0.75 of a 4 s motion: 2 s typed into the ease-in field, then
    // 3 s into the ease-out field, then 3 s into the ease-in field; then values outside [0, 1].
    const Step steps[] = {
        {0.5f, 0.75f, true, 0.5f, 0.75f}, {0.5f, 0.25f, false, 0.25f, 0.25f}, {0.75f, 0.25f, true, 0.75f, 0.75f},
        {-0.5f, 1.5f, true, 0.0f, 1.0f},  {0.9f, 0.4f, false, 0.4f, 0.4f},    {1.2f, 1.3f, false, 1.0f, 1.0f},
    };
    const auto keyFrame = std::make_shared<KeyFrame>();
    keyFrame->setEaseInEnabled(true, 0.25f, true, 0.75f, true);
    for (const Step& s : steps) {
        keyFrame->setEaseInEnabled(true, s.easeIn, true, s.easeOut, s.easeInWins);
        EXPECT_EQ(keyFrame->easeIn(), s.expectedIn) << s.easeIn << " " << s.easeOut;
        EXPECT_EQ(keyFrame->easeOut(), s.expectedOut) << s.easeIn << " " << s.easeOut;
        // Neither clamping nor meeting at one point, as at 0.4 and 0.4, switches an ease off.
        EXPECT_TRUE(keyFrame->easeInEnabled());
        EXPECT_TRUE(keyFrame->easeOutEnabled());
    }
}

TEST(KeyFrameTest, SettersAreSilentOnEqualValuesAndUndoable)
{
    const auto keyFrame = everyValueSet();
    Orbel::Foundation::Observer observer;
    int changes = 0;
    observer.changeSignal().connect([&changes] { ++changes; });
    observer.beginObserving(keyFrame);

    // The source is a separate object with equal values, so silence depends on comparing values
    // and not on comparing pointers.
    keyFrame->copyFromKeyFrame(everyValueSet());
    keyFrame->setEaseInEnabled(true, 0.3f, true, 0.65f, false);
    keyFrame->setControlInOrOut(true, keyFrame->controlIn(), true);
    keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(false);
    EXPECT_EQ(changes, 0);

    // The first function captures the whole state as bytes and the second makes the edits. Each
    // edit moves a value away from its starting one, so each setter has something to undo.
    Kinemora::Testing::checkUndoRedoByArchive(
        observer, [&] { return archiveBytes(keyFrame); },
        [&] {
            keyFrame->setIsMotionEndpoint(true);
            keyFrame->setHoldDuration(MediaTime(2));
            keyFrame->setMotionDuration(MediaTime(3));
            keyFrame->setEaseInEnabled(false, 0.1f, false, 0.9f, true);
            keyFrame->setFrameRectangle(Rectangle(1, 2, 3, 4));
            keyFrame->setIsStraight(true);
            // The handles are set while smoothness is still off, so each of these two calls moves
            // one handle only. Smoothness comes after them for that reason.
            keyFrame->setControlIn(Point(5, 6));
            keyFrame->setControlOut(Point(7, 8));
            keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(true);
            keyFrame->setTotalRotation(45);
        });
    observer.endObserving(keyFrame.get());
}

TEST(KeyFrameTest, SmoothHandlesStayOpposite)
{
    const auto keyFrame = std::make_shared<KeyFrame>();
    // A new key frame is already smooth, so only straightness has to change here.
    keyFrame->setIsStraight(false);
    // Both handles on the centre: the outgoing handle mirrors the incoming one with its length.
    keyFrame->setControlInOrOut(true, Point(-100, 0), true);
    // A small tolerance is allowed because a handle's position may be the result of float
    // arithmetic on directions and lengths.
    EXPECT_TRUE(keyFrame->controlIn().equalAlmost(Point(-100, 0), 1e-4f));
    EXPECT_TRUE(keyFrame->controlOut().equalAlmost(Point(100, 0), 1e-4f));
    // Shortening the incoming handle keeps the outgoing handle's own length.
    keyFrame->setControlInOrOut(true, Point(-50, 0), false);
    EXPECT_TRUE(keyFrame->controlIn().equalAlmost(Point(-50, 0), 1e-4f));
    EXPECT_TRUE(keyFrame->controlOut().equalAlmost(Point(100, 0), 1e-4f));
    // Any direction: the outgoing handle turns to point away.
    keyFrame->setControlOut(Point(0, 30), false);
    // The incoming handle keeps its length of 50 and takes the direction opposite (0, 30), which
    // gives (0, -50).
    EXPECT_TRUE(keyFrame->controlIn().equalAlmost(Point(0, -50), 1e-4f));
    // Turning smoothness off mirrors the incoming handle; then the handles move independently.
    keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(false);
    // The outgoing handle was (0, 30). It becomes the exact mirror of (0, -50), so its length
    // changes from 30 to 50.
    EXPECT_TRUE(keyFrame->controlOut().equalAlmost(Point(0, 50), 1e-4f));
    keyFrame->setControlIn(Point(10, 10), true);
    EXPECT_TRUE(keyFrame->controlOut().equalAlmost(Point(0, 50), 1e-4f));
}

TEST(KeyFrameTest, RotationIsTheTotalBroughtIntoOneTurn)
{
    // Whole turns are added or removed: 370 - 360 = 10 and -10 + 360 = 350. The last case guards a
    // rounding trap: -1e-6 + 360 in float is exactly 360, which has to come out as 0.
    const float cases[][2] = {{0, 0}, {370, 10}, {-10, 350}, {-720, 0}, {359.5f, 359.5f}, {-1e-6f, 0}};
    const auto keyFrame = std::make_shared<KeyFrame>();
    for (const auto& c : cases) {
        keyFrame->setTotalRotation(c[0]);
        EXPECT_NEAR(keyFrame->rotation(), c[1], 1e-3) << c[0];
        // The range is half open, so a full turn must never be returned.
        EXPECT_LT(keyFrame->rotation(), 360.0f);
    }
}

TEST(KeyFrameTest, TimingSettersReportTheOldTotalToTheContainer)
{
    const auto keyFrame = std::make_shared<KeyFrame>();
    const auto container = std::make_shared<TimingContainer>();
    // Links are needed in both directions: this one lets the container compute its total, the next
    // one lets the key frame find whom to report to.
    container->m_key_frame = keyFrame;
    keyFrame->setKeyFrameContainer(container);
    EXPECT_EQ(keyFrame->keyFrameContainer(), container);

    keyFrame->setHoldDuration(MediaTime(1));
    keyFrame->setMotionDuration(MediaTime(3));
    // Setting an equal duration still reports, which gives the pair (4, 4), so a container must
    // accept a report in which the total has not changed.
    keyFrame->setMotionDuration(MediaTime(3));
    // This setter and the two after it do not affect the total and must add no report.
    keyFrame->setIsMotionEndpoint(false);
    keyFrame->setEaseIn(0.5f);
    keyFrame->setFrameRectangle(Rectangle(0, 0, 10, 10));
    const std::vector<std::pair<float, float>> expected = {{0, 1}, {1, 4}, {4, 4}};
    EXPECT_EQ(container->reports, expected);
}

TEST(KeyFrameTest, AContainerIsSetOnceWhileItLives)
{
    using Kinemora::Testing::failedCheckText;
    using Kinemora::Testing::withoutLine;
    const auto keyFrame = std::make_shared<KeyFrame>();
    auto first = std::make_shared<TimingContainer>();
    const auto second = std::make_shared<TimingContainer>();
    keyFrame->setKeyFrameContainer(first);
    EXPECT_EQ(withoutLine(failedCheckText([&] { keyFrame->setKeyFrameContainer(second); })),
              "MotionFramework/KeyFrame: ASSIGN OWNER FAILED motion_path");
    // The refused assignment leaves the earlier link in place.
    EXPECT_EQ(keyFrame->keyFrameContainer(), first);

    // Clearing the link with null is allowed at any time and makes room for another container.
    keyFrame->setKeyFrameContainer(nullptr);
    keyFrame->setKeyFrameContainer(second);
    EXPECT_EQ(keyFrame->keyFrameContainer(), second);

    const auto other = std::make_shared<KeyFrame>();
    other->setKeyFrameContainer(first);
    // This drops the last strong reference to the first container. The key frame holds its owner
    // weakly, so the owner then reads as null and no longer blocks a new assignment.
    first.reset();
    EXPECT_EQ(other->keyFrameContainer(), nullptr);
    other->setKeyFrameContainer(second);
    EXPECT_EQ(other->keyFrameContainer(), second);
}

TEST(KeyFrameTest, ArchiveRoundTripKeepsEveryValue)
{
    const auto original = everyValueSet();
    const QByteArray bytes = archiveBytes(original);
    EXPECT_TRUE(bytes.contains("type=\"key-frame\""));
    const auto read = readKeyFrame(bytes);
    EXPECT_FALSE(read->isMotionEndpoint());
    EXPECT_EQ(read->holdDuration(), MediaTime(1.5f));
    EXPECT_EQ(read->motionDuration(), MediaTime(6.25f));
    EXPECT_EQ(read->easeIn(), 0.3f);
    EXPECT_EQ(read->easeOut(), 0.65f);
    EXPECT_EQ(read->frameRectangle(), Rectangle(300, 200, 320, 240));
    EXPECT_EQ(read->controlIn(), Point(-12.5f, 3));
    EXPECT_EQ(read->controlOut(), Point(40, -7.75f));
    EXPECT_EQ(read->totalRotation(), -372.5f);
    // Writing the read key frame again also covers what is not asserted above, such as the ease
    // switches, straightness and smoothness.
    EXPECT_EQ(archiveBytes(read), bytes);
}

TEST(KeyFrameTest, ReadingRepairsDamagedValuesAndKeepsDefaultsForAbsentOnes)
{
    const QByteArray damaged =
        "<key-frame type=\"key-frame\">"
        "<hold-duration type=\"float\">nan</hold-duration>"
        "<motion-duration type=\"float\">inf</motion-duration>"
        "<ease-in type=\"float\">nan</ease-in>"
        "<ease-out type=\"float\">-inf</ease-out>"
        "<total-rotation type=\"float\">nan</total-rotation>"
        "<control-in type=\"point\"><x type=\"float\">nan</x><y type=\"float\">1</y></control-in>"
        "</key-frame>";
    const auto repaired = readKeyFrame(damaged);
    // A duration that is not finite becomes 1 s for the hold and 5 s for the motion, not the zero
    // of a newly made key frame.
    EXPECT_EQ(repaired->holdDuration(), MediaTime(1));
    EXPECT_EQ(repaired->motionDuration(), MediaTime(5));
    EXPECT_EQ(repaired->easeIn(), 0.2f);
    // Minus infinity is replaced by the default 0.8 and not clamped to 0 as a finite negative ease
    // would be in the setter.
    EXPECT_EQ(repaired->easeOut(), 0.8f);
    EXPECT_EQ(repaired->totalRotation(), 0.0f);
    // One bad coordinate discards the whole point, so the valid y of 1 is lost too.
    EXPECT_EQ(repaired->controlIn(), Point());
    // The archive has no element for this value or the next one, so both keep their constructor
    // defaults.
    EXPECT_TRUE(repaired->isMotionEndpoint());
    EXPECT_TRUE(repaired->isSmooth());

    const auto negative = readKeyFrame("<key-frame type=\"key-frame\">"
                                       "<hold-duration type=\"float\">-2</hold-duration>"
                                       "<motion-duration type=\"float\">-0.5</motion-duration>"
                                       "</key-frame>");
    // A finite negative duration is raised to zero, unlike nan or infinity, which get the
    // replacement durations above.
    EXPECT_EQ(negative->holdDuration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(negative->motionDuration(), MEDIA_TIME_ZERO);
}
