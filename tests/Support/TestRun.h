#pragma once
// The body of every test executable's main: one application object for the whole run, headless unless
// the environment asks for a platform, settings and data folders of the process's own. A suite whose
// tests need a particular application class passes its maker from a main of its own (Main.cpp in the
// suite's folder); the others use the shared main (TestMain.cpp).
#include <QApplication>

#include <functional>
#include <memory>

namespace Kinemora::Testing {

using ApplicationMaker = std::function<std::unique_ptr<QApplication>(int& argc, char** argv)>;

// Runs the GoogleTest tests of the executable; startUp runs once the application exists unless
// KINEMORA_TEST_SKIP_START_UP=1.
int runTests(int argc, char** argv, const ApplicationMaker& makeApplication, const std::function<void()>& startUp);

} // namespace Kinemora::Testing
