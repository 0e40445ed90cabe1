// The blank-slide pane: the shared duration and colour of the selected blank slides, the duration typed in
// seconds and kept within 0.1 and 30000, a picked colour, each one undo step over every selected slide,
// and the transitions button's text by the transitions after the slides.
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include "InspectorTestSupport.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace Kinemora::Testing;

namespace {

using Orbel::Graphics::Color;
using Orbel::MotionFramework::BlankImageSource;
using Orbel::MotionFramework::Segment;

// The fixture lays out four blank slides and one photo on a track and selects slides by name. A
// test then has the pane read the window's selection, edits through the pane's field, colour well
// or button, and compares the slides and the document's text. The selection is held by the shown
// document, so the pane must read it again through inspectSelection() after each change of slides.
class BlankPane : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        photo = photoWithKeyFrames("P", 2);
        // S, T, U and V are blank slides of 4, 5, 4 and 4 s, and P is the photo made above. A
        // transition follows S, T and U; V ends the track and has none after it. The slides are
        // black, except U, which the next line makes white.
        addPhotoTrack("(_S4) 1 (_T5) 1 (_U4) 1 (P) 1 (_V4)");
        source("U")->setColor(Color::white());
        pane = window->blankKeyFrameInspector();
        startUndoHistory();
    }

    std::shared_ptr<NewMotionPath> slide(const char* name) const
    {
        return std::dynamic_pointer_cast<NewMotionPath>(fixture[name]);
    }
    // The result is used unchecked by the tests, so the name must be that of a blank slide, not of
    // the photo.
    std::shared_ptr<BlankImageSource> source(const char* name) const
    {
        return std::dynamic_pointer_cast<BlankImageSource>(slide(name)->imageSource());
    }
    // A blank slide's duration is the time its first key frame is held.
    float seconds(const char* name) const { return slide(name)->firstKeyFrame()->holdDuration().seconds(); }

    // A path is selected through its first segment. An empty list clears the selection.
    void select(std::initializer_list<std::shared_ptr<NewMotionPath>> paths)
    {
        std::vector<std::shared_ptr<Segment>> segments;
        for (const auto& path : paths)
            segments.push_back(path->firstSegment());
        shown().setSelectedSegments(segments);
    }

    // Also checks that reading a selection edits nothing. A failed assertion here leaves this
    // helper but not the test that called it.
    void fill(std::initializer_list<std::shared_ptr<NewMotionPath>> paths)
    {
        select(paths);
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        const QByteArray before = text();
        pane->inspectSelection(window->selection());
        expectNoEditSince(before);
    }

    void typeDuration(const QString& typed)
    {
        // Selecting the old text first makes the typed keys replace it; Return then finishes the
        // edit.
        pane->durationField()->selectAll();
        QTest::keyClicks(pane->durationField(), typed);
        QTest::keyClick(pane->durationField(), Qt::Key_Return);
    }

    std::shared_ptr<NewMotionPath> photo;
    BlankKeyFrameInspector* pane = nullptr;
};

TEST_F(BlankPane, ShowsTheSharedDurationAndColourAndTheTransitionsAfterTheSlides)
{
    // Shown for slides whose colours differ, here black and white; neither slide has it.
    const QColor gray = getQColor(Color::gray());
    const struct {
        const char* name;
        std::vector<const char*> slides;
        QString duration;
        QColor colour;
        QString button;
        bool buttonEnabled;
    } cases[] = {
        {"4 s black and white, each followed by a transition", {"S", "U"}, "4", gray, "Edit Transitions...", true},
        {"4 s and 5 s, both black", {"S", "T"}, nullString(), Qt::black, "Edit Transitions...", true},
        {"one followed by a transition", {"T"}, "5", Qt::black, "Edit Transition...", true},
        {"the last of the track", {"V"}, "4", Qt::black, "Edit Transition...", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pane before each case. The well then shows white, which no case expects, so
        // a colour left over from the emptied state cannot pass.
        pane->disableAllFields();
        EXPECT_EQ(pane->colorWell()->color(), QColor(Qt::white));
        EXPECT_FALSE(pane->durationField()->isEnabled());
        select({});
        std::vector<std::shared_ptr<Segment>> segments;
        for (const char* name : c.slides)
            segments.push_back(slide(name)->firstSegment());
        shown().setSelectedSegments(segments);
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        const QByteArray before = text();
        pane->inspectSelection(window->selection());
        expectNoEditSince(before);
        EXPECT_TRUE(pane->durationField()->isEnabled());
        EXPECT_EQ(pane->durationField()->text(), c.duration);
        EXPECT_EQ(pane->colorWell()->color(), c.colour);
        EXPECT_EQ(pane->transitionButton()->text(), c.button);
        EXPECT_EQ(pane->transitionButton()->isEnabled(), c.buttonEnabled);
    }
}

TEST_F(BlankPane, TheTransitionsButtonSelectsTheTransitionsAfterTheSlides)
{
    // T, between these two, has a transition as well; the count of two below shows that it is not
    // selected along with them.
    fill({slide("S"), slide("U")});
    pane->transitionButton()->click();
    const auto track = model->allPhotoTracks().back();
    const auto selected = shown().selectedTransitions();
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_TRUE(shown().selectionContainsTransition(track->transitionForSequenceClip(slide("S"))));
    EXPECT_TRUE(shown().selectionContainsTransition(track->transitionForSequenceClip(slide("U"))));
}

TEST_F(BlankPane, HandlesPathsOfBlankSlidesOnly)
{
    select({});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    select({slide("S"), photo});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    select({photo});
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    // The key frame belongs to a blank slide, but a selected key frame is not a selected path, so
    // the pane declines it.
    shown().setSingleSelectedKeyFrame(slide("S")->firstKeyFrame());
    EXPECT_FALSE(pane->handlesSelection(window->selection()));
    select({slide("S"), slide("V")});
    EXPECT_TRUE(pane->handlesSelection(window->selection()));
}

TEST_F(BlankPane, ATypedDurationIsKeptWithinItsLimitsAndSetOnEverySlideInOneUndoStep)
{
    const struct {
        const char* typed;
        float seconds;
    } cases[] = {{"3", 3}, {"0", 0.1f}, {"-2", 0.1f}, {"50000", 30000}, {"2.5", 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fill({slide("S"), slide("T")});
        // The slides hold 4 and 5 s, so the field starts with the dash. This relies on the undo at
        // the end of each round: without it both would hold 3 s after the first.
        ASSERT_EQ(pane->durationField()->text(), nullString());
        startUndoHistory();
        const QByteArray before = text();
        // The field reads numbers in the system's locale, so 2.5 has to be typed as 2,5 where the
        // comma is the decimal sign.
        typeDuration(QString::fromUtf8(c.typed).replace('.', QLocale::system().decimalPoint()));
        EXPECT_FLOAT_EQ(seconds("S"), c.seconds);
        EXPECT_FLOAT_EQ(seconds("T"), c.seconds);
        EXPECT_EQ(pane->durationField()->text(), secondsString(c.seconds));
        expectOneUndoStepFrom(before);
        model->undo();
    }

    fill({slide("S")});
    startUndoHistory();
    const QByteArray before = text();
    typeDuration("abc");
    expectNoEditSince(before);
    // Refused text stays in the field here, unlike in the audio pane, which puts the stored value
    // back.
    EXPECT_EQ(pane->durationField()->text(), "abc");
}

TEST_F(BlankPane, APickedColourGoesToEverySlideInOneUndoStep)
{
    fill({slide("S"), slide("U")});
    startUndoHistory();
    const QByteArray before = text();
    pane->colorWell()->setColor(QColor(255, 0, 0));
    EXPECT_EQ(getQColor(source("S")->color()), QColor(255, 0, 0));
    EXPECT_EQ(getQColor(source("U")->color()), QColor(255, 0, 0));
    EXPECT_EQ(pane->colorWell()->color(), QColor(255, 0, 0));
    expectOneUndoStepFrom(before);

    // An emptied pane edits nothing.
    pane->disableAllFields();
    startUndoHistory();
    const QByteArray emptied = text();
    pane->colorWell()->setColor(QColor(0, 0, 255));
    // Enabled by hand, because a disabled field takes no keys and the check would then say nothing
    // about the pane itself.
    pane->durationField()->setEnabled(true);
    typeDuration("7");
    expectNoEditSince(emptied);
}

} // namespace
