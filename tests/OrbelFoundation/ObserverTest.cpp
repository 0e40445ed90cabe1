// Undo and redo over the small observable model, as one table of scenarios: each runs its steps on a
// fresh observed root and then compares the model, the stacks, the recorder's lines and the signals.
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObservingTestModel.h"
#include "OrbelFoundation/UndoGroupItem.h"
#include "Support/FailedCheck.h"

using namespace ObservingTest;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::withoutLine;
using Orbel::Foundation::UndoGroupItem;

namespace {

// An item made by other code than the observer (a selection snapshot, for example).
class ScriptedItem : public UndoGroupItem {
public:
    // The script may use the observer itself: it can add items, or try a redo, while an undo is
    // running.
    explicit ScriptedItem(std::function<void()> perform)
        : m_perform(std::move(perform))
    {
    }
    // No inverse is made here. A script that wants something in the group being built for redo has
    // to add that item itself.
    void perform() override { m_perform(); }
    // Writes nothing, so the lines a scenario expects come from model changes alone.
    void record(const std::shared_ptr<Orbel::Foundation::Recorder>&) override {}

private:
    std::function<void()> m_perform;
};

// An item that only puts back a view's state, a number: performing it would change the view while the
// view shows another number.
class ViewStateItem : public UndoGroupItem {
public:
    // The view is held by reference and the state by value, so the item compares its own number
    // with whatever the view shows when it is asked. The view has to outlive the item.
    ViewStateItem(const int& view, int state)
        : m_view(view)
        , m_state(state)
    {
    }
    void perform() override {}
    void record(const std::shared_ptr<Orbel::Foundation::Recorder>&) override {}
    // Tells the observer that this item alone is no change to the model, so a group of such items
    // is judged by the view states instead.
    bool changesObservedGraph() const override { return false; }
    // The answer can change after the item is added: with state 5 it is true while the view is 0
    // and false once the view is 5.
    bool changesViewStateNow() const override { return m_view != m_state; }

private:
    const int& m_view;
    int m_state;
};

// Fills a group without changing anything, for scenarios about the group itself.
std::shared_ptr<UndoGroupItem> noopItem()
{
    return std::make_shared<ScriptedItem>([] {});
}

// Fails each time it is performed, which lets a scenario break an undo or a redo partway through.
std::shared_ptr<UndoGroupItem> throwingItem()
{
    return std::make_shared<ScriptedItem>([] { throw std::runtime_error("perform failed"); });
}

// One fresh setup per scenario. The observer is declared first because the signal log connects to
// it during construction, and the log's slots come before the failing slot, so a "C" is written
// even when that slot then throws.
struct World {
    World()
        : signals(observer)
    {
        observer.beginObserving(root);
        observer.addRecorder(recorder);
        // A slot that fails while a change is being recorded, when a scenario arms it.
        observer.changeSignal().connect([this] {
            if (failNextChange) {
                // Cleared before the throw, so one change fails and the undo that follows it can
                // signal normally.
                failNextChange = false;
                throw std::runtime_error("slot failed");
            }
        });
    }
    // The nodes are declared after the observer and are destroyed before it, so root has to be
    // detached here; otherwise it would die while observed.
    ~World() { observer.endObserving(root.get()); }

    Observer observer;
    std::shared_ptr<TextRecorder> recorder = std::make_shared<TextRecorder>();
    SignalLog signals;
    bool failNextChange = false;
    // The state of a view that ViewStateItems put back.
    int view = 0;
    std::shared_ptr<Node> root = Node::make("root");
    // This node and the next start outside the tree and are not observed until a scenario hangs
    // them below root.
    std::shared_ptr<Node> a = Node::make("a");
    std::shared_ptr<Node> c = Node::make("c");
};

// A group of view states, as a command records the selection before and after its edit, and the view's
// state when the group closes.
void viewStatesInOneGroup(World& w, std::initializer_list<int> states, int shown)
{
    w.observer.beginUndoGroup();
    for (const int state : states)
        w.observer.addUndoGroupItem(std::make_shared<ViewStateItem>(w.view, state));
    // The view moves after the items are added and before the group closes, so items that differed
    // from the view when added may match it at the close.
    w.view = shown;
    w.observer.endUndoGroup();
}

// The fields after the steps are the expected state once the steps have run. The grouping level
// counts groups left open, and the signal text covers the whole run, undo and redo included.
struct Scenario {
    const char* name;
    std::function<void(World&)> steps;
    std::string model;
    bool canUndo;
    bool canRedo;
    unsigned int groupingLevel;
    std::vector<std::string> recorded;
    std::string signals;
};

const std::string initial = "value=0 child=- children=[]";
// The outer group gives the first B and the last E, and each of the three changes adds its own BCE
// between them.
const std::string threeInOneGroup = "BBCEBCEBCEE";

void threeChangesInOneGroup(World& w)
{
    w.observer.beginUndoGroup();
    w.root->setValue(1);
    w.root->setChild(w.a);
    w.root->insertChild(w.c, 0);
    w.observer.endUndoGroup();
}

const std::vector<std::string> threeForward = {"attributeChanged root value 1", "objectChanged root child a",
                                               "objectInserted root children 0 c"};
// The forward lines reversed and inverted: the insert at 0 becomes a removal at 0, the child goes
// back to none, and the value returns to 0.
const std::vector<std::string> threeInverse = {"objectRemoved root children 0", "objectChanged root child -",
                                               "attributeChanged root value 0"};

// Takes the first list by value, so the shared constants stay as they are when lists are chained.
std::vector<std::string> concat(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The rows copy the text and line constants above, which therefore have to be defined earlier in
// the file: objects at namespace scope are initialized from top to bottom.
const Scenario scenarios[] = {
    {"a lone change is one step of one item",
     [](World& w) { w.root->setValue(1); },
     "value=1 child=- children=[]",
     true,
     false,
     0,
     {"attributeChanged root value 1"},
     "BCE"},

    {"an unchanged value records nothing", [](World& w) { w.root->setValue(0); }, initial, false, false, 0, {}, ""},

    {"nested changes merge into the outermost group; undo runs newest first into one redo group",
     [](World& w) {
         threeChangesInOneGroup(w);
         // Undo opens a group of its own for the inverses, so it gives the same signal pattern as
         // the forward step.
         w.observer.undo();
     },
     initial, false, true, 0, concat(threeForward, threeInverse), threeInOneGroup + threeInOneGroup},

    {"redo restores the step and puts one group back on the undo stack",
     [](World& w) {
         threeChangesInOneGroup(w);
         w.observer.undo();
         // Redo performs the inverses of the inverses, again newest first, which brings back the
         // original order: value, child, insert.
         w.observer.redo();
     },
     "value=1 child=a children=[c]", true, false, 0, concat(concat(threeForward, threeInverse), threeForward),
     threeInOneGroup + threeInOneGroup + threeInOneGroup},

    {"undo after redo undoes the whole step again",
     [](World& w) {
         threeChangesInOneGroup(w);
         w.observer.undo();
         w.observer.redo();
         // Had redo put back three separate steps, this undo would only remove the inserted node
         // and canUndo would stay true.
         w.observer.undo();
     },
     initial, false, true, 0, concat(concat(concat(threeForward, threeInverse), threeForward), threeInverse),
     threeInOneGroup + threeInOneGroup + threeInOneGroup + threeInOneGroup},

    {"the changes redo makes keep the rest of the redo stack",
     [](World& w) {
         w.root->setValue(1);
         w.root->setValue(2);
         w.observer.undo();
         w.observer.undo();
         // The value runs 1, 2, 1, 0, 1. Setting it back to 1 is itself a recorded change, yet the
         // step to 2 has to stay available, so canRedo is still true.
         w.observer.redo();
     },
     "value=1 child=- children=[]",
     true,
     true,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 2", "attributeChanged root value 1",
      "attributeChanged root value 0", "attributeChanged root value 1"},
     "BCEBCEBBCEEBBCEEBBCEE"},

    {"a new change empties the redo stack at once, inside its open group",
     [](World& w) {
         w.root->setValue(1);
         w.observer.undo();
         w.observer.beginUndoGroup();
         // The group is still open here, which shows that the redo stack goes at the change and
         // not at the close, and that canUndo already counts the open group.
         w.root->setValue(5);
     },
     "value=5 child=- children=[]",
     true,
     false,
     1,
     {"attributeChanged root value 1", "attributeChanged root value 0", "attributeChanged root value 5"},
     "BCEBBCEEBBCE"},

    {"groups without changes are dropped",
     [](World& w) {
         w.observer.beginUndoGroup();
         w.observer.beginUndoGroup();
         // The inner group adds nothing to the outer one, so that is empty too when it closes. The
         // signals still fire for both.
         w.observer.endUndoGroup();
         w.observer.endUndoGroup();
     },
     initial,
     false,
     false,
     0,
     {},
     "BBEE"},

    {"view states that all are the present one leave no step and keep what could be redone",
     [](World& w) {
         w.root->setValue(1);
         w.observer.undo();
         // The view goes from 0 to 5 inside the group, but the comparison at the close finds 5
         // equal to 5. The group is dropped and the undone value stays redoable.
         viewStatesInOneGroup(w, {5}, 5);
         viewStatesInOneGroup(w, {5, 5}, 5);
     },
     initial,
     false,
     true,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 0"},
     "BCEBBCEEBEBE"},

    {"a view state other than the present one is a step, which empties the redo stack when it is kept",
     [](World& w) {
         w.root->setValue(1);
         w.observer.undo();
         w.observer.beginUndoGroup();
         w.observer.addUndoGroupItem(std::make_shared<ViewStateItem>(w.view, 5));
         // Unlike a model change, a view state leaves the redo stack alone until the close decides
         // whether the group is a step.
         EXPECT_TRUE(w.observer.canRedo()) << "not before the group is kept";
         w.view = 6;
         w.observer.addUndoGroupItem(std::make_shared<ViewStateItem>(w.view, 6));
         // At the close the view is 6, so the item with 5 differs from it. One differing item is
         // enough to keep the whole group.
         w.observer.endUndoGroup();
     },
     initial,
     true,
     false,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 0"},
     "BCEBBCEEBE"},

    {"a change between view states of the present one is a step",
     [](World& w) {
         w.observer.beginUndoGroup();
         w.observer.addUndoGroupItem(std::make_shared<ViewStateItem>(w.view, 0));
         w.root->setValue(1);
         // Both view states equal the present 0, but the value change between them makes the group
         // a step by itself.
         w.observer.addUndoGroupItem(std::make_shared<ViewStateItem>(w.view, 0));
         w.observer.endUndoGroup();
     },
     "value=1 child=- children=[]",
     true,
     false,
     0,
     {"attributeChanged root value 1"},
     "BBCEE"},

    {"undo closes a single open group and undoes that very group",
     [](World& w) {
         w.root->setValue(3);
         w.observer.beginUndoGroup();
         w.root->setValue(1);
         // Closes the open group, which gives the E after its BCE, and then undoes it, so the
         // value goes back to 3. The earlier step from 0 to 3 stays on the undo stack.
         w.observer.undo();
     },
     "value=3 child=- children=[]",
     true,
     true,
     0,
     {"attributeChanged root value 3", "attributeChanged root value 1", "attributeChanged root value 3"},
     "BCEBBCEEBBCEE"},

    {"undo with two open groups fails the check and changes nothing",
     [](World& w) {
         w.observer.beginUndoGroup();
         w.observer.beginUndoGroup();
         w.root->setValue(1);
         // Undo closes one open group at most. With two open the check fails before anything is
         // closed, so the level stays 2 and the value stays 1.
         EXPECT_EQ(withoutLine(failedCheckText([&] { w.observer.undo(); })),
                   "OrbelFoundation/Observer: ASSERT FAILED m_current_undo_group == NULL");
     },
     "value=1 child=- children=[]",
     true,
     false,
     2,
     {"attributeChanged root value 1"},
     "BBBCE"},

    {"while disabled nothing is recorded, inserted objects are observed and the change signal fires",
     [](World& w) {
         w.observer.disableUndoRegistration();
         // Without registration a change gives a lone C: no group is opened and the recorder gets
         // no line.
         w.root->insertChild(w.c, 0);
         w.root->setChild(w.a);
         w.observer.enableUndoRegistration();
         // These two changes are recorded only if the nodes were attached while registration was
         // off, so the lines for c and a prove that they were.
         w.c->setValue(7);
         w.a->setValue(8);
     },
     "value=0 child=a children=[c]",
     true,
     false,
     0,
     {"attributeChanged c value 7", "attributeChanged a value 8"},
     "CCBCEBCE"},

    {"while disabled removed objects stop being observed",
     [](World& w) {
         w.root->insertChild(w.c, 0);
         w.root->setChild(w.a);
         w.observer.disableUndoRegistration();
         w.root->removeChild(0);
         w.root->setChild(nullptr);
         w.observer.enableUndoRegistration();
         // Both nodes left the tree while registration was off. If either were still observed, it
         // would add a line and another BCE.
         w.c->setValue(7);
         w.a->setValue(8);
     },
     initial,
     true,
     false,
     0,
     {"objectInserted root children 0 c", "objectChanged root child a"},
     "BCEBCECC"},

    {"disabling nests as a count",
     [](World& w) {
         w.observer.disableUndoRegistration();
         w.observer.disableUndoRegistration();
         w.observer.enableUndoRegistration();
         // One disable is still in force after two disables and one enable, so this change gives
         // only a C. The next one, at count zero, gives BCE.
         w.root->setValue(1);
         w.observer.enableUndoRegistration();
         w.root->setValue(2);
     },
     "value=2 child=- children=[]",
     true,
     false,
     0,
     {"attributeChanged root value 2"},
     "CBCE"},

    {"enabling without disabling fails the check",
     [](World& w) {
         EXPECT_EQ(withoutLine(failedCheckText([&] { w.observer.enableUndoRegistration(); })),
                   "OrbelFoundation/Observer: ASSERT FAILED m_disable_count > 0");
         // The failed call leaves the count at zero, so this change is recorded as usual.
         w.root->setValue(1);
     },
     "value=1 child=- children=[]",
     true,
     false,
     0,
     {"attributeChanged root value 1"},
     "BCE"},

    {"removeAllUndoItems empties both stacks and resets the disable count",
     [](World& w) {
         w.root->setValue(1);
         w.root->setValue(2);
         w.observer.undo();
         w.observer.disableUndoRegistration();
         // At this point there is one step to undo, one to redo and a disable count of 1; the call
         // clears all three.
         w.observer.removeAllUndoItems();
         EXPECT_FALSE(w.observer.canUndo());
         EXPECT_FALSE(w.observer.canRedo());
         // The count is already back at zero, so the enable that would have matched the disable
         // above now fails the check.
         EXPECT_EQ(withoutLine(failedCheckText([&] { w.observer.enableUndoRegistration(); })),
                   "OrbelFoundation/Observer: ASSERT FAILED m_disable_count > 0");
         w.root->setValue(3);
     },
     "value=3 child=- children=[]",
     true,
     false,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 2", "attributeChanged root value 1",
      "attributeChanged root value 3"},
     "BCEBCEBBCEEBCE"},

    {"an undone group that changes nothing still goes onto the redo stack",
     [](World& w) {
         w.observer.beginUndoGroup();
         w.observer.addUndoGroupItem(noopItem());
         w.observer.endUndoGroup();
         // The noop item adds no inverse, so the group built for redo is empty. It is kept all the
         // same, unlike an empty group closed by endUndoGroup.
         w.observer.undo();
     },
     initial,
     false,
     true,
     0,
     {},
     "BEBE"},

    {"closing or adding without an open group fails the check; empty stacks make undo and redo do nothing",
     [](World& w) {
         EXPECT_EQ(withoutLine(failedCheckText([&] { w.observer.endUndoGroup(); })),
                   "OrbelFoundation/Observer: ASSERT FAILED m_current_undo_group != NULL");
         EXPECT_EQ(withoutLine(failedCheckText([&] { w.observer.addUndoGroupItem(noopItem()); })),
                   "OrbelFoundation/Observer: ASSERT FAILED m_current_undo_group != NULL");
         // With both stacks empty these calls do not even open a group, hence the empty signal
         // text.
         w.observer.undo();
         w.observer.redo();
     },
     initial,
     false,
     false,
     0,
     {},
     ""},

    {"a recorder added twice hears every change twice; removing it removes every entry",
     [](World& w) {
         // The setup has already added this recorder, so it is now registered twice and the first
         // change is written twice.
         w.observer.addRecorder(w.recorder);
         w.root->setValue(1);
         // One call drops both registrations; with one left, the value 2 would still be written.
         w.observer.removeRecorder(w.recorder);
         w.root->setValue(2);
     },
     "value=2 child=- children=[]",
     true,
     false,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 1"},
     "BCEBCE"},

    {"redo inside an undo fails the check",
     [](World& w) {
         w.observer.beginUndoGroup();
         w.observer.addUndoGroupItem(std::make_shared<ScriptedItem>([&w] {
             EXPECT_TRUE(w.observer.isUndoing());
             // The check fails inside the running undo and is caught within the item, so the undo
             // itself goes on to finish.
             EXPECT_EQ(withoutLine(failedCheckText([&] { w.observer.redo(); })),
                       "OrbelFoundation/Observer: ASSERT FAILED !m_is_undoing && !m_is_redoing");
         }));
         w.observer.endUndoGroup();
         w.observer.undo();
     },
     initial,
     false,
     true,
     0,
     {},
     "BEBE"},

    // A failure while a group is performed must not leave the observer undoing or a group open.
    {"a failing undo keeps the inverse it made and the observer stays usable",
     [](World& w) {
         w.observer.beginUndoGroup();
         // Added first and so performed last: the undo sets the value back to 0 before this item
         // throws.
         w.observer.addUndoGroupItem(throwingItem());
         w.root->setValue(1);
         w.observer.endUndoGroup();
         EXPECT_THROW(w.observer.undo(), std::runtime_error);
         EXPECT_FALSE(w.observer.isUndoing());
         EXPECT_EQ(w.observer.groupingLevel(), 0u);
         // The inverse made before the failure is kept as a redo step, while the failed group is
         // gone from the undo stack.
         EXPECT_TRUE(w.observer.canRedo());
         w.root->setValue(5);
         // An observer that still believed it was undoing would not treat this as a new change and
         // would keep the redo stack.
         EXPECT_FALSE(w.observer.canRedo());
         w.observer.undo();
     },
     initial,
     false,
     true,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 0", "attributeChanged root value 5",
      "attributeChanged root value 0"},
     "BBCEEBBCEEBCEBBCEE"},

    {"a failing redo restores the open groups and the observer stays usable",
     [](World& w) {
         // Undoing this item records a failing one into the redo group, after the value's inverse.
         w.observer.beginUndoGroup();
         w.root->setValue(1);
         w.observer.addUndoGroupItem(
             std::make_shared<ScriptedItem>([&w] { w.observer.addUndoGroupItem(throwingItem()); }));
         w.observer.endUndoGroup();
         w.observer.undo();
         // Left open on purpose: after the failure the level has to return to this 1, neither to 0
         // nor to the 2 reached during redo.
         w.observer.beginUndoGroup();
         // Redo sets the value to 1 and then meets the failing item, hence the value 1 line before
         // the throw.
         EXPECT_THROW(w.observer.redo(), std::runtime_error);
         EXPECT_FALSE(w.observer.isRedoing());
         EXPECT_EQ(w.observer.groupingLevel(), 1u);
         w.observer.endUndoGroup();
         EXPECT_TRUE(w.observer.canUndo());
         // Takes back the part that redo had finished, so the value is 0 again and nothing is left
         // to undo.
         w.observer.undo();
     },
     initial,
     false,
     true,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 0", "attributeChanged root value 1",
      "attributeChanged root value 0"},
     "BBCEEBBCEE"
     "BBBCEEE"
     "BBCEE"},

    {"a change-signal slot that fails still closes the change's group",
     [](World& w) {
         w.failNextChange = true;
         // The exception reaches the caller, but the value is already 1 and its item is recorded,
         // so the undo below can take it back.
         EXPECT_THROW(w.root->setValue(1), std::runtime_error);
         EXPECT_EQ(w.observer.groupingLevel(), 0u);
         w.observer.undo();
     },
     initial,
     false,
     true,
     0,
     {"attributeChanged root value 1", "attributeChanged root value 0"},
     "BCEBBCEE"},
};

// Found by GoogleTest through the argument's namespace; a failure then shows the name of the
// scenario instead of the raw bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* stream)
{
    *stream << scenario.name;
}

class ObserverScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(ObserverScenario, LeavesModelStacksRecorderAndSignalsAsExpected)
{
    const Scenario& scenario = GetParam();
    // The generated test names carry only a number, so the trace adds the readable name to each
    // failure, including those raised inside the steps.
    SCOPED_TRACE(scenario.name);
    World world;
    scenario.steps(world);
    EXPECT_EQ(world.root->describe(), scenario.model);
    EXPECT_EQ(world.observer.canUndo(), scenario.canUndo);
    EXPECT_EQ(world.observer.canRedo(), scenario.canRedo);
    EXPECT_EQ(world.observer.groupingLevel(), scenario.groupingLevel);
    EXPECT_FALSE(world.observer.isUndoing());
    EXPECT_FALSE(world.observer.isRedoing());
    EXPECT_EQ(world.recorder->lines, scenario.recorded);
    EXPECT_EQ(world.signals.text, scenario.signals);
}

INSTANTIATE_TEST_SUITE_P(Undo, ObserverScenario, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& testParam) {
                             // Test names may hold only letters, digits and underscores, which the
                             // sentences in the table do not satisfy. The index starts at 0, so a
                             // row added in the middle renumbers the later ones.
                             return "Scenario" + std::to_string(testParam.index);
                         });

} // namespace
