#pragma once
// The application object that the test main creates before any test runs.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace Kinemora::Testing {

inline QApplication* testApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Runs the event loop until the predicate holds or the limit passes; returns the predicate's value.
template <typename Predicate>
bool processEventsUntil(Predicate predicate, int limitMilliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > limitMilliseconds)
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace Kinemora::Testing
