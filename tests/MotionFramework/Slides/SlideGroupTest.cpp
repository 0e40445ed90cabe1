// Slide groups: their default effects, entries owned and announced, a new layout rewriting the
// entries' attributes, copies that share the entries, and the archive form.
#include "SlidesTestSupport.h"

#include "MotionTestSupport.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/Slides/SlideEntry.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "OrbelFoundation/Color.h"

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using Orbel::Foundation::Observable;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using SlidesTest::Watch;

namespace {

const wchar_t GridIdentifier[] = L"com.orbelworks.motion.layout.GridLayout";
const wchar_t SolidIdentifier[] = L"com.orbelworks.motion.background.SolidBackground";
// An identifier of the tests' own, so that registering the layout does not replace a real one.
const wchar_t NumberingIdentifier[] = L"com.orbelworks.test.layout.Numbering";

// A layout that numbers the clips it lays out and counts its calls.
class NumberingLayout final : public LayoutPlugIn {
public:
    NumberingLayout()
        : LayoutPlugIn(NumberingIdentifier, L"Numbering")
    {
    }
    std::list<Properties> parameterDescriptions() const override { return {}; }
    // Receives the attributes of all clips in one list and changes them in place, adding "number"
    // as 0, 1, 2 and so on in list order. Other keys are kept.
    void initializeProperties(std::list<Properties>& clipAttributes) const override
    {
        ++calls;
        lastCount = clipAttributes.size();
        int number = 0;
        for (auto& attributes : clipAttributes)
            attributes.setPropertyForKey(number++, L"number");
    }
    // Drawing plays no part in these tests, so this and the next method return empty results just
    // to satisfy the base class.
    ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>&, const MediaTime&,
                                    const Orbel::geometry::Rectangle&, const MotionSessionPtr&) const override
    {
        return {};
    }
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<DecoratorClip>&, const TimeInterval&) const override
    {
        return {};
    }

    // Mutable because initializeProperties is const and yet has to record that it was called.
    mutable int calls = 0;
    mutable std::size_t lastCount = 0;
};

// Registered for the rest of the process (the registry outlives a repeated test).
std::shared_ptr<NumberingLayout> numberingLayout()
{
    // One registry serves the whole process, so a layout registered by one test is still there for
    // the next.
    auto* manager = LayoutPlugInManager::instance();
    // A repeated run finds the first layout and uses it again. Its call counter then goes on from
    // where it stood, so tests must compare with an earlier reading and not with a fixed number.
    if (!manager->layoutPlugInForIdentifier(NumberingIdentifier))
        manager->registerLayoutPlugIn(std::make_shared<NumberingLayout>());
    // Looked up again so that the counters read are those of the registered object. The cast gives
    // null if another type sits under the identifier.
    return std::dynamic_pointer_cast<NumberingLayout>(manager->layoutPlugInForIdentifier(NumberingIdentifier));
}

std::shared_ptr<SlideEntry> entry(const wchar_t* text = L"")
{
    const auto result =
        std::make_shared<SlideEntry>(std::make_shared<BlankImageSource>(Orbel::Graphics::Color(0, 0, 1, 1), 1.5f));
    result->setText(text);
    return result;
}

std::shared_ptr<SlideGroup> groupOf(std::initializer_list<std::shared_ptr<SlideEntry>> entries)
{
    const auto group = std::make_shared<SlideGroup>();
    // The current size is the index just past the last entry, so each one is appended and the
    // group keeps the order of the list. The cast is there because the index is an unsigned int.
    for (const auto& e : entries)
        group->insertSlideEntry(e, static_cast<unsigned int>(group->slideEntries().size()));
    return group;
}

} // namespace

TEST(SlideGroup, NewGroupHasTheGridAndTheSolidBackgroundWithTheirDefaults)
{
    const auto group = std::make_shared<SlideGroup>();
    // A decorated clip's defaults are those of the same plug-ins.
    const auto decorator = std::make_shared<NewConnectedClip>();
    EXPECT_EQ(group->layoutEffect()->identifier(), String(GridIdentifier));
    EXPECT_EQ(group->backgroundEffect()->identifier(), String(SolidIdentifier));
    // Guards the size comparison below, which two empty sets would pass as well.
    EXPECT_FALSE(group->layoutEffect()->properties().empty());
    EXPECT_EQ(group->layoutEffect()->properties().size(), decorator->layoutEffect()->properties().size());
    EXPECT_EQ(group->backgroundEffect()->properties().size(), decorator->backgroundEffect()->properties().size());
    // A group owns both effects from the start: each names it as its container.
    EXPECT_EQ(group->layoutEffect()->configurableEffectContainer(), group.get());
    EXPECT_EQ(group->backgroundEffect()->configurableEffectContainer(), group.get());
    EXPECT_EQ(group->countOfObjects(SlideGroup::SlideEntriesKey), 0u);
}

TEST(SlideGroup, NewLayoutRewritesEveryEntrysAttributesInOrder)
{
    // Must be registered before setLayoutIdentifier is called, since the group finds its layout by
    // identifier.
    const auto layout = numberingLayout();
    // With auto, the braces make a std::initializer_list, which is just what groupOf takes.
    const auto entries = {entry(), entry(), entry()};
    const auto group = groupOf(entries);
    // Made after the group is filled, so the insertions do not appear in the log.
    Watch watch(group);
    const int calls_before = layout->calls;
    group->setLayoutIdentifier(NumberingIdentifier);
    // The layout is called once for the whole group, with all three entries in one list, and not
    // once per entry.
    EXPECT_EQ(layout->calls, calls_before + 1);
    EXPECT_EQ(layout->lastCount, 3u);
    EXPECT_EQ(group->layoutEffect()->identifier(), String(NumberingIdentifier));

    // The effect's own change, then one change per entry, in entry order.
    std::vector<std::shared_ptr<Observable>> entries_changed;
    // Lines and objects run in parallel: the object at an index is the one that announced the line
    // there. Watching the group is enough to hear its entries' changes as well.
    for (std::size_t i = 0; i < watch.log->lines.size(); ++i)
        if (watch.log->lines[i] == "attribute attributes")
            entries_changed.push_back(watch.log->objects[i]);
    // ASSERT, because the loop below indexes this list by entry.
    ASSERT_EQ(entries_changed.size(), 3u);
    int number = 0;
    for (const auto& e : group->slideEntries()) {
        // Position, notice and number must agree: the entry at index 1 announces second and
        // carries the number 1.
        EXPECT_EQ(entries_changed[number], e);
        EXPECT_EQ(boost::any_cast<int>(e->attributes().propertyForKey(L"number")), number);
        ++number;
    }

    // A new background leaves the entries alone.
    watch.log->lines.clear();
    group->setBackgroundIdentifier(L"com.orbelworks.test.background.Unknown");
    for (const auto& line : watch.log->lines)
        EXPECT_NE(line, "attribute attributes");
}

TEST(SlideGroup, EffectsAreReplacedAnnouncedAndOwnedOnce)
{
    const auto group = std::make_shared<SlideGroup>();
    const auto other = std::make_shared<SlideGroup>();
    Watch watch(group);
    const auto layout = std::make_shared<ConfigurableEffect>(NumberingIdentifier, Properties());
    // Held here so that its container can still be checked after the group has dropped it.
    const auto old_layout = group->layoutEffect();
    // The general way in by key must have the same effects as the setter: the new layout is taken
    // over, the old one released and the change announced.
    group->setObjectForKey(layout, SlideGroup::LayoutEffectKey);
    EXPECT_EQ(group->layoutEffect(), layout);
    EXPECT_EQ(layout->configurableEffectContainer(), group.get());
    EXPECT_EQ(old_layout->configurableEffectContainer(), nullptr);
    // The same effect again is announced again.
    group->setLayoutEffect(layout);
    // One line from setObjectForKey and one from setLayoutEffect with the effect already in place.
    // Setting the same effect is not skipped, nor is it refused as already owned.
    EXPECT_EQ(watch.log->lines, (std::vector<std::string>{"object layoutEffect", "object layoutEffect"}));

    // Another group's effect is refused before anything changes.
    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { group->setBackgroundEffect(other->backgroundEffect()); }),
              "ASSIGN OWNER FAILED container");
    EXPECT_NE(group->backgroundEffect(), other->backgroundEffect());
    // The other group still owns its effect, so the refused call has taken nothing from it.
    EXPECT_EQ(other->backgroundEffect()->configurableEffectContainer(), other.get());
    // Still the two lines from the layout above: a refused effect is not announced.
    EXPECT_EQ(watch.log->lines.size(), 2u);
}

TEST(SlideGroup, CopySharesTheEntriesAndCopiesTheEffects)
{
    const auto first = entry(L"one");
    const auto group = groupOf({first, entry()});
    // A value set by hand, so the copy has to carry the actual parameters and cannot pass with a
    // plug-in's defaults.
    group->setLayoutParameterForKey(7, L"spacing");
    // Observes the copy without keeping it alive, which lets the test make sure that it is really
    // destroyed at the end of the block.
    std::weak_ptr<SlideGroup> weak_copy;
    {
        const auto copy = group->copy();
        weak_copy = copy;
        // The vectors hold shared pointers, so equality means the very same entries and not equal
        // ones.
        EXPECT_EQ(copy->slideEntries(), group->slideEntries());
        // An entry has one owner, and that stays the original group. The copy lists the entry
        // without owning it, unlike a group it was inserted into.
        EXPECT_EQ(first->slideGroup(), group.get());
        EXPECT_EQ(copy->indexOfSlideEntry(first), 0u);
        using Effect = std::shared_ptr<ConfigurableEffect>;
        // Pairs of the copy's effect and the original's, so that layout and background go through
        // the same checks.
        const std::pair<Effect, Effect> effects[] = {{copy->layoutEffect(), group->layoutEffect()},
                                                     {copy->backgroundEffect(), group->backgroundEffect()}};
        for (const auto& effect : effects) {
            // Effects must be separate objects, because each names a single container, here the
            // copy.
            EXPECT_NE(effect.first, effect.second);
            EXPECT_EQ(effect.first->identifier(), effect.second->identifier());
            EXPECT_EQ(effect.first->properties().size(), effect.second->properties().size());
            EXPECT_EQ(effect.first->configurableEffectContainer(), copy.get());
        }
        EXPECT_EQ(boost::any_cast<int>(copy->layoutEffect()->parameterForKey(L"spacing")), 7);
    }
    // The copy going away leaves the entries with their group.
    EXPECT_TRUE(weak_copy.expired());
    // The copy's destruction must not clear the owner of entries that belong to another group.
    EXPECT_EQ(first->slideGroup(), group.get());
}

TEST(SlideGroup, ArchiveKeepsEntriesInOrderAndBothEffects)
{
    // Different texts make a swapped order visible after reading.
    const auto group = groupOf({entry(L"first"), entry(L"second")});
    // Sets a parameter by hand, so that the archive is tested with a colour and not just with
    // defaults.
    group->setBackgroundParameterForKey(Orbel::Graphics::Color(0.5f, 0.25f, 0, 1), L"inputColor");
    const auto element = MotionTest::archivedElement(group);
    EXPECT_EQ(element->attribute(L"type"), String(L"slide-group"));
    ASSERT_NE(element->child(L"slide-entries"), nullptr);
    EXPECT_EQ(element->child(L"slide-entries")->childCount(L"slide-entry"), 2u);

    const auto read = SlideGroup::unarchiveSlideGroup(element);
    // Stops here if the count is wrong, since both entries are then read by index.
    ASSERT_EQ(read->slideEntries().size(), 2u);
    EXPECT_EQ(read->slideEntries()[0]->text(), String(L"first"));
    EXPECT_EQ(read->slideEntries()[1]->text(), String(L"second"));
    // The entries read belong to the group that was read, so they cannot be inserted elsewhere
    // until they are removed.
    for (const auto& e : read->slideEntries())
        EXPECT_EQ(e->slideGroup(), read.get());
    EXPECT_EQ(read->layoutEffect()->identifier(), group->layoutEffect()->identifier());
    EXPECT_EQ(read->backgroundEffect()->identifier(), group->backgroundEffect()->identifier());
    EXPECT_EQ(read->layoutEffect()->properties().size(), group->layoutEffect()->properties().size());
    // The components 0.5, 0.25, 0 and 1 are exact as floats, so the colour can be compared for
    // equality after the trip through the archive.
    EXPECT_EQ(boost::any_cast<Orbel::Graphics::Color>(read->backgroundEffect()->parameterForKey(L"inputColor")),
              Orbel::Graphics::Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(read->layoutEffect()->configurableEffectContainer(), read.get());

    // Without a layout element the default layout stays.
    const auto root = Kinemora::Testing::makeArchiver(L"document");
    // The node has no children at all, neither entries nor effects. Reading it must still succeed
    // and leave a usable group.
    root->children.push_back(Kinemora::Testing::makeNode(L"object"));
    const auto empty = SlideGroup::unarchiveSlideGroup(
        Kinemora::Testing::parseRoot(Kinemora::Testing::archiveBytes(root))->child(L"object"));
    // The grid comes from the construction of the group, and reading replaces it only if the
    // archive has something to put in its place.
    EXPECT_EQ(empty->layoutEffect()->identifier(), String(GridIdentifier));
    EXPECT_TRUE(empty->slideEntries().empty());
}
