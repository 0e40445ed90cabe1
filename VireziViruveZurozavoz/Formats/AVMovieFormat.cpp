/*
 * Holds the video, timing and audio settings of one movie and turns them into settings data and
 * back. getSettingsData writes the fields and setSettingsData reads them; copying takes the same
 * round trip, so a setting left out of either is lost in copies too. Sizes that change later go
 * through setPixelDimensions, which makes them multiples of 4 and needs the aspect ratio to be set
 * first. Customizing sends the current values to the installed dialog runner and writes an
 * accepted choice back. Stored and chosen audio is replaced by the closest entry of the audio
 * table.
 */
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"

#include <QCoreApplication>
#include <QStringList>

#include <climits>

#include "OrbelFoundation/ArchiveValues.h"
#include "OrbelFoundation/Unarchiver.h"
#include "VireziViruveZurozavoz/Export/AVMovieFormatExporter.h"
#include "VireziViruveZurozavoz/Formats/AudioFormats.h"
#include "VireziViruveZurozavoz/Formats/CodecOptions.h"
#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"
#include "VireziViruveZurozavoz/Formats/PixelRounding.h"

namespace Orbel::Rendering {

namespace Names = MovieFormatArchiveNames;
using Foundation::String;

namespace {

const char* const TranslationContext = "AVMovieFormat";

QString translated(const char* text)
{
    return QCoreApplication::translate(TranslationContext, text);
}

// The codecs in the order the codec options list them.
QStringList videoCodecNames()
{
    // customize turns a position in this list back into an identifier, 1 for JPEG and 2 for
    // uncompressed, so this order and its switch must change together.
    return {translated("H.264"), translated("Photo - JPEG"), translated("Uncompressed 4:2:2")};
}

QString videoCodecName(const String& codec)
{
    if (codec == String(Names::H264Codec))
        return translated("H.264");
    if (codec == String(Names::JpegCodec))
        return translated("Photo - JPEG");
    if (codec == String(Names::Uncompressed422Codec))
        return translated("Uncompressed 4:2:2");
    return translated("Unknown");
}

} // namespace

AVMovieFormat::AVMovieFormat() = default;

// The base is built first, so ratio() already has its aspect ratio here. The width comes from the
// height as passed, before rounding: 16:9 with height 480 gives 853.33, cut to 853, then to 852 by
// clearing the two low bits. Duration and timescale are stored as given, without the checks of
// setFrameTiming, so callers must pass positive ones.
AVMovieFormat::AVMovieFormat(const String& identifierValue, const MotionFramework::AspectRatio& aspectRatioValue,
                             unsigned int height, std::int64_t frameDurationValue, int timescaleValue,
                             const String& videoCodecValue, std::uint32_t videoBitRateValue,
                             const String& audioCodecValue, const std::shared_ptr<AudioFormat>& audioFormatValue)
    : MovieFormat(identifierValue, aspectRatioValue)
    , videoCodec(videoCodecValue)
    , pixelWidth(truncatedPixels(ratio() * float(height)) & ~3)
    , pixelHeight(int(height & ~3u))
    , frameDuration(frameDurationValue)
    , timescale(timescaleValue)
    , videoBitRate(videoBitRateValue)
    , audioCodec(audioCodecValue)
    , audioFormat(audioFormatValue)
{
}

AVMovieFormat::AVMovieFormat(const AVMovieFormat& other)
    : MovieFormat(other)
{
    // Fills the default values from the other format's data; the ratio this needs was already
    // copied by the base. A source without an audio format gives a copy with the default one.
    setSettingsData(other.getSettingsData(), false);
}

boost::shared_ptr<MovieFormat> AVMovieFormat::copy() const
{
    return boost::shared_ptr<MovieFormat>(new AVMovieFormat(*this));
}

String AVMovieFormat::videoBlurb() const
{
    // Divided in double before narrowing; six significant digits then show 30000 / 1001 as 29.97.
    const float framesPerSecond = float(double(timescale) / double(frameDuration));
    return Foundation::makeString(translated("%1, %2x%3, %4fps")
                                      .arg(videoCodecName(videoCodec))
                                      .arg(pixelWidth)
                                      .arg(pixelHeight)
                                      .arg(QString::number(framesPerSecond, 'g', 6)));
}

String AVMovieFormat::audioBlurb() const
{
    if (!audioFormat)
        return String();
    // Detail 0 leaves passes and variable bit rate out of the text.
    return Foundation::makeString(audioFormat->description(audioCodecNameFromAudioCodecIdentifier(audioCodec), 0));
}

void AVMovieFormat::customize(QWidget* parent)
{
    const CodecOptionsRunner& runner = codecOptionsRunner();
    if (!runner)
        return;
    CodecOptionsRequest request;
    request.codecNames = videoCodecNames();
    // The dialog starts on the format's own codec; one it does not list starts on the first.
    const QString own = videoCodecName(videoCodec);
    request.currentCodecName = request.codecNames.contains(own) ? own : request.codecNames.front();
    request.frameDuration = frameDuration;
    request.timescale = timescale;
    request.audioFormats = GetAVAudioFormats();
    request.audioCodecName = audioCodecNameFromAudioCodecIdentifier(audioCodec);
    request.audioFormat = audioFormat;
    // Converting a negative or too large float to unsigned is undefined, so such values reach the
    // dialog as 0, meaning not set. A fraction is dropped: 12.5 becomes 12.
    request.keyFrameInterval =
        keyFrameInterval > 0 && keyFrameInterval < float(UINT_MAX) ? unsigned(keyFrameInterval) : 0;
    request.averageBitRate = videoBitRate;
    const std::optional<CodecOptionsChoice> choice = runner(parent, request);
    if (!choice)
        return;
    // A name that is not in the list gives index -1 and, like index 0, ends as H.264.
    switch (request.codecNames.indexOf(choice->codecName)) {
    case 1:
        videoCodec = Names::JpegCodec;
        break;
    case 2:
        videoCodec = Names::Uncompressed422Codec;
        break;
    default:
        videoCodec = Names::H264Codec;
        break;
    }
    setFrameTiming(choice->frameDuration, choice->timescale);
    keyFrameInterval = float(choice->keyFrameInterval);
    videoBitRate = choice->averageBitRate;
    // Looks in the table sent with the request, so the format kept is the table's entry and not
    // the object the dialog returned.
    audioFormat = request.audioFormats.value(choice->audioCodecName).audioFormatMatching(choice->audioFormat);
    audioCodec = audioCodecIdentifierFromCodecName(choice->audioCodecName);
    // The choice carries no size. Passing the current one through setPixelDimensions rounds it
    // where needed and leaves 1280x720 as it is.
    const geometry::Size size = imageSize();
    setPixelDimensions(int(size.width), int(size.height));
}

String AVMovieFormat::extension() const
{
    return Names::MovieExtension;
}

void AVMovieFormat::setFrameTiming(std::int64_t duration, int scale)
{
    // Outside input: a frame duration of 0 would never advance the writer.
    if (duration > 0)
        frameDuration = duration;
    // Checked apart from the duration, so a scale of 0 keeps the old one while a valid duration is
    // still taken.
    if (scale > 0)
        timescale = scale;
}

void AVMovieFormat::setSettingsData(const Foundation::Data& data, bool /*fromRenderSettings*/)
{
    const Foundation::Unarchiver unarchiver(data);
    const boost::shared_ptr<Foundation::UnarchiverNode> root = unarchiver.root();
    // Data without a usable root changes nothing, not even the audio format.
    if (!root || root->name().isEmpty())
        return;
    long long duration = 0;
    int scale = 0;
    if (root->readChildValue(Names::FrameDuration, duration)) {
        // The scale starts at 0, which setFrameTiming ignores, so data with a duration but no
        // timescale keeps the present one.
        root->readChildValue(Names::Timescale, scale);
        setFrameTiming(duration, scale);
    }
    int width = 0;
    int height = 0;
    // Both values are needed. A width that has to be rounded recomputes the height from the ratio,
    // which is why MovieFormat::unarchive reads the aspect ratio before the settings data.
    if (root->readChildValue(Names::PixelWidth, width) && root->readChildValue(Names::PixelHeight, height))
        setPixelDimensions(width, height);
    root->readChildValue(Names::VideoCodec, videoCodec);
    // Reset before reading, because getSettingsData leaves out an interval or bit rate that is not
    // set; otherwise an old value would outlive the new data.
    keyFrameInterval = 0;
    root->readChildValue(Names::KeyFrameInterval, keyFrameInterval);
    videoBitRate = 0;
    root->readChildValue(Names::VideoBitRate, videoBitRate);
    root->readChildValue(Names::AudioCodec, audioCodec);

    unsigned int channels = 0;
    unsigned int samplesPerSecond = 0;
    unsigned int averageBytesPerSecond = 0;
    unsigned int bitsPerSample = 0;
    unsigned int numberOfPasses = 0;
    unsigned int variableBitRate = 0;
    String description;
    // One missing field ends the chain, and the partly read values are then dropped as a whole.
    const bool hasAudio = root->readChildValue(Names::AudioChannels, channels)
        && root->readChildValue(Names::AudioSamplesPerSecond, samplesPerSecond)
        && root->readChildValue(Names::AudioAverageBytesPerSecond, averageBytesPerSecond)
        && root->readChildValue(Names::AudioBitsPerSample, bitsPerSample)
        && root->readChildValue(Names::AudioNumberOfPasses, numberOfPasses)
        && root->readChildValue(Names::AudioIsVariableBitRate, variableBitRate)
        && root->readChildValue(Names::AudioIntrinsicDescription, description);
    if (hasAudio) {
        // Serves only as the candidate to match. The table searched depends on the audio codec, so
        // that must be read before this point.
        const auto stored =
            std::make_shared<AudioFormat>(channels, samplesPerSecond, averageBytesPerSecond, bitsPerSample,
                                          numberOfPasses, variableBitRate != 0, Foundation::getQString(description));
        audioFormat = audioFormatsForAudioCodecIdentifier(audioCodec).audioFormatMatching(stored);
    }
    // Data without audio keeps a format that is already there; only a format with none gets the
    // default.
    if (!audioFormat)
        audioFormat = AudioFormat::defaultAudioFormat();
}

// MovieFormat::changeSettings compares this data before and after a change, so a setting not
// written here would change without dirtyChanged being emitted.
Foundation::Data AVMovieFormat::getSettingsData() const
{
    const boost::shared_ptr<Foundation::Archiver> root(new Foundation::Archiver(Names::SettingsRoot));
    root->addChildValue(Names::FrameDuration, static_cast<long long>(frameDuration));
    root->addChildValue(Names::Timescale, timescale);
    if (keyFrameInterval > 0)
        root->addChildValue(Names::KeyFrameInterval, keyFrameInterval);
    if (videoBitRate != 0)
        root->addChildValue(Names::VideoBitRate, static_cast<unsigned int>(videoBitRate));
    int width = 0;
    int height = 0;
    getPixelDimensions(width, height);
    root->addChildValue(Names::PixelWidth, width);
    root->addChildValue(Names::PixelHeight, height);
    root->addChildValue(Names::VideoCodec, videoCodec);
    root->addChildValue(Names::AudioCodec, audioCodec);
    if (audioFormat) {
        root->addChildValue(Names::AudioChannels, static_cast<unsigned int>(audioFormat->channels));
        root->addChildValue(Names::AudioSamplesPerSecond, static_cast<unsigned int>(audioFormat->samplesPerSecond));
        root->addChildValue(Names::AudioAverageBytesPerSecond,
                            static_cast<unsigned int>(audioFormat->averageBytesPerSecond));
        root->addChildValue(Names::AudioBitsPerSample, static_cast<unsigned int>(audioFormat->bitsPerSample));
        root->addChildValue(Names::AudioNumberOfPasses, static_cast<unsigned int>(audioFormat->numberOfPasses));
        root->addChildValue(Names::AudioIsVariableBitRate, audioFormat->isVariableBitRate);
        root->addChildValue(Names::AudioIntrinsicDescription,
                            Foundation::makeString(audioFormat->intrinsicDescription()));
    }
    return root->data();
}

void AVMovieFormat::setPixelDimensions(int width, int height)
{
    // Outside input (settings data, typed text): no size at all, or none that rounds within int.
    if (width <= 0 || height <= 0 || width > INT_MAX - 3 || height > INT_MAX - 3)
        return;
    // Adding 3 and clearing the two low bits rounds up: 1278 becomes 1280, while 1280 stays.
    const int roundedWidth = (width + 3) & ~3;
    if (roundedWidth != width) {
        // Once the width has moved, the height passed in gives way to the one the ratio asks for:
        // 1278x700 at 16:9 becomes 1280x720. A result of 0 or one too large to round up is
        // dropped, and the given height is used.
        const int followed = roundedPixels(float(roundedWidth) / ratio());
        if (followed > 0 && followed <= INT_MAX - 3)
            height = followed;
    }
    pixelWidth = roundedWidth;
    pixelHeight = (height + 3) & ~3;
}

void AVMovieFormat::getPixelDimensions(int& width, int& height) const
{
    width = pixelWidth;
    height = pixelHeight;
}

String AVMovieFormat::movieFormatTypeString() const
{
    return Names::AVMovieFormatType;
}

std::shared_ptr<MovieFormatExporter>
AVMovieFormat::movieFormatExporter(const std::shared_ptr<MotionFramework::NewMotionModel>& model,
                                   const String& filename)
{
    // shared_from_this requires that a boost::shared_ptr already owns this format; on a stack
    // object it would throw. The exporter is handed this same object, not a copy.
    return std::make_shared<AVMovieFormatExporter>(boost::static_pointer_cast<AVMovieFormat>(shared_from_this()), model,
                                                   filename);
}

} // namespace Orbel::Rendering
