#pragma once
// Tests that talk to the session bus run on a bus of their own: the test process runs the test again in a
// child process under dbus-run-session, with a bus configuration that offers no services, so no file
// manager of the machine ever answers and nothing is shown on the desktop.
#include <gtest/gtest.h>

namespace Kinemora::Testing {

// True in the child process, which runs on the private bus.
bool onPrivateSessionBus();

// A test on the private bus: in the test process SetUp runs the test in the child (skipped when
// dbus-run-session is missing) and the body returns at once when onPrivateSessionBus() is false.
class PrivateSessionBusTest : public ::testing::Test {
protected:
    void SetUp() override;
};

} // namespace Kinemora::Testing
