// Renders frames of the reference job (Support/ReferenceJob.h) through the frame renderer at 1920 x 1080 as a
// movie export asks for them, and either keeps them or compares them with frames kept before: the check that
// speed work which changes pixels leaves the movie looking the same.
//   CompareReferenceFrames write <folder> [--step N]     every Nth frame of the job (10 by default), as PNG
//   CompareReferenceFrames compare <folder>              the same frames again, against those in the folder
//   CompareReferenceFrames time <folder>                 every frame rendered, one at a time, with the CPU
//                                                        time of each (times.txt) and of each second
// --frames FIRST-LAST (after the job) keeps write and time to those frames, for a profile of one passage.
// After the mode, --job mixed takes the mixed job (Support/MixedJob.h, its media in mixed-job beside the
// program) in place of the reference job.
// The comparison prints, per frame and over all of them, the largest difference of one colour channel and
// the PSNR of the colour channels; it fails (exit status 1) unless every channel is within 1 level or the
// PSNR over all frames is at least 50 dB. The photos are kept in reference-job beside the program. The
// software rasterizer splits its scenes among as many threads as in the render tool.
#include "Support/MixedJob.h"
#include "Support/ReferenceJob.h"

#include "Imaging/Images/Image.h"
#include "Imaging/InitializeSharedCore.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "Kinemora/Document/DocumentModel.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Platform/GL/SoftwareRasterizerThreads.h"
#include "Transitions/Registration/RegisterTransitions.h"

#include <boost/make_shared.hpp>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

using namespace Orbel::MotionFramework;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kRate = 30.0f;
const char* const kListName = "frames.txt";

int compareUsage()
{
    std::fputs("usage: CompareReferenceFrames write <folder> [--job mixed] [--frames FIRST-LAST] [--step N]\n"
               "       CompareReferenceFrames compare <folder> [--job mixed]\n"
               "       CompareReferenceFrames time <folder> [--job mixed] [--frames FIRST-LAST]\n",
               stderr);
    return 2;
}

QString frameFileName(int frame)
{
    return QString("frame-%1.png").arg(frame, 5, 10, QChar('0'));
}

// The differences of two frames' colour channels (alpha is not shown in a movie).
struct FrameDifference {
    int largest = 0;
    double squaredSum = 0;
    double samples = 0;
};

FrameDifference differenceOf(const QImage& before, const QImage& after)
{
    FrameDifference difference;
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        difference.largest = 255;
        difference.squaredSum = 255.0 * 255.0;
        difference.samples = 1;
        return difference;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channels[3] = {qRed(rowA[x]) - qRed(rowB[x]), qGreen(rowA[x]) - qGreen(rowB[x]),
                                     qBlue(rowA[x]) - qBlue(rowB[x])};
            for (const int channel : channels) {
                difference.largest = std::max(difference.largest, std::abs(channel));
                difference.squaredSum += double(channel) * double(channel);
            }
        }
    }
    difference.samples = 3.0 * a.width() * a.height();
    return difference;
}

double psnrOf(double squaredSum, double samples)
{
    if (squaredSum <= 0)
        return std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(255.0 * 255.0 * samples / squaredSum);
}

QImage renderFrame(Exporter& exporter, const MotionSessionPtr& session, int frame)
{
    const float start = float(frame) / kRate;
    const auto image = exporter.imageForTimeInterval(TimeInterval(MediaTime(start), MediaTime(start + 1.0f / kRate)),
                                                     Orbel::geometry::Size(float(kWidth), float(kHeight)), session);
    return image ? Orbel::Imaging::getQImage(image).copy() : QImage();
}

// The frames a run renders: [first, end).
struct FrameRange {
    int first = 0;
    int end = std::numeric_limits<int>::max();
};

int writeFrames(Exporter& exporter, const MotionSessionPtr& session, const QDir& folder, const FrameRange& frames,
                int step)
{
    QFile list(folder.filePath(kListName));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream names(&list);
    for (int frame = frames.first; frame < frames.end; frame += step) {
        // Quality 100 is the fastest PNG, still lossless.
        if (!renderFrame(exporter, session, frame).save(folder.filePath(frameFileName(frame)), "PNG", 100)) {
            std::fprintf(stderr, "could not write frame %d\n", frame);
            return 1;
        }
        names << frame << '\n';
    }
    names.flush();
    return list.flush() ? 0 : 1;
}

int compareFrames(Exporter& exporter, const MotionSessionPtr& session, const QDir& folder)
{
    QFile list(folder.filePath(kListName));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "no %s in %s: write the frames first\n", kListName, qPrintable(folder.path()));
        return 2;
    }
    FrameDifference total;
    double worstPsnr = std::numeric_limits<double>::infinity();
    int compared = 0;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const int frame = line.trimmed().toInt();
        const QImage kept(folder.filePath(frameFileName(frame)));
        if (kept.isNull()) {
            std::fprintf(stderr, "could not read frame %d\n", frame);
            return 2;
        }
        const FrameDifference difference = differenceOf(kept, renderFrame(exporter, session, frame));
        const double psnr = psnrOf(difference.squaredSum, difference.samples);
        worstPsnr = std::min(worstPsnr, psnr);
        std::printf("frame %5d: largest difference %3d, PSNR %.2f dB\n", frame, difference.largest, psnr);
        total.largest = std::max(total.largest, difference.largest);
        total.squaredSum += difference.squaredSum;
        total.samples += difference.samples;
        ++compared;
    }
    const double psnr = psnrOf(total.squaredSum, total.samples);
    std::printf("%d frames: largest difference %d, PSNR %.2f dB over all, %.2f dB at the worst frame\n", compared,
                total.largest, psnr, worstPsnr);
    const bool same = compared > 0 && (total.largest <= 1 || psnr >= 50.0);
    std::printf("%s\n", same ? "within bounds" : "BEYOND BOUNDS (more than 1 level and under 50 dB)");
    return same ? 0 : 1;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The process's CPU time of each frame (the blur's second thread counts too), one frame at a time.
int timeFrames(Exporter& exporter, const MotionSessionPtr& session, const QDir& folder, const FrameRange& frames)
{
    QFile list(folder.filePath("times.txt"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream times(&list);
    double secondSum = 0;
    int inSecond = 0;
    double total = 0;
    double worst = 0;
    int worstFrame = 0;
    for (int frame = frames.first; frame < frames.end; ++frame) {
        const double before = processSeconds();
        if (renderFrame(exporter, session, frame).isNull()) {
            std::fprintf(stderr, "could not render frame %d\n", frame);
            return 1;
        }
        const double milliseconds = 1000.0 * (processSeconds() - before);
        times << frame << ' ' << milliseconds << '\n';
        secondSum += milliseconds;
        ++inSecond;
        total += milliseconds;
        if (milliseconds > worst) {
            worst = milliseconds;
            worstFrame = frame;
        }
        if ((frame + 1) % int(kRate) == 0 || frame + 1 == frames.end) {
            std::printf("second %3d: %6.1f ms per frame\n", frame / int(kRate), secondSum / inSecond);
            secondSum = 0;
            inSecond = 0;
        }
    }
    const int frameCount = frames.end - frames.first;
    std::printf("%d frames: %.1f ms per frame, at most %.1f ms (frame %d)\n", frameCount, total / frameCount, worst,
                worstFrame);
    times.flush();
    return list.flush() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the render tool draws its scenes.
    Kinemora::Platform::useRenderToolRasterizerThreads();
    QGuiApplication application(argc, argv);
    Orbel::Imaging::InitializeSharedCore();

    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2)
        return compareUsage();
    const QString mode = arguments.takeFirst();
    const QDir folder(QDir(arguments.takeFirst()).absolutePath());
    bool mixed = false;
    if (arguments.size() >= 2 && arguments[0] == "--job" && arguments[1] == "mixed") {
        mixed = true;
        arguments = arguments.mid(2);
    }
    FrameRange frames;
    if (arguments.size() >= 2 && arguments[0] == "--frames" && mode != "compare") {
        const QStringList bounds = arguments[1].split('-');
        bool firstRead = false;
        bool lastRead = false;
        frames.first = bounds.value(0).toInt(&firstRead);
        frames.end = bounds.value(1).toInt(&lastRead) + 1;
        if (bounds.size() != 2 || !firstRead || !lastRead || frames.first < 0 || frames.end <= frames.first)
            return compareUsage();
        arguments = arguments.mid(2);
    }
    int step = 10;
    if (arguments.size() == 2 && arguments[0] == "--step" && mode == "write")
        step = arguments[1].toInt();
    else if (!arguments.isEmpty())
        return compareUsage();
    if ((mode != "write" && mode != "compare" && mode != "time") || step < 1)
        return compareUsage();
    if (mode != "compare" && !QDir().mkpath(folder.path()))
        return 1;

    std::shared_ptr<NewMotionModel> model;
    if (mixed) {
        const QString media = QDir(QCoreApplication::applicationDirPath()).filePath("mixed-job");
        QDir().mkpath(media);
        // The document's preferences go to the job's own settings, not the user's.
        qputenv("XDG_CONFIG_HOME", QDir(media).filePath("settings").toLocal8Bit());
        Orbel::Transitions::registerTransitions();
        QString error;
        const auto document =
            Kinemora::Benchmarks::buildMixedDocument(media, Kinemora::Benchmarks::referenceMixedJob(), &error);
        if (!document) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        model = document->motionModel()->copy(true);
    } else {
        const QString photos = QDir(QCoreApplication::applicationDirPath()).filePath("reference-job");
        QDir().mkpath(photos);
        model = Kinemora::Benchmarks::buildReferenceJob(photos, Kinemora::Benchmarks::ReferenceJobOptions());
    }
    const int frameCount = int(std::ceil(model->totalExportDuration().seconds() * kRate - 1e-3));
    frames.end = std::min(frames.end, frameCount);
    if (frames.first >= frames.end)
        return compareUsage();

    int status = 0;
    {
        Exporter exporter(model);
        const auto session = boost::make_shared<MotionSession>();
        session->setRenderingMode(Orbel::Imaging::RenderSessionKeys::ExportRenderingMode);
        session->setUnsignedIntValue(1, Orbel::Imaging::RenderSessionKeys::MotionBlurSampleCount);
        if (mode == "write")
            status = writeFrames(exporter, session, folder, frames, step);
        else if (mode == "compare")
            status = compareFrames(exporter, session, folder);
        else
            status = timeFrames(exporter, session, folder, frames);
    }
    Orbel::Foundation::ExecuteMainThreadFunctions();
    return status;
}
