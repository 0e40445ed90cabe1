/*
 * Builds a whole document in code, with photos, a video, transitions, a collage, clip effects,
 * titles and split music, so that a run can render the same mixed movie again. A job is plain data
 * in a MixedJobOptions, which either of two functions fills in, one small and one of full size.
 * The builder first puts the job's durations and sizes into the shared preferences, then makes the
 * media in a folder, and only then feeds the document, as later steps read what earlier ones left.
 * Errors travel up as text, where an empty string means success.
 */
#include "Support/MixedJob.h"

#include "Support/ReferenceJob.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "Kinemora/Document/DocumentModel.h"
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
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Transitions/Layouts/CollageLayout.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <list>

namespace Kinemora::Benchmarks {

namespace {

namespace MF = Orbel::MotionFramework;

// Goes through a wide string, so letters outside ASCII in the folder's path survive; the temporary
// string lives until the URL has been made.
Orbel::Foundation::URL mixedJobFileURL(const QString& path)
{
    return Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str());
}

// The ffmpeg tool's error text, empty when it made the file.
QString runMixedJobFFmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    // The arguments go as a list with no shell between, so a path with spaces needs no quoting.
    // With -y an existing output is overwritten without a question, and -v error keeps the error
    // stream to what the caller should see.
    ffmpeg.start("ffmpeg", QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    // Waits up to ten minutes (600000 ms). A tool that could not start also ends here: it has
    // written no error output, so the process's own errorString is added to say why.
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return "ffmpeg failed: " + QString::fromUtf8(ffmpeg.readAllStandardError()) + ffmpeg.errorString();
    return QString();
}

// A photo a camera might give: a gradient with a dark square, as JPEG.
bool writeGradientPhoto(const QString& path, int index, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    // Steps of 97 degrees keep neighbouring photos apart in hue: photo 0 runs from hue 0 to 150,
    // photo 3 from 291 to 81 (441 less a full turn), photo 4 from 28 to 178.
    gradient.setColorAt(0, QColor::fromHsv((index * 97) % 360, 220, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 97 + 150) % 360, 160, 120));
    painter.fillRect(image.rect(), gradient);
    // The square moves 30 pixels right with each photo, from x = 40 for photo 0 to x = 100 for
    // photo 2.
    painter.fillRect(QRect(40 + 30 * index, 60, 90, 90), QColor(20, 20, 30));
    // The painter must let go of the image before it is saved.
    painter.end();
    return image.save(path, "JPEG", 90);
}

// Writes one of the reference job's photos unless it is already there. The file name given by
// writeMixedJobMedia carries the index and both sizes, so an existing file was made for the same
// arguments. A write that takes fewer bytes than the photo has counts as a failure.
bool writeDetailedPhoto(const QString& path, int index, int width, int height)
{
    if (QFile::exists(path))
        return true;
    QFile file(path);
    const QByteArray bytes = referencePhotoJPEG(index, width, height);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A clip effect as the effects dialog makes it, the plug-in's defaults, with one parameter's slider moved.
std::shared_ptr<MF::ConfigurableEffect> dialogClipEffect(const wchar_t* identifier, const wchar_t* key, float value)
{
    const auto effect = std::make_shared<MF::ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
    MF::ClipEffectBehavior::initialize(effect);
    effect->populateDefaultValues();
    // Set after the defaults are in, so that they cannot replace the moved slider's value.
    effect->setParameterForKey(value, key);
    return effect;
}

// Length and fades come from the shared preferences, not from the entry, so buildMixedDocument
// must have stored the job's values there before this is called. The entry gives only the text and
// the two effects; the start is passed apart because a negative one has to be resolved first.
void addMixedJobTitle(const boost::shared_ptr<ObjectDocumentTrack>& track, const MixedJobTitle& entry, float start)
{
    const Preferences& preferences = *Preferences::instance();
    const auto title =
        makeStyledTitle(entry.text, preferences.titleAttributes(), Orbel::geometry::Point(0.1f, 0.1f), 16.0f / 9.0f,
                        MF::MediaTime(preferences.titleDuration()), MF::MediaTime(preferences.titleFadeInTime()),
                        MF::MediaTime(preferences.titleFadeOutTime()));
    // The title joins the track at time zero and is moved to its start afterwards.
    track->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MF::MEDIA_TIME_ZERO);
    title->setObjectClipStartTime(MF::MediaTime(start));
    title->inEffect()->setIdentifier(entry.inEffect.c_str());
    title->outEffect()->setIdentifier(entry.outEffect.c_str());
}

// The photos, the video and the music in the folder; the error text, empty when all are there.
QString writeMixedJobMedia(const QString& folder, const MixedJobOptions& options, std::vector<QString>& photos,
                           QString& video, QString& music)
{
    // Named apart from the clips of earlier builds, whose encoding followed the processors ffmpeg could use.
    video = QString("%1/walk-%2x%3-%4s-1thread.mov")
                .arg(folder)
                .arg(options.videoWidth)
                .arg(options.videoHeight)
                .arg(double(options.videoSeconds));
    // The length is part of the name, so a job with another length makes its own file: 60 seconds
    // give music-60s.mp3.
    music = QString("%1/music-%2s.mp3").arg(folder).arg(double(options.musicFileSeconds));
    const QString seconds = QString::number(double(options.videoSeconds));
    // A camera's clip: H.264 pictures with AAC sound. One encoder thread: x264 divides its work by its thread
    // count, which follows the processors it may use, and the pictures it makes change with that count.
    if (!QFile::exists(video)) {
        // A test picture at 30 frames a second; the reference job's 5 seconds make 150 frames of
        // 1920 x 1080.
        const QString pictures = QString("testsrc=size=%1x%2:rate=30:duration=%3")
                                     .arg(options.videoWidth)
                                     .arg(options.videoHeight)
                                     .arg(seconds);
        // Two generated inputs, pictures and a 660 Hz tone, go into one file. Both are given the
        // same duration, and -shortest ends the file with whichever stream ends first.
        const QString error = runMixedJobFFmpeg(
            {"-f",      "lavfi",     "-i",        pictures,
             "-f",      "lavfi",     "-i",        "sine=frequency=660:sample_rate=44100:duration=" + seconds,
             "-c:v",    "libx264",   "-threads",  "1",
             "-preset", "ultrafast", "-pix_fmt",  "yuv420p",
             "-c:a",    "aac",       "-shortest", video});
        if (!error.isEmpty())
            return error;
    }
    if (!QFile::exists(music)) {
        const QString error = runMixedJobFFmpeg(
            {"-f", "lavfi", "-i",
             "sine=frequency=440:sample_rate=44100:duration=" + QString::number(double(options.musicFileSeconds)),
             "-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k", music});
        if (!error.isEmpty())
            return error;
    }
    for (int index = 0; index < options.photoCount; ++index) {
        // Detailed photos are kept between runs and so have their size in the name, as in
        // photo-03-3000x2000.jpg. Gradient photos are named by index alone and are written anew
        // each time, so one left by a job of another size is replaced.
        if (options.detailedPhotos) {
            photos.push_back(QString("%1/photo-%2-%3x%4.jpg")
                                 .arg(folder)
                                 .arg(index, 2, 10, QChar('0'))
                                 .arg(options.photoWidth)
                                 .arg(options.photoHeight));
            if (!writeDetailedPhoto(photos.back(), index, options.photoWidth, options.photoHeight))
                return "cannot write " + photos.back();
        } else {
            photos.push_back(QString("%1/photo-%2.jpg").arg(folder).arg(index));
            if (!writeGradientPhoto(photos.back(), index, options.photoWidth, options.photoHeight))
                return "cannot write " + photos.back();
        }
    }
    return QString();
}

} // namespace

// A short job that still passes through every kind of step. Whatever is not set here keeps the
// default of MixedJobOptions. Its two transitions go to the first two clips, and the title with
// the negative start goes to the collage.
MixedJobOptions smallMixedJob()
{
    MixedJobOptions options;
    options.transitions = {L"com.orbelworks.core.Cube3DTransition", L"com.orbelworks.core.Wipe2DTransition"};
    options.titles = {{"Kinemora", 0.0f, MF::TextTransitionTypewriterIdentifier, MF::TextTransitionFadeIdentifier},
                      {"Walking", 1.4f, MF::TextTransitionScaleIdentifier, MF::TextTransitionMoveIdentifier},
                      {"Together", -1.0f, MF::TextTransitionMoveIdentifier, MF::TextTransitionTypewriterIdentifier}};
    return options;
}

// The full-size job. Twelve photos and the video make thirteen clips; the collage takes the clips
// at 6 and 7, counted from 0 with the video included.
MixedJobOptions referenceMixedJob()
{
    MixedJobOptions options;
    options.photoCount = 12;
    options.photoWidth = 3000;
    options.photoHeight = 2000;
    options.detailedPhotos = true;
    options.videoWidth = 1920;
    options.videoHeight = 1080;
    options.videoSeconds = 5;
    options.movieWidth = 1920;
    options.movieHeight = 1080;
    options.motionSeconds = 4;
    options.holdSeconds = 0.5f;
    options.transitionSeconds = 1;
    options.titleSeconds = 5;
    options.titleFadeSeconds = 1;
    options.collageClip = 6;
    const wchar_t* const kinds[] = {
        L"com.orbelworks.core.Cube3DTransition", L"com.orbelworks.core.PageCurlQCTransition",
        L"com.orbelworks.core.Wipe2DTransition", L"com.orbelworks.core.Slide2DTransition",
        L"com.orbelworks.core.Push2DTransition", MF::Transition::DissolveIdentifier};
    // Six kinds twice over give twelve transitions, for the clips 0 to 11.
    for (int round = 0; round < 2; ++round) {
        for (const wchar_t* kind : kinds)
            options.transitions.push_back(kind);
    }
    options.titles = {
        {"Summer by the Sea", 1.0f, MF::TextTransitionTypewriterIdentifier, MF::TextTransitionFadeIdentifier},
        {"The Harbour", 14.0f, MF::TextTransitionScaleIdentifier, MF::TextTransitionScaleIdentifier},
        {"Together", -1.0f, MF::TextTransitionFadeIdentifier, MF::TextTransitionFadeIdentifier}};
    // The trim and fade points lie in order inside the file: in at 2, fade-in at 4, fade-out at
    // 42, out at 46, of 60 seconds.
    options.musicFileSeconds = 60;
    options.musicIn = 2;
    options.musicOut = 46;
    options.musicFadeIn = 4;
    options.musicFadeOut = 42;
    options.musicSplit = 20;
    return options;
}

// Returns null on failure, with the reason in error if the caller passed one; on success error is
// left as it was. The options need at least one photo, and a clip must follow the one at
// collageClip, since both places are used as indexes. The preferences changed here are shared by
// the whole process and are not put back, so a caller that wants the user's settings left alone
// must redirect them before the call.
std::shared_ptr<DocumentModel> buildMixedDocument(const QString& folder, const MixedJobOptions& options, QString* error)
{
    // Returning nullptr lets a failing step report its reason and leave the function in one
    // statement.
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    // Stored before the document exists, so that everything made from here on finds the job's
    // values; addMixedJobTitle reads the title's durations back from here.
    Preferences& preferences = *Preferences::instance();
    preferences.setAspectRatio(float(options.movieWidth) / float(options.movieHeight));
    preferences.setMovieSize(Orbel::geometry::Size(float(options.movieWidth), float(options.movieHeight)));
    preferences.setMotionDuration(options.motionSeconds);
    preferences.setHoldDuration(options.holdSeconds);
    preferences.setTransitionDuration(options.transitionSeconds);
    preferences.setTitleDuration(options.titleSeconds);
    preferences.setTitleFadeInTime(options.titleFadeSeconds);
    preferences.setTitleFadeOutTime(options.titleFadeSeconds);

    std::vector<QString> photos;
    QString video;
    QString music;
    const QString mediaError = writeMixedJobMedia(folder, options, photos, video, music);
    if (!mediaError.isEmpty())
        return failed(mediaError);

    const auto document = std::make_shared<DocumentModel>(nullptr);
    const auto track = document->addPhotoTrack();
    const auto receivePhoto = [&](const QString& path) {
        const auto properties =
            std::make_shared<Orbel::Imaging::ImageSourceProperties>(Orbel::Foundation::makeString(path));
        return document->receiveImage(properties, mixedJobFileURL(path), track, nullptr, true) != nullptr;
    };
    if (!receivePhoto(photos[0]))
        return failed("the document refused " + photos[0]);
    // receiveVideo gives a promise, and running it brings the video in. This happens between the
    // first photo and the rest, so the clips are received as photo 0, video, photo 1 and so on.
    const auto promise = document->receiveVideo(mixedJobFileURL(video), track, nullptr);
    bool arrived = false;
    if (!promise->run(document, arrived))
        return failed("the document refused " + video);
    for (std::size_t index = 1; index < photos.size(); ++index) {
        if (!receivePhoto(photos[index]))
            return failed("the document refused " + photos[index]);
    }

    // Two photos grouped for a collage (grouping puts copies in the clips' places).
    const auto first = std::size_t(options.collageClip);
    track->groupSequenceClips(
        {track->sequenceClipAtIndex(unsigned(first)), track->sequenceClipAtIndex(unsigned(first + 1))});
    // Read only after the grouping: clips fetched earlier would be the ones the copies replaced,
    // and the comparison with the layouts' clips below would find no match.
    const std::list<DocumentModel::Clip> sequence = track->sequenceClips();
    const std::vector<DocumentModel::Clip> clips(sequence.begin(), sequence.end());
    boost::shared_ptr<PhotoLayout> collage;
    for (const auto& layout : track->layouts()) {
        // The collage is known by its content: exactly these two clips, in this order.
        if (layout->sequenceClips() == std::vector<DocumentModel::Clip>{clips[first], clips[first + 1]})
            collage = layout;
    }
    if (!collage)
        return failed("no layout of the grouped clips");
    // The layout holds its group weakly, so the locked pointer keeps it alive while its clips are
    // changed.
    const auto group = collage->group.lock();
    group->setLayoutIdentifier(Orbel::Layouts::CollageLayoutIdentifier);
    // The same places on every build (the layout draws them at random), so that two renders compare.
    const float places[][3] = {{0.3f, 0.35f, 0.2f}, {0.7f, 0.6f, 0.75f}};
    std::size_t placed = 0;
    for (const auto& clip : group->clips()) {
        // Each row holds x, y and rotation: the first clip lands at 0.3, 0.35 with rotation 0.2.
        // The index stops at 1, so a further clip would share the second row instead of reading
        // past the table.
        const float* place = places[std::min<std::size_t>(placed++, 1)];
        clip->setValueForClipAttribute(place[0], Orbel::Layouts::CollageLayoutPlugIn::DropDestXKey);
        clip->setValueForClipAttribute(place[1], Orbel::Layouts::CollageLayoutPlugIn::DropDestYKey);
        clip->setValueForClipAttribute(place[2], Orbel::Layouts::CollageLayoutPlugIn::DropRotationKey);
    }

    // The first photo in black and white, pixelated, for the whole clip (the effects dialog's group).
    const auto effects = std::make_shared<MF::ClipEffectGroup>(0.0f, 1.0f);
    // Inserting at the current count appends, so Monochrome stands at 0 and Pixelate at 1.
    for (const auto& effect : {dialogClipEffect(L"com.orbelworks.motion.effect.Monochrome", L"inputStrength", 1.0f),
                               dialogClipEffect(L"com.orbelworks.motion.effect.Pixelate", L"inputScale", 0.4f)})
        effects->insertObjectAtIndex(effect, effects->clipEffectCount(), MF::ClipEffectGroup::ClipEffectsKey);
    clips[0]->insertObjectAtIndex(effects, unsigned(clips[0]->clipEffectGroups().size()),
                                  MF::NewClip::ClipEffectGroupsKey);
    // Stops at the shorter of the two lists, and a clip for which the track has no transition is
    // passed over, its entry unused.
    for (std::size_t index = 0; index < options.transitions.size() && index < clips.size(); ++index) {
        if (const auto transition = track->transitionForSequenceClip(clips[index]))
            transition->transitionEffect()->setIdentifier(options.transitions[index].c_str());
    }

    const auto titles = document->addObjectTrack();
    // A negative start places the title where the collage begins, a time known only once the
    // sequence is built.
    for (const MixedJobTitle& title : options.titles)
        addMixedJobTitle(titles, title, title.start < 0 ? collage->startTime : title.start);

    // The music trimmed, faded in and out, split in two.
    const auto sounds = document->addAudioTrack();
    const auto song = std::make_shared<MF::NewAudioClip>(mixedJobFileURL(music));
    sounds->compositedClip()->addClip(song, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MEDIA_TIME_ZERO);
    song->setAudioClipStartTime(MF::MEDIA_TIME_ZERO);
    // The trim and the fades are set while the song is still one clip; the split comes last and
    // works on the trimmed song.
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_IN, MF::MediaTime(options.musicIn));
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_OUT, MF::MediaTime(options.musicOut));
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_IN, MF::MediaTime(options.musicFadeIn));
    song->setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_OUT, MF::MediaTime(options.musicFadeOut));
    sounds->compositedClip()->splitAudioClip(song, MF::MediaTime(options.musicSplit));
    // The track was new and held one song, so two clips show that the split took place.
    if (sounds->audioClips().size() != 2u)
        return failed("the music was not split in two");
    return document;
}

} // namespace Kinemora::Benchmarks
