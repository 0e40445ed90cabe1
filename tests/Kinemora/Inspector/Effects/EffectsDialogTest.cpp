// The effects dialog over clips of chosen lengths: the timing it starts from (with and without a group),
// the style pop-up and the rows it shows, typed start, end and duration entries in seconds and per cent,
// the timing written into a clip's group, and the sections (built from a group, added and removed by
// identity, a plug-in chosen in a selector). The built-in plug-ins are registered once.
#include <gtest/gtest.h>

#include "ClipEffectPlugInsSupport.h"

#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"
#include "Kinemora/Inspector/Effects/EffectsDialog.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "OrbelFoundation/String.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

namespace MF = Orbel::MotionFramework;
using GroupPtr = std::shared_ptr<MF::ClipEffectGroup>;

// Names a built-in plug-in, for the tests that need an effect with a real panel; choosing it in a
// selector gives two parameter controllers.
constexpr wchar_t DialogTestMonochrome[] = L"com.orbelworks.motion.effect.Monochrome";

// Builds dialogs over title clips without ever showing them. Rows are therefore checked with
// isHidden, which reads a widget's own state; isVisible would be false for all of them.
class EffectsDialogs : public testing::Test {
protected:
    // Runs before each test, so the helper has to put up with being called again. No TearDown
    // takes the plug-ins back.
    void SetUp() override { Kinemora::Testing::registerBuiltInClipEffects(); }

    // Makes one title clip for each length, in the order given; an empty list gives no clips,
    // which the dialog also has to accept.
    static std::vector<std::shared_ptr<MF::NewClip>> clipsOf(std::initializer_list<float> seconds)
    {
        std::vector<std::shared_ptr<MF::NewClip>> clips;
        for (float length : seconds) {
            auto clip = std::make_shared<MF::NewTitleClip>();
            clip->setDuration(MF::MediaTime(length));
            clips.push_back(clip);
        }
        return clips;
    }

    // An empty group pointer means a new effect, and the dialog then starts with one section of
    // its own. A given group is shared with the caller, so what the dialog fills in can be read
    // from it afterwards.
    static std::unique_ptr<EffectsDialog> dialogOver(std::initializer_list<float> seconds, const GroupPtr& group = {})
    {
        return std::make_unique<EffectsDialog>(clipsOf(seconds), QStringLiteral("Glow"), group);
    }

    // Types into the field and finishes the edit as Return would; a decimal point is typed as the system
    // locale writes it.
    static void enter(QLineEdit* field, const QString& typed, EffectsDialog& dialog)
    {
        // The replacement works in place, hence the copy of the constant argument.
        field->setText(QString(typed).replace('.', QLocale::system().decimalPoint()));
        // QLineEdit does not send editingFinished from setText, so the matching slot is called by
        // hand. Fields are told apart by pointer, and whatever is neither start nor end counts as
        // the duration.
        if (field == dialog.startField())
            dialog.timingStartFieldEditingFinished();
        else if (field == dialog.endField())
            dialog.timingEndFieldEditingFinished();
        else
            dialog.timingDurationFieldEditingFinished();
    }

    // Each call makes a separate effect with no stored parameters, even for the same identifier.
    // The removal test relies on this to offer the dialog an effect that it does not hold.
    static MF::ConfigurableEffectPtr clipEffect(const wchar_t* identifier)
    {
        auto effect = std::make_shared<MF::ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
        MF::ClipEffectBehavior::initialize(effect);
        return effect;
    }
};

} // namespace

TEST_F(EffectsDialogs, WithoutAGroupClipsOfDifferentLengthsStartInPercentOverTheEntireClip)
{
    // The lengths 4 and 6 differ, so one number of seconds would mean a different share of each
    // clip; the fields therefore start in per cent.
    const auto dialog = dialogOver({4, 6});
    EXPECT_EQ(dialog->windowTitle(), "Apply Effect");
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Sheet));
    EXPECT_FALSE(dialog->isSizeGripEnabled());
    EXPECT_EQ(dialog->nameField()->text(), "Glow");
    // The longest clip is the scale for seconds in the fields.
    EXPECT_FLOAT_EQ(dialog->maxDuration(), 6.0f);
    const TimingController& timing = dialog->timing();
    EXPECT_EQ(timing.style, TimingController::EntireClip);
    EXPECT_EQ(dialog->styleMenu()->currentText(), "entire clip");
    EXPECT_EQ(timing.startUnits, TimingController::Percent);
    EXPECT_EQ(timing.endUnits, TimingController::Percent);
    EXPECT_EQ(timing.durationUnits, TimingController::Percent);
    EXPECT_EQ(dialog->durationUnitsMenu()->currentText(), "percent");
    EXPECT_TRUE(dialog->startRow()->isHidden());
    EXPECT_TRUE(dialog->endRow()->isHidden());
    EXPECT_TRUE(dialog->durationRow()->isHidden());
    // Start and end are kept as fractions of the clip from 0 to 1, whatever units the fields show.
    EXPECT_EQ(timing.start, 0.0f);
    EXPECT_EQ(timing.end, 1.0f);
    EXPECT_EQ(dialog->startField()->text(), "0%");
    EXPECT_EQ(dialog->endField()->text(), "100%");
    EXPECT_EQ(dialog->durationField()->text(), "100%");

    // One new section of the tile effect, which no plug-in answers: no current item, an empty panel.
    ASSERT_EQ(dialog->sections().size(), std::size_t(1));
    EffectSectionWidget* section = dialog->sections().front();
    EXPECT_EQ(section->effect()->storedIdentifier(), Orbel::Foundation::String(EffectsDialog::NewEffectIdentifier));
    EXPECT_TRUE(section->effect()->behavior());
    // QComboBox uses -1 for having no current item.
    EXPECT_EQ(section->selector()->currentIndex(), -1);
    // The selector shows the dialog's own list rather than a copy, so an index found in
    // allEffects() can be used in the selector directly.
    EXPECT_EQ(section->selector()->model(), dialog->allEffects());
    EXPECT_EQ(dialog->allEffects()->name(), "All Effects");
    EXPECT_TRUE(section->controller()->parameterControllers().empty());
    EXPECT_TRUE(section->disclosureView()->isHidden());
    EXPECT_EQ(section->minimumWidth(), 240);
}

TEST_F(EffectsDialogs, TheLongestClipSetsTheSecondsAndOneLengthKeepsSeconds)
{
    struct Case {
        // The numbers behind these lists live as long as the array below, because they are written
        // in its initializer. Copying a Case would copy only the reference to them.
        std::initializer_list<float> clips;
        float longest;
        int units;
    };
    // No clips and a clip of half a second both give 1, the least the scale can be. 4 and 4.0005
    // count as one length: seconds stay, and the scale is 4, which the float comparison does tell
    // from 4.0005. In the last case the longest clip stands between the others, so taking the
    // first or the last would fail.
    const Case cases[] = {
        {{4}, 4, TimingController::Seconds},       {{}, 1, TimingController::Seconds},
        {{0.5f}, 1, TimingController::Seconds},    {{4, 4.0005f}, 4, TimingController::Seconds},
        {{2, 7, 3}, 7, TimingController::Percent},
    };
    for (const Case& c : cases) {
        const auto dialog = dialogOver(c.clips);
        EXPECT_FLOAT_EQ(dialog->maxDuration(), c.longest) << c.longest;
        EXPECT_EQ(dialog->timing().startUnits, c.units) << c.longest;
        EXPECT_EQ(dialog->timing().durationUnits, c.units) << c.longest;
    }
    const auto dialog = dialogOver({10});
    // The end is stored as 1.0 and shown as 1.0 times the scale of 10, with one decimal.
    EXPECT_EQ(dialog->endField()->text(), "10.0");
}

TEST_F(EffectsDialogs, TheStyleChoosesTheRowsAndKeepsTheLength)
{
    // With a scale of 10, one second is 0.1 of the clip, which makes the fractions below easy to
    // follow.
    const auto dialog = dialogOver({10});
    // Menu indexes are the style values themselves, and changing the index is enough to make the
    // dialog react.
    dialog->styleMenu()->setCurrentIndex(TimingController::BeginningOfClip);
    EXPECT_FALSE(dialog->durationRow()->isHidden());
    EXPECT_TRUE(dialog->startRow()->isHidden());
    EXPECT_TRUE(dialog->endRow()->isHidden());
    EXPECT_EQ(dialog->timing().start, 0.0f);
    EXPECT_EQ(dialog->timing().end, 1.0f);

    enter(dialog->durationField(), "2", *dialog);
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.0f);
    // 2 seconds of 10 are 0.2. At the beginning of the clip the start stays at 0 and the end
    // moves.
    EXPECT_FLOAT_EQ(dialog->timing().end, 0.2f);
    EXPECT_EQ(dialog->durationField()->text(), "2.0");

    dialog->styleMenu()->setCurrentIndex(TimingController::EndOfClip);
    // The length of 0.2 is carried over to the other end: 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.8f);
    EXPECT_FLOAT_EQ(dialog->timing().end, 1.0f);
    EXPECT_FALSE(dialog->durationRow()->isHidden());
    EXPECT_TRUE(dialog->startRow()->isHidden());
    enter(dialog->durationField(), "3", *dialog);
    // At the end of the clip a typed duration moves the start and leaves the end: 1 - 3 / 10 =
    // 0.7.
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.7f);
    EXPECT_FLOAT_EQ(dialog->timing().end, 1.0f);

    dialog->styleMenu()->setCurrentIndex(TimingController::MiddleOfClip);
    for (QWidget* row : {dialog->startRow(), dialog->endRow(), dialog->durationRow()})
        EXPECT_FALSE(row->isHidden());
    dialog->styleMenu()->setCurrentIndex(TimingController::EntireClip);
    // The entire clip overwrites the 0.7 to 1 set before, so the earlier length does not come back
    // with a later change of style.
    EXPECT_EQ(dialog->timing().start, 0.0f);
    EXPECT_EQ(dialog->timing().end, 1.0f);
    for (QWidget* row : {dialog->startRow(), dialog->endRow(), dialog->durationRow()})
        EXPECT_TRUE(row->isHidden());

    // At the end with the whole length the effect is not "at the end" for a duration entry: the end moves.
    dialog->styleMenu()->setCurrentIndex(TimingController::EndOfClip);
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.0f);
    enter(dialog->durationField(), "2", *dialog);
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.0f);
    // Compare the entry of 3 above, which kept the end at 1. There the start was past 0; here it
    // is 0, so the same kind of entry keeps the start.
    EXPECT_FLOAT_EQ(dialog->timing().end, 0.2f);
}

TEST_F(EffectsDialogs, TypedEntriesKeepAGapAndTextThatDoesNotReadChangesNothing)
{
    struct Case {
        const char* what;
        float start, end; // before
        // Indexes the arrays of menus and fields in the loop, so those must keep the order start,
        // end, duration.
        int field; // 0 start, 1 end, 2 duration
        int units;
        const char* typed;
        float startAfter, endAfter;
    };
    // On the scale of 10 the gap is 0.01 of the clip, or 0.1 s. A start of "9" gives 0.9 and
    // pushes the end from 0.5 to 0.91; "12" would be 1.2 and is held at 0.99, leaving room for the
    // gap before 1. An end of "2" gives 0.2 and pulls the start from 0.4 to 0.19, and an end of
    // "0" stops at 0.01 because the start cannot go below 0.
    const Case cases[] = {
        {"a start past the end pushes it", 0.2f, 0.5f, 0, TimingController::Seconds, "9", 0.9f, 0.91f},
        {"a start at the end keeps a gap", 0.2f, 0.5f, 0, TimingController::Seconds, "12", 0.99f, 1.0f},
        {"an end of 0 is the gap", 0.2f, 0.5f, 1, TimingController::Seconds, "0", 0.0f, 0.01f},
        {"an end before the start pulls it", 0.4f, 0.5f, 1, TimingController::Seconds, "2", 0.19f, 0.2f},
        {"a duration below the gap is the gap", 0.2f, 0.5f, 2, TimingController::Seconds, "0", 0.2f, 0.21f},
        {"a per cent with a decimal", 0.2f, 0.5f, 0, TimingController::Percent, "12.5%", 0.125f, 0.5f},
        {"a per cent without its sign", 0.2f, 0.5f, 1, TimingController::Percent, "75", 0.2f, 0.75f},
        {"a negative per cent", 0.2f, 0.5f, 0, TimingController::Percent, "-5%", 0.0f, 0.5f},
        {"a per cent past the whole", 0.2f, 0.5f, 1, TimingController::Percent, "125%", 0.2f, 1.0f},
        {"a per cent without digits", 0.2f, 0.5f, 0, TimingController::Percent, "%", 0.2f, 0.5f},
        {"a per cent that is a word", 0.2f, 0.5f, 2, TimingController::Percent, "half", 0.2f, 0.5f},
        {"seconds that are a word", 0.2f, 0.5f, 0, TimingController::Seconds, "soon", 0.2f, 0.5f},
        {"no seconds", 0.2f, 0.5f, 1, TimingController::Seconds, "", 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        const auto dialog = dialogOver({10});
        // The middle style is the one that shows all three rows, so each of the fields is in use.
        dialog->styleMenu()->setCurrentIndex(TimingController::MiddleOfClip);
        enter(dialog->endField(), QString::number(c.end * 10), *dialog);
        enter(dialog->startField(), QString::number(c.start * 10), *dialog);
        // The cases that expect no change prove something only if the starting values were really
        // reached.
        ASSERT_FLOAT_EQ(dialog->timing().start, c.start) << c.what;
        QComboBox* units[] = {dialog->startUnitsMenu(), dialog->endUnitsMenu(), dialog->durationUnitsMenu()};
        QLineEdit* fields[] = {dialog->startField(), dialog->endField(), dialog->durationField()};
        // The units come before the entry because they decide how it is read: "75" is 0.75 in per
        // cent but would be 7.5 of the clip in seconds.
        units[c.field]->setCurrentIndex(c.units);
        // Taken after the change of units, which may rewrite the text.
        const QString shown = fields[c.field]->text();
        enter(fields[c.field], c.typed, *dialog);
        // An absolute tolerance suits results that are 0 or come from a subtraction, and it is far
        // below the gap of 0.01.
        EXPECT_NEAR(dialog->timing().start, c.startAfter, 1e-6) << c.what;
        EXPECT_NEAR(dialog->timing().end, c.endAfter, 1e-6) << c.what;
        // Comparing floats exactly is fine here, as both sides are the same literals from the
        // table. This picks the four entries that cannot be read, after which the field must show
        // its former text again instead of what was typed.
        if (c.startAfter == c.start && c.endAfter == c.end) {
            EXPECT_EQ(fields[c.field]->text(), shown) << c.what;
        }
    }
}

TEST_F(EffectsDialogs, UnitsChangeOnlyHowTheFieldsRead)
{
    const auto dialog = dialogOver({10});
    dialog->styleMenu()->setCurrentIndex(TimingController::MiddleOfClip);
    enter(dialog->endField(), "5", *dialog);
    enter(dialog->startField(), "2.5", *dialog);
    // 2.5 of 10 seconds are 0.25, so the start now reads "25%". The end keeps its own units and
    // still reads "5.0".
    dialog->startUnitsMenu()->setCurrentIndex(TimingController::Percent);
    EXPECT_EQ(dialog->timing().startUnits, TimingController::Percent);
    EXPECT_EQ(dialog->startField()->text(), "25%");
    EXPECT_EQ(dialog->endField()->text(), "5.0");
    dialog->durationUnitsMenu()->setCurrentIndex(TimingController::Percent);
    // The duration is worked out from the other two, 0.5 - 0.25, and shown in its own units.
    EXPECT_EQ(dialog->durationField()->text(), "25%");
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.25f);
    EXPECT_FLOAT_EQ(dialog->timing().end, 0.5f);
}

TEST_F(EffectsDialogs, TheTimingIsWrittenIntoEachClipsGroupForItsLength)
{
    struct Case {
        const char* what;
        int style;
        const char* start; // seconds of M = 10, typed in the middle style
        const char* end;
        // A null pointer means that nothing is typed, so a case gives either a start with its end,
        // or a duration, or neither.
        const char* duration; // typed in the style itself, when given
        float clip;
        float startAfter, endAfter;
    };
    // Seconds on the dialog's scale are divided by the length of the clip written to. The last 2 s
    // of 5 start at 1 - 2 / 5 = 0.6; in a clip of 1 s they cover everything. 3 s to 5 s of 4 s is
    // 0.75 to 1.25, cut to 1. In a clip of 2 s even the start lies past the end, and a short
    // stretch from 0.95 is kept. The entire clip ignores the length.
    const Case cases[] = {
        {"the last 2 s of a 5 s clip", TimingController::EndOfClip, nullptr, nullptr, "2", 5, 0.6f, 1.0f},
        {"the last 2 s of a 1 s clip", TimingController::EndOfClip, nullptr, nullptr, "2", 1, 0.0f, 1.0f},
        {"the first 2 s of a 4 s clip", TimingController::BeginningOfClip, nullptr, nullptr, "2", 4, 0.0f, 0.5f},
        {"3 s to 5 s of a 4 s clip", TimingController::MiddleOfClip, "3", "5", nullptr, 4, 0.75f, 1.0f},
        {"3 s to 5 s of a 2 s clip", TimingController::MiddleOfClip, "3", "5", nullptr, 2, 0.95f, 1.0f},
        {"3 s to 5 s of a 20 s clip", TimingController::MiddleOfClip, "3", "5", nullptr, 20, 0.15f, 0.25f},
        {"the entire 3 s clip", TimingController::EntireClip, nullptr, nullptr, nullptr, 3, 0.0f, 1.0f},
        {"the entire 30 s clip", TimingController::EntireClip, nullptr, nullptr, nullptr, 30, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const auto dialog = dialogOver({10});
        if (c.start) {
            dialog->styleMenu()->setCurrentIndex(TimingController::MiddleOfClip);
            enter(dialog->endField(), c.end, *dialog);
            enter(dialog->startField(), c.start, *dialog);
        }
        // For the end style the typed "2" meets the whole length, so the dialog itself holds 0 to
        // 0.2, as the style test shows. The group must still get the last 2 s, so the write has to
        // go by the style and the length rather than by the dialog's start and end.
        dialog->styleMenu()->setCurrentIndex(c.style);
        if (c.duration)
            enter(dialog->durationField(), c.duration, *dialog);
        // 0.3 and 0.4 are not expected in any case, so a write that left the group alone would
        // fail.
        auto group = std::make_shared<MF::ClipEffectGroup>(0.3f, 0.4f);
        group->insertObjectAtIndex(clipEffect(DialogTestMonochrome), 0, MF::ClipEffectGroup::ClipEffectsKey);
        dialog->writeToClipEffectGroup(group, c.clip);
        EXPECT_NEAR(group->start(), c.startAfter, 1e-5) << c.what;
        EXPECT_NEAR(group->end(), c.endAfter, 1e-5) << c.what;
        // The style is stored as a plain int; an enumerator put in as its own type would make this
        // cast throw.
        EXPECT_EQ(boost::any_cast<int>(group->attributes().propertyForKey(L"timing-style")), c.style) << c.what;
        // A dialog over one clip works in seconds, stored here as 0.
        for (const wchar_t* units : {L"start-units", L"end-units", L"duration-units"})
            EXPECT_EQ(boost::any_cast<int>(group->attributes().propertyForKey(units)), 0) << c.what;
        // The group had one effect before the write and has one after it: the effect in the
        // dialog's own section is not added.
        EXPECT_EQ(group->clipEffectCount(), 1u) << c.what;
    }
}

TEST_F(EffectsDialogs, AGroupGivesItsTimingItsOwnEffectsAndTheDefaultsItLacked)
{
    auto group = std::make_shared<MF::ClipEffectGroup>(0.6f, 1.0f);
    // The casts to int matter, because the attributes are read back as int.
    group->setValueForAttribute(int(TimingController::EndOfClip), L"timing-style");
    group->setValueForAttribute(int(TimingController::Percent), L"duration-units");
    const auto first = clipEffect(DialogTestMonochrome);
    const auto second = clipEffect(L"com.orbelworks.motion.effect.Blur");
    group->insertObjectAtIndex(first, 0, MF::ClipEffectGroup::ClipEffectsKey);
    group->insertObjectAtIndex(second, 1, MF::ClipEffectGroup::ClipEffectsKey);

    // Without a group, clips of 4 and 6 would start in per cent. Here the start units are seconds,
    // so a unit the group lacks gets its default rather than one worked out from the clips.
    const auto dialog = dialogOver({4, 6}, group);
    EXPECT_EQ(dialog->timing().style, TimingController::EndOfClip);
    EXPECT_EQ(dialog->timing().durationUnits, TimingController::Percent);
    EXPECT_EQ(dialog->timing().startUnits, TimingController::Seconds);
    EXPECT_FLOAT_EQ(dialog->timing().start, 0.6f);
    // 1.0 - 0.6 = 0.4, in the per cent that the group asks for.
    EXPECT_EQ(dialog->durationField()->text(), "40%");
    EXPECT_TRUE(dialog->startRow()->isHidden());
    EXPECT_FALSE(dialog->durationRow()->isHidden());
    // The missing unit was written into the caller's group as soon as the dialog was made, without
    // any call to writeToClipEffectGroup.
    EXPECT_EQ(boost::any_cast<int>(group->attributes().propertyForKey(L"end-units")), 0);
    // Shared pointers compare by address, so the dialog works on the group's own effects and not
    // on copies.
    ASSERT_EQ(dialog->effects(), std::vector<MF::ConfigurableEffectPtr>({first, second}));
    ASSERT_EQ(dialog->sections().size(), std::size_t(2));
    EXPECT_EQ(dialog->sections()[0]->effect(), first);
    EXPECT_EQ(dialog->sections()[1]->selector()->currentText(), "Blur");
    EXPECT_FALSE(dialog->sections()[0]->controller()->parameterControllers().empty());

    // A style stored out of range shows as the middle of the clip; one without a style reads as it too.
    auto odd = std::make_shared<MF::ClipEffectGroup>(0.2f, 0.5f);
    odd->setValueForAttribute(7, L"timing-style");
    EXPECT_EQ(dialogOver({4}, odd)->timing().style, TimingController::MiddleOfClip);
    const auto empty = std::make_shared<MF::ClipEffectGroup>(0.2f, 0.5f);
    const auto none = dialogOver({4}, empty);
    EXPECT_EQ(none->timing().style, TimingController::MiddleOfClip);
    // The default style is stored in the group too, as 3, the value for the middle of the clip.
    EXPECT_EQ(boost::any_cast<int>(empty->attributes().propertyForKey(L"timing-style")), 3);
    // An empty group gives no section at all, unlike a missing group, which gives one new effect.
    EXPECT_TRUE(none->sections().empty());
    EXPECT_TRUE(none->effects().empty());
}

TEST_F(EffectsDialogs, SectionsAreAddedAfterAndRemovedByTheIdentityOfTheirEffect)
{
    const auto dialog = dialogOver({4});
    const auto first = dialog->effects().front();
    // A section reports its own effect.
    std::vector<MF::ConfigurableEffectPtr> added;
    QObject::connect(dialog->sections().front(), &EffectSectionWidget::addPressed,
                     [&](MF::ConfigurableEffectPtr effect) { added.push_back(effect); });
    // One press does two things: the section reports its own effect, which the listener above
    // collects, and the dialog answers by adding a new effect after it.
    dialog->sections().front()->addButtonPressed();
    ASSERT_EQ(added, std::vector<MF::ConfigurableEffectPtr>({first}));
    ASSERT_EQ(dialog->effects().size(), std::size_t(2));
    const auto second = dialog->effects()[1];
    EXPECT_EQ(second->storedIdentifier(), Orbel::Foundation::String(EffectsDialog::NewEffectIdentifier));
    EXPECT_EQ(dialog->sections()[1]->effect(), second);

    dialog->addEffectSectionAfter(first);
    ASSERT_EQ(dialog->effects().size(), std::size_t(3));
    // The new effect went in straight after first and moved second from place 1 to place 2;
    // appending it would have left second where it was.
    EXPECT_EQ(dialog->effects()[2], second);
    // Effects and sections are two lists that must stay in the same order.
    EXPECT_EQ(dialog->sections()[1]->effect(), dialog->effects()[1]);

    // Another effect with the same identity counts as the section's; one the dialog does not hold changes nothing.
    dialog->addEffectSectionAfter(clipEffect(DialogTestMonochrome));
    dialog->removeEffect(clipEffect(DialogTestMonochrome));
    // A null effect is accepted and matches no section.
    dialog->removeEffect(nullptr);
    EXPECT_EQ(dialog->effects().size(), std::size_t(3));

    dialog->sections()[1]->removeButtonPressed();
    // The middle one goes and its neighbours stay. New effects share a stored identifier, so
    // removal cannot go by that; it has to find this very effect.
    EXPECT_EQ(dialog->effects(), std::vector<MF::ConfigurableEffectPtr>({first, second}));
    dialog->removeEffect(first);
    dialog->removeEffect(second);
    // The last section can be removed as well, which leaves a dialog without effects.
    EXPECT_TRUE(dialog->effects().empty());
    EXPECT_TRUE(dialog->sections().empty());
}

TEST_F(EffectsDialogs, ASelectorChoiceGivesTheEffectItsPlugInAndPanel)
{
    const auto dialog = dialogOver({4});
    // The same section is used to the end of the test: choosing a plug-in changes its effect and
    // panel but does not replace the section.
    EffectSectionWidget* section = dialog->sections().front();
    const int monochrome =
        dialog->allEffects()->indexOfEffectWithIdentifier(Orbel::Foundation::getQString(DialogTestMonochrome));
    // A negative index means that the list lacks the plug-in; going on with it would select
    // nothing and blur the cause of the failure.
    ASSERT_GE(monochrome, 0);
    section->selector()->setCurrentIndex(monochrome);
    EXPECT_EQ(section->effect()->identifier(), Orbel::Foundation::String(DialogTestMonochrome));
    EXPECT_EQ(section->controller()->parameterControllers().size(), std::size_t(2));

    // A panel edit goes to the effect at once.
    ConfigurableEffectValueArray values;
    // A float literal on purpose, since the value is read back as float and a double would make
    // the cast throw. With a single candidate there is no pick to make, so the result is certain.
    values.push_back(0.75f);
    section->setConfigurableEffectParameterForKey(values, L"inputStrength");
    EXPECT_FLOAT_EQ(boost::any_cast<float>(section->effect()->parameterForKey(L"inputStrength")), 0.75f);
    // With no candidates there is nothing to set, and the 0.75 from before stays.
    section->setConfigurableEffectParameterForKey({}, L"inputStrength");
    EXPECT_FLOAT_EQ(boost::any_cast<float>(section->effect()->parameterForKey(L"inputStrength")), 0.75f);

    // No plug-in at the index: the effect stays.
    EXPECT_THROW(section->selectorIndexChanged(-1), std::out_of_range);
    // Rows count from 0, so the row count is the first index past the end.
    EXPECT_THROW(section->selectorIndexChanged(dialog->allEffects()->rowCount()), std::out_of_range);
    // Both failed calls must leave the earlier choice in place, so the index has to be checked
    // before the effect is changed.
    EXPECT_EQ(section->effect()->identifier(), Orbel::Foundation::String(DialogTestMonochrome));
}

TEST_F(EffectsDialogs, TheNameIsSimplified)
{
    const auto dialog = dialogOver({4});
    dialog->nameField()->setText(QStringLiteral("  Soft \t  glow\n "));
    // Space at both ends is dropped, and the inner run of spaces and a tab becomes one space.
    EXPECT_EQ(dialog->effectName(), "Soft glow");
}
