#pragma once
// Hands a finished movie to the DVD authoring program on a thread of its own: waits until the program is
// ready (asked up to 31 times, a second apart), brings it forward, makes a new project when asked to or
// when the open one has no menus, sets the aspect ratio ('stnd' for 4:3, else 'wide') and the TV standard
// ('ntsc' or 'pal '), and adds the movie, named after its file, to the current menu. The outcome says
// whether the movie got there and, if not, why.
// Thread contract: made, started and read on the main thread; the hand-off runs on the thread.
#include <QString>
#include <QThread>

#include <functional>

#include "OrbelFoundation/AspectRatio.h"
#include "Platform/DvdAuthoring/DvdAuthoringScripting.h"

namespace Orbel::Rendering {

class SendMovieToIDVDThread : public QThread {
    Q_OBJECT

public:
    enum Outcome {
        HandedOff,
        // No program to hand the movie to.
        NotAvailable,
        // The program never said it was ready.
        NotReady,
        // The program refused a command.
        Refused,
    };

    // Waits a second between two readiness questions.
    using Sleeper = std::function<void()>;
    static constexpr int ReadinessQuestions = 31;

    // Video standard 0 is NTSC, any other PAL.
    SendMovieToIDVDThread(const QString& projectName, const QString& projectPath, const QString& moviePath,
                          bool createNewProject, const MotionFramework::AspectRatio& aspectRatio, int videoStandard,
                          Kinemora::Platform::DvdAuthoringScriptingMaker makeScripting = {}, Sleeper sleeper = {});

    // The hand-off on the calling thread (run does it on the thread).
    Outcome handOff();
    // After the thread has finished.
    Outcome outcome() const { return m_outcome; }

    // The file name without its last suffix: "Trip.final" for ".../Trip.final.mov".
    static QString movieName(const QString& moviePath);
    // Whether width / height is 4:3 within 0.00001.
    static bool isFourByThree(const MotionFramework::AspectRatio& aspectRatio);

protected:
    void run() override;

private:
    QString m_project_name;
    QString m_project_path;
    QString m_movie_path;
    bool m_create_new_project;
    MotionFramework::AspectRatio m_aspect_ratio;
    int m_video_standard;
    Kinemora::Platform::DvdAuthoringScriptingMaker m_make_scripting;
    Sleeper m_sleeper;
    Outcome m_outcome = NotAvailable;
};

} // namespace Orbel::Rendering
