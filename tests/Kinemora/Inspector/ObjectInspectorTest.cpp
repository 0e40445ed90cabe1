// The object clips' Timing and Effect tabs, worked through the window's graphic pane over graphics on an
// object track above two photos: what they show for one clip and for several, and their edits, each one
// undo step over every selected clip; typed text that is no time changes nothing and the field shows the
// stored value again; filling the pane never edits the document.
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/GraphicInspector.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/ObjectClipLink.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Preferences/Preferences.h"

#include "ObjectPaneTestSupport.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/Properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <ctime>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using GraphicPtr = std::shared_ptr<MF::GraphicClip>;

// Drives the graphic pane over two clips, early and late, and reads the outcome from the clips as
// well as from the widgets. A typical edit test sets the clips directly, starts the undo history,
// fills the pane, works one widget and compares the document with a text taken just before. The
// order matters: a set-up edit made after startUndoHistory() would count as the pane's. The tables
// of edits end each row with takeBack(), so that the next one starts from the same clips. Random
// draws depend on the clock given to setClock(), which the tests fix.
const QString MoveIdentifier = QString::fromWCharArray(MF::TextTransitionMoveIdentifier);
const QString ScaleIdentifier = QString::fromWCharArray(MF::TextTransitionScaleIdentifier);

// The two clips differ in start, end and length, and in what lies beneath them: early is over
// photo A alone, while late begins after photo B has ended at 13 s.
class ObjectPane : public ObjectPaneTest {
protected:
    // The clips are added before the history starts, so undoing everything, as takeBack() does,
    // leaves them in place.
    void SetUp() override
    {
        ObjectPaneTest::SetUp();
        // Photo A from 0 s to 7 s, photo B from 6 s to 13 s.
        addPhotoTrack("(A7 1 B7)");
        objects = model->addObjectTrack();
        early = putGraphic(1, 3);
        late = putGraphic(20, 24);
        pane = window->graphicInspector();
        startUndoHistory();
    }

    // Takes an end where addGraphic() is given a length: putGraphic(20, 24) asks for 4 s.
    GraphicPtr putGraphic(float start, float end)
    {
        return addGraphic(start, 1.0f, L"/nowhere/picture.svg", end - start);
    }

    // Selects and fills the pane, which edits nothing.
    void fill(const std::vector<GraphicPtr>& clips)
    {
        selectObjectClips(clips);
        inspectWithoutEdit(*pane);
    }

    // Expected texts go through fieldTimeText(), so a change in how times are written does not
    // break them all. The cut to one decimal is checked apart, against a literal digit.
    static QString time(float seconds) { return fieldTimeText(seconds, true); }
    static float start(const GraphicPtr& clip) { return clip->objectClipStartTime().seconds(); }
    static float end(const GraphicPtr& clip) { return clip->objectClipEndTime().seconds(); }

    // Writes only the photo's id and leaves the times alone, so a clip can be linked to A and
    // still lie from 1 s to 3 s. The pane's link box also moves the clip to the photo's span.
    void link(const GraphicPtr& clip, const char* photo)
    {
        clip->setValueForClipAttribute(fixture[photo]->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
    }

    // Undoes the edit under test and starts the history again.
    void takeBack()
    {
        // A loop, since a row can make several edits: a box clicked on and off again is two.
        while (model->canUndo())
            model->undo();
        startUndoHistory();
    }

    GraphicPtr early;
    GraphicPtr late;
    GraphicInspector* pane = nullptr;
};

TEST_F(ObjectPane, ShowsOneClipsTimingAndADashWhereTheClipsDiffer)
{
    // Both timings count from the clip's start, not the document's: the in effect ends at 0.5 s
    // and the out effect begins at 1.25 s of a clip lasting 2 s.
    early->setTiming(1, MF::MediaTime(0.5f));
    early->setTiming(2, MF::MediaTime(1.25f));
    fill({early});
    EXPECT_EQ(pane->startField()->text(), time(1));
    EXPECT_EQ(pane->endField()->text(), time(3));
    EXPECT_EQ(pane->durationField()->text(), time(2));
    EXPECT_EQ(pane->linkBox()->checkState(), Qt::Unchecked);
    EXPECT_EQ(pane->effectInBox()->checkState(), Qt::Checked);
    EXPECT_EQ(pane->effectInField()->text(), time(0.5f));
    EXPECT_TRUE(pane->effectInField()->isEnabled());
    // The out effect starts 1.25 s into the clip: it lasts 0.75 s.
    EXPECT_EQ(pane->effectOutField()->text(), QString("0") + QLocale::system().decimalPoint() + "7")
        << "one decimal, truncated";
    EXPECT_EQ(pane->effectTypeMenu()->currentData().toString(),
              QString::fromWCharArray(MF::TextTransitionFadeIdentifier));

    // Without effects, late differs from early in all five fields: starts 1 and 20, ends 3 and 24,
    // lengths 2 and 4, in effects 0.5 and 0, out effects 0.75 and 0.
    late->setFadeInTime(MF::MEDIA_TIME_ZERO);
    late->setFadeOutTime(MF::MEDIA_TIME_ZERO);
    fill({early, late});
    for (QLineEdit* field :
         {pane->startField(), pane->endField(), pane->durationField(), pane->effectInField(), pane->effectOutField()}) {
        EXPECT_EQ(field->text(), nullString());
        EXPECT_TRUE(field->isEnabled());
    }
    EXPECT_EQ(pane->effectInBox()->checkState(), Qt::PartiallyChecked);
    // Both effects are Fade: the type shows.
    EXPECT_EQ(pane->effectTypeMenu()->currentData().toString(),
              QString::fromWCharArray(MF::TextTransitionFadeIdentifier));

    fill({late});
    EXPECT_EQ(pane->effectInBox()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(pane->effectInField()->isEnabled());
    // An effect that is off still shows its length of 0; only the emptied pane below has no text.
    EXPECT_EQ(pane->effectInField()->text(), time(0));

    pane->disableAllFields();
    for (QLineEdit* field : {pane->startField(), pane->effectInField()}) {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(field->text().isEmpty());
    }
    EXPECT_FALSE(pane->linkBox()->isEnabled());
    EXPECT_FALSE(pane->effectTypeMenu()->isEnabled());
    // No entry at all, which is not the same as the None entry.
    EXPECT_EQ(pane->effectTypeMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
}

TEST_F(ObjectPane, TheTimeFieldsBoundWhatIsTypedAndTextThatIsNoTimeChangesNothing)
{
    // The field is given as a pointer to its getter, declared in ObjectInspector, from which
    // GraphicInspector inherits; the row's widget is looked up through the pane later.
    struct Case {
        const char* what;
        QLineEdit* (ObjectInspector::*field)() const;
        const char* typed;
        float start;
        float end;
        bool edits;
    };
    // The clip lies from 1 s to 3 s, linked to photo A.
    const Case cases[] = {
        {"a new start keeps the length", &ObjectInspector::startField, "2", 2, 4, true},
        {"minutes and seconds", &ObjectInspector::startField, "0:04.5", 4.5f, 6.5f, true},
        {"an end before the start is 0.1 s after it", &ObjectInspector::endField, "0.5", 1, 1.1f, true},
        {"an end", &ObjectInspector::endField, "9", 1, 9, true},
        {"a duration of 0 is 0.1 s", &ObjectInspector::durationField, "0", 1, 1.1f, true},
        {"a negative duration too", &ObjectInspector::durationField, "-4", 1, 1.1f, true},
        {"a typo in the start", &ObjectInspector::startField, "2x", 1, 3, false},
        {"an emptied end", &ObjectInspector::endField, "", 1, 3, false},
        {"letters for the duration", &ObjectInspector::durationField, "long", 1, 3, false},
    };
    // From 1 s to 3 s, a start of 2 carries the 2 s length along to end at 4. An end of 0.5 lies
    // before the start and becomes 1 + 0.1 = 1.1, and so does the end for a duration of 0 or -4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Linked before the history starts, so the link belongs to the state that the row begins
        // from and is not counted as an edit.
        link(early, "A");
        startUndoHistory();
        fill({early});
        QLineEdit* field = (pane->*c.field)();
        // Linked clips keep their times: the fields are off until the link goes.
        EXPECT_FALSE(field->isEnabled());
        // Turned on by hand, because a disabled field ignores keys, and the clip has to be linked
        // still for the typing to show that it ends the link.
        field->setEnabled(true);
        const QByteArray before = text();
        // Kept because refused text has to go: the field would otherwise read "2x" over a clip
        // that still starts at 1 s.
        const QString shown = field->text();
        typeIntoField(field, c.typed);
        EXPECT_FLOAT_EQ(start(early), c.start);
        EXPECT_FLOAT_EQ(end(early), c.end);
        if (c.edits) {
            EXPECT_FALSE(isLinkedToPhoto(*early)) << "a time typed ends the link";
            // The new times and the end of the link go back together; separate steps would let one
            // undo restore the times and leave the clip unlinked.
            expectOneUndoStepFrom(before);
        } else {
            expectNoEditSince(before);
            EXPECT_TRUE(isLinkedToPhoto(*early));
            EXPECT_EQ(field->text(), shown) << "the stored value shows again";
        }
        takeBack();
    }
}

TEST_F(ObjectPane, AnEndTypedForClipsOfDifferentStartsKeepsEachStart)
{
    fill({early, late});
    EXPECT_EQ(pane->startField()->text(), nullString());
    const QByteArray before = text();
    // One end gives each clip its own new length: early runs from 1 to 30, 29 s, and late from 20
    // to 30, 10 s.
    typeIntoField(pane->endField(), "30");
    EXPECT_FLOAT_EQ(start(early), 1);
    EXPECT_FLOAT_EQ(start(late), 20);
    EXPECT_FLOAT_EQ(end(early), 30);
    EXPECT_FLOAT_EQ(end(late), 30);
    // The ends agree now, so a time stands where the dash was.
    EXPECT_EQ(pane->endField()->text(), time(30));
    expectOneUndoStepFrom(before);

    // Leaving a field without typing edits nothing, even on a mixed start.
    emit pane->startField()->editingFinished();
    // The start field still shows the dash, which is no time: leaving it must not give both clips
    // one start.
    EXPECT_FLOAT_EQ(start(early), 1);
    EXPECT_FLOAT_EQ(start(late), 20);
}

TEST_F(ObjectPane, TheEffectLengthsStayWithinTheClipAndTheOtherEffectMakesRoom)
{
    struct Case {
        const char* what;
        QLineEdit* (ObjectInspector::*field)() const;
        const char* typed;
        float in;
        float out;
    };
    // The clip lasts 4 s with 1 s effects.
    const Case cases[] = {
        {"an in effect longer than the clip is the clip's length, the out effect none", &ObjectInspector::effectInField,
         "6", 4, 0},
        {"an in effect that meets the out effect", &ObjectInspector::effectInField, "3.5", 3.5f, 0.5f},
        {"a negative in effect is none", &ObjectInspector::effectInField, "-1", 0, 1},
        {"a long out effect shortens the in effect", &ObjectInspector::effectOutField, "3.5", 0.5f, 3.5f},
        {"an out effect", &ObjectInspector::effectOutField, "2", 1, 2},
        {"a typo", &ObjectInspector::effectOutField, "2s", 1, 1},
    };
    // Done once, ahead of every row's history, so that takeBack() keeps the 4 s length.
    early->setObjectClipEndTime(MF::MediaTime(5));
    // The effect that is typed wins and the other gets what is left of the 4 s: 6 is cut to 4 and
    // leaves 0, 3.5 leaves 0.5, while 2 beside 1 makes 3, which fits, so nothing gives way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        early->setFadeInTime(MF::MediaTime(1));
        early->setFadeOutTime(MF::MediaTime(1));
        startUndoHistory();
        fill({early});
        typeIntoField((pane->*c.field)(), c.typed);
        EXPECT_FLOAT_EQ(early->fadeInTime().seconds(), c.in);
        EXPECT_FLOAT_EQ(early->fadeOutTime().seconds(), c.out);
        // An effect that is too long is cut; the clip is not lengthened to hold it.
        EXPECT_FLOAT_EQ(early->duration().seconds(), 4);
        // Read in the out effect's rows as well: a 3.5 s out effect cuts the in effect to 0.5 s,
        // and its field has to follow.
        EXPECT_EQ(pane->effectInField()->text(), time(c.in));
        takeBack();
    }
}

TEST_F(ObjectPane, SwitchingAnEffectOnTakesTheTitlePreferenceOrHalfASecond)
{
    struct Case {
        const char* what;
        bool inEffect;
        float preference;
        float length;
    };
    // An effect of length 0 is one that is off, so a preference of 0 cannot be used as it is and
    // 0.5 s takes its place. The 2 s row fills early from end to end, which fits because its other
    // effect is 0.
    const Case cases[] = {
        {"in, preference 1.5 s", true, 1.5f, 1.5f},
        {"in, preference 0", true, 0, 0.5f},
        {"out, preference 2 s", false, 2, 2},
        {"out, preference 0", false, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preferences are reached through a shared instance, not made by this fixture, so each
        // row sets the values it relies on.
        Preferences::instance()->setTitleFadeInTime(c.preference);
        Preferences::instance()->setTitleFadeOutTime(c.preference);
        for (const auto& clip : {early, late}) {
            // With both effects at 0 the box starts unchecked, and any length found on the other
            // effect afterwards would come from the click.
            clip->setFadeInTime(MF::MEDIA_TIME_ZERO);
            clip->setFadeOutTime(MF::MEDIA_TIME_ZERO);
        }
        startUndoHistory();
        fill({early, late});
        QCheckBox* box = c.inEffect ? pane->effectInBox() : pane->effectOutBox();
        const QByteArray before = text();
        // An unchecked box goes to the partial state on a click: that switches the effect on.
        box->click();
        for (const auto& clip : {early, late}) {
            EXPECT_FLOAT_EQ((c.inEffect ? clip->fadeInTime() : clip->fadeOutTime()).seconds(), c.length);
            EXPECT_FLOAT_EQ((c.inEffect ? clip->fadeOutTime() : clip->fadeInTime()).seconds(), 0);
        }
        // The click alone would leave the box partly checked; it reads checked since both clips
        // have the effect now.
        EXPECT_EQ(box->checkState(), Qt::Checked);
        expectOneUndoStepFrom(before);
        // Checked, the next click switches it off.
        box->click();
        EXPECT_FLOAT_EQ((c.inEffect ? early->fadeInTime() : early->fadeOutTime()).seconds(), 0);
        takeBack();
    }
}

TEST_F(ObjectPane, TheLinkBoxLinksEveryClipToThePhotoAtItsMiddleAndTheTimesFollow)
{
    // Its middle, 10 s, is under photo B alone, as A ends at 7 s. The middle of early, 2 s, is
    // under A alone, as B begins at 6 s.
    const auto middle = putGraphic(9, 11);
    // Linked without being moved, so the click below still has to give early the span of A.
    link(early, "A");
    startUndoHistory();
    fill({early, middle});
    // Some linked, some not: partly checked, and the times can still be typed.
    EXPECT_EQ(pane->linkBox()->checkState(), Qt::PartiallyChecked);
    for (QLineEdit* field : {pane->startField(), pane->endField(), pane->durationField()})
        EXPECT_TRUE(field->isEnabled());

    const QByteArray before = text();
    // From partly checked a click goes on to checked, so a mixed selection ends up linked
    // throughout.
    pane->linkBox()->click();
    EXPECT_TRUE(isLinkedToPhoto(*early));
    EXPECT_TRUE(isLinkedToPhoto(*middle));
    // Each takes the span of the photo shown at its middle: A for 2 s, B for 10 s.
    EXPECT_FLOAT_EQ(start(early), 0);
    EXPECT_FLOAT_EQ(end(early), 7);
    EXPECT_FLOAT_EQ(start(middle), 6);
    EXPECT_FLOAT_EQ(end(middle), 13);
    EXPECT_EQ(pane->linkBox()->checkState(), Qt::Checked);
    for (QLineEdit* field : {pane->startField(), pane->endField(), pane->durationField()})
        EXPECT_FALSE(field->isEnabled());
    // Linking and moving both clips is a single step to undo.
    expectOneUndoStepFrom(before);

    // From checked a click goes to unchecked. The clip put at 9 s to 11 s stays at 6 s to 13 s,
    // the span the link gave it.
    pane->linkBox()->click();
    EXPECT_FALSE(isLinkedToPhoto(*early));
    EXPECT_FLOAT_EQ(start(middle), 6) << "unlinking keeps the times";
    EXPECT_TRUE(pane->startField()->isEnabled());
    takeBack();

    // No photo at the middle of a clip at 20 s: it stays as it is.
    fill({late});
    // The clip runs from 20 s to 24 s, so its middle is 22 s, well past the end of photo B at 13
    // s.
    const QByteArray alone = text();
    pane->linkBox()->click();
    EXPECT_FALSE(isLinkedToPhoto(*late));
    EXPECT_FLOAT_EQ(start(late), 20);
    EXPECT_EQ(text(), alone);
}

TEST_F(ObjectPane, TheTypeMenuOffersTheEffectsAndRandomDrawsAlikeWithinASecond)
{
    QStringList items;
    QComboBox* menu = pane->effectTypeMenu();
    fill({early});
    for (int index = 0; index < menu->count(); ++index)
        items << menu->itemText(index);
    // The entry with no text takes up an index as well, so Random is at 5. Later choices go by the
    // entry's data and do not depend on such positions.
    EXPECT_EQ(items, QStringList({"None", "Fade", "Move", "Scale", "", "Random"}));
    EXPECT_EQ(menu->itemData(menu->count() - 1).toString(), "random");

    std::vector<GraphicPtr> clips{early, late};
    // Adds eight clips of 2 s, from 30 s to 65 s in steps of 5 s, so none overlap. With early and
    // late that makes ten, enough to make one type for all of them unlikely.
    for (float at = 30; at < 70; at += 5)
        clips.push_back(putGraphic(at, at + 2));
    // Picks Random at the given second and returns the type each clip's in effect got. Filling
    // first sets the menu back to the clips' own types: a combo box signals an index only when it
    // changes, so a menu left on Random could not be set to it again.
    const auto draw = [&](std::time_t second) {
        // The second is captured by value, since the pane holds on to the clock after this lambda
        // has returned.
        pane->setClock([second] { return second; });
        fill(clips);
        menu->setCurrentIndex(menu->findData(QStringLiteral("random")));
        std::map<GraphicPtr, std::wstring> drawn;
        for (const auto& clip : clips)
            drawn[clip] = clip->inEffect()->identifier().wstring();
        return drawn;
    };
    const auto first = draw(1000);
    std::set<std::wstring> kinds;
    for (const auto& entry : first)
        kinds.insert(entry.second);
    EXPECT_GT(kinds.size(), 1u) << "ten clips drawn from four types";
    for (const std::wstring& kind : kinds)
        EXPECT_GE(menu->findData(QString::fromStdWString(kind)), 0) << "one of the valid types";
    EXPECT_EQ(draw(1000), first) << "the same second draws alike";
    bool otherDraws = false;
    // Two different seconds may draw alike by chance, so up to five are tried, stopping at the
    // first that differs.
    for (std::time_t second = 1001; second < 1006 && !otherDraws; ++second)
        otherDraws = draw(second) != first;
    EXPECT_TRUE(otherDraws);

    // A type chosen: every selected clip's in effect becomes it, in one undo step.
    takeBack();
    fill({early, late});
    const QByteArray before = text();
    menu->setCurrentIndex(menu->findData(ScaleIdentifier));
    EXPECT_EQ(Orbel::Foundation::getQString(early->inEffect()->identifier()), ScaleIdentifier);
    EXPECT_EQ(Orbel::Foundation::getQString(late->inEffect()->identifier()), ScaleIdentifier);
    // The menu changes only the effect that is being shown, here the in effect; the out effect
    // keeps its Fade.
    EXPECT_EQ(Orbel::Foundation::getQString(late->outEffect()->identifier()),
              QString::fromWCharArray(MF::TextTransitionFadeIdentifier));
    expectOneUndoStepFrom(before);
}

TEST_F(ObjectPane, EachEffectTypeHasItsPanelMadeOnceAndMoveShowsTheDirection)
{
    struct Case {
        const wchar_t* identifier;
        const char* label;
    };
    const Case cases[] = {
        {MF::TextTransitionMoveIdentifier, "Direction:"},
        {MF::TextTransitionNoneIdentifier, nullptr},
        {MF::TextTransitionFadeIdentifier, nullptr},
        {MF::TextTransitionScaleIdentifier, nullptr},
    };
    // Holds each type's panel from the first round. The second round compares the pointers, so an
    // equal-looking panel made anew would not pass for the first one.
    std::map<QString, ConfigurableEffectParametersController*> made;
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            const QString identifier = QString::fromWCharArray(c.identifier);
            SCOPED_TRACE(identifier.toStdString());
            // Set on the clip and not through the menu, so it is the filling that has to bring up
            // the right panel.
            early->inEffect()->setIdentifier(Orbel::Foundation::String(c.identifier));
            fill({early});
            ConfigurableEffectParametersController* panel = pane->currentController();
            ASSERT_TRUE(panel);
            EXPECT_EQ(pane->parameterStack()->currentWidget(), panel->widget());
            EXPECT_EQ(pane->controllerForEffect(identifier), panel);
            if (round == 0)
                made[identifier] = panel;
            EXPECT_EQ(made[identifier], panel) << "made once, shown again";
            const auto labels = panel->widget()->findChildren<QLabel*>();
            if (c.label) {
                // These two stop the test when they fail, because front() below needs a label to
                // be there.
                ASSERT_EQ(panel->parameterControllers().size(), 1u);
                ASSERT_EQ(labels.size(), 1);
                EXPECT_EQ(labels.front()->text(), c.label);
                EXPECT_EQ(labels.front()->objectName(), "inputSideDirection");
            } else {
                EXPECT_TRUE(panel->parameterControllers().empty());
                EXPECT_TRUE(labels.isEmpty());
            }
        }
    }
    // 1 + 4 = 5 after eight fillings: the second round added no page.
    EXPECT_EQ(pane->parameterStack()->count(), 5) << "the empty page and four panels";

    // Clips of different types show no type and no panel.
    late->inEffect()->setIdentifier(Orbel::Foundation::String(MF::TextTransitionMoveIdentifier));
    fill({early, late});
    EXPECT_EQ(pane->effectTypeMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
    EXPECT_FALSE(pane->currentController());
}

TEST_F(ObjectPane, TheDirectionGoesToEveryClipAndSeveralValuesAreDrawnPerClip)
{
    // Both clips need Move: they then share one panel, and each has a direction to set.
    for (const auto& clip : {early, late})
        clip->inEffect()->setIdentifier(Orbel::Foundation::String(MF::TextTransitionMoveIdentifier));
    startUndoHistory();
    fill({early, late});
    const QByteArray before = text();
    const Orbel::Foundation::String key(MF::TextTransitionSideDirectionKey);
    // The panel's own report, as its pop-up sends it.
    pane->currentController()->setConfigurableEffectParameter({boost::any(1)}, key);
    for (const auto& clip : {early, late})
        EXPECT_EQ(Orbel::Foundation::loose_int_cast<int>(clip->inEffect()->parameterForKey(key)), 1);
    expectOneUndoStepFrom(before);

    // Several values: each clip gets one of them, and the same second gives the same ones.
    pane->setClock([] { return std::time_t(77); });
    // Offers four values and returns what the two clips got. The pane is called directly, without
    // going through a panel.
    const auto drawn = [&] {
        pane->setConfigurableEffectParameterForKey({boost::any(1), boost::any(2), boost::any(3), boost::any(4)}, key);
        return std::make_pair(Orbel::Foundation::loose_int_cast<int>(early->inEffect()->parameterForKey(key)),
                              Orbel::Foundation::loose_int_cast<int>(late->inEffect()->parameterForKey(key)));
    };
    const auto once = drawn();
    EXPECT_EQ(drawn(), once);
    // The clips may get the same value or different ones, so only the range offered is checked.
    for (int value : {once.first, once.second}) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 4);
    }
    const QByteArray unchanged = text();
    pane->setConfigurableEffectParameterForKey({}, key);
    EXPECT_EQ(text(), unchanged) << "no value, no edit";
}

TEST_F(ObjectPane, TheInOutMenuSwitchesToTheOtherEffectWithoutAnEdit)
{
    // Different types on the two effects, so that the menu and the panel tell which one is
    // showing.
    early->inEffect()->setIdentifier(Orbel::Foundation::String(MF::TextTransitionMoveIdentifier));
    early->outEffect()->setIdentifier(Orbel::Foundation::String(MF::TextTransitionScaleIdentifier));
    startUndoHistory();
    fill({early});
    EXPECT_EQ(pane->effectTypeMenu()->currentData().toString(), MoveIdentifier);
    const QByteArray before = text();
    // Index 0 is the in effect and 1 the out effect. The switch also changes the type menu's
    // entry, which must not be taken for a choice of type, or it would be written to a clip.
    pane->inOutMenu()->setCurrentIndex(1);
    EXPECT_EQ(pane->effectTypeMenu()->currentData().toString(), ScaleIdentifier);
    EXPECT_EQ(pane->currentController(), pane->controllerForEffect(ScaleIdentifier));
    expectNoEditSince(before);

    // Now the type menu edits the out effect.
    pane->effectTypeMenu()->setCurrentIndex(pane->effectTypeMenu()->findData(MoveIdentifier));
    // The type menu writes to the effect picked in the other menu: the out effect goes from Scale
    // to Move.
    EXPECT_EQ(Orbel::Foundation::getQString(early->outEffect()->identifier()), MoveIdentifier);
    pane->inOutMenu()->setCurrentIndex(0);
    EXPECT_EQ(pane->currentController(), pane->controllerForEffect(MoveIdentifier));
}

} // namespace
