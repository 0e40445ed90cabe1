// The main of every test executable: one application object for the whole run, headless unless the
// environment asks for a platform. Suites above the foundation also make the programs' start-up call;
// KINEMORA_TEST_SKIP_START_UP=1 leaves it out, for the tests of what happens before it.
// Each process gets settings and data folders of its own (XDG_CONFIG_HOME, XDG_DATA_HOME, removed at exit),
// so parallel test processes never share settings files or logs; child processes inherit them.
// A run in which every test skipped exits with KINEMORA_TEST_SKIPPED_CODE, which ctest reports as not run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef KINEMORA_TEST_MAIN_STARTS_SHARED_CORE
#include "Imaging/InitializeSharedCore.h"
#endif

// Process-wide singletons live until exit by design, and Qt's platform plug-ins keep a few objects:
// leak reports would only be noise. ASAN_OPTIONS in the environment still overrides this.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest does, to register one test per suite) needs no application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // A death test's child runs this main again: it keeps its parent's folders.
    QTemporaryDir userFolders(QDir::tempPath() + "/kinemora-test-XXXXXX");
    if (qEnvironmentVariableIsSet("KINEMORA_TEST_USER_FOLDERS"))
        userFolders.remove();
    else if (!userFolders.isValid())
        qFatal("Cannot make the test's settings and data folders: %s", qPrintable(userFolders.errorString()));
    else {
        qputenv("KINEMORA_TEST_USER_FOLDERS", QFile::encodeName(userFolders.path()));
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const QString folder = userFolders.filePath(QString::fromLatin1(variable).toLower());
            QDir().mkpath(folder);
            qputenv(variable, QFile::encodeName(folder));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static char programName[] = "KinemoraTests";
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    QApplication application(argumentCount, arguments);
#ifdef KINEMORA_TEST_MAIN_STARTS_SHARED_CORE
    if (qEnvironmentVariableIsEmpty("KINEMORA_TEST_SKIP_START_UP"))
        Orbel::Imaging::InitializeSharedCore();
#endif
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return KINEMORA_TEST_SKIPPED_CODE;
    return result;
}
