// The video pane over video clips of synthetic videos of chosen lengths on a photo track: which selections
// it takes, what it shows, and its edits, each one undo step over every selected clip that keeps each clip
// at least half a second long and within its video.
#include "Kinemora/Inspector/VideoInspector.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include "InspectorTestSupport.h"
#include "PhotoTimingSupport.h"

#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>

#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using VideoClipPtr = std::shared_ptr<MF::VideoClip>;

// The synthetic video, lasting as long as the test needs.
class LongTestVideoSource : public MF::TestVideoSource {
public:
    // Lets a clip have any length in seconds, which bounds the out time and duration the pane
    // accepts.
    explicit LongTestVideoSource(float seconds)
        : m_seconds(seconds)
    {
    }
    MF::MediaTime duration() const override { return MF::MediaTime(m_seconds); }

private:
    float m_seconds;
};

// Every test gets the same track: a video of 30 seconds, one of 40 and a photo, with transitions
// of 1 second between them.
class VideoPane : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        thirty = video("V", 30);
        forty = video("W", 40);
        photo = photoWithKeyFrames("P", 2);
        // The text refers to the clips by name, so all three have to be made before it is read.
        group = fixture.track("(V) 1 (W) 1 (P)");
        model->insertTrack(group, Unit(0, 0, 1, 1), 0, nullptr);
        pane = window->videoInspector();
        startUndoHistory();
    }

    VideoClipPtr video(const std::string& name, float seconds)
    {
        const auto clip =
            MF::VideoClip::newVideoClip(std::make_shared<LongTestVideoSource>(seconds), PhotoTrackFixture::AspectRatio);
        // Registers the clip under its name, which is how the track's text finds it.
        fixture.adopt(name, std::shared_ptr<MF::NewClip>(clip));
        return clip;
    }

    void select(const std::vector<std::shared_ptr<MF::NewClip>>& clips)
    {
        std::vector<std::shared_ptr<MF::Segment>> segments;
        for (const auto& clip : clips)
            segments.push_back(clip->firstSegment());
        // Each clip is represented by its first segment, as the pane works on selected segments
        // and not on clips.
        shown().setSelectedSegments(segments);
    }

    void fill(const std::vector<std::shared_ptr<MF::NewClip>>& clips)
    {
        // The text is taken before the selection changes, so an edit caused by selecting would be
        // noticed too.
        const QByteArray before = text();
        select(clips);
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        pane->inspectSelection(window->selection());
        EXPECT_EQ(text(), before) << "filling the pane edited the document";
    }

    // Expected texts go through a formatter instead of being spelled out, so the tests compare
    // times and not their notation.
    static QString time(float seconds) { return fieldTimeText(seconds, false); }

    VideoClipPtr thirty;
    VideoClipPtr forty;
    std::shared_ptr<NewMotionPath> photo;
    std::shared_ptr<PhotoTrackFixture::Group> group;
    VideoInspector* pane = nullptr;
};

TEST_F(VideoPane, TakesOnlySelectionsOfVideoSegments)
{
    select({thirty, forty});
    EXPECT_TRUE(pane->handlesSelection(window->selection()));
    select({thirty, forty, photo});
    EXPECT_FALSE(pane->handlesSelection(window->selection())) << "a photo among the videos";
    select({photo});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    // With nothing selected there is no photo to object to, yet the pane has to decline as well.
    shown().removeAllSelections();
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
}

TEST_F(VideoPane, ShowsOneClipsValuesAndADashWhereTheClipsDiffer)
{
    // An in of 2 and an out of 12.5 leave 10.5 seconds, while the maximum stays at the video's
    // full 30.
    thirty->setInTime(MF::MediaTime(2));
    thirty->setOutTime(MF::MediaTime(12.5f));
    thirty->setZoom(true);
    fill({thirty});
    EXPECT_EQ(pane->inField()->text(), time(2));
    EXPECT_EQ(pane->outField()->text(), time(12.5f));
    EXPECT_EQ(pane->durationField()->text(), time(10.5f));
    EXPECT_EQ(pane->maxDurationField()->text(), time(30));
    EXPECT_EQ(pane->zoomBox()->checkState(), Qt::Checked);
    EXPECT_EQ(pane->volumeField()->text(), "100%");
    // The slider counts in thousandths, so 1000 stands for a volume of 1, shown as 100%.
    EXPECT_EQ(pane->volumeSlider()->value(), 1000);

    // The second clip is untrimmed and not zoomed, so it differs from the first in all four times
    // and in the zoom.
    fill({thirty, forty});
    for (QLineEdit* field : {pane->inField(), pane->outField(), pane->durationField(), pane->maxDurationField()})
        EXPECT_EQ(field->text(), nullString());
    EXPECT_TRUE(pane->maxDurationField()->isReadOnly());
    EXPECT_EQ(pane->maxDurationField()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(pane->zoomBox()->checkState(), Qt::PartiallyChecked);

    // One click zooms every clip.
    startUndoHistory();
    const QByteArray before = text();
    // From the partly checked state a single click has to lead to checked, not to unchecked, or
    // the clips would lose their zoom.
    pane->zoomBox()->click();
    EXPECT_TRUE(thirty->zoom());
    EXPECT_TRUE(forty->zoom());
    EXPECT_EQ(pane->zoomBox()->checkState(), Qt::Checked);
    expectOneUndoStepFrom(before);

    pane->disableAllFields();
    EXPECT_FALSE(pane->inField()->isEnabled());
    EXPECT_TRUE(pane->maxDurationField()->text().isEmpty());
    EXPECT_FALSE(pane->zoomBox()->isEnabled());
}

TEST_F(VideoPane, ATypedTimeKeepsEachClipHalfASecondLongAndWithinItsVideo)
{
    // The getter is stored as a pointer to member, so one loop can drive all three fields. The
    // last two numbers are the in and out times expected afterwards.
    const struct {
        const char* name;
        QLineEdit* (VideoInspector::*field)() const;
        const char* typed;
        float in;
        float out;
    } cases[] = {
        {"an in 0.3 s before the out", &VideoInspector::inField, "9.7", 9.5f, 10},
        {"a negative in", &VideoInspector::inField, "-2", 0, 10},
        {"an out past the video", &VideoInspector::outField, "45", 4, 30},
        {"an out before the in", &VideoInspector::outField, "1", 4, 4.5f},
        {"a short duration", &VideoInspector::durationField, "0.2", 4, 4.5f},
        {"a duration longer than the video", &VideoInspector::durationField, "100", 0, 30},
        {"a duration past the video's end", &VideoInspector::durationField, "28", 2, 30},
    };
    // Each case starts at 4 to 10 in a video of 30 seconds. An in of 9.7 would leave 0.3 seconds,
    // so it is held at 10 - 0.5 = 9.5. A duration of 28 would end at 32, so the out stops at 30
    // and the in moves back to 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        thirty->setInTime(MF::MediaTime(4));
        thirty->setOutTime(MF::MediaTime(10));
        fill({thirty});
        startUndoHistory();
        const QByteArray before = text();
        typeIntoField((pane->*c.field)(), c.typed);
        EXPECT_FLOAT_EQ(thirty->inTime().seconds(), c.in);
        EXPECT_FLOAT_EQ(thirty->outTime().seconds(), c.out);
        // The field has to show the duration that resulted, not the one typed: after "0.2" it
        // reads half a second.
        EXPECT_EQ(pane->durationField()->text(), time(c.out - c.in));
        expectOneUndoStepFrom(before);
        model->undo();
    }
}

TEST_F(VideoPane, EachClipIsClampedAgainstItsOwnTimes)
{
    thirty->setOutTime(MF::MediaTime(10));
    forty->setOutTime(MF::MediaTime(20));
    fill({thirty, forty});
    startUndoHistory();
    const QByteArray before = text();
    // The in of 15 lies past the first clip's out of 10, which holds it at 9.5, but fits the
    // second clip, whose out is 20. One clip's limit must not narrow the other's.
    typeIntoField(pane->inField(), "15");
    EXPECT_FLOAT_EQ(thirty->inTime().seconds(), 9.5f);
    EXPECT_FLOAT_EQ(forty->inTime().seconds(), 15);
    expectOneUndoStepFrom(before);

    // Text that is no time changes nothing and the field shows the stored value again.
    fill({thirty});
    startUndoHistory();
    const QByteArray typo = text();
    typeIntoField(pane->outField(), "ten");
    expectNoEditSince(typo);
    EXPECT_EQ(pane->outField()->text(), time(10));
}

TEST_F(VideoPane, TheTransitionsAroundAShortenedClipFitItsNewLength)
{
    fill({forty});
    startUndoHistory();
    const std::string before = fixture.describe(group);
    typeIntoField(pane->durationField(), "1");
    EXPECT_FLOAT_EQ(forty->duration().seconds(), 1);
    EXPECT_EQ(before, "(V30) 1 (W40) 1 (P3)");
    // The clip now lasts 1 second, and the transitions on its two sides shrink to 0.5 each,
    // together just filling it.
    EXPECT_EQ(fixture.describe(group), "(V30) 0.5 (W1) 0.5 (P3)");
    model->undo();
    // A single undo brings back the transitions along with the clip's length, so both belong to
    // the same step.
    EXPECT_EQ(fixture.describe(group), before);
}

TEST_F(VideoPane, ATypedVolumeGoesToEveryClip)
{
    forty->setVolume(0.5f);
    fill({thirty, forty});
    EXPECT_FALSE(pane->volumeSlider()->isEnabled());
    // The second clip's 0.5 on the slider's scale; the slider is disabled because the two volumes
    // differ.
    EXPECT_EQ(pane->volumeSlider()->value(), 500);
    EXPECT_EQ(pane->volumeField()->text(), nullString());
    startUndoHistory();
    const QByteArray before = text();
    // Volumes above 100% are accepted: 250% is stored as 2.5.
    typeIntoField(pane->volumeField(), "250%");
    EXPECT_FLOAT_EQ(thirty->volume(), 2.5f);
    EXPECT_FLOAT_EQ(forty->volume(), 2.5f);
    EXPECT_EQ(pane->volumeField()->text(), "250%");
    expectOneUndoStepFrom(before);

    startUndoHistory();
    const QByteArray typo = text();
    typeIntoField(pane->volumeField(), "half");
    expectNoEditSince(typo);
    // The rejected text gives way to the stored volume.
    EXPECT_EQ(pane->volumeField()->text(), "250%");
}

} // namespace
