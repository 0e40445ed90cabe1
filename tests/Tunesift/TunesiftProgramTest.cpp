/*
 * Runs the built program as a child process, with and without a display, and expects it to keep
 * running; a second test searches the executable's bytes for its bundle strings.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct DisplayCase {
    // Becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool keepDisplay;
};

class TunesiftIdles : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(TunesiftIdles, RunsItsEventLoopAndStaysAlive)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited platform choice would override what the display variables are meant to decide.
    environment.remove("QT_QPA_PLATFORM");
    if (GetParam().keepDisplay) {
        if (environment.value("DISPLAY").isEmpty())
            GTEST_SKIP() << "no X display in this environment";
    } else {
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // Arguments are accepted and ignored.
    program.start(TUNESIFT_PROGRAM, {"--no-such-option", "some-file.knm53"});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    // The timeout is the success here: false means the program was still running after three
    // seconds.
    EXPECT_FALSE(program.waitForFinished(3000)) << "exited with code " << program.exitCode();
    EXPECT_EQ(program.state(), QProcess::Running);

    // The program is not expected to end by itself, so it is killed and awaited before the
    // QProcess goes away.
    program.kill();
    program.waitForFinished(10000);
}

INSTANTIATE_TEST_SUITE_P(Displays, TunesiftIdles,
                         ::testing::Values(DisplayCase{"WithDisplay", true}, DisplayCase{"WithoutDisplay", false}),
                         [](const ::testing::TestParamInfo<DisplayCase>& testParam) {
                             return std::string(testParam.param.name);
                         });

TEST(TunesiftBundle, ExecutableCarriesItsBundleInformation)
{
    QFile executable(TUNESIFT_PROGRAM);
    ASSERT_TRUE(executable.open(QIODevice::ReadOnly));
    const QByteArray bytes = executable.readAll();
    for (const char* text : {"com.orbelworks.kinemora.tunesift", "LSBackgroundOnly", "CFBundlePackageType"})
        EXPECT_TRUE(bytes.contains(text)) << text;
}

} // namespace
