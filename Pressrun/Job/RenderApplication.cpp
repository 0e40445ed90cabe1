#include "Pressrun/Job/RenderApplication.h"

#include <boost/make_shared.hpp>

#include <QDebug>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverNode.h"
#include "Pressrun/Job/RenderCommandLine.h"
#include "Pressrun/Protocol/BackgroundRendererController.h"
#include "Transitions/Registration/RegisterTransitions.h"
#include "Transitions/Registration/UndrawableTransitions.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Render/Renderer.h"

namespace Pressrun {

using Orbel::Foundation::makeString;

namespace {

// The Qt base's own arguments: the program name only.
int qtArgumentCount = 1;
char qtProgramName[] = "Pressrun";
char* qtArguments[] = {qtProgramName, nullptr};

const int configurationFailed = 1;

int configurationError(const QByteArray& message)
{
    std::fputs((message + '\n').constData(), stdout);
    std::fflush(stdout);
    return configurationFailed;
}

// The only child of that name in the archive file's root; null for an unreadable file, a missing child
// or several.
boost::shared_ptr<Orbel::Foundation::UnarchiverNode> archivedChild(const QString& path, const wchar_t* name)
{
    const Orbel::Foundation::Unarchiver unarchiver{Orbel::Foundation::Data(makeString(path))};
    return unarchiver.root()->child(name);
}

// The document's model; null when the document cannot be read (a required part missing, repeated or out
// of range fails a check of its reader), which is said on standard error.
std::shared_ptr<Orbel::MotionFramework::NewMotionModel>
readModel(const QString& path, const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    try {
        return Orbel::MotionFramework::NewMotionModel::unarchiveMotionModel(node);
    } catch (const std::exception& failure) {
        std::fputs(("The document " + path.toUtf8() + " cannot be read: " + failure.what() + '\n').constData(), stderr);
        std::fflush(stderr);
        return nullptr;
    }
}

// One diagnostic line (on standard error, marked as a log line) when the movie uses 3-D transitions this
// process cannot draw: the render still succeeds, with dissolves in their place.
void reportUndrawableTransitions(const Orbel::MotionFramework::NewMotionModel& model)
{
    const std::vector<Orbel::Foundation::String> names = Orbel::Transitions::undrawableTransitions(model);
    if (names.empty())
        return;
    qWarning().noquote() << "Without OpenGL these 3-D transitions are rendered as dissolves:"
                         << Orbel::Foundation::getQString(Orbel::Transitions::joinedTransitionNames(names));
}

} // namespace

void addPlugInFolder(const QString& folder)
{
    if (!folder.isEmpty() && QDir(folder).exists())
        QCoreApplication::addLibraryPath(QDir(folder).absolutePath());
}

RenderApplication::RenderApplication(int argc, char** argv, bool)
    : QApplication(qtArgumentCount, qtArguments)
    , m_argc(argc)
    , m_argv(argv)
{
    QTimer::singleShot(500, this, &RenderApplication::serve);
}

RenderApplication::~RenderApplication() = default;

void RenderApplication::serve()
{
    exit(runJob());
}

void RenderApplication::choosePlugInFolder(const RenderCommandLine& line) const
{
    if (line.plainPlugInFolder) {
        qDebug() << "PLUG-IN DIRECTORY" << *line.plainPlugInFolder;
        addPlugInFolder(*line.plainPlugInFolder);
    } else if (line.encodedPlugInFolder) {
        if (line.verbose)
            qDebug() << "Plug ins " << *line.encodedPlugInFolder;
        addPlugInFolder(*line.encodedPlugInFolder);
    }
}

int RenderApplication::runJob()
{
    if (!isRenderCommand(m_argc, m_argv))
        return configurationFailed;

    std::shared_ptr<BackgroundRendererController> controller;
    std::shared_ptr<Orbel::Rendering::Renderer> renderer;
    try {
        const RenderCommandLine line = parseRenderCommandLine(m_argc, m_argv);
        if (!line.inPath)
            return configurationError("No in file specified.");
        if (!line.outPath)
            return configurationError("No out file specified.");
        choosePlugInFolder(line);
        if (line.verbose) {
            qDebug() << "In file " << *line.inPath;
            qDebug() << "Out file " << *line.outPath;
        }

        const auto modelNode = archivedChild(*line.inPath, L"model");
        if (!modelNode)
            return configurationError("No model");
        auto model = readModel(*line.inPath, modelNode);
        if (!model)
            return configurationError("No model");
        // The OpenGL driver is loaded only for a movie with 3-D transitions. Read again once they are
        // registered, their effects take their plug-ins' defaults as in the desktop program.
        if (Orbel::Transitions::usesSceneTransitions(*model)
            && Orbel::Transitions::registerSceneTransitionsWherePossible()) {
            model = readModel(*line.inPath, archivedChild(*line.inPath, L"model"));
            if (!model)
                return configurationError("No model");
        }
        reportUndrawableTransitions(*model);

        if (line.settingsType && line.settingsIdentifier)
            return configurationError("Unrecognized settings-type (" + line.settingsType->toUtf8() + ").");

        boost::shared_ptr<Orbel::Rendering::MovieFormat> format;
        if (line.formatPath) {
            if (line.verbose)
                qDebug() << "Format file " << *line.formatPath;
            format = Orbel::Rendering::MovieFormat::unarchiveMovieFormat(archivedChild(*line.formatPath, L"format"));
        }
        if (!format)
            return configurationError("No movie format specified.");

        namespace Keys = Orbel::Imaging::RenderSessionKeys;
        const auto session = boost::make_shared<Orbel::MotionFramework::MotionSession>();
        session->setRenderingMode(Keys::ExportRenderingMode);
        session->setFloatValue(line.frameBlur, Keys::FrameBlur);
        session->setUnsignedIntValue(line.motionBlurSampleCount, Keys::MotionBlurSampleCount);
        model->updateMarkers(session);

        controller = std::make_shared<BackgroundRendererController>();
        renderer =
            std::make_shared<Orbel::Rendering::Renderer>(model, format, makeString(*line.outPath), session, controller);
        renderer->render();
        std::fflush(stderr);
        // Dropping the controller waits for the parent's "Exit" or the end of the input.
        renderer.reset();
        controller.reset();
        return 0;
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("RenderApplication::serve");
    }
    // The exception line is out, so the parent can answer it; only then wait for the reader.
    renderer.reset();
    controller.reset();
    return 1;
}

} // namespace Pressrun
