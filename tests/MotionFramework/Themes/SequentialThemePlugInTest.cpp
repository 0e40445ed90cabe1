// How a sequential theme splits the photos into layout groups.
#include "Support/FailedCheck.h"

#include "MotionFramework/Themes/BasicThemePlugIn.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using GroupRun = SequentialThemePlugIn::GroupRun;

namespace {

// Checks how groupRuns deals a number of photos out to a repeating list of property sets, each
// naming its own photo count. The helpers build such sets by hand and reduce the resulting runs to
// their photo counts or to one unsigned property. The tests compare these with the sets of the
// basic theme, with the single default set, and with counts that are zero or of the wrong type.
Properties countSet(const boost::any& count, unsigned int tag)
{
    Properties set;
    set.setPropertyForKey(count, SequentialThemePlugIn::GroupCountKey);
    set.setPropertyForKey(tag, L"tag");
    return set;
}

std::vector<std::size_t> photoCounts(const std::vector<GroupRun>& runs)
{
    std::vector<std::size_t> counts;
    for (const GroupRun& run : runs)
        counts.push_back(run.photoCount);
    return counts;
}

unsigned int unsignedOf(const Properties& properties, const wchar_t* key)
{
    return boost::any_cast<unsigned int>(properties.propertyForKey(key));
}

} // namespace

TEST(SequentialThemePlugInTest, TheBasicThemeGroupsPhotosByFourSixTwoAndSixAndTheLastGroupTakesTheFirstSet)
{
    const BasicThemePlugIn theme;
    const auto sets = theme.groupProperties({});
    // 4 + 6 + 2 places 12 of the 13 photos, so the fourth run gets the one left over, not its full
    // count.
    const auto runs = SequentialThemePlugIn::groupRuns(sets, 13);
    EXPECT_EQ(photoCounts(runs), (std::vector<std::size_t>{4, 6, 2, 1}));
    std::vector<unsigned int> gridSizes;
    for (const GroupRun& run : runs)
        gridSizes.push_back(unsignedOf(run.properties, L"gridSize"));
    EXPECT_EQ(gridSizes, (std::vector<unsigned int>{0, 1, 0, 0}));

    // The sets come round again; a run that ends exactly at the last photo also takes the first set.
    EXPECT_EQ(photoCounts(SequentialThemePlugIn::groupRuns(sets, 24)), (std::vector<std::size_t>{4, 6, 2, 6, 4, 2}));
    // The second run takes exactly its 6 photos, yet carries grid size 0 of the first set where
    // its own set has 1.
    EXPECT_EQ(unsignedOf(SequentialThemePlugIn::groupRuns(sets, 10).back().properties, L"gridSize"), 0u);
    EXPECT_TRUE(SequentialThemePlugIn::groupRuns(sets, 0).empty());
}

TEST(SequentialThemePlugInTest, TheDefaultSetPutsAllPhotosInOneGroup)
{
    struct Plain final : SequentialThemePlugIn {
        Plain()
            : SequentialThemePlugIn(L"com.example.theme.Plain", L"Plain")
        {
        }
        std::list<Properties> parameterDescriptions() const override { return {}; }
    };
    const Plain theme;
    const auto runs = SequentialThemePlugIn::groupRuns(theme.groupProperties({}), 250);
    EXPECT_EQ(photoCounts(runs), (std::vector<std::size_t>{250}));
    String fileName = L"kept", title = L"kept", credit = L"kept";
    Plain other;
    // The base class offers no audio: it returns false and leaves the file name passed in
    // untouched.
    EXPECT_FALSE(other.audioEntry(nullptr, fileName, title, credit));
    EXPECT_EQ(fileName, String(L"kept"));
}

TEST(SequentialThemePlugInTest, ACountBelowOneTakesOnePhotoSoEveryPhotoIsPlaced)
{
    const auto runs = SequentialThemePlugIn::groupRuns({countSet(0u, 0), countSet(2, 1)}, 5);
    // Count 0 is raised to 1, so the runs go 1, 2, 1, and the second set's 2 is cut to the last
    // photo. That run then shows tag 0, since the last run takes the first set.
    EXPECT_EQ(photoCounts(runs), (std::vector<std::size_t>{1, 2, 1, 1}));
    EXPECT_EQ(unsignedOf(runs.back().properties, L"tag"), 0u);

    EXPECT_EQ(photoCounts(SequentialThemePlugIn::groupRuns({countSet(0, 0)}, 3)), (std::vector<std::size_t>{1, 1, 1}));

    using Kinemora::Testing::failedCheck;
    // With photos to place there must be at least one set, and a count that is text is refused,
    // not converted.
    EXPECT_EQ(failedCheck([] { SequentialThemePlugIn::groupRuns({}, 3); }), "ASSERT FAILED !propertySets.empty()");
    EXPECT_EQ(failedCheck([] { SequentialThemePlugIn::groupRuns({countSet(String(L"four"), 0)}, 3); }),
              "ASSERT FAILED false");
}
