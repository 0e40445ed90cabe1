#pragma once
// Runs the hand-off of one movie to the DVD authoring program (SendMovieToIDVDThread) for the DVD
// panel: `start` begins it a second later; its start and end are reported, the end with 0 when the movie
// was handed off and 4 when it was not (the outcome then says why). Cancelling does not stop a
// hand-off.
// Thread contract: main thread only.
#include <QObject>
#include <QString>

#include <memory>

#include "VireziViruveZurozavoz/Sharing/SendMovieToIDVDThread.h"

namespace Orbel::Rendering {

class IDVDUploadController : public QObject {
    Q_OBJECT

public:
    static constexpr int StartDelay = 1000;
    static constexpr int HandedOffStatus = 0;
    static constexpr int CancelledStatus = 3;
    static constexpr int NotHandedOffStatus = 4;

    IDVDUploadController(const QString& projectName, const QString& projectPath, const QString& moviePath,
                         bool createNewProject, const MotionFramework::AspectRatio& aspectRatio, int videoStandard,
                         Kinemora::Platform::DvdAuthoringScriptingMaker makeScripting = {},
                         SendMovieToIDVDThread::Sleeper sleeper = {});
    // A hand-off still running is left to end on its own; its thread then goes.
    ~IDVDUploadController() override;

    // Once.
    void start();
    // Does nothing: a hand-off under way is not interrupted.
    void cancel() {}

    // The outcome of the ended hand-off.
    SendMovieToIDVDThread::Outcome outcome() const { return m_outcome; }

signals:
    void beginUpload();
    void finishUpload(int status);

private slots:
    void threadStarted();
    void threadFinished();

private:
    QString m_project_name;
    QString m_project_path;
    QString m_movie_path;
    bool m_create_new_project;
    MotionFramework::AspectRatio m_aspect_ratio;
    int m_video_standard;
    bool m_cancelled = false;
    Kinemora::Platform::DvdAuthoringScriptingMaker m_make_scripting;
    SendMovieToIDVDThread::Sleeper m_sleeper;
    std::unique_ptr<SendMovieToIDVDThread> m_thread;
    SendMovieToIDVDThread::Outcome m_outcome = SendMovieToIDVDThread::NotAvailable;
};

} // namespace Orbel::Rendering
