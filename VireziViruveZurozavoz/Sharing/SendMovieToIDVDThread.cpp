/*
 * Runs the hand-off as one straight sequence in handOff, which returns at the first failing step
 * with the outcome for it; run stores the result for reading after the thread has ended. The
 * scripting object is made inside handOff, so it is created, used and destroyed on the thread that
 * runs it. Commands accepted before a refusal are not undone.
 */
#include "VireziViruveZurozavoz/Sharing/SendMovieToIDVDThread.h"

#include <QFileInfo>

#include <cmath>

#include "VireziViruveZurozavoz/Sharing/IsIDVDReady.h"

namespace Orbel::Rendering {

namespace Platform = Kinemora::Platform;

// An empty maker or sleeper is replaced here, so handOff calls both without a check.
SendMovieToIDVDThread::SendMovieToIDVDThread(const QString& projectName, const QString& projectPath,
                                             const QString& moviePath, bool createNewProject,
                                             const MotionFramework::AspectRatio& aspectRatio, int videoStandard,
                                             Platform::DvdAuthoringScriptingMaker makeScripting, Sleeper sleeper)
    : m_project_name(projectName)
    , m_project_path(projectPath)
    , m_movie_path(moviePath)
    , m_create_new_project(createNewProject)
    , m_aspect_ratio(aspectRatio)
    , m_video_standard(videoStandard)
    , m_make_scripting(makeScripting ? std::move(makeScripting) : Platform::makeDvdAuthoringScripting)
    , m_sleeper(sleeper ? std::move(sleeper) : [] { QThread::sleep(1); })
{
}

QString SendMovieToIDVDThread::movieName(const QString& moviePath)
{
    return QFileInfo(moviePath).completeBaseName();
}

bool SendMovieToIDVDThread::isFourByThree(const MotionFramework::AspectRatio& aspectRatio)
{
    const float ratio = float(aspectRatio.numerator) / float(aspectRatio.denominator);
    // The tolerance absorbs float rounding: 640 by 480 gives about 1.3333334 and matches, 16 by 9
    // gives about 1.78 and does not.
    return std::fabs(ratio - 1.3333334f) < 0.00001f;
}

void SendMovieToIDVDThread::run()
{
    m_outcome = handOff();
}

SendMovieToIDVDThread::Outcome SendMovieToIDVDThread::handOff()
{
    const std::unique_ptr<Platform::DvdAuthoringScripting> application = m_make_scripting();
    if (!application || !application->available())
        return NotAvailable;

    bool ready = false;
    // No wait follows the last question, so 31 questions take at most 30 waits; a program ready at
    // the third costs two.
    for (int question = 1; question <= ReadinessQuestions && !ready; ++question) {
        ready = IsIDVDReady(*application);
        if (!ready && question < ReadinessQuestions)
            m_sleeper();
    }
    if (!ready)
        return NotReady;

    if (!application->activate())
        return Refused;
    bool newProject = m_create_new_project;
    if (!newProject) {
        // A negative count is treated as a refusal. With 0 menus a new project is made, since the
        // movie is added to the current menu; with 1 or more the open project is kept.
        const int menus = application->menuCount();
        if (menus < 0)
            return Refused;
        newProject = menus == 0;
    }
    if (newProject && !application->newProject(m_project_name, m_project_path, true))
        return Refused;
    const std::uint32_t aspect =
        isFourByThree(m_aspect_ratio) ? Platform::DvdCodes::StandardAspectRatio : Platform::DvdCodes::WideAspectRatio;
    const std::uint32_t standard = m_video_standard == 0 ? Platform::DvdCodes::Ntsc : Platform::DvdCodes::Pal;
    if (!application->setAspectRatio(aspect) || !application->setTvStandard(standard))
        return Refused;
    if (!application->addMovieToCurrentMenu(m_movie_path, movieName(m_movie_path)))
        return Refused;
    return HandedOff;
}

} // namespace Orbel::Rendering
