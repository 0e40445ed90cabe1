// The main-thread check of change notifications and undo recording: a change or an undo group made on
// a worker aborts with a message naming the check; the same on the main thread, or handed back through
// the main-thread queue, is recorded as usual.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ObservingTestModel.h"
#include "OrbelFoundation/MainThreadCheck.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/UndoGroupItem.h"

using namespace ObservingTest;

namespace {

void runOnWorker(const std::function<void()>& function)
{
    std::thread worker(function);
    worker.join();
}

class NoopItem : public Orbel::Foundation::UndoGroupItem {
public:
    void perform() override {}
    void record(const std::shared_ptr<Orbel::Foundation::Recorder>&) override {}
};

// An observed root with a child "a" in its to-many key, and a recorder.
struct World {
    World()
    {
        root->insertChild(a, 0);
        observer.beginObserving(root);
        observer.addRecorder(recorder);
    }
    ~World() { observer.endObserving(root.get()); }

    Observer observer;
    std::shared_ptr<TextRecorder> recorder = std::make_shared<TextRecorder>();
    std::shared_ptr<Node> root = Node::make("root");
    std::shared_ptr<Node> a = Node::make("a");
    std::shared_ptr<Node> b = Node::make("b");
};

struct MainThreadCase {
    const char* name;
    std::function<void(World&)> act;
    // The check that fails first when the act runs on a worker.
    const char* failedCheck;
    // On the main thread: whether the observer records the act as one undoable change.
    bool recorded = true;
};

const std::vector<MainThreadCase>& modelChanges()
{
    static const std::vector<MainThreadCase> cases = {
        {"attribute", [](World& w) { w.root->setValue(1); }, "Observable::beginNotifyChangeAttribute"},
        {"to-one", [](World& w) { w.root->setChild(w.b); }, "Observable::beginNotifyChangeObject"},
        {"to-many insert", [](World& w) { w.root->insertChild(w.b, 1); }, "Observable::willInsertObjectForKey"},
        {"to-many remove", [](World& w) { w.root->removeChild(0); }, "Observable::willRemoveObjectForKey"},
        // The contract holds for objects nobody observes yet, too.
        {"unobserved object", [](World& w) { w.b->setValue(1); }, "Observable::beginNotifyChangeAttribute", false},
    };
    return cases;
}

const std::vector<MainThreadCase>& undoRecording()
{
    static const std::vector<MainThreadCase> cases = {
        {"open a group", [](World& w) { w.observer.beginUndoGroup(); }, "Observer::beginUndoGroup"},
        {"open a group while registration is disabled",
         [](World& w) {
             w.observer.disableUndoRegistration();
             w.observer.beginUndoGroup();
         },
         "Observer::beginUndoGroup"},
        {"undo", [](World& w) { w.observer.undo(); }, "Observer::beginUndoGroup"},
        {"redo", [](World& w) { w.observer.redo(); }, "Observer::beginUndoGroup"},
    };
    return cases;
}

std::string message(const char* check)
{
    return std::string("main-thread check failed: ") + check + " called on a worker thread";
}

class MainThreadCheckDeathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#if !(defined(KINEMORA_MAIN_THREAD_CHECKS) && KINEMORA_MAIN_THREAD_CHECKS)
        GTEST_SKIP() << "built without KINEMORA_MAIN_THREAD_CHECKS: the checks compile to nothing";
#endif
        // The dying statement starts a thread: the child must be a fresh process, not a bare fork.
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    }
};

TEST_F(MainThreadCheckDeathTest, AModelChangeOnAWorkerAbortsNamingTheCheck)
{
    for (const MainThreadCase& c : modelChanges()) {
        SCOPED_TRACE(c.name);
        World world;
        EXPECT_DEATH(runOnWorker([&] { c.act(world); }), message(c.failedCheck));
    }
}

TEST_F(MainThreadCheckDeathTest, UndoRecordingOnAWorkerAborts)
{
    for (const MainThreadCase& c : undoRecording()) {
        SCOPED_TRACE(c.name);
        World world;
        // Something to undo and something to redo, made on the main thread.
        world.root->setValue(1);
        world.root->setValue(2);
        world.observer.undo();
        EXPECT_DEATH(runOnWorker([&] { c.act(world); }), message(c.failedCheck));
    }
}

TEST_F(MainThreadCheckDeathTest, ItemsAndClosingAGroupOpenedOnTheMainThreadAreCheckedToo)
{
    World world;
    world.observer.beginUndoGroup();
    EXPECT_DEATH(runOnWorker([&] { world.observer.addUndoGroupItem(std::make_shared<NoopItem>()); }),
                 message("Observer::addUndoGroupItemToStack"));
    EXPECT_DEATH(runOnWorker([&] { world.observer.endUndoGroup(); }), message("Observer::endUndoGroup"));
    world.observer.endUndoGroup();
}

TEST(MainThreadCheck, TheSameChangesOnTheMainThreadAreRecorded)
{
    for (const MainThreadCase& c : modelChanges()) {
        SCOPED_TRACE(c.name);
        World world;
        const std::string before = world.root->describe();
        c.act(world);
        EXPECT_EQ(world.recorder->lines.size(), c.recorded ? 1u : 0u);
        EXPECT_EQ(world.observer.canUndo(), c.recorded);
        if (c.recorded) {
            world.observer.undo();
            EXPECT_EQ(world.root->describe(), before);
        }
    }
}

TEST(MainThreadCheck, AChangeHandedBackThroughTheMainThreadQueueIsRecorded)
{
    Orbel::Foundation::ExecuteMainThreadFunctions(); // whatever an earlier test left
    World world;
    runOnWorker([&world] {
        const std::weak_ptr<Node> weak = world.root;
        Orbel::Foundation::PerformFunctionOnMainThread([weak] {
            if (auto root = weak.lock())
                root->setValue(7);
        });
    });
    Orbel::Foundation::ExecuteMainThreadFunctions();
    EXPECT_EQ(world.root->value(), 7);
    EXPECT_EQ(world.recorder->lines, (std::vector<std::string>{"attributeChanged root value 7"}));
}

TEST(MainThreadCheck, TheTestApplicationsThreadIsTheMainThread)
{
    EXPECT_TRUE(Orbel::Foundation::isMainThread());
    bool onWorker = true;
    runOnWorker([&onWorker] { onWorker = Orbel::Foundation::isMainThread(); });
    EXPECT_FALSE(onWorker);
}

} // namespace
