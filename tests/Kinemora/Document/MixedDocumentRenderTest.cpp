// A document of what the window makes (the mixed job's small document, benchmarks/Support/MixedJob.h),
// rendered by the real render tool as Make Movie starts it: photos with two clip effects, a cube and a wipe,
// a video clip with AAC sound, a collage of two photos, three titles with in and out effects, and MP3 music
// trimmed, faded and split in two. The document is saved and
// opened again, and its movie copy goes to the tool in the dialog's "Small (E-Mail/Web)" preset (320 x 180
// at 12 frames per second, mono AAC). The movie has every frame and sound for its whole length, and the
// tool says nothing but its progress and its success.
// With KINEMORA_MIXED_JOB_FOLDER set, the job (media, document, archives and the tool's arguments, one a
// line, in "arguments") stays in that folder: scripts/memcheck-render.sh renders it again under valgrind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "DocumentSupport.h"
#include "MediaFileSupport.h"
#include "PressrunFrameSupport.h"
#include "PressrunToolSupport.h"
#include "SettingsTestSupport.h"

#include "BuiltInPlugInsSupport.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelApplication/Storage/DocumentFileReplacement.h"
#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"
#include "Platform/Media/MovieProbe.h"
#include "Support/MixedJob.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"
#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"

namespace {

namespace MF = Orbel::MotionFramework;

constexpr char KeptJobVariable[] = "KINEMORA_MIXED_JOB_FOLDER";
constexpr int FramesPerSecond = 12;
constexpr int MovieWidth = 320;
constexpr int MovieHeight = 180;

// The dialog's "Small (E-Mail/Web)" QuickTime preset of a 16:9 movie (AVRenderPanel's table).
boost::shared_ptr<Orbel::Rendering::AVMovieFormat> smallWebFormat()
{
    namespace Names = Orbel::Rendering::MovieFormatArchiveNames;
    const auto audio = std::make_shared<Orbel::Rendering::AudioFormat>(1, 22050, 16384, 8, 1, false);
    return boost::make_shared<Orbel::Rendering::AVMovieFormat>(
        L"av-web-low", Orbel::MotionFramework::AspectRatio(16, 9), 180, 1, FramesPerSecond, Names::H264Codec, 2949120,
        Names::AacCodec, audio);
}

// The document saved as the window saves it and opened again.
std::shared_ptr<DocumentModel> savedAndOpened(const std::shared_ptr<DocumentModel>& document, const QString& path)
{
    document->motionModel()->willSaveToPath(Orbel::Foundation::makeString(path));
    const QString failure = Orbel::Application::replaceDocumentFile(path, Kinemora::Testing::documentText(document));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Kinemora::Testing::readDocument(file.readAll());
}

// The samples of the movie's sound, decoded by the ffmpeg tool as 16-bit mono at the format's rate.
std::vector<qint16> decodedSound(const QString& movie)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", movie, "-map", "0:a:0", "-ac", "1", "-ar", "22050", "-f", "s16le", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<qint16> samples(std::size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

// The loudest sample between the two times.
int loudestBetween(const std::vector<qint16>& samples, double from, double to)
{
    int loudest = 0;
    for (auto index = std::size_t(from * 22050); index < std::size_t(to * 22050) && index < samples.size(); ++index)
        loudest = std::max(loudest, std::abs(int(samples[index])));
    return loudest;
}

class MixedDocumentRender : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(MixedDocumentRender, TheToolMakesTheWholeMovieOfWhatTheWindowMakes)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    Kinemora::Testing::registerBuiltInPlugInsOnce();
    std::optional<Kinemora::Testing::TemporaryFolder> temporary;
    QString folder = qEnvironmentVariable(KeptJobVariable);
    if (folder.isEmpty()) {
        temporary.emplace();
        folder = temporary->path();
    }
    folder = QDir(folder).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder + "/PlugIns"));

    QString error;
    const auto built = Kinemora::Benchmarks::buildMixedDocument(folder, Kinemora::Benchmarks::smallMixedJob(), &error);
    ASSERT_TRUE(built) << error.toStdString();
    const auto document = savedAndOpened(built, folder + "/Mixed.knm53");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->allPhotoTracks().size(), 1u);
    EXPECT_EQ(document->firstPhotoTrack()->sequenceClipCount(), 5u);
    EXPECT_EQ(document->firstPhotoTrack()->layoutCount(), 3u);

    // Make Movie: a copy of the movie archived as "model", the chosen format as "format", motion blur off.
    const auto movie = document->motionModel()->copy(true);
    const double seconds = movie->totalExportDuration().seconds();
    const QString modelFile = PressrunTest::writeArchive(folder + "/model.xml", L"model", MF::archivableHandle(movie));
    const QString formatFile = PressrunTest::writeArchive(folder + "/format.xml", L"format", smallWebFormat());
    const QString target = folder + "/Mixed.mov";
    QFile::remove(target);
    const QStringList arguments = PressrunTest::renderArguments(formatFile, modelFile, target, folder + "/PlugIns");
    {
        QFile kept(folder + "/arguments");
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write((arguments.join('\n') + '\n').toUtf8());
    }

    // A session's private runtime folder, which Qt asks for; each log line says its type.
    const QString runtime = folder + "/runtime";
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PressrunTest::ToolRun run(arguments, false,
                              {{"QT_MESSAGE_PATTERN", "%{type}: %{message}"}, {"XDG_RUNTIME_DIR", runtime}});
    ASSERT_TRUE(run.waitForLine("Success")) << run.errorLines().join('\n').toStdString();
    run.write("Exit\n");
    EXPECT_EQ(run.finish(), 0);
    // Progress and the success only: no error or exception line, and no warning of Qt's or the media layer's
    // but x264's advice against the encoder threads asked for on a machine of more than ten processors, and,
    // where this machine has no OpenGL, the tool's word that the cube becomes a dissolve.
    const bool withoutOpenGL = !Orbel::Imaging::hasPixelBuffers();
    QStringList complaints;
    for (const QString& line : run.errorLines()) {
        if (!line.startsWith("Progress ") && line != "Success" && !line.startsWith("log: debug: ")
            && !(line.startsWith("Media: ffmpeg warning: [libx264 @ ")
                 && line.contains("Using a thread count greater than 16 is not recommended."))
            && !(withoutOpenGL
                 && line == "log: warning: Without OpenGL these 3-D transitions are rendered as dissolves: Cube"))
            complaints << line;
    }
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join('\n').toStdString();

    const QJsonObject probe = Kinemora::Testing::probeMovie(target);
    const QJsonObject video = Kinemora::Testing::probedStream(probe, "video");
    const QJsonObject audio = Kinemora::Testing::probedStream(probe, "audio");
    EXPECT_EQ(video["width"].toInt(), MovieWidth);
    EXPECT_EQ(video["height"].toInt(), MovieHeight);
    EXPECT_EQ(video["nb_frames"].toString().toInt(), int(std::ceil(seconds * FramesPerSecond - 1e-3)));
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_NEAR(audio["duration"].toString().toDouble(), seconds, 0.01);
    // The music, heard to 6.5 s, outlasts the photos: none before its in time, both halves loud, then its fade.
    EXPECT_NEAR(seconds, 6.5, 1e-3);
    const std::vector<qint16> sound = decodedSound(target);
    EXPECT_NEAR(double(sound.size()) / 22050, seconds, 0.05);
    EXPECT_LT(loudestBetween(sound, 0.0, 0.45), 100);
    EXPECT_GT(loudestBetween(sound, 1.0, 2.9), 2000);
    EXPECT_GT(loudestBetween(sound, 3.1, 5.5), 2000);
    EXPECT_LT(loudestBetween(sound, 6.4, seconds), loudestBetween(sound, 4.5, 5.5) / 2);
    // A frame of the video clip, decoded, is a picture of the size.
    EXPECT_EQ(PressrunTest::decodedFrame(target, FramesPerSecond * 3).size(), MovieWidth * MovieHeight * 4);
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

} // namespace
