#pragma once
// The application object that the test main creates before any test runs.
#include <QApplication>
#include <QCoreApplication>

namespace Kinemora::Testing {

inline QApplication* testApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace Kinemora::Testing
