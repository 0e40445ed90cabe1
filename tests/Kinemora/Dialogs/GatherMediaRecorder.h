#pragma once
// What a gather thread reports, in the order the main thread hears it, and the wait for its end.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "Kinemora/Dialogs/GatherMediaThread.h"
#include "Support/WaitUntil.h"

namespace Kinemora::Testing {

class GatherMediaRecorder {
public:
    explicit GatherMediaRecorder(GatherMediaThread* thread)
        : m_thread(thread)
    {
        QObject::connect(thread, &GatherMediaThread::progress, &m_context,
                         [this](int value) { events << QStringLiteral("progress %1").arg(value); });
        QObject::connect(thread, &GatherMediaThread::notifyChangedPath, &m_context,
                         [this](const QString& from, const QString& to) {
                             events << QStringLiteral("changed");
                             changed << qMakePair(from, to);
                         });
        QObject::connect(thread, &GatherMediaThread::notifyFailedPath, &m_context, [this](const QString& path) {
            events << QStringLiteral("failed");
            failed << path;
        });
        QObject::connect(thread, &GatherMediaThread::notifyFinished, &m_context, [this](bool canceled) {
            events << QStringLiteral("finished %1").arg(canceled ? "canceled" : "done");
        });
    }

    // Starts the thread and waits until it has reported its end and deleted itself.
    ::testing::AssertionResult run()
    {
        m_thread->start();
        return waitForEnd();
    }
    ::testing::AssertionResult waitForEnd()
    {
        return waitUntil([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return m_thread.isNull() && !events.isEmpty() && events.last().startsWith("finished");
        });
    }
    // The names of the copies, without their folder's path below `root`.
    QStringList copies(const QString& root) const
    {
        QStringList names;
        for (const auto& change : changed)
            names << change.second.mid(root.size() + 1);
        return names;
    }

    QStringList events;
    QList<QPair<QString, QString>> changed;
    QStringList failed;

private:
    QObject m_context;
    QPointer<GatherMediaThread> m_thread;
};

} // namespace Kinemora::Testing
