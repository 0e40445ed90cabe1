// The marker pane over markers on photos of a photo track: what it shows for one or several markers and
// their burst effects, and its edits, each one undo step over every selected marker. The built-in
// plug-ins are registered once, for the suite's process.
#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "BuiltInPlugInsSupport.h"
#include "InspectorTestSupport.h"

#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>
#include <set>
#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using MarkerPtr = std::shared_ptr<MF::NewMarker>;

// The menu's rows carry these identifiers as their data and the effects store them, so the tests
// choose and compare by them instead of by the shown titles.
const QString ZoomBurst = QStringLiteral("com.orbelworks.motion.effect.ZoomBurst");
const QString RevealBurst = QStringLiteral("com.orbelworks.motion.effect.RevealBurst");
const QString JitterBurst = QStringLiteral("com.orbelworks.motion.effect.Jitter");

// Lists the effects in group order and is empty for a marker without one. Comparing the whole list
// also catches a second effect left behind.
QStringList effectIdentifiersOf(const MarkerPtr& marker)
{
    QStringList identifiers;
    for (const auto& effect : marker->clipEffectGroup()->clipEffects())
        identifiers << Orbel::Foundation::getQString(effect->identifier());
    return identifiers;
}

// Puts five markers on two photos and gives the tests helpers that select, type and choose as a
// user would. The pane is the window's own, filled directly by the tests.
class MarkerPane : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        // The effect menu is filled from the plug-in manager, so the plug-ins are registered
        // before the base class sets up the window and its panes.
        registerBuiltInPlugInsOnce();
        InspectorPaneTest::SetUp();
        addPhotoTrack("(A8 1 B8)");
        // Markers 0, 2 and 4 go to photo A and 1 and 3 to photo B, at 1 to 5 seconds. A test that
        // selects markers 0 and 1 therefore edits across two photos.
        for (int index = 0; index < 5; ++index) {
            auto marker = std::make_shared<MF::NewMarker>(MF::MediaTime(1.0f + float(index)));
            const auto clip = fixture[index % 2 ? "B" : "A"];
            // Inserting at the current count appends the marker to the clip's list.
            clip->insertObjectAtIndex(marker, unsigned(clip->markers().size()), MF::NewClip::MarkersKey);
            markers.push_back(marker);
        }
        pane = window->markerInspector();
        // The clock reads `now`, which stands still, so a test can repeat the pane's random draws.
        pane->setClock([this] { return now; });
        // Comes last, so that building the fixture leaves no undo step; expectOneUndoStepFrom
        // fails if a second one remains.
        startUndoHistory();
    }

    // Appends an effect without parameters straight to the marker's group, past the pane. Tests
    // clear the undo history afterwards, so this preparation does not count as an edit.
    void giveEffect(const MarkerPtr& marker, const QString& identifier)
    {
        auto effect = std::make_shared<MF::ConfigurableEffect>(Orbel::Foundation::makeString(identifier),
                                                               Orbel::Foundation::Properties());
        auto& group = *marker->clipEffectGroup();
        group.insertObjectAtIndex(effect, group.clipEffectCount(), MF::ClipEffectGroup::ClipEffectsKey);
    }

    // Selects the markers and fills the pane by hand, then checks that filling has left the
    // document's text unchanged.
    void fill(const std::vector<MarkerPtr>& selected)
    {
        const QByteArray before = text();
        shown().setSelectedMarkers(selected);
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        pane->inspectSelection(window->selection());
        EXPECT_EQ(text(), before) << "filling the pane edited the document";
    }

    // Setting the text in code clears the field's modified flag and sends no editingFinished, so
    // both are supplied here to look like a finished entry by the user.
    void type(QLineEdit* field, const QString& typed)
    {
        field->setText(typed);
        field->setModified(true);
        QMetaObject::invokeMethod(field, "editingFinished");
    }

    // Picks a row by its data. A combo box reports a change of its current index only when the row
    // differs, so choosing the row already shown would edit nothing.
    void choose(const QString& data)
    {
        const int row = pane->effectTypeMenu()->findData(data);
        ASSERT_GE(row, 0) << data.toStdString();
        pane->effectTypeMenu()->setCurrentIndex(row);
    }

    MarkerInspector* pane = nullptr;
    std::vector<MarkerPtr> markers;
    std::time_t now = 1700000000;
};

TEST(MarkerEffectMenu, NoneThenTheBurstEffectsInIdentifierOrderThenRandom)
{
    registerBuiltInPlugInsOnce();
    QComboBox menu;
    MarkerInspector::populateEffectTypeMenu(&menu);
    QStringList identifiers;
    // Builds the expected rows independently: the plug-ins with the keyword burst, in the order
    // the manager gives them.
    for (const auto& plugIn : MF::ClipEffectPlugInManager::instance()->clipEffectPlugIns())
        if (std::find(plugIn->keywords().begin(), plugIn->keywords().end(), Orbel::Foundation::String(L"burst"))
            != plugIn->keywords().end())
            identifiers << Orbel::Foundation::getQString(plugIn->identifier());
    ASSERT_GE(identifiers.size(), 3);
    // The four extra rows are None, Random and a separator next to each. With three bursts that
    // makes 7 rows: bursts in 2 to 4, a separator in 5 and Random in 6.
    ASSERT_EQ(menu.count(), identifiers.size() + 4);
    EXPECT_EQ(menu.itemText(0), "None");
    EXPECT_EQ(menu.itemData(0).toString(), "");
    // Qt marks a separator row in a combo box with this accessible description.
    EXPECT_EQ(menu.itemData(1, Qt::AccessibleDescriptionRole).toString(), "separator");
    QStringList shown;
    for (int row = 2; row < menu.count() - 2; ++row)
        shown << menu.itemData(row).toString();
    EXPECT_EQ(shown, identifiers);
    EXPECT_EQ(menu.itemText(menu.findData(ZoomBurst)), "Zoom");
    EXPECT_EQ(menu.itemData(menu.count() - 2, Qt::AccessibleDescriptionRole).toString(), "separator");
    EXPECT_EQ(menu.itemText(menu.count() - 1), "Random");
    EXPECT_EQ(menu.itemData(menu.count() - 1).toString(), "random");
}

TEST(MarkerTimingStyles, RowsAndStoredStylesMapBothWays)
{
    // Row 0 is ease in and out; a style no row has reads as it, a row no style has stores it.
    const std::vector<std::pair<int, int>> rowsOfStyles{{3, 0}, {1, 1}, {0, 2}, {2, 3}, {7, 0}, {-1, 0}};
    for (const auto& [style, row] : rowsOfStyles)
        EXPECT_EQ(MarkerInspector::rowForTimingStyle(style), row) << style;
    // Row -1 is a combo box without a choice. The mappings are inverse just for styles 0 to 3:
    // style 7 reads as row 0, and storing row 0 gives 3, not 7.
    const std::vector<std::pair<int, int>> stylesOfRows{{0, 3}, {1, 1}, {2, 0}, {3, 2}, {4, 3}, {-1, 3}};
    for (const auto& [row, style] : stylesOfRows)
        EXPECT_EQ(MarkerInspector::timingStyleForRow(row), style) << row;
}

TEST_F(MarkerPane, TwoTypesShowNoRowAndTheEmptyPageAndNoneRemovesBothEffects)
{
    giveEffect(markers[0], ZoomBurst);
    giveEffect(markers[1], RevealBurst);
    startUndoHistory();
    // The marker before shows its panel; the two that follow must not keep it on screen.
    fill({markers[0]});
    EXPECT_EQ(pane->identifier(), "marker");
    EXPECT_EQ(pane->effectTypeMenu()->currentText(), "Zoom");
    ASSERT_TRUE(pane->parameterPages().current());
    // Page 0 of the stack is the empty page, so any other index means that an effect's panel is in
    // front.
    EXPECT_NE(pane->parameterStack()->currentIndex(), 0);

    fill({markers[0], markers[1]});
    // Zoom and reveal differ, so no row can stand for both markers and the menu has no current
    // row.
    EXPECT_EQ(pane->effectTypeMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
    EXPECT_FALSE(pane->parameterPages().current());

    const QByteArray before = text();
    // Leaving row -1 for None is a real change of the index, so the pane is told of it and clears
    // both markers in one undo step.
    choose("");
    EXPECT_TRUE(effectIdentifiersOf(markers[0]).isEmpty());
    EXPECT_TRUE(effectIdentifiersOf(markers[1]).isEmpty());
    EXPECT_EQ(pane->effectTypeMenu()->currentText(), "None");
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
    expectOneUndoStepFrom(before);
}

TEST_F(MarkerPane, ATypeGivesAMarkerWithoutEffectOneAndAnotherTypeChangesOnlyItsIdentifier)
{
    fill({markers[0]});
    EXPECT_EQ(pane->effectTypeMenu()->currentText(), "None");
    QByteArray before = text();
    choose(ZoomBurst);
    EXPECT_EQ(effectIdentifiersOf(markers[0]), QStringList{ZoomBurst});
    EXPECT_EQ(pane->effectTypeMenu()->currentText(), "Zoom");
    expectOneUndoStepFrom(before);

    // Taken after the check above, which ends with a redo, so this is the effect now in the
    // document.
    const auto effect = markers[0]->clipEffectGroup()->clipEffectAt(0);
    // The first choice is still on the undo stack; without this the next check would find two
    // steps.
    startUndoHistory();
    before = text();
    choose(JitterBurst);
    EXPECT_EQ(effectIdentifiersOf(markers[0]), QStringList{JitterBurst});
    // Compares pointers: the effect object stays and its identifier changes in place.
    EXPECT_EQ(markers[0]->clipEffectGroup()->clipEffectAt(0), effect) << "the same effect";
    ASSERT_TRUE(pane->parameterPages().current());
    EXPECT_FALSE(pane->parameterPages().current()->parameterControllers().empty()) << "the jitter's strength";
    expectOneUndoStepFrom(before);
}

TEST_F(MarkerPane, RandomGivesEachMarkerItsOwnBurstDrawnByTheWholeSecond)
{
    fill(markers);
    const QByteArray before = text();
    choose("random");
    const auto plugIns =
        MF::ClipEffectPlugInManager::instance()->clipEffectPlugInsWithKeyword(Orbel::Foundation::String(L"burst"));
    const std::vector<MF::ClipEffectPlugInManager::PlugInPtr> bursts(plugIns.begin(), plugIns.end());
    // A second source on the same stopped clock yields the pane's own sequence, as long as it
    // draws as many times, with the same bound and in the same order.
    PaneRandomDraws draws([this] { return now; });
    std::set<QString> drawn;
    // Walks the selection's markers rather than `markers`, since the draws have to be matched in
    // the order the pane handles them.
    for (const auto& marker : window->selection()->selectedMarkers()) {
        const QString expected = Orbel::Foundation::getQString(bursts[draws.indexBelow(bursts.size())]->identifier());
        EXPECT_EQ(effectIdentifiersOf(marker), QStringList{expected});
        drawn.insert(expected);
    }
    EXPECT_GT(drawn.size(), 1u);
    // More than one kind was drawn, so the menu shows no row, not even Random.
    EXPECT_EQ(pane->effectTypeMenu()->currentIndex(), -1);
    expectOneUndoStepFrom(before);
}

TEST_F(MarkerPane, TypedTimesAndDurationsAreKeptWithinTheirRangesAndTextChangesNothing)
{
    // `time` picks the field: true types into the marker's time, false into the duration of its
    // effects.
    struct Case {
        bool time;
        QString typed;
        float expected;
    };
    // The photos last 8 s.
    const std::vector<Case> cases{{true, "12", 8},         {true, "-1", 0},  {true, "2.5", 2.5f},
                                  {false, "40000", 30000}, {false, "-2", 0}, {false, "1.5", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        startUndoHistory();
        fill({markers[0], markers[1]});
        const QByteArray before = text();
        type(c.time ? pane->timeField() : pane->durationField(), c.typed);
        for (const MarkerPtr& marker : {markers[0], markers[1]})
            EXPECT_EQ(c.time ? marker->markerTime().seconds() : marker->clipEffectGroup()->durationSeconds(),
                      c.expected);
        expectOneUndoStepFrom(before);
        // The check above ends with the edit redone, so this undo gives the next case the same
        // starting values.
        model->undo();
    }
    for (QLineEdit* field : {pane->timeField(), pane->durationField()}) {
        startUndoHistory();
        fill({markers[0]});
        const QByteArray before = text();
        // Text that is no number leaves the document and the undo stack alone and stays in the
        // field as typed.
        type(field, "abc");
        expectNoEditSince(before);
        EXPECT_EQ(field->text(), "abc");
    }
}

TEST_F(MarkerPane, AStoredStyleNoRowHasShowsRowZeroWhichStoresThree)
{
    markers[0]->clipEffectGroup()->setTimingStyle(7);
    startUndoHistory();
    fill({markers[0]});
    EXPECT_EQ(pane->timingStyleMenu()->currentIndex(), 0);
    EXPECT_EQ(pane->timingStyleMenu()->objectName(), "timing-style");
    EXPECT_EQ(pane->timingStyleMenu()->itemText(0), "Ease In / Ease Out");
    const QByteArray before = text();
    // Calls the slot directly because row 0 is already current, and setting the same index again
    // would send no signal. The stored 7 then becomes 3.
    pane->timingStyleChanged(0);
    EXPECT_EQ(markers[0]->clipEffectGroup()->timingStyle(), 3);
    expectOneUndoStepFrom(before);
}

TEST_F(MarkerPane, MarkersOfOneEffectShareItsPanelWhichReceivesBothAndEditsBoth)
{
    giveEffect(markers[0], JitterBurst);
    giveEffect(markers[1], JitterBurst);
    startUndoHistory();
    fill({markers[0]});
    ConfigurableEffectParametersController* panel = pane->parameterPages().current();
    ASSERT_TRUE(panel);
    fill({markers[0], markers[1]});
    // Both markers have the same kind of effect, so the panel made for the first is used again
    // instead of a second one being built.
    EXPECT_EQ(pane->parameterPages().current(), panel) << "the panel made before";
    EXPECT_EQ(pane->parameterPages().panels().size(), 1);

    // Takes whatever parameter the panel lists first, so the test does not depend on its name.
    const auto key = panel->parameterControllers().front()->key();
    const QByteArray before = text();
    // One value goes in, and the loop below expects it in the effects of both markers, written as
    // one undo step.
    panel->setConfigurableEffectParameter({boost::any(0.25f)}, key);
    for (const MarkerPtr& marker : {markers[0], markers[1]})
        EXPECT_EQ(
            Orbel::Foundation::loose_real_cast<float>(marker->clipEffectGroup()->clipEffectAt(0)->parameterForKey(key)),
            0.25f);
    expectOneUndoStepFrom(before);
}

TEST_F(MarkerPane, DisablingEmptiesAndDisablesEveryField)
{
    fill({markers[0]});
    // The pane is filled first, so the test shows that old values are removed as well as the
    // fields disabled.
    pane->disableAllFields();
    for (QLineEdit* field : {pane->timeField(), pane->durationField()}) {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(field->text().isEmpty());
    }
    for (QComboBox* menu : {pane->timingStyleMenu(), pane->effectTypeMenu()}) {
        EXPECT_FALSE(menu->isEnabled());
        // Row 0 would read as a real choice, so the menus must have no current row at all.
        EXPECT_EQ(menu->currentIndex(), -1);
    }
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
}

} // namespace
