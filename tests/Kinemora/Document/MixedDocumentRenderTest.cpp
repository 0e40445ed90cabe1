// A document of what the window makes, rendered by the real render tool as Make Movie starts it: photos
// with two clip effects, a cube and a wipe, a video clip with AAC sound, a collage of two photos, three
// titles with in and out effects, and MP3 music trimmed, faded and split in two. The document is saved and
// opened again, and its movie copy goes to the tool in the dialog's "Small (E-Mail/Web)" preset (320 x 180
// at 12 frames per second, mono AAC). The movie has every frame and sound for its whole length, and the
// tool says nothing but its progress and its success.
// With KINEMORA_MIXED_JOB_FOLDER set, the job (media, document, archives and the tool's arguments, one a
// line, in "arguments") stays in that folder: scripts/memcheck-render.sh renders it again under valgrind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "DocumentSupport.h"
#include "MediaFileSupport.h"
#include "PressrunFrameSupport.h"
#include "PressrunToolSupport.h"
#include "SettingsTestSupport.h"

#include "BuiltInPlugInsSupport.h"
#include "Imaging/Loading/ImageSourceProperties.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/StyledTitle.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelApplication/Storage/DocumentFileReplacement.h"
#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"
#include "Platform/Media/MovieProbe.h"
#include "Support/TemporaryFolder.h"
#include "Transitions/Layouts/CollageLayout.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"
#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"

namespace {

namespace MF = Orbel::MotionFramework;
using Kinemora::Testing::fileURL;

constexpr char KeptJobVariable[] = "KINEMORA_MIXED_JOB_FOLDER";
constexpr int FramesPerSecond = 12;
constexpr int MovieWidth = 320;
constexpr int MovieHeight = 180;

// A photo a camera might give: a gradient with a dark square, 320 x 240 JPEG.
bool writePhoto(const QString& path, int index)
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 320, 240);
    gradient.setColorAt(0, QColor::fromHsv((index * 97) % 360, 220, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 97 + 150) % 360, 160, 120));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(40 + 30 * index, 60, 90, 90), QColor(20, 20, 30));
    painter.end();
    return image.save(path, "JPEG", 90);
}

// The dialog's "Small (E-Mail/Web)" QuickTime preset of a 16:9 movie (AVRenderPanel's table).
boost::shared_ptr<Orbel::Rendering::AVMovieFormat> smallWebFormat()
{
    namespace Names = Orbel::Rendering::MovieFormatArchiveNames;
    const auto audio = std::make_shared<Orbel::Rendering::AudioFormat>(1, 22050, 16384, 8, 1, false);
    return boost::make_shared<Orbel::Rendering::AVMovieFormat>(
        L"av-web-low", Orbel::MotionFramework::AspectRatio(16, 9), 180, 1, FramesPerSecond, Names::H264Codec, 2949120,
        Names::AacCodec, audio);
}

// A clip effect as the effects dialog makes it, the plug-in's defaults, with one parameter's slider moved.
std::shared_ptr<MF::ConfigurableEffect> dialogClipEffect(const wchar_t* identifier, const wchar_t* key, float value)
{
    const auto effect = std::make_shared<MF::ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
    MF::ClipEffectBehavior::initialize(effect);
    effect->populateDefaultValues();
    effect->setParameterForKey(value, key);
    return effect;
}

void addTitle(const boost::shared_ptr<ObjectDocumentTrack>& track, const QString& text, float start,
              const wchar_t* inEffect, const wchar_t* outEffect)
{
    const Preferences& preferences = *Preferences::instance();
    const auto title =
        makeStyledTitle(text, preferences.titleAttributes(), Orbel::geometry::Point(0.1f, 0.1f), 16.0f / 9.0f,
                        MF::MediaTime(preferences.titleDuration()), MF::MediaTime(preferences.titleFadeInTime()),
                        MF::MediaTime(preferences.titleFadeOutTime()));
    track->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MF::MEDIA_TIME_ZERO);
    title->setObjectClipStartTime(MF::MediaTime(start));
    title->inEffect()->setIdentifier(inEffect);
    title->outEffect()->setIdentifier(outEffect);
}

// The media and the document of the job in the folder; the document, or null after a failed check.
std::shared_ptr<DocumentModel> buildMixedDocument(const QString& folder)
{
    Preferences& preferences = *Preferences::instance();
    preferences.setAspectRatio(16.0f / 9.0f);
    preferences.setMovieSize(Orbel::geometry::Size(MovieWidth, MovieHeight));
    preferences.setMotionDuration(1.0f);
    preferences.setHoldDuration(0.25f);
    preferences.setTransitionDuration(0.5f);
    preferences.setTitleDuration(1.5f);
    preferences.setTitleFadeInTime(0.5f);
    preferences.setTitleFadeOutTime(0.5f);

    const QString video = folder + "/walk.mov";
    const QString music = folder + "/music.mp3";
    // A camera's clip: H.264 pictures with AAC sound.
    const QString videoError = Kinemora::Testing::runFFmpeg(
        {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=30:duration=2", "-f", "lavfi", "-i",
         "sine=frequency=660:sample_rate=44100:duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
         "yuv420p", "-c:a", "aac", "-shortest", video});
    EXPECT_TRUE(videoError.isEmpty()) << videoError.toStdString();
    const QString musicError =
        Kinemora::Testing::runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=7", "-ac",
                                      "2", "-c:a", "libmp3lame", "-b:a", "128k", music});
    EXPECT_TRUE(musicError.isEmpty()) << musicError.toStdString();
    std::vector<QString> photos;
    for (int index = 0; index < 4; ++index) {
        photos.push_back(QString("%1/photo-%2.jpg").arg(folder).arg(index));
        EXPECT_TRUE(writePhoto(photos.back(), index));
    }
    if (::testing::Test::HasFailure())
        return nullptr;

    const auto document = Kinemora::Testing::newDocument();
    const auto track = document->addPhotoTrack();
    const auto receivePhoto = [&](const QString& path) {
        const auto properties =
            std::make_shared<Orbel::Imaging::ImageSourceProperties>(Orbel::Foundation::makeString(path));
        return document->receiveImage(properties, fileURL(path), track, nullptr, true);
    };
    EXPECT_TRUE(receivePhoto(photos[0]));
    const auto promise = document->receiveVideo(fileURL(video), track, nullptr);
    bool arrived = false;
    EXPECT_TRUE(promise->run(document, arrived));
    for (int index = 1; index < 4; ++index)
        EXPECT_TRUE(receivePhoto(photos[index]));
    if (::testing::Test::HasFailure())
        return nullptr;

    // The second and third photos grouped for a collage (grouping puts copies in the clips' places).
    track->groupSequenceClips({track->sequenceClipAtIndex(2), track->sequenceClipAtIndex(3)});
    const std::list<DocumentModel::Clip> sequence = track->sequenceClips();
    const std::vector<DocumentModel::Clip> clips(sequence.begin(), sequence.end());
    boost::shared_ptr<PhotoLayout> collage;
    for (const auto& layout : track->layouts()) {
        if (layout->sequenceClips() == std::vector<DocumentModel::Clip>{clips[2], clips[3]})
            collage = layout;
    }
    EXPECT_TRUE(collage);
    if (!collage)
        return nullptr;
    collage->group.lock()->setLayoutIdentifier(Orbel::Layouts::CollageLayoutIdentifier);

    // The first photo in black and white, pixelated, for the whole clip (the effects dialog's group).
    const auto effects = std::make_shared<MF::ClipEffectGroup>(0.0f, 1.0f);
    for (const auto& effect : {dialogClipEffect(L"com.orbelworks.motion.effect.Monochrome", L"inputStrength", 1.0f),
                               dialogClipEffect(L"com.orbelworks.motion.effect.Pixelate", L"inputScale", 0.4f)})
        effects->insertObjectAtIndex(effect, effects->clipEffectCount(), MF::ClipEffectGroup::ClipEffectsKey);
    clips[0]->insertObjectAtIndex(effects, unsigned(clips[0]->clipEffectGroups().size()),
                                  MF::NewClip::ClipEffectGroupsKey);
    // A cube into the video, a wipe out of it; dissolves, the preference, elsewhere.
    track->transitionForSequenceClip(clips[0])->transitionEffect()->setIdentifier(
        L"com.orbelworks.core.Cube3DTransition");
    track->transitionForSequenceClip(clips[1])->transitionEffect()->setIdentifier(
        L"com.orbelworks.core.Wipe2DTransition");

    // Titles with in and out effects, the second over the cube and the third over the collage.
    const auto titles = document->addObjectTrack();
    addTitle(titles, "Kinemora", 0.0f, MF::TextTransitionTypewriterIdentifier, MF::TextTransitionFadeIdentifier);
    addTitle(titles, "Walking", 1.4f, MF::TextTransitionScaleIdentifier, MF::TextTransitionMoveIdentifier);
    addTitle(titles, "Together", collage->startTime, MF::TextTransitionMoveIdentifier,
             MF::TextTransitionTypewriterIdentifier);

    // The music from 0.5 s of the file, faded in and out, split in two at 3 s.
    const auto sounds = document->addAudioTrack();
    const auto song = std::make_shared<MF::NewAudioClip>(fileURL(music));
    sounds->compositedClip()->addClip(song, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MEDIA_TIME_ZERO);
    song->setAudioClipStartTime(MF::MEDIA_TIME_ZERO);
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_IN, MF::MediaTime(0.5f));
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_OUT, MF::MediaTime(6.5f));
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_IN, MF::MediaTime(1.0f));
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_OUT, MF::MediaTime(6.0f));
    sounds->compositedClip()->splitAudioClip(song, MF::MediaTime(3.0f));
    EXPECT_EQ(sounds->audioClips().size(), 2u);
    return document;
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

    const auto built = buildMixedDocument(folder);
    ASSERT_TRUE(built);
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
