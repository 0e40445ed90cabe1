// The transition pane over transitions between photos of a photo track: its type menu of the built-in
// plug-ins, what it shows for one or several transitions, and its edits, each one undo step over every
// selected transition. The built-in plug-ins are registered once, for the suite's process.
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "BuiltInPlugInsSupport.h"
#include "InspectorTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Properties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using TransitionPtr = std::shared_ptr<MF::Transition>;
using Orbel::Foundation::String;

// The tests use this plug-in as the counterpart of the crossfade: its panel has parameter rows,
// the crossfade's has none.
const QString WipeIdentifier = QStringLiteral("com.orbelworks.core.Wipe2DTransition");

// Reads the identifier from the transition's effect, so it tells what the document holds, not what
// the menu shows.
QString identifierOf(const TransitionPtr& transition)
{
    return Orbel::Foundation::getQString(transition->transitionEffect()->identifier());
}

// Each test builds a track, selects some of its transitions with fill() and then edits through the
// pane's own widgets, comparing the document's text before and after.
class TransitionPane : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        // Registration comes first, and the pane can be fetched from the window only after the
        // base class has set up.
        registerBuiltInPlugInsOnce();
        InspectorPaneTest::SetUp();
        pane = window->transitionInspector();
        // The clock reads the member each time it is called, so a test moves the pane's time
        // simply by changing now.
        pane->setClock([this] { return now; });
    }

    // The transitions after the named clips of a new photo track.
    std::vector<TransitionPtr> track(const std::string& text, const std::vector<std::string>& before)
    {
        photoTrack = addPhotoTrack(text);
        std::vector<TransitionPtr> transitions;
        // The result keeps the order of the names, so transitions[0] belongs to before[0] whatever
        // its place on the track.
        for (const std::string& name : before)
            transitions.push_back(photoTrack->transitionForSequenceClip(fixture[name]));
        // Started after the track is built, so a test's undo checks begin with the finished track
        // and not with its insertion.
        startUndoHistory();
        return transitions;
    }

    // Selects the transitions and has the pane read them, checking that merely showing values
    // leaves the document alone. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    void fill(const std::vector<TransitionPtr>& transitions)
    {
        const QByteArray before = text();
        shown().setSelectedTransitions(transitions);
        ASSERT_TRUE(pane->handlesSelection(window->selection()));
        pane->inspectSelection(window->selection());
        EXPECT_EQ(text(), before) << "filling the pane edited the document";
    }

    void type(const QString& typed)
    {
        // QLineEdit::setText clears the modified flag, so the flag has to be set after it for the
        // text to pass as typed. The handler is then called directly, as setText does not emit
        // editingFinished.
        pane->durationField()->setText(typed);
        pane->durationField()->setModified(true);
        pane->durationFieldEditingFinished();
    }

    void choose(const QString& data)
    {
        // findData returns -1 for data the menu lacks, and setting that index would silently
        // deselect the type, hence the check. The combo box announces a change only when the index
        // differs, so choosing the type already shown triggers nothing.
        const int row = pane->transitionTypeMenu()->findData(data);
        ASSERT_GE(row, 0) << data.toStdString();
        pane->transitionTypeMenu()->setCurrentIndex(row);
    }

    // The identifiers the pane's random draws give the transitions in the selection's order.
    std::vector<QString> drawnIdentifiers(std::time_t seconds, std::size_t count) const
    {
        const auto plugIns = Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns();
        // Copied into a vector so that a drawn index can pick a plug-in by position. The order has
        // to stay the manager's own, or the same draw would name another plug-in.
        const std::vector<boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>> all(plugIns.begin(), plugIns.end());
        PaneRandomDraws draws([seconds] { return seconds; });
        std::vector<QString> identifiers;
        // All draws come from one generator, one per transition. A generator made anew for each
        // transition would start from the same second and repeat its first draw.
        for (std::size_t index = 0; index < count; ++index)
            identifiers.push_back(Orbel::Foundation::getQString(all[draws.indexBelow(all.size())]->identifier()));
        return identifiers;
    }

    // Follows the selection's order, which is the order the draws are handed out in and may differ
    // from the vector a test passed to fill().
    std::vector<QString> selectedIdentifiers() const
    {
        std::vector<QString> identifiers;
        for (const auto& transition : window->selection()->selectedTransitions())
            identifiers.push_back(identifierOf(transition));
        return identifiers;
    }

    TransitionInspector* pane = nullptr;
    boost::shared_ptr<PhotoDocumentTrack> photoTrack;
    // A fixed second makes the random draws repeatable; a test adds to it to get another seed.
    std::time_t now = 1700000000;
};

// One run of menu rows between separators. The two lists run in parallel: the same index in both
// means the same row.
struct TransitionMenuBlock {
    QStringList names;
    QStringList identifiers;
};

std::vector<TransitionMenuBlock> blocksOf(const QComboBox& menu)
{
    // Starting with one block means that two separators give three blocks and a menu without
    // separators gives one. Neighbouring separators would leave an empty block between them.
    std::vector<TransitionMenuBlock> blocks(1);
    for (int row = 0; row < menu.count(); ++row) {
        // QComboBox marks a separator only by this role's text, so the row is recognised by it.
        if (menu.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
            blocks.emplace_back();
            continue;
        }
        blocks.back().names << menu.itemText(row);
        blocks.back().identifiers << menu.itemData(row).toString();
    }
    return blocks;
}

bool sortedByName(const QStringList& names)
{
    // Checks neighbouring pairs, so lists of no or one name count as sorted and equal names may
    // follow each other. The comparison is case-sensitive: "Zoom" comes before "apple".
    for (int index = 1; index < names.size(); ++index)
        if (QString::compare(names[index - 1], names[index], Qt::CaseSensitive) > 0)
            return false;
    return true;
}

TEST(TransitionTypeMenu, CrossfadeSitsAmongTheSortedBasicOnesThenTheSortedAdvancedOnesThenRandom)
{
    registerBuiltInPlugInsOnce();
    // The crossfade is added by hand because the expected count treats it as an extra beside the
    // registered plug-ins.
    QStringList basic{TransitionInspector::CrossfadeIdentifier}, advanced;
    for (const auto& plugIn : Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns()) {
        const String category = plugIn->attributeForKey(String(L"category"));
        const QString identifier = Orbel::Foundation::getQString(plugIn->identifier());
        // A plug-in of any other category lands in neither list, and the count below then falls
        // short of 54.
        if (category == String(Orbel::Imaging::TRANSITION_CATEGORY_BASIC))
            basic << identifier;
        else if (category == String(Orbel::Imaging::TRANSITION_CATEGORY_ADVANCED))
            advanced << identifier;
    }
    ASSERT_EQ(basic.size() + advanced.size(), 54) << "the 53 built-in transitions and the crossfade";

    QComboBox menu;
    TransitionInspector::populateTransitionTypeMenu(&menu);
    const std::vector<TransitionMenuBlock> blocks = blocksOf(menu);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_TRUE(sortedByName(blocks[0].names)) << blocks[0].names.join(", ").toStdString();
    EXPECT_TRUE(sortedByName(blocks[1].names)) << blocks[1].names.join(", ").toStdString();
    // The menu is ordered by name and the expected lists by registration, so both sides are sorted
    // by identifier to compare only their contents. A missing or doubled entry still shows up.
    QStringList shownBasic = blocks[0].identifiers, shownAdvanced = blocks[1].identifiers;
    shownBasic.sort();
    shownAdvanced.sort();
    basic.sort();
    advanced.sort();
    EXPECT_EQ(shownBasic, basic);
    EXPECT_EQ(shownAdvanced, advanced);
    // The index found among the identifiers also finds the name, since both lists hold the same
    // rows.
    const int crossfade = blocks[0].identifiers.indexOf(TransitionInspector::CrossfadeIdentifier);
    ASSERT_GE(crossfade, 0);
    EXPECT_EQ(blocks[0].names[crossfade], "Crossfade");
    EXPECT_TRUE(blocks[0].names.contains("Wipe"));
    EXPECT_EQ(blocks[2].names, QStringList{"Random"});
    EXPECT_EQ(blocks[2].identifiers, QStringList{"random"});
}

TEST_F(TransitionPane, OneTypeShowsItsPanelAndSeveralShowNoTypeAnEmptyPageAndTheirCommonDuration)
{
    // Three clips of 8 seconds joined by two transitions of 1 second; the names pick the one after
    // A and the one after B.
    const auto transitions = track("(A8 1 B8 1 C8)", {"A", "B"});
    transitions[0]->transitionEffect()->setIdentifier(Orbel::Foundation::makeString(WipeIdentifier));
    // track() has already started a history, so it is started again to leave the change of type
    // out of it.
    startUndoHistory();

    fill({transitions[0]});
    EXPECT_EQ(pane->identifier(), "transition");
    EXPECT_EQ(pane->durationField()->text(), "1");
    EXPECT_EQ(pane->transitionTypeMenu()->currentText(), "Wipe");
    ConfigurableEffectParametersController* wipePanel = pane->parameterPages().current();
    ASSERT_TRUE(wipePanel);
    EXPECT_EQ(pane->parameterStack()->currentWidget(), wipePanel->widget());
    EXPECT_FALSE(wipePanel->parameterControllers().empty());

    // One transition is a wipe and the other a crossfade, so they share the duration of 1 but no
    // type: the menu has no current row and page 0, the empty one, is up.
    fill(transitions);
    EXPECT_EQ(pane->durationField()->text(), "1") << "equal durations show one value";
    EXPECT_EQ(pane->transitionTypeMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
    EXPECT_FALSE(pane->parameterPages().current());

    // The crossfade's panel has no rows; the wipe's is made once and shown again.
    fill({transitions[1]});
    EXPECT_EQ(pane->transitionTypeMenu()->currentText(), "Crossfade");
    ASSERT_TRUE(pane->parameterPages().current());
    EXPECT_TRUE(pane->parameterPages().current()->parameterControllers().empty());
    fill({transitions[0]});
    EXPECT_EQ(pane->parameterPages().current(), wipePanel);
    // The wipe's and the crossfade's panels; showing several types at once added none.
    EXPECT_EQ(pane->parameterPages().panels().size(), 2);

    // Called while the wipe is shown, so the cleared text, menu and page are real changes and not
    // what was there before.
    pane->disableAllFields();
    EXPECT_FALSE(pane->durationField()->isEnabled());
    EXPECT_TRUE(pane->durationField()->text().isEmpty());
    EXPECT_FALSE(pane->transitionTypeMenu()->isEnabled());
    EXPECT_EQ(pane->transitionTypeMenu()->currentIndex(), -1);
    EXPECT_EQ(pane->parameterStack()->currentIndex(), 0);
}

TEST_F(TransitionPane, ATypedDurationGoesToEveryTransitionWithinZeroToThirtyThousandAndTheTracksLimit)
{
    struct Case {
        const char* track;
        std::vector<std::string> before;
        QString typed;
        // Per transition; a negative value: its neighbours' limit, below what was typed.
        std::vector<float> expected;
    };
    // In the first row 2.5 fits between clips of 8 seconds but not between D and E, which last 2.
    // In the second, -3 is raised to 0. In the third, 40000 is cut to 30000 between the two long
    // clips, while L's 8 seconds and the short M and N hold the others lower still.
    const std::vector<Case> cases{
        {"(A8 1 B8 1 C8 1 D2 1 E2)", {"A", "B", "D"}, "2.5", {2.5f, 2.5f, -1}},
        {"(F8 1 G8 1 H2 1 I2)", {"F", "G", "H"}, "-3", {0, 0, 0}},
        {"(J70000 1 K70000 1 L8 1 M2 1 N2)", {"J", "K", "M"}, "40000", {30000, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // All rows run in one fixture, so the previous row's track has to go; each row also names
        // clips of its own.
        model->removeAllTracks();
        const auto transitions = track(c.track, c.before);
        fill(transitions);
        const QByteArray before = text();
        type(c.typed);
        for (std::size_t index = 0; index < transitions.size(); ++index) {
            const float seconds = transitions[index]->duration().seconds();
            // Durations never go below 0 here, which leaves negative numbers free as the mark. The
            // exact limit is not pinned down, only that the result lies between 0 and the typed
            // value.
            if (c.expected[index] < 0) {
                EXPECT_GT(seconds, 0.0f) << index;
                EXPECT_LT(seconds, std::stof(c.typed.toStdString())) << index;
            } else {
                EXPECT_EQ(seconds, c.expected[index]) << index;
            }
        }
        expectOneUndoStepFrom(before);
    }
}

TEST_F(TransitionPane, TextThatIsNoNumberChangesNothingAndStaysInTheField)
{
    const auto transitions = track("(A8 1 B8 1 C8)", {"A", "B"});
    fill(transitions);
    const QByteArray before = text();
    type("abc");
    expectNoEditSince(before);
    // The rejected text is left for the user to correct instead of being replaced by the stored
    // duration.
    EXPECT_EQ(pane->durationField()->text(), "abc");
    // The field's announcement when it loses the focus reads nothing new.
    pane->durationField()->setModified(false);
    pane->durationFieldEditingFinished();
    expectNoEditSince(before);
}

TEST_F(TransitionPane, ChoosingATypeSetsItOnEverySelectedTransitionInOneStep)
{
    const auto transitions = track("(A8 1 B8 1 C8)", {"A", "B"});
    fill(transitions);
    QByteArray before = text();
    choose(WipeIdentifier);
    for (const auto& transition : transitions)
        EXPECT_EQ(identifierOf(transition), WipeIdentifier);
    EXPECT_EQ(pane->transitionTypeMenu()->currentText(), "Wipe");
    ASSERT_TRUE(pane->parameterPages().current());
    expectOneUndoStepFrom(before);

    // A new history and a new text make the second choice count as a step of its own.
    startUndoHistory();
    before = text();
    choose(TransitionInspector::CrossfadeIdentifier);
    for (const auto& transition : transitions)
        EXPECT_EQ(identifierOf(transition), TransitionInspector::CrossfadeIdentifier);
    ASSERT_TRUE(pane->parameterPages().current());
    EXPECT_TRUE(pane->parameterPages().current()->parameterControllers().empty()) << "the crossfade has no rows";
    expectOneUndoStepFrom(before);
}

TEST_F(TransitionPane, RandomGivesEachTransitionItsOwnDrawSeededByTheWholeSecond)
{
    const auto transitions = track("(A8 1 B8 1 C8 1 D8 1 E8 1 F8)", {"A", "B", "C", "D", "E"});
    fill(transitions);
    const QByteArray before = text();
    choose("random");
    const std::vector<QString> drawn = selectedIdentifiers();
    EXPECT_EQ(drawn, drawnIdentifiers(now, 5));
    // If all five draws were equal, the test could not tell a draw per transition from one draw
    // shared by all.
    EXPECT_GT(std::set<QString>(drawn.begin(), drawn.end()).size(), 1u);
    EXPECT_EQ(pane->transitionTypeMenu()->currentIndex(), -1) << "the draws differ";
    expectOneUndoStepFrom(before);

    // Within the same second the same draws, in the next one others.
    model->undo();
    startUndoHistory();
    // The undo brings the old types back, and the pane has to read them again before the next
    // choice from the menu.
    fill(transitions);
    choose("random");
    EXPECT_EQ(selectedIdentifiers(), drawn);
    model->undo();
    // The pane's clock sees the new second at its next call, without being set again.
    now += 1;
    fill(transitions);
    choose("random");
    // One differing transition is enough for the lists to be unequal; single draws may well
    // coincide.
    EXPECT_NE(selectedIdentifiers(), drawn);
}

TEST_F(TransitionPane, AParameterEditGivesEachTransitionOneOfTheValuesInOneStep)
{
    const auto transitions = track("(A8 1 B8 1 C8 1 D8)", {"A", "B", "C"});
    for (const auto& transition : transitions)
        transition->transitionEffect()->setIdentifier(Orbel::Foundation::makeString(WipeIdentifier));
    // Keeps the loop's three changes of type out of the step that is checked below.
    startUndoHistory();
    fill(transitions);
    ConfigurableEffectParametersController* panel = pane->parameterPages().current();
    ASSERT_TRUE(panel);
    const String key(L"inputSideDirection");
    const QByteArray before = text();

    // With a single value to draw from, every transition has to receive it, whatever the seed.
    panel->setConfigurableEffectParameter({boost::any(3)}, key);
    for (const auto& transition : transitions)
        EXPECT_EQ(Orbel::Foundation::loose_int_cast<int>(transition->transitionEffect()->parameterForKey(key)), 3);
    expectOneUndoStepFrom(before);

    model->undo();
    startUndoHistory();
    fill(transitions);
    // The values 1 to 4 sit at indices 0 to 3, so a draw of 2 stores 3. The panel pointer is still
    // good after the refill because panels are kept and shown again.
    panel->setConfigurableEffectParameter({boost::any(1), boost::any(2), boost::any(3), boost::any(4)}, key);
    PaneRandomDraws draws([this] { return now; });
    // Walks the selection and not the local vector, since the draws have to be repeated in the
    // order the selection gives.
    for (const auto& transition : window->selection()->selectedTransitions())
        EXPECT_EQ(Orbel::Foundation::loose_int_cast<int>(transition->transitionEffect()->parameterForKey(key)),
                  int(draws.indexBelow(4)) + 1);
}

TEST_F(TransitionPane, RebuildingTheMenuRefillsItForSelectedTransitionsAndLeavesItEmptyWithoutThem)
{
    const auto transitions = track("(A8 1 B8)", {"A"});
    transitions[0]->transitionEffect()->setIdentifier(Orbel::Foundation::makeString(WipeIdentifier));
    startUndoHistory();
    fill(transitions);
    const int items = pane->transitionTypeMenu()->count();
    const QByteArray before = text();
    pane->grub4();
    // An equal count shows that the old rows were removed first; otherwise the menu would have
    // grown.
    EXPECT_EQ(pane->transitionTypeMenu()->count(), items);
    EXPECT_EQ(pane->transitionTypeMenu()->currentText(), "Wipe");
    // Refilling changes the menu's current row, which must not be taken for a choice of the user
    // and written to the transitions.
    expectNoEditSince(before);

    shown().removeAllSelections();
    pane->grub4();
    EXPECT_EQ(pane->transitionTypeMenu()->count(), 0);
    expectNoEditSince(before);
}

} // namespace
