#pragma once
// The base of the controllers that run the uploads of one movie for a render panel: `start` begins the
// first attempt a second later, `cancel` stops the current one (also before it runs), and a new attempt
// can follow an ended one. Reports the start, the progress (0 to 1) and the end of every attempt; once
// cancelled, every end reports 3 and no later attempt sends anything.
// Thread contract: main thread only.
#include <QObject>
#include <QString>

#include <memory>

namespace Orbel::Rendering {

class UploadMovieThread;

class UploadController : public QObject {
    Q_OBJECT

public:
    // The milliseconds between `start` and the first attempt.
    static constexpr int StartDelay = 1000;
    static constexpr int CancelledStatus = 3;

    ~UploadController() override;

    void start();
    void cancel();

signals:
    void beginUpload();
    void updateUploadProgress(float progress);
    // 0 uploaded, 1 log-in failed, 2 upload failed, 3 cancelled.
    void finishUpload(int status, QString video_id);

protected:
    UploadController();
    virtual std::unique_ptr<UploadMovieThread> makeThread() const = 0;
    bool attemptRunning() const;
    // A new attempt at once in place of the ended one; false while an attempt runs.
    bool startAgain();

private slots:
    void threadStarted();
    void threadFinished();
    void threadUploadProgress(qint64 bytesSent, qint64 bytesTotal);

private:
    void takeThread();

    bool m_cancelled = false;
    std::unique_ptr<UploadMovieThread> m_thread;
};

} // namespace Orbel::Rendering
