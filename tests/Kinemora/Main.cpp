// The program's suite runs with a BaseApplication whose action manager is the program's, as the program
// attaches it at start-up.
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Shell/ActionManager.h"

#include "Support/TestRun.h"
#include "TestBaseApplication.h"

#include "Imaging/InitializeSharedCore.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// A document window that closes keeps its size and docks for the next one; each test's windows start
// from the layout they are built with, whatever an earlier test's window was left like.
class FreshWindowPlacement : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QSettings settings;
        for (const char* key : {PreferenceKeys::DocumentWindowGeometry, PreferenceKeys::DocumentWindowMaximized,
                                PreferenceKeys::DocumentWindowState})
            settings.remove(QLatin1String(key));
    }
};

} // namespace

int main(int argc, char** argv)
{
    return Kinemora::Testing::runTests(
        argc, argv,
        [](int& count, char** arguments) {
            auto* application = new ApplicationTest::TestBaseApplication(count, arguments);
            // Replaces the framework's plain manager, whose menus no window shows from here on.
            application->attachActionManager(new ActionManager(application));
            // The settings' names come from the application object, so the listener is added once it exists.
            ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWindowPlacement);
            return std::unique_ptr<QApplication>(application);
        },
        [] { Orbel::Imaging::InitializeSharedCore(); });
}
