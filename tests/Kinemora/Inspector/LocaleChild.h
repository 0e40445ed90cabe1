#pragma once
// Tests that need a system locale this process may not have: the system locale is read when a process
// starts, so such a test runs again in a child process with LC_ALL set.
#include "Support/ChildRun.h"

#include <QByteArray>
#include <QLocale>

#include <gtest/gtest.h>

namespace Kinemora::Testing {

// True when this process's system locale has the decimal point; otherwise the test has run again in a
// child with the locale, `passed` tells how it went there, and the caller returns.
inline bool runsInLocale(QChar decimalPoint, const char* locale, ::testing::AssertionResult* passed)
{
    constexpr char child[] = "KINEMORA_TEST_INSPECTOR_LOCALE_CHILD";
    if (QLocale::system().decimalPoint() == decimalPoint && QLocale::system().name() != QLatin1String("C"))
        return true;
    if (qEnvironmentVariableIsSet(child)) {
        *passed = ::testing::AssertionFailure() << "the locale " << locale << " is not available";
        return false;
    }
    ChildRun run;
    run.environment.insert("LC_ALL", locale);
    run.environment.insert(child, "1");
    QByteArray output;
    *passed = passesInChildProcess(run, &output) ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure() << output.toStdString();
    return false;
}

} // namespace Kinemora::Testing
