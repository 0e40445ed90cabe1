#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Process-wide singletons live until exit by design, and Qt's platform plug-ins keep a few objects:
// leak reports would only be noise. ASAN_OPTIONS in the environment still overrides this.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace Kinemora::Testing {

int runTests(int argc, char** argv, const ApplicationMaker& makeApplication, const std::function<void()>& startUp)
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
    const std::unique_ptr<QApplication> application = makeApplication(argumentCount, arguments);
    if (startUp && qEnvironmentVariableIsEmpty("KINEMORA_TEST_SKIP_START_UP"))
        startUp();
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return KINEMORA_TEST_SKIPPED_CODE;
    return result;
}

} // namespace Kinemora::Testing
