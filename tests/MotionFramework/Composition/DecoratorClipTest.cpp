// The layout group as a decorator: its copies (effects, frame and background photos) and the
// key-value editing of its own image sources, observed and undone.
#include "ClipStructureSupport.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::Color;

namespace {

std::shared_ptr<ImageSource> blankSource(const Color& colour)
{
    return std::make_shared<BlankImageSource>(colour, 1.5f);
}

// Gives the raw owner pointer of a source, null when it has no owner. Its type is a base of the
// group, so the checks cast the group to that same base before comparing.
ImageSourceContainer* containerOf(const std::shared_ptr<ImageSource>& source)
{
    return source->imageSourceContainer();
}

ConfigurableEffectContainer* containerOf(const std::shared_ptr<ConfigurableEffect>& effect)
{
    return effect->configurableEffectContainer();
}

} // namespace

TEST(DecoratorClipCopyTest, EffectsAreNewObjectsWithBehaviourAndPhotosKeepTheirIdentity)
{
    // Gives the group something to lose in a copy: a layout parameter, a background colour, a
    // frame and two photos.
    const auto group = std::make_shared<NewConnectedClip>(16.0f / 9.0f);
    group->setLayoutParameterForKey(3u, GridLayoutPlugIn::GridSizeKey);
    group->setBackgroundParameterForKey(Color::red(), SolidBackgroundPlugIn::ColorKey);
    group->setFrame(Rectangle(0.25f, 0, 0.5f, 1));
    group->addImageSource(blankSource(Color::green()));
    group->addImageSource(blankSource(Color::blue()));

    // The expectations do not depend on the flag: in both passes the effects get new uuids and the
    // photos keep theirs.
    for (const bool keepIdentity : {false, true}) {
        SCOPED_TRACE(keepIdentity);
        const auto copy = std::dynamic_pointer_cast<NewConnectedClip>(group->copy(keepIdentity));
        ASSERT_TRUE(copy);
        // Held as a DecoratorClip because this pointer is cast below to both container types, one
        // for effects and one for image sources.
        DecoratorClip* const owner = copy.get();

        const auto layout = copy->layoutEffect();
        EXPECT_NE(layout, group->layoutEffect());
        EXPECT_NE(layout->uuid(), group->layoutEffect()->uuid());
        // The copied effect must point back to the copy; a plain member copy would leave it
        // pointing to the group.
        EXPECT_EQ(containerOf(layout), static_cast<ConfigurableEffectContainer*>(owner));
        // The behaviour is checked apart from the parameters because it supplies the defaults that
        // are asked for further down.
        EXPECT_TRUE(std::dynamic_pointer_cast<LayoutEffectBehavior>(layout->behavior()));
        EXPECT_EQ(layout->identifier(), String(GridLayoutIdentifier));
        EXPECT_EQ(
            Orbel::Foundation::loose_int_cast<unsigned int>(layout->parameterForKey(GridLayoutPlugIn::GridSizeKey)),
            3u);

        const auto background = copy->backgroundEffect();
        EXPECT_NE(background, group->backgroundEffect());
        EXPECT_EQ(containerOf(background), static_cast<ConfigurableEffectContainer*>(owner));
        EXPECT_TRUE(std::dynamic_pointer_cast<BackgroundEffectBehavior>(background->behavior()));
        EXPECT_EQ(boost::any_cast<Color>(copy->backgroundParameterForKey(SolidBackgroundPlugIn::ColorKey)),
                  Color::red());

        // With a tolerance of zero the frame has to be copied exactly.
        EXPECT_TRUE(copy->frame().equalAlmost(Rectangle(0.25f, 0, 0.5f, 1), 0.0f));

        // The background names its photo by identity, so the copies keep it whatever the flag.
        const auto sources = copy->imageSources();
        // Stops the test here if the count is wrong, since the loop uses the same index on both
        // lists.
        ASSERT_EQ(sources.size(), 2u);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            EXPECT_NE(sources[i], group->imageSources()[i]);
            EXPECT_EQ(sources[i]->uuid(), group->imageSources()[i]->uuid());
            EXPECT_EQ(containerOf(sources[i]), static_cast<ImageSourceContainer*>(owner));
            // The group's photo answers to the same uuid, so the lookup has to return the copy's
            // own object and not the original.
            EXPECT_EQ(copy->imageSourceForUuid(sources[i]->uuid()), sources[i]);
        }

        // The copy is independent, and its behaviour still gives defaults for missing parameters.
        copy->setLayoutParameterForKey(0u, GridLayoutPlugIn::GridSizeKey);
        // Once the stored parameter is gone, a value can only come from the behaviour's defaults,
        // so a non-empty answer shows that the copied behaviour is working.
        copy->layoutEffect()->removeParameterForKey(GridLayoutPlugIn::SpacingStyleKey);
        EXPECT_FALSE(copy->layoutEffect()->parameterForKey(GridLayoutPlugIn::SpacingStyleKey).empty());
        // The copy's grid size was just set to 0; the group still has 3, so the two do not share
        // parameters.
        EXPECT_EQ(Orbel::Foundation::loose_int_cast<unsigned int>(
                      group->layoutEffect()->parameterForKey(GridLayoutPlugIn::GridSizeKey)),
                  3u);
        // Both lists hold a photo with this uuid. Removing it from the copy must neither shorten
        // the group's list nor clear the owner of the group's photo.
        copy->removeImageSource(sources[0]);
        EXPECT_EQ(group->imageSources().size(), 2u);
        EXPECT_EQ(containerOf(group->imageSources()[0]), static_cast<ImageSourceContainer*>(group.get()));
    }

    const auto other = std::make_shared<NewConnectedClip>();
    // The qualified name bypasses any override, so the check that fails is the decorator's own. A
    // TimedClip is a clip but no decorator.
    EXPECT_EQ(failedCheck([&] { other->DecoratorClip::copyFrom(std::make_shared<TimedClip>(), false); }),
              "ASSERT FAILED decorator_clip != NULL");
}

TEST(DecoratorClipImageSourceTest, InsertionsAndRemovalsAreObservedAndUndone)
{
    const auto group = std::make_shared<NewConnectedClip>(4.0f / 3.0f);
    Orbel::Foundation::Observer observer;
    int changes = 0;
    // Counts every change signal, so the numbers below show which edits are reported and which are
    // not.
    observer.changeSignal().connect([&] { ++changes; });
    observer.beginObserving(group);

    const auto first = blankSource(Color::red());
    const auto second = blankSource(Color::green());
    group->addImageSource(first);
    // Inserting at index 0 by key puts the second source ahead of the first, while addImageSource
    // appends. Each way reports one change.
    group->insertObjectAtIndex(second, 0, DecoratorClip::ImageSourcesKey);
    EXPECT_EQ(group->imageSources(), (std::vector<std::shared_ptr<ImageSource>>{second, first}));
    EXPECT_EQ(group->countOfObjects(DecoratorClip::ImageSourcesKey), 2u);
    EXPECT_EQ(group->objectInObjectsAtIndex(1, DecoratorClip::ImageSourcesKey), first);
    EXPECT_EQ(changes, 2);

    // A source of another group is refused before anything changes.
    const auto elsewhere = std::make_shared<NewConnectedClip>();
    const auto foreign = blankSource(Color::blue());
    elsewhere->addImageSource(foreign);
    // A source has one owner at a time. The unchanged count of 2 shows that the refusal comes
    // before any signal is sent.
    EXPECT_EQ(failedCheck([&] { group->addImageSource(foreign); }), "ASSIGN OWNER FAILED container");
    EXPECT_EQ(group->imageSources().size(), 2u);
    EXPECT_EQ(containerOf(foreign), static_cast<ImageSourceContainer*>(elsewhere.get()));
    EXPECT_EQ(changes, 2);

    // Removing a source that is not the group's does nothing.
    group->removeImageSource(foreign);
    EXPECT_EQ(changes, 2);

    // This is the third change. It also clears the owner of the source, which the check for null
    // confirms.
    group->removeImageSource(second);
    EXPECT_EQ(group->imageSources(), (std::vector<std::shared_ptr<ImageSource>>{first}));
    EXPECT_EQ(containerOf(second), nullptr);
    // A removed source is no longer watched.
    second->setValueForImageSourceAttribute(1, L"mark");
    EXPECT_EQ(changes, 3);

    // Undoing the removal puts the source back at index 0, not at the end, and restores its owner.
    // The undo itself is reported as the fourth change, the attribute written afterwards as the
    // fifth.
    observer.undo();
    EXPECT_EQ(group->imageSources(), (std::vector<std::shared_ptr<ImageSource>>{second, first}));
    EXPECT_EQ(containerOf(second), static_cast<ImageSourceContainer*>(group.get()));
    // Put back, it is watched again.
    second->setValueForImageSourceAttribute(2, L"mark");
    EXPECT_EQ(changes, 5);
    // Three steps are left to undo, newest first: the attribute, the insertion of the second
    // source and the addition of the first. The attribute written while the source was removed was
    // not recorded and takes no step.
    observer.undo();
    observer.undo();
    observer.undo();
    EXPECT_TRUE(group->imageSources().empty());
    EXPECT_EQ(containerOf(first), nullptr);

    // Two steps forward repeat the addition and the insertion, with order and owners as before.
    // The attribute edit stays undone.
    observer.redo();
    observer.redo();
    EXPECT_EQ(group->imageSources(), (std::vector<std::shared_ptr<ImageSource>>{second, first}));
    EXPECT_EQ(containerOf(first), static_cast<ImageSourceContainer*>(group.get()));
    observer.endObserving(group.get());
}
