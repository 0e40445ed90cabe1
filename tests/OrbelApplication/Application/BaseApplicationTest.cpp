// The application object at the edges of the event loop and around its windows: exceptions are reported
// and the loop goes on; only visible, parentless document windows count.
#include "OrbelApplication/Actions/BaseActionManager.h"

#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "OrbelFoundation/MainThreadQueue.h"

#include "Support/WaitUntil.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ApplicationTest;
using Kinemora::Testing::waitUntil;

namespace {

class ThrowingReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        // Only user events throw; everything else takes the normal way through QObject.
        if (event->type() == QEvent::User)
            throw std::runtime_error("the receiver failed");
        return QObject::event(event);
    }
};

using Application = WindowTest;

TEST_F(Application, AThrowingQueuedFunctionIsReportedOnTwoLinesAndTheLoopGoesOn)
{
    bool after = false;
    // Both functions only wait in the queue until waitUntil() runs the event loop, so stderr can
    // still be captured after this point. The second one shows that the first one's exception
    // didn't stop the queue.
    Orbel::Foundation::PerformFunctionOnMainThread([] { throw std::runtime_error("queued work failed"); });
    Orbel::Foundation::PerformFunctionOnMainThread([&after] { after = true; });
    ::testing::internal::CaptureStderr();
    const bool ran = waitUntil([&] { return after; });
    // Ends the capture before any ASSERT can leave the test, because a second capture can't start
    // while one is open.
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ran);
    // The context line (the queue reports each failed function itself), then the exception's text.
    const auto context = errors.find("MainThreadQueue::popExecute\n");
    ASSERT_NE(context, std::string::npos) << errors;
    // Searches from the context line onwards, so the text has to come after it.
    EXPECT_NE(errors.find("queued work failed", context), std::string::npos) << errors;
    // The idle step still runs.
    bool later = false;
    Orbel::Foundation::PerformFunctionOnMainThread([&later] { later = true; });
    EXPECT_TRUE(waitUntil([&] { return later; }));
}

TEST_F(Application, NotifySwallowsAThrowingHandler)
{
    ThrowingReceiver receiver;
    QEvent event(QEvent::User);
    ::testing::internal::CaptureStderr();
    // sendEvent() delivers at once through the application's notify(), without an event loop, and
    // returns false when the exception was swallowed there.
    const bool handled = QCoreApplication::sendEvent(&receiver, &event);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(handled);
    EXPECT_NE(errors.find("Application::notify\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the receiver failed"), std::string::npos) << errors;
}

TEST_F(Application, OnlyVisibleParentlessDocumentWindowsCountAndSaveAllSavesTheModifiedOnes)
{
    TestDocumentWindow* shown = application().openWindow();
    auto* hidden = new TestDocumentWindow;
    auto* offScreen = new TestDocumentWindow;
    // With this attribute show() makes the window count as visible to Qt although nothing appears,
    // so visibility alone doesn't decide what counts.
    offScreen->setAttribute(Qt::WA_DontShowOnScreen);
    offScreen->show();
    auto* owned = new TestDocumentWindow;
    // Qt::Window keeps it a window of its own despite the parent. The parent also owns it, so it
    // isn't deleted below.
    owned->setParent(shown, Qt::Window);
    owned->show();
    EXPECT_EQ(application().baseDocumentWindows(), QList<BaseDocumentWindow*>{shown});

    // Each window is untitled, so a save goes to its Save dialog: only the counted one opens it.
    for (TestDocumentWindow* window : {shown, hidden, offScreen, owned})
        window->document().setTitle("changed");
    application().saveAll();
    EXPECT_TRUE(shown->saveDialog()->isVisible());
    for (TestDocumentWindow* window : {hidden, offScreen, owned})
        EXPECT_FALSE(window->saveDialog()->isVisible());
    shown->saveDialog()->reject();
    // Hidden and off-screen windows have no parent, so the test deletes them itself.
    delete hidden;
    offScreen->cleanDocument();
    delete offScreen;
}

TEST_F(Application, WithoutAnUpdaterCheckForUpdatesStaysDisabledAndSaveAllFollowsModifiedWindows)
{
    BaseActionManager& manager = *application().actionManager();
    // Starts with everything disabled, so that whatever is enabled afterwards is the work of
    // adjustActions().
    manager.disableAllActions();
    application().adjustActions(&manager);
    EXPECT_FALSE(manager.action("checkForUpdates")->isEnabled());
    EXPECT_FALSE(manager.action("saveAll")->isEnabled());
    application().openWindow()->document().setTitle("changed");
    application().adjustActions(&manager);
    EXPECT_TRUE(manager.action("saveAll")->isEnabled());
}

TEST_F(Application, TheDataFolderIsNamedByTheReversedDomainAndTheApplicationName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(BaseApplication::dataLocation(), QDir(base).filePath("com.orbelworks.Kinemora"));
    // The folder is there once its location has been asked for, so callers need not create it.
    EXPECT_TRUE(QDir(BaseApplication::dataLocation()).exists());
}

} // namespace
