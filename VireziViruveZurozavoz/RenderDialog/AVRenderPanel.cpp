/*
 * Fills a render tab with one format whose presets come from a constant table. The constructor
 * hands the aspect ratio to the base class first, because buildAVMovieFormats reads it back
 * through aspectRatio(). That method drops the rows that don't suit the ratio, turns each
 * remaining row into a video format with its own audio format, and collects them in one
 * controller. It then selects a default and passes the controller to the base class.
 */
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>

#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatPreset.h"

namespace Orbel::Rendering {

namespace Names = MovieFormatArchiveNames;

namespace {

// Which movie shapes a row is for. A 4:3 movie gets five presets, the four small ones and "av-sd";
// a 16:9 movie gets seven, the same four and the three high definition ones.
enum class Offered { Always, NotSixteenByNine, OnlySixteenByNine };

// One preset as plain data. A frame lasts frameDuration / timescale seconds: 1 and 10 give 10
// frames per second, 1001 and 30000 give about 29.97.
struct PresetRow {
    const wchar_t* identifier;
    const char* label;
    unsigned int height;
    std::int64_t frameDuration;
    int timescale;
    std::uint32_t videoBitRate;
    std::uint32_t channels;
    std::uint32_t samplesPerSecond;
    std::uint32_t averageBytesPerSecond;
    std::uint32_t bitsPerSample;
    bool variableBitRate;
    Offered offered;
};

// QT_TRANSLATE_NOOP only marks the labels for extraction; they are translated when the panel is
// built, under the same context. The order here is the order in which presets are added.
const PresetRow Presets[] = {
    {L"av-email", QT_TRANSLATE_NOOP("AVRenderPanel", "Tiny (E-mail)"), 120, 1, 10, 1048576, 1, 11025, 2048, 8, false,
     Offered::Always},
    {L"av-web-low", QT_TRANSLATE_NOOP("AVRenderPanel", "Small (E-Mail/Web)"), 180, 1, 12, 2949120, 1, 22050, 16384, 8,
     false, Offered::Always},
    {L"av-web-high", QT_TRANSLATE_NOOP("AVRenderPanel", "Medium (Web)"), 240, 1, 15, 4259840, 2, 48000, 16384, 16, true,
     Offered::Always},
    {L"av-large", QT_TRANSLATE_NOOP("AVRenderPanel", "Large (Web)"), 360, 1, 24, 9502720, 2, 48000, 24576, 16, true,
     Offered::Always},
    {L"av-sd", QT_TRANSLATE_NOOP("AVRenderPanel", "Standard Definition"), 480, 1001, 30000, 0, 2, 48000, 32768, 16,
     true, Offered::NotSixteenByNine},
    {L"av-480p", QT_TRANSLATE_NOOP("AVRenderPanel", "High Definition (480p)"), 480, 1001, 30000, 0, 2, 48000, 32768, 16,
     true, Offered::OnlySixteenByNine},
    {L"av-720p", QT_TRANSLATE_NOOP("AVRenderPanel", "High Definition (720p)"), 720, 1001, 30000, 0, 2, 48000, 32768, 16,
     true, Offered::OnlySixteenByNine},
    {L"av-1080p", QT_TRANSLATE_NOOP("AVRenderPanel", "High Definition (1080p)"), 1080, 1001, 30000, 0, 2, 48000, 32768,
     16, true, Offered::OnlySixteenByNine},
};

} // namespace

AVRenderPanel::AVRenderPanel(int, const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize)
    : StandardRenderPanel(aspectRatio, movieSize, QStringLiteral("av"), tr("QuickTime"))
{
    buildAVMovieFormats();
}

bool AVRenderPanel::isSixteenByNine(const MotionFramework::AspectRatio& aspectRatio)
{
    // Dividing as floats keeps the fraction: 1920 by 1080 passes, while 1366 by 768, about 1.7786,
    // does not.
    const float ratio = float(aspectRatio.numerator) / float(aspectRatio.denominator);
    return std::fabs(ratio - 1.7777778f) < 0.00001f;
}

void AVRenderPanel::buildAVMovieFormats()
{
    const bool wide = isSixteenByNine(aspectRatio());
    auto controller = std::make_shared<MovieFormatController>(Foundation::makeString(tr("QuickTime Movie")), true,
                                                              Foundation::String(L"av"), aspectRatio());
    for (const PresetRow& row : Presets) {
        // This filter and the default selection below use the same flag, so the preset selected is
        // one that was added: "av-720p" exists only when wide, "av-sd" only when not. Renaming
        // either row means changing the selection too.
        if ((row.offered == Offered::NotSixteenByNine && wide) || (row.offered == Offered::OnlySixteenByNine && !wide))
            continue;
        const auto audio = std::make_shared<AudioFormat>(row.channels, row.samplesPerSecond, row.averageBytesPerSecond,
                                                         row.bitsPerSample, 1, row.variableBitRate);
        const boost::shared_ptr<MovieFormat> format(
            new AVMovieFormat(row.identifier, aspectRatio(), row.height, row.frameDuration, row.timescale,
                              Names::H264Codec, row.videoBitRate, Names::AacCodec, audio));
        controller->addMovieFormatPreset(std::make_shared<MovieFormatPreset>(
            format, Foundation::makeString(QCoreApplication::translate("AVRenderPanel", row.label))));
    }
    controller->setSelectionByIdentifier(wide ? L"av-720p" : L"av-sd");
    buildMovieFormats({controller});
}

} // namespace Orbel::Rendering
