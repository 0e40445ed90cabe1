// The main of every test executable: one application object for the whole run, headless unless the
// environment asks for a platform.
#include <gtest/gtest.h>

#include <QApplication>

// Process-wide singletons live until exit by design, and Qt's platform plug-ins keep a few objects:
// leak reports would only be noise. ASAN_OPTIONS in the environment still overrides this.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static char programName[] = "KinemoraTests";
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    return RUN_ALL_TESTS();
}
