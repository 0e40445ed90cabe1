// Clip-effect groups: clamping setters, the range rule, timing styles, effects and their owners, the
// archive form, copies.
#include "MotionTestSupport.h"

#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Observer.h"
#include "Support/WithoutStartUp.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;

namespace {

// Drives ClipEffectGroup through its setters, attributes, effect list, archive form and copy
// constructor. An Observer serves as a counter here: undoing until nothing is left shows how many
// calls were recorded. The GroupWithPlugIn fixture registers a plug-in with the shared manager for
// the length of one test, to tell parameters filled from its defaults apart from those that came
// with the document. The colour test has two outcomes, depending on whether the start-up call was
// made.
TEST(ClipEffectGroup, SettersClampAndAnnounceEveryCall)
{
    const auto group = std::make_shared<ClipEffectGroup>();
    Observer observer;
    observer.beginObserving(group);
    // The start is held within 0 and 1, so 1.5 becomes 1.
    group->setStart(1.5f);
    EXPECT_EQ(group->start(), 1.0f);
    group->setStart(1.0f); // unchanged, still announced
    group->setDurationSeconds(-2.0f);
    EXPECT_EQ(group->durationSeconds(), 0.0f);
    // The length in seconds runs from 0 to 30000; values outside end at the nearer bound.
    group->setDurationSeconds(40000.0f);
    EXPECT_EQ(group->durationSeconds(), 30000.0f);
    group->setEaseIn(-1.0f);
    group->setEaseOut(2.0f);
    EXPECT_EQ(group->easeIn(), 0.0f);
    EXPECT_EQ(group->easeOut(), 1.0f);

    int undone = 0;
    // Six setter calls were made, and the one that changed nothing must count as well, so six
    // undos are expected.
    while (observer.canUndo()) {
        observer.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 6);
    // Undoing everything leads back to the defaults, a start of 0 and a length of 0.2 seconds.
    EXPECT_EQ(group->start(), 0.0f);
    EXPECT_FLOAT_EQ(group->durationSeconds(), 0.2f);
    observer.endObserving(group.get());
}

TEST(ClipEffectGroup, SetDurationMovesTheEndThenTheStart)
{
    struct Case {
        float start, end, length;
        float expectedStart, expectedEnd;
    };
    // From 0.2 a length of 0.5 fits, so the end moves to 0.7. From 0.7 it would reach 1.2, so the
    // end stays at 0.9 and the start moves to 0.4. In the third row 0.3 - 0.5 falls below 0, which
    // gives 0 to 0.5. A length of 3 is cut to the full range.
    const Case cases[] = {
        {0.2f, 0.3f, 0.5f, 0.2f, 0.7f},
        {0.7f, 0.9f, 0.5f, 0.4f, 0.9f},
        {0.7f, 0.3f, 0.5f, 0.0f, 0.5f},
        {0.1f, 0.2f, 3.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ClipEffectGroup group(c.start, c.end);
        group.setDuration(c.length);
        EXPECT_FLOAT_EQ(group.start(), c.expectedStart) << c.start << " " << c.end << " " << c.length;
        EXPECT_FLOAT_EQ(group.end(), c.expectedEnd) << c.start << " " << c.end << " " << c.length;
    }
    // The constructor takes its values as they are; clamping belongs to the setters and to reading
    // an archive.
    ClipEffectGroup unclamped(-1.0f, 2.0f);
    EXPECT_EQ(unclamped.start(), -1.0f);
    EXPECT_EQ(unclamped.end(), 2.0f);
}

TEST(ClipEffectGroup, TimingStyleDefaultsToThreeWithoutStoringIt)
{
    const auto group = std::make_shared<ClipEffectGroup>();
    EXPECT_EQ(group->timingStyle(), 3);
    // Asking for the style must not write the default into the attributes, or a mere read would
    // change what the group holds.
    EXPECT_TRUE(group->attributes().empty());

    Observer observer;
    observer.beginObserving(group);
    // Unlike timingStyle(), this call stores the default it was given, and the observer records
    // that as an undoable change.
    EXPECT_EQ(boost::any_cast<int>(group->valueForAttribute(L"timing-style", 3)), 3);
    EXPECT_TRUE(group->containsValueForAttribute(L"timing-style"));
    EXPECT_TRUE(observer.canUndo());
    // Zero is a real style and must not be taken for an absent one, which would read as 3.
    group->setTimingStyle(0);
    EXPECT_EQ(group->timingStyle(), 0);
    // A stored value of the wrong type fails a check when read; it isn't replaced by the default
    // of 3.
    group->setValueForAttribute(String(L"slow"), L"timing-style");
    EXPECT_NE(failedCheck([&] { group->timingStyle(); }), "no failed check");
    observer.endObserving(group.get());
}

TEST(ClipEffectGroup, EffectsAreOwnedAndNamedByIndex)
{
    const auto group = std::make_shared<ClipEffectGroup>();
    const auto first = std::make_shared<ConfigurableEffect>(L"a", Properties());
    const auto second = std::make_shared<ConfigurableEffect>(L"b", Properties());
    group->insertObjectAtIndex(first, 0, L"clipEffects");
    // Inserted at 0 as well, which pushes the first effect to index 1. The later lookup and
    // removal rely on this order.
    group->insertObjectAtIndex(second, 0, L"clipEffects");
    EXPECT_EQ(group->clipEffectAt(0), second);
    EXPECT_EQ(first->configurableEffectContainer(), group.get());
    // The group holds two effects, so 2 is the first index past the end.
    EXPECT_THROW(group->clipEffectAt(2), std::out_of_range);

    // A group without owner has no specifier, so its effects name themselves without a parent.
    EXPECT_FALSE(group->objectSpecifier());
    const auto stranger = std::make_shared<ConfigurableEffect>();
    // Naming an effect needs it to be in this group's list; one that isn't there fails a check.
    EXPECT_EQ(failedCheck([&] { group->objectSpecifierForConfigurableEffect(stranger); }),
              "ASSERT FAILED iter != m_clip_effects.end()");

    // An effect of another group is refused before anything changes.
    const auto other = std::make_shared<ClipEffectGroup>();
    EXPECT_EQ(failedCheck([&] { other->insertObjectAtIndex(first, 0, L"clipEffects"); }),
              "ASSIGN OWNER FAILED container");
    // The refused effect must not stay behind in the list.
    EXPECT_EQ(other->clipEffectCount(), 0u);

    group->removeObjectAtIndex(1, L"clipEffects");
    // Removal clears the effect's link to its container, so it doesn't go on pointing at a group
    // that no longer holds it.
    EXPECT_EQ(first->configurableEffectContainer(), nullptr);
    EXPECT_EQ(group->clipEffectCount(), 1u);
}

class GroupWithPlugIn : public testing::Test {
protected:
    void SetUp() override
    {
        // Describes one parameter, strength, with a default of 0.5, the value the tests look for.
        manager->registerClipEffectPlugIn(
            std::make_shared<RecordingPlugIn>(L"test.Glow", std::list<Properties>{describe(L"strength", 0.5f)}));
    }
    // The manager is shared by the whole process, so a plug-in left registered would still answer
    // in later tests.
    void TearDown() override { manager->unregisterClipEffectPlugIn(L"test.Glow"); }

    ClipEffectPlugInManager* manager = ClipEffectPlugInManager::instance();
};

TEST_F(GroupWithPlugIn, ArchiveRoundTripClampsAndFillsDefaults)
{
    const auto group = std::make_shared<ClipEffectGroup>(0.25f, 0.75f);
    // Set away from 0 and 1, so that reading those values back below shows they weren't archived.
    group->setEaseIn(0.4f);
    group->setEaseOut(0.6f);
    group->setDurationSeconds(3.0f);
    group->setTimingStyle(2);
    // Has no parameters of its own, so the strength of 0.5 read back can only come from the
    // plug-in's description.
    group->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.Glow", Properties()), 0, L"clipEffects");
    Properties unknownParameters;
    unknownParameters.setPropertyForKey(7, L"level");
    // No plug-in is registered under this name, so its level of 7 has to come from the document.
    group->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.Elsewhere", unknownParameters), 1,
                               L"clipEffects");

    const auto element = archivedElement(group);
    EXPECT_EQ(element->attribute(L"type"), String(L"clip-effect"));
    const auto read = std::make_shared<ClipEffectGroup>();
    read->unarchive(element);
    EXPECT_EQ(read->start(), 0.25f);
    EXPECT_EQ(read->end(), 0.75f);
    EXPECT_EQ(read->durationSeconds(), 3.0f);
    EXPECT_EQ(read->timingStyle(), 2);
    EXPECT_EQ(read->easeIn(), 0.0f); // ease values are not stored
    EXPECT_EQ(read->easeOut(), 1.0f);
    ASSERT_EQ(read->clipEffectCount(), 2u);
    EXPECT_EQ(boost::any_cast<float>(read->clipEffectAt(0)->properties().propertyForKey(L"strength")), 0.5f);
    EXPECT_TRUE(read->clipEffectAt(0)->behavior());
    // The effects must belong to the group that was read, not to the one that was archived.
    EXPECT_EQ(read->clipEffectAt(0)->configurableEffectContainer(), read.get());
    // An effect no plug-in answers keeps what the document said.
    EXPECT_EQ(boost::any_cast<int>(read->clipEffectAt(1)->parameterForKey(L"level")), 7);

    // The start lies after the end. Reading keeps the end at 0.3 and puts the start at 0; the two
    // aren't swapped.
    const auto inverted = Kinemora::Testing::parseRoot(
        "<g type=\"clip-effect\"><start type=\"float\">0.8</start><end type=\"float\">0.3</end></g>");
    const auto invertedGroup = std::make_shared<ClipEffectGroup>();
    invertedGroup->unarchive(inverted);
    EXPECT_EQ(invertedGroup->start(), 0.0f);
    EXPECT_EQ(invertedGroup->end(), 0.3f);
    EXPECT_EQ(invertedGroup->clipEffectCount(), 0u);

    // Reading clamps both ends to the range, -2 to 0 and 7 to 1, where the constructor would keep
    // them.
    const auto outside = Kinemora::Testing::parseRoot(
        "<g type=\"clip-effect\"><start type=\"float\">-2</start><end type=\"float\">7</end></g>");
    const auto outsideGroup = std::make_shared<ClipEffectGroup>();
    outsideGroup->unarchive(outside);
    EXPECT_EQ(outsideGroup->start(), 0.0f);
    EXPECT_EQ(outsideGroup->end(), 1.0f);
}

// A colour in an effect's parameter bag is archived through a converter the start-up call registers:
// without it the colour is dropped from the document.
TEST(ClipEffectGroup, ParameterColourSurvivesSaveAndReloadOnlyAfterStartUp)
{
    using Orbel::Graphics::Color;
    const Color background(0.2f, 0.4f, 0.6f, 1.0f);
    Properties parameters;
    parameters.setPropertyForKey(background, L"inputBackgroundColor");
    const auto group = std::make_shared<ClipEffectGroup>();
    group->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.Backdrop", parameters), 0, L"clipEffects");

    ::testing::internal::CaptureStderr();
    const auto read = std::make_shared<ClipEffectGroup>();
    read->unarchive(archivedElement(group));
    ::testing::internal::GetCapturedStderr();
    // The effect itself comes back with or without the converter; only its colour depends on it.
    ASSERT_EQ(read->clipEffectCount(), 1u);
    const auto effect = read->clipEffectAt(0);

    // Without start-up the colour is expected to be missing, and the return keeps that run away
    // from the checks below, which need the converter.
    if (Kinemora::Testing::startUpLeftOut()) {
        EXPECT_FALSE(effect->containsParameterForKey(L"inputBackgroundColor"));
        return;
    }
    ASSERT_TRUE(effect->containsParameterForKey(L"inputBackgroundColor"));
    EXPECT_EQ(boost::any_cast<Color>(effect->parameterForKey(L"inputBackgroundColor")), background);
    QByteArray output;
    // An ordinary run also asks for the result without start-up, so both outcomes are covered; the
    // output is shown on failure.
    EXPECT_TRUE(Kinemora::Testing::passesWithoutStartUp(&output)) << output.constData();
}

TEST_F(GroupWithPlugIn, CopiesHaveIndependentEffectsWithBehaviour)
{
    const auto group = std::make_shared<ClipEffectGroup>(0.1f, 0.9f);
    group->setDurationSeconds(1.0f);
    // An identifier without a registered plug-in, so the behaviour found on the copy can't depend
    // on one.
    group->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.Elsewhere", Properties()), 0,
                               L"clipEffects");
    // The cast picks the constructor that copies from a pointer to a const group.
    const auto copy = std::make_shared<ClipEffectGroup>(std::const_pointer_cast<const ClipEffectGroup>(group));
    EXPECT_EQ(copy->start(), 0.1f);
    EXPECT_EQ(copy->end(), 0.9f);
    EXPECT_EQ(copy->durationSeconds(), 1.0f);
    EXPECT_FALSE(copy->clipEffectGroupContainer());
    ASSERT_EQ(copy->clipEffectCount(), 1u);
    const auto effect = copy->clipEffectAt(0);
    // The effects are copied too, and each belongs to the new group; sharing them would give one
    // effect two containers.
    EXPECT_NE(effect, group->clipEffectAt(0));
    EXPECT_EQ(effect->configurableEffectContainer(), copy.get());
    ASSERT_TRUE(effect->behavior());
    // With its behaviour, a later change of plug-in fills that plug-in's defaults.
    effect->setIdentifier(L"test.Glow");
    // The effect was copied without parameters, so this value was filled in by the change of
    // identifier.
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"strength")), 0.5f);
}

} // namespace
