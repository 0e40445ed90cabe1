// What a sequential theme builds from slide groups: layout groups of the basic theme's sizes with a
// motion path per photo, the credits' blank slides, the title list, the timing of titled entries, and
// the frame shapes the layout chooses for the entries.
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/Slides/SlideEntry.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "MotionFramework/Themes/BasicThemePlugIn.h"
#include "MotionFramework/Themes/ThemeTiming.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;

namespace {

// The picture is a plain colour, so only its ratio and the text can influence the result. The
// default ratio is 1.5.
std::shared_ptr<SlideEntry> entryWithText(const String& text, float pictureRatio = 1.5f)
{
    const auto entry = std::make_shared<SlideEntry>(
        std::make_shared<BlankImageSource>(Orbel::Graphics::Color(0.2f, 0.4f, 0.6f, 1.0f), pictureRatio));
    entry->setText(text);
    return entry;
}

// One slide group per list of texts; an empty text is an untitled photo.
ThemePlugIn::SlideGroups slideGroups(const std::vector<std::vector<String>>& texts)
{
    // The current count is used as the insertion index, so the entries keep the order of the
    // texts. An empty inner list still makes a slide group, one without photos.
    ThemePlugIn::SlideGroups groups;
    for (const auto& groupTexts : texts) {
        const auto group = std::make_shared<SlideGroup>();
        for (const String& text : groupTexts)
            group->insertSlideEntry(entryWithText(text), group->countOfObjects(SlideGroup::SlideEntriesKey));
        groups.push_back(group);
    }
    return groups;
}

// A group of another type throws std::bad_cast, because the cast is on a reference. A clip that is
// not a motion path gives null, which the caller has to check.
std::shared_ptr<NewMotionPath> pathAt(const DecoratorClip& group, unsigned int index)
{
    return std::dynamic_pointer_cast<NewMotionPath>(dynamic_cast<const NewConnectedClip&>(group).clipAtIndex(index));
}

// any_cast needs the exact stored type: a start time stored as double would throw here instead of
// being converted to float. The trace adds the title's text to a failure, which tells the calls of
// one test apart.
void expectTitle(const Properties& title, const String& text, float start, float duration, float x, float y)
{
    SCOPED_TRACE(text);
    EXPECT_EQ(boost::any_cast<String>(title.propertyForKey(L"text")), text);
    EXPECT_FLOAT_EQ(boost::any_cast<float>(title.propertyForKey(L"startTime")), start);
    EXPECT_FLOAT_EQ(boost::any_cast<float>(title.propertyForKey(L"duration")), duration);
    const auto location = boost::any_cast<Orbel::geometry::Point>(title.propertyForKey(L"location"));
    EXPECT_FLOAT_EQ(location.x(), x);
    EXPECT_FLOAT_EQ(location.y(), y);
}

} // namespace

TEST(SequentialThemeBuildingTest, TheBasicThemeLaysThirteenPhotosOutInGroupsOfFourSixTwoAndOne)
{
    BasicThemePlugIn theme;
    // Two slide groups: the layout groups run across them. The sixth photo is titled.
    const auto groups = slideGroups({{L"", L"", L"", L"", L""}, {L"Harbour", L"", L"", L"", L"", L"", L"", L""}});
    // No music is given, so the slides are expected at 5 seconds, with 1-second transitions.
    const auto timing = theme.makeThemeTiming(nullptr, 0.0f, groups);
    std::vector<std::shared_ptr<DecoratorClip>> layoutGroups;
    std::vector<std::shared_ptr<Transition>> transitions;
    theme.buildGroups(nullptr, groups, 1.5f, layoutGroups, transitions, timing);

    ASSERT_EQ(layoutGroups.size(), 4u);
    ASSERT_EQ(transitions.size(), 4u);
    // The second layout group takes photos 5 to 10, so it joins the last photo of the first slide
    // group with five of the second. The titled sixth photo is thus at index 1 within it. The grid
    // size is 1 only for the group of six.
    const unsigned int sizes[] = {4, 6, 2, 1};
    const unsigned int gridSizes[] = {0, 1, 0, 0};
    for (unsigned int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const auto& group = dynamic_cast<const NewConnectedClip&>(*layoutGroups[g]);
        EXPECT_EQ(group.clipType(), 1);
        EXPECT_EQ(group.aspectRatio(), 1.5f);
        EXPECT_EQ(boost::any_cast<unsigned int>(group.layoutEffect()->parameterForKey(L"gridSize")), gridSizes[g]);
        EXPECT_EQ(group.frame(), Orbel::geometry::Rectangle(0.1f, 0.1f, 0.8f, 0.8f));
        // Stops the test on a wrong count, since the loop below indexes clips up to the expected
        // size.
        ASSERT_EQ(group.clipCount(), sizes[g]);
        for (unsigned int i = 0; i < sizes[g]; ++i) {
            const auto transition = group.clipConnectorAtIndex(i)->transition();
            // Transitions inside a group join its photos, so a group of four has three. The step
            // to the next group is in the separate transitions vector.
            if (i + 1 == sizes[g]) {
                EXPECT_FALSE(transition) << "the last photo of a group has no transition";
            } else {
                ASSERT_TRUE(transition);
                EXPECT_EQ(transition->duration().seconds(), 1.0f);
            }
            const auto path = pathAt(group, i);
            ASSERT_TRUE(path);
            EXPECT_EQ(path->firstKeyFrame()->motionDuration().seconds(), 5.0f);
            EXPECT_EQ(path->clipEffectGroups().size(), 1u);
        }
        // Checks the first three entries only. The fourth is expected to be null and is tested
        // after the loop.
        if (g + 1 < 4) {
            ASSERT_TRUE(transitions[g]);
            EXPECT_EQ(transitions[g]->duration().seconds(), 1.0f);
        }
    }
    EXPECT_FALSE(transitions.back()) << "nothing follows the last group";

    // The titled photo, the second of the second layout group, holds for its title first.
    EXPECT_EQ(pathAt(*layoutGroups[1], 1)->firstKeyFrame()->holdDuration().seconds(), 4.0f);
    // The untitled neighbour does not hold at all, so the 4 seconds come from the title and not
    // from the group.
    EXPECT_EQ(pathAt(*layoutGroups[1], 0)->firstKeyFrame()->holdDuration().seconds(), 0.0f);
}

TEST(SequentialThemeBuildingTest, NoPhotosMakeNoGroups)
{
    BasicThemePlugIn theme;
    // One slide group with no entries, not an empty list of groups. Neither vector may gain even a
    // null entry.
    const auto groups = slideGroups({{}});
    std::vector<std::shared_ptr<DecoratorClip>> layoutGroups;
    std::vector<std::shared_ptr<Transition>> transitions;
    theme.buildGroups(nullptr, groups, 1.5f, layoutGroups, transitions, theme.makeThemeTiming(nullptr, 0.0f, groups));
    EXPECT_TRUE(layoutGroups.empty());
    EXPECT_TRUE(transitions.empty());
}

TEST(SequentialThemeBuildingTest, TitlesListTheCreditLinesAndTheSlideTitlesInMovieOrder)
{
    BasicThemePlugIn theme;
    const auto groups = slideGroups({{L"", L"At the pier"}, {L""}});
    const auto timing = theme.makeThemeTiming(nullptr, 0.0f, groups);
    const auto titles =
        theme.titlePropertiesList(nullptr, groups, L"Our Summer\nBy the sea", L"The End\nThanks\nBye", timing);
    // Two opening lines, one slide title and three closing lines. The untitled photos add nothing.
    ASSERT_EQ(titles.size(), 6u);
    auto title = titles.begin();
    // Opening lines appear half a second apart from the top down and all end with the opening.
    expectTitle(*title++, L"Our Summer", 0.0f, 5.0f, 0.5f, 0.6666667f);
    // Each line sits one sixth of the height below the one before: 0.6667, then 0.5. It starts 0.5
    // seconds later and is 0.5 shorter, so it ends at 5 like the first.
    expectTitle(*title++, L"By the sea", 0.5f, 4.5f, 0.5f, 0.5f);
    // The second photo's title lies just before it: after the first slide's 4 seconds from 4.
    expectTitle(*title++, L"At the pier", 8.0f, 4.0f, 0.5f, 0.5f);
    // Closing lines appear together with the closing and leave from the last line up.
    MediaTime closingStart, closingEnd;
    timing->getClosingTimes(closingStart, closingEnd);
    // Each 5-second item overlaps the next by 1 second and so adds 4. The opening, three slides
    // and the 4 seconds of the title give 4 + 12 + 4 = 20.
    EXPECT_EQ(closingStart.seconds(), 20.0f);
    expectTitle(*title++, L"The End", 20.0f, 5.0f, 0.5f, 0.6666667f);
    expectTitle(*title++, L"Thanks", 20.0f, 4.5f, 0.5f, 0.5f);
    // Third line, so two sixths below the first, at about 0.3333. The lines end at 25, 24.5 and 24
    // seconds.
    expectTitle(*title++, L"Bye", 20.0f, 4.0f, 0.5f, static_cast<float>(0.6666667 - 2.0 / 6.0));
}

TEST(SequentialThemeBuildingTest, CreditsAreOneBlankSlideHeldForTheirDuration)
{
    BasicThemePlugIn theme;
    // One untitled slide and no music, which leaves the opening at 5 seconds.
    const auto timing = theme.timingForMusic(0.0f, {false});
    const auto opening = std::make_shared<NewConnectedClip>(1.5f);
    theme.buildOpeningCredits(nullptr, opening, L"Our Summer", timing);
    ASSERT_EQ(opening->clipCount(), 1u);
    EXPECT_FALSE(opening->clipConnectorAtIndex(0)->transition());
    EXPECT_FLOAT_EQ(opening->clipAtIndex(0)->duration().seconds(), 5.0f);
    // The group lasts as long as its only clip, because there is no transition to overlap it.
    EXPECT_FLOAT_EQ(opening->duration().seconds(), 5.0f);
}

TEST(SequentialThemeBuildingTest, TheTimingCountsTitledEntriesOfAllGroupsTwice)
{
    BasicThemePlugIn theme;
    const auto groups = slideGroups({{L"", L"One", L""}, {L"Two", L"", L"", L"", L""}, {L"", L""}});
    const auto timing = theme.makeThemeTiming(nullptr, 60.0f, groups);
    // The flags run through the groups without a break: 3 + 5 + 2 = 10 entries, with the titles at
    // 1 and 3.
    EXPECT_EQ(timing->titleFlags(),
              (std::vector<bool>{false, true, false, true, false, false, false, false, false, false}));
    // 10 slides and 2 titles: 50 / (0.8 * 12 - 0.2).
    EXPECT_NEAR(timing->slideDuration().seconds(), 50.0f / 9.4f, 1e-4f);
    // The opening and closing take 10 seconds and the slides 9.4 × 5.319, about 50, so the movie
    // ends with the 60 seconds of music.
    EXPECT_NEAR(timing->totalDuration().seconds(), 60.0f, 0.001f);
}

TEST(SequentialThemeBuildingTest, EntriesTakeTheLayoutsShapeUnlessTheyKeepTheirPictureOrTheirOwnRatio)
{
    // Two cells side by side without gaps in a group of 2:1: each cell is square.
    Properties grid;
    // Stored as unsigned int, the type in which the thirteen-photo test reads the grid size back.
    grid.setPropertyForKey(1u, L"gridSize");
    grid.setPropertyForKey(0u, L"spacingStyle");
    const auto layout = std::make_shared<ConfigurableEffect>(L"com.orbelworks.motion.layout.GridLayout", grid);
    LayoutEffectBehavior::initialize(layout);

    // Sets no behaviour, so it shows the default, which is to take the shape of the layout.
    const auto inherits = entryWithText(L"");
    const auto intrinsic = entryWithText(L"", 0.75f);
    intrinsic->setAspectRatioBehavior(1);
    const auto fixed = entryWithText(L"");
    // The picture ratio is 1.5 and the cell ratio 1, so a result of 3 can only come from the fixed
    // ratio.
    fixed->setAspectRatioBehavior(2);
    fixed->setFixedAspectRatio(3);
    SequentialThemePlugIn::updateSlideEntryComputedAspectRatios(2.0f, layout, {inherits, intrinsic, fixed});
    // Half of a 2:1 group is 1:1. The entry's own picture is 1.5, so the layout's shape must have
    // replaced it.
    EXPECT_FLOAT_EQ(inherits->computedAspectRatio(), 1.0f);
    EXPECT_FLOAT_EQ(intrinsic->computedAspectRatio(), 0.75f);
    EXPECT_FLOAT_EQ(fixed->computedAspectRatio(), 3.0f);
}
