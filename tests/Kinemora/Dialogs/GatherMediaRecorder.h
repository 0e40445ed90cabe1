#pragma once
// What a gather thread reports, in the order it reports it, and the wait for its end.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <mutex>

#include "Kinemora/Dialogs/GatherMediaThread.h"
#include "Support/WaitUntil.h"

namespace Kinemora::Testing {

class GatherMediaRecorder {
public:
    // The reports are taken on the thread as they are made, under a lock the thread sanitizer sees (Qt's
    // own hand-over of queued signals is invisible to it); the lists are read once the thread has ended.
    explicit GatherMediaRecorder(GatherMediaThread* thread)
        : m_thread(thread)
    {
        QObject::connect(
            thread, &GatherMediaThread::progress, &m_context,
            [this](int value) { record(QStringLiteral("progress %1").arg(value)); }, Qt::DirectConnection);
        QObject::connect(
            thread, &GatherMediaThread::notifyChangedPath, &m_context,
            [this](const QString& from, const QString& to) {
                const std::lock_guard<std::mutex> hold(m_lock);
                events << QStringLiteral("changed");
                changed << qMakePair(from, to);
            },
            Qt::DirectConnection);
        QObject::connect(
            thread, &GatherMediaThread::notifyFailedPath, &m_context,
            [this](const QString& path) {
                const std::lock_guard<std::mutex> hold(m_lock);
                events << QStringLiteral("failed");
                failed << path;
            },
            Qt::DirectConnection);
        QObject::connect(
            thread, &GatherMediaThread::notifyFinished, &m_context,
            [this](bool canceled) { record(QStringLiteral("finished %1").arg(canceled ? "canceled" : "done")); },
            Qt::DirectConnection);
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
            const std::lock_guard<std::mutex> hold(m_lock);
            return m_thread.isNull() && !events.isEmpty() && events.last().startsWith("finished");
        });
    }
    // Whether the thread has reported its end.
    bool hasFinished()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return !events.isEmpty() && events.last().startsWith("finished");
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
    void record(const QString& event)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        events << event;
    }

    std::mutex m_lock;
    QObject m_context;
    QPointer<GatherMediaThread> m_thread;
};

} // namespace Kinemora::Testing
