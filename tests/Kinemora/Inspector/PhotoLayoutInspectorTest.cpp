// The photo-layout pane filled from the window's selection: the groups it applies to (the selected ones,
// else every group of the selected photo tracks), the style menus and their cached panels, the margins
// in pixels with "-" where the groups differ, the movie size in the locale's digits, and the empty state.
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "LocaleChild.h"
#include "PhotoLayoutPaneSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <functional>
#include <set>
#include <vector>

using namespace Kinemora::Testing;

namespace {

using Orbel::geometry::Rectangle;

// Drives the pane by selecting groups or tracks in the window and then filling it by hand, and
// checks what its fields, menus and stacks show. One test shows the window instead, so that the
// dock does the filling. Tests that alter a group first call startUndoHistory() afterwards, which
// makes the change part of the starting state before fill() expects that showing it edits nothing.
// The two helpers turn what the pane returns into plain values that can be compared in one
// expectation.
class PhotoLayoutInspection : public PhotoLayoutPaneTest {
protected:
    // Matches by pointer identity against the fixture's three groups. A group that is none of them
    // is left out of the result, so the size check is what reports it.
    std::set<PhotoLayout*> groupsOf(const PhotoLayoutInspector::PhotoLayoutSet& layouts) const
    {
        std::set<PhotoLayout*> found;
        for (const auto& layout : layouts)
            for (const auto& known : {first, second, third})
                if (layout == known)
                    found.insert(known.get());
        EXPECT_EQ(found.size(), layouts.size()) << "a group the test does not know";
        return found;
    }

    // The order is left, right, top, bottom, and the expected lists below rely on it.
    std::vector<QString> margins() const
    {
        return {pane->leftField()->text(), pane->rightField()->text(), pane->topField()->text(),
                pane->bottomField()->text()};
    }
};

TEST_F(PhotoLayoutInspection, ThePaneAppliesToTheSelectedGroupsOrEveryGroupOfTheSelectedPhotoTracks)
{
    // The cases run in order on one window without clearing in between, so each selection has to
    // replace the one before it. A track selected after two groups must yield the track's own
    // groups, not the earlier ones.
    const struct {
        const char* name;
        std::function<void()> select;
        std::set<PhotoLayout*> groups;
    } cases[] = {
        {"one group", [&] { select({second}); }, {second.get()}},
        {"two groups of two tracks",
         [&] {
             select({first, third});
         },
         {first.get(), third.get()}},
        {"a photo track", [&] { shown().setSingleSelectedTrack(track); }, {first.get(), second.get()}},
        {"two photo tracks",
         [&] {
             shown().setSelectedTracks({track, otherTrack});
         },
         {first.get(), second.get(), third.get()}},
        {"nothing", [&] { shown().removeAllSelections(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        EXPECT_EQ(groupsOf(pane->selectedPhotoLayouts(window->selection())), c.groups);
        // The pane accepts a selection exactly when it finds at least one group in it, so both
        // answers are checked against the same expected set.
        EXPECT_EQ(pane->handlesSelection(window->selection()), !c.groups.empty());
    }
}

TEST_F(PhotoLayoutInspection, TheDockShowsThePaneForASelectedGroupOrPhotoTrack)
{
    // The dock fills its panes only in a shown window, so this test shows it and never calls
    // fill().
    window->show();
    InspectorView* dock = window->inspectorView();
    shown().setSingleSelectedPhotoLayout(first);
    EXPECT_EQ(dock->stack()->currentWidget(), static_cast<QWidget*>(pane));
    EXPECT_TRUE(pane->layoutStyleMenu()->isEnabled());
    shown().removeAllSelections();
    EXPECT_EQ(dock->stack()->currentWidget(), dock->defaultPage());
    EXPECT_FALSE(pane->layoutStyleMenu()->isEnabled());
    shown().setSingleSelectedTrack(otherTrack);
    EXPECT_EQ(dock->stack()->currentWidget(), static_cast<QWidget*>(pane));
    EXPECT_TRUE(dock->inspectors().contains(pane));
}

TEST_F(PhotoLayoutInspection, MixedStylesShowNoItemAndTheEmptyPageAndOneStyleItsPanel)
{
    // First becomes a collage while second keeps the grid, so the layouts differ and the
    // backgrounds still agree.
    groupOf(first)->setLayoutIdentifier(CollageLayoutId);
    startUndoHistory();
    fill({first, second});
    // Index -1 is a combo box without a current item, and page 0 of the stack is the empty one.
    // With no common style there is no current controller either.
    EXPECT_EQ(pane->layoutStyleMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->layoutParameterStack()->currentIndex(), 0);
    EXPECT_EQ(pane->layoutController(), nullptr);
    // Both have the solid background.
    EXPECT_EQ(pane->backgroundStyleMenu()->currentData().toString(), QString::fromWCharArray(SolidBackgroundId));
    // An assertion rather than an expectation, because the next line dereferences the controller.
    ASSERT_NE(pane->backgroundController(), nullptr);
    EXPECT_EQ(pane->backgroundParameterStack()->currentWidget(), pane->backgroundController()->widget());

    fill({first});
    EXPECT_EQ(pane->layoutStyleMenu()->currentData().toString(), QString::fromWCharArray(CollageLayoutId));
    ASSERT_NE(pane->layoutController(), nullptr);
    EXPECT_EQ(pane->layoutParameterStack()->currentWidget(), pane->layoutController()->widget());
    // The cache is keyed by the style's identifier and holds the very controller that is shown,
    // not a second one.
    EXPECT_EQ(pane->layoutControllers().value(QString::fromWCharArray(CollageLayoutId)), pane->layoutController());
}

TEST_F(PhotoLayoutInspection, OnePanelIsMadePerIdentifierAndKept)
{
    fill({first});
    ConfigurableEffectParametersController* grid = pane->layoutController();
    ASSERT_NE(grid, nullptr);
    // Taken once the grid panel exists, so the collage panel must add exactly one page however
    // often the two groups alternate.
    const int pages = pane->layoutParameterStack()->count();
    groupOf(second)->setLayoutIdentifier(CollageLayoutId);
    fill({second});
    fill({first});
    fill({second});
    EXPECT_EQ(pane->layoutControllers().size(), 2);
    EXPECT_EQ(pane->layoutParameterStack()->count(), pages + 1);
    // The same pointer as at the start: going back to first reused the grid panel instead of
    // making another.
    EXPECT_EQ(pane->layoutControllers().value(QString::fromWCharArray(GridLayoutId)), grid);
    // Both groups have the solid background, so switching between them needs a single background
    // panel.
    EXPECT_EQ(pane->backgroundControllers().size(), 1);
    EXPECT_EQ(pane->layoutController()->parent(), pane);
}

TEST_F(PhotoLayoutInspection, IdentifiersNoPlugInHasShowGridAndSolid)
{
    // Set on the effects themselves, so the groups really hold identifiers for which no plug-in is
    // registered. The fallback is for display: fill() still expects that nothing is edited.
    first->layoutEffect()->setIdentifier(L"com.example.layout.Unknown");
    first->backgroundEffect()->setIdentifier(L"com.example.background.Unknown");
    startUndoHistory();
    fill({first});
    EXPECT_EQ(pane->layoutStyleMenu()->currentData().toString(), QString::fromWCharArray(GridLayoutId));
    EXPECT_EQ(pane->backgroundStyleMenu()->currentData().toString(), QString::fromWCharArray(SolidBackgroundId));
    // The panel is cached under the identifier shown, so the unknown one leaves no entry.
    EXPECT_EQ(pane->layoutControllers().keys(), QStringList{QString::fromWCharArray(GridLayoutId)});
}

TEST_F(PhotoLayoutInspection, TheMenusListEveryRegisteredStyleByName)
{
    fill({first});
    QComboBox* menu = pane->layoutStyleMenu();
    // With fewer than two items the loop below would compare nothing and pass.
    ASSERT_GT(menu->count(), 1);
    EXPECT_NE(menu->findData(QString::fromWCharArray(CollageLayoutId)), -1);
    // Neighbours are compared as plain strings, without the locale's collation; equal names are
    // allowed.
    for (int index = 1; index < menu->count(); ++index)
        EXPECT_LE(menu->itemText(index - 1), menu->itemText(index));
    EXPECT_GT(pane->backgroundStyleMenu()->count(), 1);
}

TEST_F(PhotoLayoutInspection, TheFrameTabShowsTheMarginsInPixelsAndDashesWhereGroupsDiffer)
{
    // In the 1280x720 movie, left is 0.1 * 1280 = 128 and right is (1 - 0.1 - 0.5) * 1280 = 512.
    // The frame leaves 0.2 of the height on both sides, so top and bottom are each 144.
    groupOf(first)->setFrame(Rectangle(0.1f, 0.2f, 0.5f, 0.6f));
    startUndoHistory();
    fill({first});
    EXPECT_EQ(margins(), (std::vector<QString>{"128", "512", "144", "144"}));

    // Both frames reach the right, top and bottom edges, so those margins are 0 in each group. The
    // left ones are 128 and 256 and share no value to show.
    groupOf(first)->setFrame(Rectangle(0.1f, 0, 0.9f, 1));
    groupOf(second)->setFrame(Rectangle(0.2f, 0, 0.8f, 1));
    startUndoHistory();
    fill({first, second});
    EXPECT_EQ(margins(), (std::vector<QString>{nullString(), "0", "0", "0"}));
    // A field without a common value stays enabled, so one margin can still be typed for both
    // groups.
    for (QLineEdit* field : {pane->leftField(), pane->rightField(), pane->topField(), pane->bottomField()})
        EXPECT_TRUE(field->isEnabled());
}

TEST_F(PhotoLayoutInspection, TheMovieSizeIsWrittenWithTheLocalesDigitGrouping)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    // When this returns false, the digits are not checked in this run; the outcome to report is in
    // `passed`.
    if (!runsInLocale('.', "en_US.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    fill({first});
    // Only the width reaches four digits, so it alone gets a separator.
    EXPECT_EQ(pane->movieSizeLabel()->text(), "1,280x720");
}

TEST_F(PhotoLayoutInspection, EmptyingThePaneDisablesItAndEditsNothing)
{
    fill({first, second});
    // Taken after filling, so the comparison covers just the emptying. Resetting the menus to no
    // item must not reach the groups as a chosen style.
    const QByteArray before = text();
    pane->disableAllFields();
    EXPECT_FALSE(pane->layoutStyleMenu()->isEnabled());
    EXPECT_EQ(pane->layoutStyleMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->backgroundStyleMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->layoutParameterStack()->currentIndex(), 0);
    EXPECT_EQ(pane->backgroundParameterStack()->currentIndex(), 0);
    EXPECT_EQ(pane->movieSizeLabel()->text(), "0x0");
    EXPECT_FALSE(pane->leftField()->isEnabled());
    EXPECT_EQ(pane->layoutController(), nullptr);
    expectNoEditSince(before);
    EXPECT_EQ(pane->identifier(), "photo-layout");
}

} // namespace
