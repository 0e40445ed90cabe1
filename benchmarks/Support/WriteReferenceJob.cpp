// Writes a job of the render benchmarks as the render tool reads it: the media, the model archive (root
// "root", child "model") and the movie format archive (child "format": 1920 x 1080 H.264 at 30 frames per
// second with AAC sound). The reference job (ReferenceJob.h) by default; with --job mixed the mixed job
// (MixedJob.h: a user's document built through the document model, its preferences kept in the folder's
// "settings"), whose size options are fixed.
//   WriteReferenceJob <folder> [--job reference|mixed] [--photos N] [--photo-size WxH]
// Prints the paths of the two archives and the movie's length in seconds, one a line.
#include <boost/make_shared.hpp>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "Support/MixedJob.h"
#include "Support/ReferenceJob.h"

#include "Imaging/InitializeSharedCore.h"
#include "Kinemora/Document/DocumentModel.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Registration/RegisterTransitions.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"

namespace {

bool writeArchive(const QString& path, const wchar_t* childName,
                  const boost::shared_ptr<Orbel::Foundation::Archivable>& object)
{
    const boost::shared_ptr<Orbel::Foundation::Archiver> archiver(new Orbel::Foundation::Archiver(L"root"));
    archiver->addChild(childName, object);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << Orbel::Foundation::getQString(archiver->string());
    stream.flush();
    return stream.status() == QTextStream::Ok && file.flush();
}

int usage()
{
    std::fputs("usage: WriteReferenceJob <folder> [--job reference|mixed] [--photos N] [--photo-size WxH]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Orbel::Imaging::InitializeSharedCore();

    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString folder = QDir(arguments.takeFirst()).absolutePath();
    Kinemora::Benchmarks::ReferenceJobOptions options;
    bool mixed = false;
    while (arguments.size() >= 2) {
        const QString option = arguments.takeFirst();
        const QString value = arguments.takeFirst();
        if (option == "--job" && (value == "reference" || value == "mixed")) {
            mixed = value == "mixed";
        } else if (option == "--photos") {
            options.photoCount = value.toInt();
        } else if (option == "--photo-size") {
            const QStringList size = value.split('x');
            if (size.size() != 2)
                return usage();
            options.photoWidth = size[0].toInt();
            options.photoHeight = size[1].toInt();
        } else {
            return usage();
        }
    }
    if (!arguments.isEmpty() || options.photoCount < 1 || options.photoWidth < 1 || options.photoHeight < 1)
        return usage();
    if (!QDir().mkpath(folder))
        return 1;

    std::shared_ptr<Orbel::MotionFramework::NewMotionModel> model;
    if (mixed) {
        // The document's preferences go to the job's own settings, not the user's.
        qputenv("XDG_CONFIG_HOME", QDir(folder).filePath("settings").toLocal8Bit());
        Orbel::Transitions::registerTransitions();
        QString error;
        const auto document =
            Kinemora::Benchmarks::buildMixedDocument(folder, Kinemora::Benchmarks::referenceMixedJob(), &error);
        if (!document) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // Make Movie's copy, motion blur off.
        model = document->motionModel()->copy(true);
    } else {
        model = Kinemora::Benchmarks::buildReferenceJob(folder, options);
    }
    const auto format = boost::make_shared<Orbel::Rendering::AVMovieFormat>();
    format->videoCodec = L"h264";
    format->audioCodec = L"aac";
    format->audioFormat = Orbel::Rendering::AudioFormat::defaultAudioFormat();
    format->pixelWidth = 1920;
    format->pixelHeight = 1080;
    format->timescale = 30;
    format->frameDuration = 1;

    const QString modelPath = QDir(folder).filePath("job-model.xml");
    const QString formatPath = QDir(folder).filePath("job-format.xml");
    if (!writeArchive(modelPath, L"model", Orbel::MotionFramework::archivableHandle(model))
        || !writeArchive(formatPath, L"format", format))
        return 1;
    std::printf("%s\n%s\n%.6f\n", qPrintable(modelPath), qPrintable(formatPath),
                model->totalExportDuration().seconds());
    Orbel::Foundation::ExecuteMainThreadFunctions();
    return 0;
}
