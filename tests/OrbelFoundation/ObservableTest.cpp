/*
 * Drives small observables and one or more observers through changes and checks who hears what, in
 * which order, and when it stops. A setter on a node notifies its observers, which pass the change
 * on as begin, change and end signals and to their recorders, so the tests read the outcome from
 * those texts. Attaching an observer to a root also covers what hangs below it, and the attachment
 * has to be ended before the node dies, because a node destroyed while observed files a report.
 * Further cases cover the structure change count, the registration check and the need for shared
 * ownership.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExceptionReportLog.h"
#include "ObservingTestModel.h"
#include "OrbelFoundation/StructureChanges.h"
#include "Support/FailedCheck.h"

using namespace ObservingTest;

namespace {

// Overrides just the one member it needs to be instantiable, so the other calls reach the defaults
// of the base.
class BareObservable : public Observable {
public:
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override { return nullptr; }
};

TEST(Observable, BaseHasNoKeysAndItsSettersChangeNothing)
{
    auto object = std::make_shared<BareObservable>();
    const String key(L"anything");
    EXPECT_TRUE(object->allAttributeKeys().empty());
    EXPECT_TRUE(object->toOneKeys().empty());
    EXPECT_TRUE(object->toManyKeys().empty());
    // The setters get a value, an object and index 0 of an empty collection. The base has to take
    // them without throwing, and the getters below must still answer empty, null and 0.
    object->setValueForKey(boost::any(3), key);
    object->setObjectForKey(object, key);
    object->insertObjectAtIndex(object, 0, key);
    object->removeObjectAtIndex(0, key);
    EXPECT_TRUE(object->valueForKey(key).empty());
    EXPECT_EQ(object->objectForKey(key), nullptr);
    EXPECT_EQ(object->countOfObjects(key), 0u);
    EXPECT_EQ(object->objectInObjectsAtIndex(0, key), nullptr);
}

TEST(Observable, EachObserverHandlesAChangeCompletelyBeforeTheNext)
{
    auto node = Node::make("n");
    Observer first;
    Observer second;
    std::string log;
    for (const auto& [observer, boundName] :
         {std::make_pair(&first, std::string("1")), std::make_pair(&second, std::string("2"))}) {
        const std::string name = boundName; // a structured binding cannot be captured before C++20
        observer->beginUndoGroupSignal().connect([&log, name] { log += name + "B"; });
        observer->changeSignal().connect([&log, name] { log += name + "C"; });
        observer->endUndoGroupSignal().connect([&log, name] { log += name + "E"; });
    }
    first.beginObserving(node);
    second.beginObserving(node);

    node->setValue(1);

    // Notifying phase by phase would give 1B2B1C2C1E2E. The first observer attached has to finish
    // its B, C and E before the second one starts.
    EXPECT_EQ(log, "1B1C1E2B2C2E");
    second.endObserving(node.get());
    first.endObserving(node.get());
}

TEST(Observable, AnObserverDetachedByAnEarlierOnesSlotIsNotCalled)
{
    auto node = Node::make("n");
    Observer first;
    // Held by pointer so that the slot below can destroy it while the node is still walking its
    // observers; a later call to it would reach a dead object.
    auto second = std::make_unique<Observer>();
    Observer third;
    SignalLog thirdSignals(third);
    first.beginObserving(node);
    second->beginObserving(node);
    first.changeSignal().connect([&] {
        // The slot runs again for the second change, when the pointer is already null; without
        // this return it would dereference null.
        if (!second)
            return;
        second->endObserving(node.get());
        second.reset();
        // Attached during the walk: it hears the next change, not this one.
        third.beginObserving(node);
    });

    node->setValue(1);
    EXPECT_EQ(thirdSignals.text, "");
    node->setValue(2);
    EXPECT_EQ(thirdSignals.text, "BCE");
    EXPECT_EQ(first.canUndo(), true);
    first.endObserving(node.get());
    third.endObserving(node.get());
}

TEST(Observable, ObservingFollowsToOneAndToManyChildrenAndEndObservingLetsGo)
{
    auto root = Node::make("root");
    auto one = Node::make("one");
    root->setChild(one);
    for (const char* name : {"x", "y", "z"})
        root->insertChild(Node::make(name), root->children().size());
    auto grandchild = Node::make("g");
    root->children()[2]->setChild(grandchild);

    // Attached after the tree is built, so beginObserving has to find the five nodes below root
    // itself, including the grandchild under z.
    Observer observer;
    auto recorder = std::make_shared<TextRecorder>();
    observer.addRecorder(recorder);
    observer.beginObserving(root);
    for (const auto& node : {root, one, root->children()[0], root->children()[1], root->children()[2], grandchild})
        node->setValue(1);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{"attributeChanged root value 1", "attributeChanged one value 1",
                                        "attributeChanged x value 1", "attributeChanged y value 1",
                                        "attributeChanged z value 1", "attributeChanged g value 1"}));

    // Detaching the root has to release its descendants too: a change to a node that is still
    // attached would add a seventh line.
    observer.endObserving(root.get());
    grandchild->setValue(2);
    root->setValue(2);
    EXPECT_EQ(recorder->lines.size(), 6u);

    observer.beginObserving(nullptr);
    observer.endObserving(nullptr);
}

TEST(Observable, StructuralChangesAreCountedBeforeObserversHearThem)
{
    using Orbel::Foundation::structureChangeCount;
    const auto root = Node::make("root");
    root->insertChild(Node::make("x"), 0);
    struct Case {
        const char* change;
        std::function<void()> make;
        bool counted;
    };
    // The rows run in order and build on each other. Root starts with [x], the insert at 1 gives
    // [x,y] and the removal at 0 leaves [y], so the second pass again starts with one child and no
    // to-one object. The attribute row adds 1 because setValue ignores an equal value.
    const Case cases[] = {
        {"attribute", [&] { root->setValue(root->value() + 1); }, false},
        {"to-one set", [&] { root->setChild(Node::make("c")); }, true},
        {"to-one cleared", [&] { root->setChild(nullptr); }, true},
        {"to-many insert", [&] { root->insertChild(Node::make("y"), 1); }, true},
        {"to-many remove", [&] { root->removeChild(0); }, true},
    };
    for (const bool observed : {false, true}) {
        Observer observer;
        // What a cache built before the change would compare with, read where observers hear the change.
        std::uint64_t before = 0;
        std::vector<bool> heardChanged;
        // Compares inside the change signal, which tells whether the count had moved by the time
        // the observer heard of the change, not merely after the setter returned.
        const boost::signals2::scoped_connection connection =
            observer.changeSignal().connect([&] { heardChanged.push_back(structureChangeCount() != before); });
        if (observed)
            observer.beginObserving(root);
        for (const auto& c : cases) {
            heardChanged.clear();
            // Read afresh for each row, so whatever earlier rows or beginObserving did to the
            // count does not matter.
            before = structureChangeCount();
            c.make();
            EXPECT_EQ(structureChangeCount() != before, c.counted) << c.change << (observed ? ", observed" : "");
            if (observed) {
                // A single element means exactly one change signal for the row; for the attribute
                // row that element is false.
                EXPECT_EQ(heardChanged, std::vector<bool>{c.counted}) << c.change;
            }
        }
        if (observed)
            observer.endObserving(root.get());
    }
}

TEST(Observable, RemovingAnObserverRegisteredTwiceOrNotAtAllFailsTheCheck)
{
    auto node = Node::make("n");
    Observer observer;
    auto recorder = std::make_shared<TextRecorder>();
    observer.addRecorder(recorder);
    const auto removing = [&] { node->removeObserver(&observer); };
    const auto failure = [&] { return Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText(removing)); };

    node->addObserver(&observer);
    node->addObserver(&observer);
    // The check holds when exactly one entry goes: two going at once fail it here, and none going
    // fails it below with the same text.
    EXPECT_EQ(failure(), "OrbelFoundation/Observable: ASSERT FAILED c == m_observers.size()+1");
    // Every entry went.
    node->setValue(1);
    EXPECT_TRUE(recorder->lines.empty());
    EXPECT_EQ(failure(), "OrbelFoundation/Observable: ASSERT FAILED c == m_observers.size()+1");

    node->addObserver(&observer);
    node->removeObserver(&observer);
}

TEST(Observable, DestroyingAnObservedObjectReportsOnceAndDoesNotThrow)
{
    // The log is one shared instance, so earlier entries are taken out first and the count of 1
    // below belongs to this node alone.
    ExceptionReportLog::instance().take();
    Observer observer;
    {
        auto node = Node::make("n");
        // Observing does not keep the node alive. The local pointer is its only owner, so the node
        // dies at the end of this block with the observer still attached.
        observer.beginObserving(node);
    }
    const auto reports = ExceptionReportLog::instance().take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "Observable destructed with observers.");

    {
        auto unobserved = Node::make("u");
    }
    EXPECT_TRUE(ExceptionReportLog::instance().take().empty());
}

TEST(Observable, NotifyingWithObserversNeedsSharedOwnership)
{
    Node unowned("u");
    unowned.setValue(1); // nobody observes it: nothing needs the shared pointer
    Observer observer;
    unowned.addObserver(&observer);
    // No shared_ptr owns this stack object, so getting a shared pointer to it for the notification
    // throws.
    EXPECT_THROW(unowned.setValue(2), std::bad_weak_ptr);
    // Removal works on the raw pointer and has to come before the node leaves scope, since
    // destruction while observed would file a report.
    unowned.removeObserver(&observer);
}

} // namespace
