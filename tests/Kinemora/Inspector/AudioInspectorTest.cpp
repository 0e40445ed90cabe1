// The audio pane over audio clips without sound of chosen lengths: what it shows for one clip and for
// several, and its edits, each one undo step over every selected clip; typed text that is no time or
// number changes nothing and the field shows the stored value again.
#include "Kinemora/Inspector/AudioInspector.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"

#include "InspectorTestSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using AudioClipPtr = std::shared_ptr<MF::NewAudioClip>;

// The percentage text is tested directly; the tests after it go through the AudioPane fixture,
// which selects clips, lets the pane read them, edits through the pane's widgets and compares the
// clips and the document's text. Here 0.125 is 12.5 percent and goes up to 13, but -12.6 becomes
// -12, where rounding to the nearest would give -13.
TEST(StringForPercentage, RoundsAHalfUpAndTowardZeroBelowZero)
{
    const struct {
        float fraction;
        const char* text;
    } cases[] = {{1.0f, "100%"}, {0.125f, "13%"}, {0.004f, "0%"}, {2.5f, "250%"}, {-0.126f, "-12%"}, {0, "0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(stringForPercentage(c.fraction), QLatin1String(c.text)) << c.fraction;
}

// Holds one audio track with a 10 s clip starting at 2 s and a 20 s clip starting at 20 s. Tests
// change these clips directly and then call fill(), so that the pane reads the new values before
// its fields are compared.
class AudioPane : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        track = model->addAudioTrack();
        ten = putClip(2, 10);
        twenty = putClip(20, 20);
        pane = window->audioInspector();
        // Comes last, so that adding the track and the clips does not count as something to undo
        // in the tests.
        startUndoHistory();
    }

    // The track and the caller share the returned clip, so a test can read a value from it after
    // the pane's edit. Tests also call this for further clips, which stay on the track until the
    // test ends.
    AudioClipPtr putClip(float start, float seconds)
    {
        const auto clip = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(seconds));
        track->compositedClip()->addClip(clip, Rectangle(0, 0, 0, 0), MF::MediaTime(start));
        return clip;
    }

    // Selects and fills the pane, which edits nothing.
    void fill(const std::vector<AudioClipPtr>& clips)
    {
        shown().removeAllSelections();
        for (const auto& clip : clips)
            shown().toggleSelectionOfAudioClip(clip);
        inspectWithoutEdit(*pane);
    }

    // The flag is the one that the start field's expected texts are built with elsewhere. The
    // other fields are compared with this text too, but just for times of zero or more.
    static QString time(float seconds) { return fieldTimeText(seconds, true); }

    boost::shared_ptr<AudioDocumentTrack> track;
    AudioClipPtr ten;
    AudioClipPtr twenty;
    AudioInspector* pane = nullptr;
};

TEST_F(AudioPane, ShowsOneClipsValuesAndADashWhereTheClipsDiffer)
{
    // The arguments are in time, out time, fade-in and fade-out, as the field checks below show.
    // The clip's start on the track is not among them and stays at 2 s.
    ten->setAudioTiming(1, 5, 2, 1);
    // As a float, 0.251 lies slightly under its decimal value, so its thousandths come to just
    // below 251 and are cut to 250.
    ten->setVolume(0.251f);
    fill({ten});
    EXPECT_EQ(pane->startField()->text(), time(2));
    EXPECT_EQ(pane->inField()->text(), time(1));
    EXPECT_EQ(pane->outField()->text(), time(5));
    EXPECT_EQ(pane->fadeInField()->text(), time(2));
    EXPECT_EQ(pane->fadeInBox()->checkState(), Qt::Checked);
    EXPECT_EQ(pane->volumeSlider()->value(), 250) << "the slider truncates the volume's thousandths";
    EXPECT_TRUE(pane->volumeSlider()->isEnabled());
    EXPECT_EQ(pane->volumeField()->text(), "25%");
    // The whole length of the clip, not the 4 s between its in and out times.
    EXPECT_EQ(pane->infoLabel(AudioInspector::DurationLine)->text(), "10");

    fill({ten, twenty});
    for (QLineEdit* field :
         {pane->startField(), pane->inField(), pane->outField(), pane->fadeInField(), pane->volumeField()}) {
        // A dash does not lock a field: it stays enabled, so that a typed value can replace the
        // differing ones.
        EXPECT_EQ(field->text(), nullString()) << field->text().toStdString();
        EXPECT_TRUE(field->isEnabled());
    }
    EXPECT_EQ(pane->fadeInBox()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(pane->fadeOutBox()->checkState(), Qt::PartiallyChecked);
    // A slider has no way to show a dash, so for differing volumes it is switched off and rests at
    // 500, the middle of its range.
    EXPECT_FALSE(pane->volumeSlider()->isEnabled());
    EXPECT_EQ(pane->volumeSlider()->value(), 500);
    EXPECT_EQ(pane->infoLabel(AudioInspector::DurationLine)->text(), nullString());
    EXPECT_TRUE(pane->whereBox()->toPlainText().isEmpty());

    // A negative start shows its sign; a clip without fades has its fade fields off at zero.
    twenty->setAudioClipStartTime(MF::MediaTime(-3));
    twenty->setAudioTiming(0, 20, 0, 0);
    fill({twenty});
    // The sign stands in front of the text for the positive time.
    EXPECT_EQ(pane->startField()->text(), "-" + time(3));
    EXPECT_EQ(pane->fadeInBox()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(pane->fadeInField()->isEnabled());
    EXPECT_EQ(pane->fadeInField()->text(), time(0));
    EXPECT_EQ(pane->infoLabel(AudioInspector::DurationLine)->text(), "20");

    pane->disableAllFields();
    EXPECT_FALSE(pane->startField()->isEnabled());
    EXPECT_TRUE(pane->startField()->text().isEmpty());
    EXPECT_FALSE(pane->fadeInBox()->isEnabled());
    EXPECT_EQ(pane->volumeSlider()->value(), 500);
}

TEST_F(AudioPane, TheInformationLinesShowWholeSecondsAndADashForDifferentSongs)
{
    // Fractions of a second are cut, not rounded: 45.9 shows 45. 205.5 s is 3 minutes and 25.5 s,
    // hence 3:25; below a minute there is no colon.
    const struct {
        float seconds;
        const char* shown;
    } durations[] = {{45.9f, "45"}, {205.5f, "3:25"}, {0.4f, "0"}};
    for (const auto& c : durations) {
        SCOPED_TRACE(c.seconds);
        fill({putClip(100, c.seconds)});
        EXPECT_EQ(pane->infoLabel(AudioInspector::DurationLine)->text(), QLatin1String(c.shown));
    }

    // The clips are held by their base type. The static cast holds because putClip() makes nothing
    // but placeholder clips.
    std::static_pointer_cast<MF::NewPlaceholderAudioClip>(ten)->setName(Orbel::Foundation::String(L"Harbour"));
    std::static_pointer_cast<MF::NewPlaceholderAudioClip>(twenty)->setName(Orbel::Foundation::String(L"Lighthouse"));
    fill({ten});
    EXPECT_EQ(pane->infoLabel(AudioInspector::TitleLine)->text(), "Harbour");
    fill({ten, twenty});
    for (auto line : {AudioInspector::TitleLine, AudioInspector::DurationLine})
        EXPECT_EQ(pane->infoLabel(line)->text(), nullString());
}

TEST_F(AudioPane, ATypedTimeGoesToEveryClipClampedForEachInOneUndoStep)
{
    // The limits come from each clip itself. An in time of 15 stops at 10 on the first clip, whose
    // out time is 10, but stays 15 on the second, whose out time is 20. An out time of 12 likewise
    // stops at 10 on the 10 s clip. 1:05 is 65 s.
    const struct {
        const char* name;
        // A pointer to the getter, because the pane does not exist yet when a table like this
        // could be shared; it is applied to the pane in the loop.
        QLineEdit* (AudioInspector::*field)() const;
        const char* typed;
        std::function<float(const MF::NewAudioClip&)> value;
        float onTen;
        float onTwenty;
    } cases[] = {
        {"in", &AudioInspector::inField, "3", [](auto& c) { return c.inTime().seconds(); }, 3, 3},
        {"in past the end stops at the out time", &AudioInspector::inField, "15",
         [](auto& c) { return c.inTime().seconds(); }, 10, 15},
        {"a negative in", &AudioInspector::inField, "-3", [](auto& c) { return c.inTime().seconds(); }, 0, 0},
        {"out", &AudioInspector::outField, "12", [](auto& c) { return c.outTime().seconds(); }, 10, 12},
        {"a negative start passes", &AudioInspector::startField, "-2.5",
         [](auto& c) { return c.audioClipStartTime().seconds(); }, -2.5f, -2.5f},
        {"minutes", &AudioInspector::startField, "1:05", [](auto& c) { return c.audioClipStartTime().seconds(); }, 65,
         65},
        {"fade-in", &AudioInspector::fadeInField, "2.5", [](auto& c) { return c.fadeInTime().seconds(); }, 2.5f, 2.5f},
        {"fade-out", &AudioInspector::fadeOutField, "6", [](auto& c) { return c.fadeOutTime().seconds(); }, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fade fields take typing only while their clips fade.
        ten->setAudioTiming(1, 10, 1, 1);
        // These values differ from what any case leaves on the second clip, so each case makes a
        // real change to at least one clip.
        twenty->setAudioTiming(1, 20, 1, 1);
        fill({ten, twenty});
        // Started after the timings are set, so that the typed edit is the one step in the
        // history.
        startUndoHistory();
        const QByteArray before = text();
        typeIntoField((pane->*c.field)(), c.typed);
        EXPECT_FLOAT_EQ(c.value(*ten), c.onTen);
        EXPECT_FLOAT_EQ(c.value(*twenty), c.onTwenty);
        // The field can be compared with a single time just where both clips ended up with the
        // same one.
        if (c.onTen == c.onTwenty) {
            EXPECT_EQ((pane->*c.field)()->text(), fieldTimeText(c.onTen, c.field == &AudioInspector::startField));
        }
        expectOneUndoStepFrom(before);
        model->undo();
    }
}

TEST_F(AudioPane, TextThatIsNoTimeOrNumberChangesNothingAndShowsTheStoredValue)
{
    // "2x" starts with a number and "1::" looks like a time, yet neither is taken in part. The
    // expected texts are the clip's untouched values: start 2, in 0, out 10 and full volume.
    const struct {
        QLineEdit* (AudioInspector::*field)() const;
        const char* typed;
        QString shown;
    } cases[] = {
        {&AudioInspector::inField, "abc", fieldTimeText(0, false)},
        {&AudioInspector::startField, "2x", fieldTimeText(2, true)},
        {&AudioInspector::outField, "", fieldTimeText(10, false)},
        {&AudioInspector::fadeOutField, "1::", fieldTimeText(ten->fadeOutTime().seconds(), false)},
        {&AudioInspector::volumeField, "loud", "100%"},
        {&AudioInspector::volumeField, "%", "100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fill({ten});
        const QByteArray before = text();
        typeIntoField((pane->*c.field)(), c.typed);
        expectNoEditSince(before);
        EXPECT_EQ((pane->*c.field)()->text(), c.shown);
    }
}

TEST_F(AudioPane, FadeBoxesSwitchFourSecondsOrTheWholeClipOnAndOff)
{
    // Shorter than the four seconds a fade normally gets, so its fade has to stop at 3 s.
    const auto three = putClip(50, 3);
    three->setAudioTiming(0, 3, 0, 0);
    // A fade-in of 4 s and this fade-out of 8 s would need 12 s of a 10 s clip, which forces the
    // pane's click to shorten the fade-out.
    ten->setAudioTiming(0, 10, 0, 8);
    startUndoHistory();

    fill({ten, three});
    ASSERT_EQ(pane->fadeInBox()->checkState(), Qt::Unchecked);
    const QByteArray before = text();
    pane->fadeInBox()->click();
    EXPECT_FLOAT_EQ(ten->fadeInTime().seconds(), 4);
    // The small excess over 10 allows for float rounding in the sum.
    EXPECT_LE(ten->fadeInTime().seconds() + ten->fadeOutTime().seconds(), 10.001f) << "the fade-out is shortened";
    EXPECT_FLOAT_EQ(three->fadeInTime().seconds(), 3) << "the whole clip";
    EXPECT_EQ(pane->fadeInBox()->checkState(), Qt::Checked);
    EXPECT_TRUE(pane->fadeInField()->isEnabled());
    expectOneUndoStepFrom(before);

    pane->fadeInBox()->click();
    EXPECT_FLOAT_EQ(ten->fadeInTime().seconds(), 0);
    EXPECT_FLOAT_EQ(three->fadeInTime().seconds(), 0);
    EXPECT_EQ(pane->fadeInBox()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(pane->fadeInField()->isEnabled());

    // Clips that disagree show the partial state, and a click switches the fade on for all.
    fill({ten, three});
    // Switching the fade-in on and off has left the first clip with a fade-out, while the 3 s clip
    // never had one.
    ASSERT_EQ(pane->fadeOutBox()->checkState(), Qt::PartiallyChecked);
    pane->fadeOutBox()->click();
    EXPECT_FLOAT_EQ(ten->fadeOutTime().seconds(), 4);
    EXPECT_FLOAT_EQ(three->fadeOutTime().seconds(), 3);
    EXPECT_EQ(pane->fadeOutBox()->checkState(), Qt::Checked);
}

TEST_F(AudioPane, ATypedVolumeIsKeptWithinNoneToFourTimesOnEveryClip)
{
    // The volume may pass the slider's end: 150 percent is stored as 1.5 while the slider stops at
    // 1000. 500 percent is cut to 4.0, and the percent sign may be left out. No text is expected
    // for 50.5, which lies right on a rounding edge.
    const struct {
        const char* typed;
        float volume;
        int slider;
        const char* shown;
    } cases[] = {
        {"80", 0.8f, 800, "80%"},       {"150", 1.5f, 1000, "150%"}, {"500%", 4.0f, 1000, "400%"},
        {"50.5", 0.505f, 505, nullptr}, {"-20", 0, 0, "0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Makes the two volumes differ, so that the slider starts switched off and the typed
        // volume has to switch it on again.
        ten->setVolume(0.3f);
        fill({ten, twenty});
        startUndoHistory();
        ASSERT_FALSE(pane->volumeSlider()->isEnabled());
        const QByteArray before = text();
        typeIntoField(pane->volumeField(), c.typed);
        // The field losing the focus afterwards, as Qt announces it, is no second edit.
        emit pane->volumeField()->editingFinished();
        EXPECT_FLOAT_EQ(ten->volume(), c.volume);
        EXPECT_FLOAT_EQ(twenty->volume(), c.volume);
        // One step of tolerance, because cutting a float's thousandths can land one below the
        // expected value.
        EXPECT_NEAR(pane->volumeSlider()->value(), c.slider, 1);
        EXPECT_TRUE(pane->volumeSlider()->isEnabled());
        if (c.shown) {
            EXPECT_EQ(pane->volumeField()->text(), QLatin1String(c.shown));
        }
        expectOneUndoStepFrom(before);
        model->undo();
    }
}

TEST_F(AudioPane, EachStepOfTheVolumeSliderIsAnUndoStepOfItsOwn)
{
    fill({ten, twenty});
    startUndoHistory();
    const QByteArray before = text();
    // Each value differs from the one before, which matters because a Qt slider set to the value
    // it already has sends no signal.
    for (int value : {200, 400, 600, 800})
        pane->volumeSlider()->setValue(value);
    EXPECT_FLOAT_EQ(ten->volume(), 0.8f);
    EXPECT_FLOAT_EQ(twenty->volume(), 0.8f);
    int steps = 0;
    // Undoes until nothing is left, so the count would also catch a step that was still in the
    // history from before the slider moved.
    while (model->canUndo()) {
        model->undo();
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(text(), before);
}

} // namespace
