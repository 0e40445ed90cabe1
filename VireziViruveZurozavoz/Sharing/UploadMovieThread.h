#pragma once
// The base of an upload attempt on a thread of its own: `run` makes the attempt's network worker on the
// thread, runs the event loop until the worker's outcome ends it, and deletes the worker there. `abort`
// marks the attempt stopped (a stop before `run` ends it at once) and asks the worker, by a queued call of
// its slot "abort", to end its outstanding request.
// Thread contract: constructed, started, aborted and destroyed on the main thread; `result` and `videoId`
// read after `finished`.
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

namespace Orbel::Rendering {

class UploadMovieThread : public QThread {
    Q_OBJECT

public:
    // The status of an attempt stopped or failed before its upload.
    static constexpr int FailedStatus = 2;

    // Any thread.
    void abort();
    int result() const { return m_result; }
    QString videoId() const { return m_video_id; }

signals:
    void progress(qint64 bytesSent, qint64 bytesTotal);

protected:
    UploadMovieThread() = default;
    // Each derived destructor calls it before its members go: aborts and waits for `run`.
    void abortAndWait();
    bool stopped() const { return m_stopped; }
    // From `run`: keeps `worker` reachable by `abort`, calls `begin`, runs the event loop and stores its
    // exit code, then deletes the worker. Ends with FailedStatus without a worker when stopped already.
    void runWorker(const std::function<QObject*()>& makeWorker, const std::function<void()>& begin);
    // On the upload thread: the outcome of the attempt.
    void endAttempt(int status, const QString& videoId = QString());

private:
    int m_result = 0;
    QString m_video_id;
    std::atomic<bool> m_stopped{false};
    // Guards the pointer against the worker's deletion while `abort` posts to it.
    std::mutex m_worker_mutex;
    QObject* m_worker = nullptr;
};

} // namespace Orbel::Rendering
