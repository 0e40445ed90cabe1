#pragma once
// Tests of settings-backed objects: the process's settings store emptied before and after each test.
#include <gtest/gtest.h>

#include <QSettings>

namespace Kinemora::Testing {

class EmptySettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

} // namespace Kinemora::Testing
