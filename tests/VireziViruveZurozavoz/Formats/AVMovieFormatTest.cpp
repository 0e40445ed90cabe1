/*
 * Checks the AV movie format through its whole life: sizes derived from the aspect ratio, settings
 * written to XML and read back, archiving, descriptive texts and the codec options dialog. Most
 * tests build a format with makeFormat, change it through one entry point and compare the fields
 * or the settings data. Hand-written XML covers absent and unusable values. The dialog is replaced
 * by a runner, which is state shared by the whole process, so each test that installs one must
 * take it out again.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "OrbelFoundation/KeyedArchiving.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormats.h"
#include "VireziViruveZurozavoz/Formats/CodecOptions.h"

namespace Orbel::Rendering {
namespace {

using Foundation::Data;
using Foundation::String;
using MotionFramework::AspectRatio;

// Starts from 16:9 at 30 frames per second with H.264, AAC and the default audio format, so a
// height of 720 gives 1280x720. The tests below rely on these values when they check that
// something was left alone.
boost::shared_ptr<AVMovieFormat> makeFormat(unsigned int height, const AspectRatio& ratio = AspectRatio(16, 9),
                                            std::int64_t frameDuration = 1, int timescale = 30)
{
    return boost::shared_ptr<AVMovieFormat>(new AVMovieFormat(L"av-720p", ratio, height, frameDuration, timescale,
                                                              L"h264", 0, L"aac", AudioFormat::defaultAudioFormat()));
}

QString text(const Data& data)
{
    return QString::fromUtf8(Foundation::getQByteArray(data));
}

// The child element names of an archive's root.
QStringList childNames(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    QStringList names;
    for (const auto& child : node->children())
        names << Foundation::getQString(child->name());
    return names;
}

// Parses the settings again instead of searching their text, so a test can tell an absent child
// from one with an empty or zero value.
QStringList settingsNames(const Data& settings)
{
    return childNames(Foundation::Unarchiver(settings).root());
}

// Settings data made by hand: the given children of "root", each an element with a type and a text.
Data settingsWith(const QStringList& children)
{
    // The children are inserted as they are, without escaping or checks, which lets a test leave
    // some out or give them values that no movie can have.
    QByteArray xml = "<root>";
    for (const QString& child : children)
        xml += child.toUtf8();
    xml += "</root>";
    return Foundation::makeData(xml);
}

// Counts how often the signal fires while the action runs. The connection is scoped because the
// slot refers to the local counter: it has to be gone before the function returns, or a later
// signal would write to a dead variable.
int countOf(const boost::signals2::signal<void()>& signal, const std::function<void()>& action)
{
    int emitted = 0;
    // Connecting changes the signal, but the parameter is const, hence the cast.
    const boost::signals2::scoped_connection connection =
        const_cast<boost::signals2::signal<void()>&>(signal).connect([&] { ++emitted; });
    action();
    return emitted;
}

TEST(AVMovieFormat, SizesFollowTheRatioRoundedToMultiplesOfFour)
{
    struct Case {
        const char* name;
        AspectRatio ratio;
        unsigned int height;
        int width;
        int expectedHeight;
    };
    // At 16:9 a height of 480 would need a width of 853.33, which becomes 852. At 4:3 the height
    // 482 goes down to 480, and 640 is exactly 480 * 4 / 3.
    const Case cases[] = {
        {"16:9 at 720", AspectRatio(16, 9), 720, 1280, 720},
        {"16:9 at 480", AspectRatio(16, 9), 480, 852, 480},
        {"4:3 at 482", AspectRatio(4, 3), 482, 640, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto format = makeFormat(c.height, c.ratio);
        EXPECT_EQ(format->pixelWidth, c.width);
        EXPECT_EQ(format->pixelHeight, c.expectedHeight);
        EXPECT_EQ(format->imageSize(), geometry::Size(float(c.width), float(c.expectedHeight)));
    }

    struct Dimensions {
        int width;
        int height;
        int expectedWidth;
        int expectedHeight;
    };
    // Unlike the sizes above, explicit dimensions are rounded up. With a width of 1281 the height
    // changes too, although 720 is a multiple of four: 1284 * 9 / 16 is 722.25, and the next
    // multiple of four is 724. If either number is zero or negative, both are ignored, so 640 by
    // -4 leaves 1280x720 and does not take the 640.
    for (const Dimensions& d :
         {Dimensions{1281, 720, 1284, 724}, Dimensions{1280, 721, 1280, 724}, Dimensions{1280, 720, 1280, 720},
          Dimensions{0, 720, 1280, 720}, Dimensions{640, -4, 1280, 720}}) {
        SCOPED_TRACE(testing::Message() << d.width << "x" << d.height);
        const auto format = makeFormat(720);
        format->setPixelDimensions(d.width, d.height);
        EXPECT_EQ(format->pixelWidth, d.expectedWidth);
        EXPECT_EQ(format->pixelHeight, d.expectedHeight);
    }
}

TEST(AVMovieFormat, WidthAndHeightSettersFollowTheRatioAndSignalOnlyChanges)
{
    const auto format = makeFormat(720);
    // The width is already 1280, so nothing is signalled. A signal here would mark an untouched
    // format as changed.
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->setPixelWidth(1280); }), 0);
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->setPixelWidth(640); }), 1);
    EXPECT_EQ(format->imageSize(), geometry::Size(640, 360));
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->setPixelHeight(480); }), 1);
    // The width comes from the aspect ratio and not from the previous pixels: 480 * 16 / 9 =
    // 853.33, rounded to 852.
    EXPECT_EQ(format->imageSize(), geometry::Size(852, 480));
    // The panels hand over 0 for text that is no number: ignored.
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->setPixelHeight(0); }), 0);
    EXPECT_EQ(format->imageSize(), geometry::Size(852, 480));
}

TEST(AVMovieFormat, FixedSizeComesFromTheRatio)
{
    // The height of 480 passed to makeFormat plays no part: 16:9 still gives 1280x720. The two
    // common ratios have sizes of their own, while 3:2 gives a hundred times its terms.
    for (const auto& [ratio, size] : {std::pair{AspectRatio(4, 3), geometry::Size(640, 480)},
                                      std::pair{AspectRatio(16, 9), geometry::Size(1280, 720)},
                                      std::pair{AspectRatio(3, 2), geometry::Size(300, 200)}})
        EXPECT_EQ(makeFormat(480, ratio)->fixedSize(), size) << ratio.aspectRatioString();
    // A fixed size can be asked for even though the format does not insist on it.
    EXPECT_FALSE(makeFormat(480)->isFixedSize());
}

TEST(AVMovieFormat, SettingsDataHasItsChildrenInOrderAndRoundTripsByteForByte)
{
    const auto format = makeFormat(720, AspectRatio(16, 9), 1001, 30000);
    format->keyFrameInterval = 24;
    format->videoBitRate = 5000000;
    format->videoCodec = L"jpeg";
    format->audioCodec = L"pcm";
    // The third table entry is stereo at 44.1 kHz with 16384 bytes per second and a constant bit
    // rate, which are the audio values expected in the text below.
    format->audioFormat = GetAVAudioFormats()["PCM"].formats[2];
    const Data settings = format->getSettingsData();
    // The order of the elements, their type attributes and the indentation are all compared, so
    // adding, moving or renaming a child breaks this check.
    EXPECT_EQ(text(settings),
              "<root>\n"
              "    <frame-duration type=\"long64\">1001</frame-duration>\n"
              "    <timescale type=\"int\">30000</timescale>\n"
              "    <key-frame-interval type=\"float\">24</key-frame-interval>\n"
              "    <video-bit-rate type=\"uint\">5000000</video-bit-rate>\n"
              "    <pixel-width type=\"int\">1280</pixel-width>\n"
              "    <pixel-height type=\"int\">720</pixel-height>\n"
              "    <video-codec type=\"string\">jpeg</video-codec>\n"
              "    <audio-codec type=\"string\">pcm</audio-codec>\n"
              "    <audio-channels type=\"uint\">2</audio-channels>\n"
              "    <audio-samples-per-second type=\"uint\">44100</audio-samples-per-second>\n"
              "    <audio-average-bytes-per-second type=\"uint\">16384</audio-average-bytes-per-second>\n"
              "    <audio-bits-per-sample type=\"uint\">16</audio-bits-per-sample>\n"
              "    <audio-number-of-passes type=\"uint\">1</audio-number-of-passes>\n"
              "    <audio-is-variable-bit-rate type=\"boolean\">0</audio-is-variable-bit-rate>\n"
              "    <audio-intrinsic-description type=\"string\"/>\n"
              "</root>\n");

    // The reading format starts out empty, so whatever it writes afterwards came from the data and
    // not from values that happened to be equal already.
    const boost::shared_ptr<AVMovieFormat> read(new AVMovieFormat());
    read->setSettingsData(settings, false);
    EXPECT_TRUE(read->getSettingsData().isEqual(settings));
    EXPECT_EQ(read->audioFormat->description("", 1), format->audioFormat->description("", 1));

    const boost::shared_ptr<MovieFormat> copy = format->copy();
    EXPECT_TRUE(copy->getSettingsData().isEqual(settings));
    EXPECT_EQ(copy->identifier, format->identifier);
    EXPECT_EQ(copy->aspectRatio, format->aspectRatio);
    // The copy has a signal of its own: changing its width must not notify those who listen to the
    // original.
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { copy->setPixelWidth(640); }), 0);
}

TEST(AVMovieFormat, AbsentChildrenResetOptionalValuesAndKeepTheOthers)
{
    const auto format = makeFormat(720);
    format->keyFrameInterval = 30;
    format->videoBitRate = 1000;
    // Kept to compare the pointer later: the format must still hold this very object, not just one
    // with equal values.
    const std::shared_ptr<AudioFormat> audio = format->audioFormat;

    // Without key frames and data rate the data has neither, and applying it resets both.
    const auto plain = makeFormat(480);
    EXPECT_FALSE(settingsNames(plain->getSettingsData()).contains("key-frame-interval"));
    EXPECT_FALSE(settingsNames(plain->getSettingsData()).contains("video-bit-rate"));
    // An empty root is valid data. An absent key frame interval or data rate means that there is
    // none, so both go back to 0, while size, rate, codecs and audio format keep their values
    // because a movie cannot do without them.
    format->setSettingsData(settingsWith({}), false);
    EXPECT_EQ(format->keyFrameInterval, 0);
    EXPECT_EQ(format->videoBitRate, 0u);
    EXPECT_EQ(format->pixelWidth, 1280);
    EXPECT_EQ(format->frameDuration, 1);
    EXPECT_EQ(format->videoCodec, String(L"h264"));
    EXPECT_EQ(format->audioFormat, audio);

    // Six of the seven audio children: an existing audio format stays, a missing one becomes the default.
    const QStringList sixAudioChildren = {
        "<audio-channels type=\"uint\">1</audio-channels>",
        "<audio-samples-per-second type=\"uint\">11025</audio-samples-per-second>",
        "<audio-average-bytes-per-second type=\"uint\">2048</audio-average-bytes-per-second>",
        "<audio-bits-per-sample type=\"uint\">8</audio-bits-per-sample>",
        "<audio-number-of-passes type=\"uint\">1</audio-number-of-passes>",
        "<audio-is-variable-bit-rate type=\"boolean\">0</audio-is-variable-bit-rate>"};
    // These children describe 11.025 kHz mono, but an incomplete set is not used even in part: the
    // audio format only changes when all seven are there.
    format->setSettingsData(settingsWith(sixAudioChildren), false);
    EXPECT_EQ(format->audioFormat, audio);
    const boost::shared_ptr<AVMovieFormat> fresh(new AVMovieFormat());
    fresh->setSettingsData(settingsWith(sixAudioChildren), false);
    ASSERT_TRUE(fresh->audioFormat);
    EXPECT_EQ(fresh->audioFormat->description("", 1), AudioFormat::defaultAudioFormat()->description("", 1));
    // All seven: the matching table entry.
    fresh->setSettingsData(
        settingsWith(sixAudioChildren
                     + QStringList{"<audio-intrinsic-description type=\"string\"></audio-intrinsic-description>"}),
        false);
    EXPECT_EQ(fresh->audioFormat->description("PCM", 0), "PCM Mono - 11.025 kHz - 16 kbps (8 bit)");

    // Malformed data changes nothing.
    const Data before = format->getSettingsData();
    format->setSettingsData(Foundation::makeData("<root><frame-duration>"), false);
    EXPECT_TRUE(format->getSettingsData().isEqual(before));
}

TEST(AVMovieFormat, SettingsThatCannotBeAMovieAreIgnored)
{
    struct Case {
        const char* name;
        QStringList children;
        std::int64_t frameDuration;
        int timescale;
        int width;
        int height;
    };
    // Frame duration and timescale are judged one by one, so a duration of 0 keeps the old 1 while
    // the timescale of 600 beside it is taken. A timescale without any frame duration child is
    // ignored, however. Width and height count only as a pair: a width of 0 also discards the good
    // height of 480.
    const Case cases[] = {
        {"frame duration 0", {"<frame-duration>0</frame-duration>", "<timescale>600</timescale>"}, 1, 600, 1280, 720},
        {"negative frame duration",
         {"<frame-duration>-5</frame-duration>", "<timescale>25</timescale>"},
         1,
         25,
         1280,
         720},
        {"timescale 0", {"<frame-duration>20</frame-duration>", "<timescale>0</timescale>"}, 20, 30, 1280, 720},
        {"no timescale", {"<frame-duration>2</frame-duration>"}, 2, 30, 1280, 720},
        {"timescale without frame duration", {"<timescale>600</timescale>"}, 1, 30, 1280, 720},
        {"text for a number", {"<frame-duration>often</frame-duration>", "<timescale>x</timescale>"}, 1, 30, 1280, 720},
        {"width 0", {"<pixel-width>0</pixel-width>", "<pixel-height>480</pixel-height>"}, 1, 30, 1280, 720},
        {"negative height", {"<pixel-width>640</pixel-width>", "<pixel-height>-480</pixel-height>"}, 1, 30, 1280, 720},
        {"a good size", {"<pixel-width>640</pixel-width>", "<pixel-height>360</pixel-height>"}, 1, 30, 640, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new format for each case, so that an ignored value shows up as 1, 30, 1280 or 720 and
        // not as something left by the case before.
        const auto format = makeFormat(720);
        format->setSettingsData(settingsWith(c.children), false);
        EXPECT_EQ(format->frameDuration, c.frameDuration);
        EXPECT_EQ(format->timescale, c.timescale);
        EXPECT_EQ(format->pixelWidth, c.width);
        EXPECT_EQ(format->pixelHeight, c.height);
    }
}

TEST(AVMovieFormat, ArchivesAsAnAVMovieFormatAndReadsBack)
{
    const auto format = makeFormat(720, AspectRatio(16, 9), 20, 600);
    const boost::shared_ptr<Foundation::Archiver> root(new Foundation::Archiver(L"root"));
    root->addChild(L"format", format);
    const auto parsed = Foundation::Unarchiver(root->data()).root();
    const auto node = parsed->child(L"format");
    ASSERT_TRUE(node);
    // The type attribute decides which class is built on reading. A type that is not known, such
    // as the one further down, gives null and not a default format.
    EXPECT_EQ(node->attribute(L"type"), String(L"av-movie-format"));
    // The size is written twice, inside the settings data and as children next to it.
    EXPECT_EQ(childNames(node), QStringList({"identifier", "aspect-ratio", "settings-data", "width", "height"}));
    EXPECT_EQ(node->childValue<int>(L"width"), 1280);
    EXPECT_EQ(node->childValue<int>(L"height"), 720);

    const boost::shared_ptr<MovieFormat> read = MovieFormat::unarchiveMovieFormat(node);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->identifier, String(L"av-720p"));
    EXPECT_EQ(read->aspectRatio, AspectRatio(16, 9));
    EXPECT_TRUE(read->getSettingsData().isEqual(format->getSettingsData()));
    EXPECT_EQ(read->extension(), String(L"mov"));

    const auto unknown = Foundation::Unarchiver(Foundation::makeData("<format type=\"dv-movie-format\"/>")).root();
    EXPECT_FALSE(MovieFormat::unarchiveMovieFormat(unknown));

    // Without settings data: the default size, rate and codecs, and no audio format.
    const auto bare = Foundation::Unarchiver(Foundation::makeData("<format type=\"av-movie-format\"/>")).root();
    // The cast gives access to the rate, codec and audio fields, and also proves that the type
    // attribute led to the right class.
    const auto defaults = boost::dynamic_pointer_cast<AVMovieFormat>(MovieFormat::unarchiveMovieFormat(bare));
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->imageSize(), geometry::Size(640, 480));
    EXPECT_EQ(defaults->frameDuration, 1);
    EXPECT_EQ(defaults->timescale, 30);
    EXPECT_TRUE(defaults->videoCodec.isEmpty());
    // Code that uses a format read from an archive must expect a null audio format. The audio
    // blurb is then empty, and the writer settings use the default.
    EXPECT_FALSE(defaults->audioFormat);
}

TEST(AVMovieFormat, BlurbsNameCodecSizeRateAndSound)
{
    struct Case {
        const wchar_t* codec;
        std::int64_t frameDuration;
        int timescale;
        const char* video;
    };
    // The rate shown is timescale / frame duration: 30000 / 1001 is shown as 29.97 and 600 / 20 as
    // 30. A codec identifier outside the known three is shown as "Unknown", and the size and rate
    // still follow.
    for (const Case& c :
         {Case{L"h264", 1, 30, "H.264, 640x480, 30fps"}, Case{L"jpeg", 1001, 30000, "Photo - JPEG, 640x480, 29.97fps"},
          Case{L"u422", 1, 25, "Uncompressed 4:2:2, 640x480, 25fps"},
          Case{L"mpg4", 20, 600, "Unknown, 640x480, 30fps"}}) {
        const auto format = makeFormat(480, AspectRatio(4, 3), c.frameDuration, c.timescale);
        format->videoCodec = c.codec;
        EXPECT_EQ(Foundation::getQString(format->videoBlurb()), c.video);
    }
    const auto format = makeFormat(480);
    EXPECT_EQ(Foundation::getQString(format->audioBlurb()), "AAC Stereo - 48 kHz - 256 kbps (16 bit)");
    format->audioFormat = nullptr;
    EXPECT_TRUE(format->audioBlurb().isEmpty());
}

// Installs a codec options runner for one test.
class CodecOptionsRunnerScope {
public:
    // The runner is global, so the destructor removes it even when a failed ASSERT leaves the test
    // early. It installs an empty runner instead of the previous one, so these scopes must not be
    // nested.
    explicit CodecOptionsRunnerScope(CodecOptionsRunner runner) { setCodecOptionsRunner(std::move(runner)); }
    ~CodecOptionsRunnerScope() { setCodecOptionsRunner({}); }
};

TEST(AVMovieFormat, CustomizingAsksTheCodecOptionsAndAppliesWhatWasAccepted)
{
    const auto format = makeFormat(720);
    format->videoCodec = L"u422";
    format->keyFrameInterval = 12.7f;
    format->videoBitRate = 3000;
    std::optional<CodecOptionsRequest> asked;
    std::optional<CodecOptionsChoice> answer;
    // The runner refers to the two variables above. Declaring the scope after them means that it
    // is destroyed first, so the runner never outlives what it writes to. It returns whatever the
    // answer holds at the time of the call, and an empty answer stands for a rejected dialog.
    const CodecOptionsRunnerScope scope([&](QWidget*, const CodecOptionsRequest& request) {
        asked = request;
        return answer;
    });

    // Rejected: nothing changes.
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->customizeSettings(nullptr); }), 0);
    // Stops here if the runner was not called, as the following lines dereference the request.
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->codecNames, QStringList({"H.264", "Photo - JPEG", "Uncompressed 4:2:2"}));
    EXPECT_EQ(asked->currentCodecName, "Uncompressed 4:2:2");
    EXPECT_EQ(asked->frameDuration, 1);
    EXPECT_EQ(asked->timescale, 30);
    EXPECT_EQ(asked->audioFormats.keys(), QStringList({"AAC", "PCM"}));
    EXPECT_EQ(asked->audioCodecName, "AAC");
    EXPECT_EQ(asked->audioFormat, format->audioFormat);
    // The request holds a whole number of frames, so the interval of 12.7 is passed as 12.
    EXPECT_EQ(asked->keyFrameInterval, 12u);
    EXPECT_EQ(asked->averageBitRate, 3000u);
    EXPECT_EQ(asked->options, 4);
    EXPECT_EQ(format->videoCodec, String(L"u422"));

    struct Case {
        const char* codecName;
        const wchar_t* codec;
    };
    // The dialog answers with a codec name, which is translated back to an identifier. A name that
    // was not offered, such as "MPEG-4", becomes h264.
    for (const Case& c : {Case{"Photo - JPEG", L"jpeg"}, Case{"Uncompressed 4:2:2", L"u422"}, Case{"H.264", L"h264"},
                          Case{"MPEG-4", L"h264"}}) {
        SCOPED_TRACE(c.codecName);
        answer = CodecOptionsChoice{
            c.codecName, 1001, 30000, 24, 5000000, "PCM", std::make_shared<AudioFormat>(1, 22050, 16384, 8, 1, false)};
        format->customizeSettings(nullptr);
        EXPECT_EQ(format->videoCodec, String(c.codec));
        EXPECT_EQ(format->frameDuration, 1001);
        EXPECT_EQ(format->timescale, 30000);
        EXPECT_EQ(format->keyFrameInterval, 24.0f);
        EXPECT_EQ(format->videoBitRate, 5000000u);
        EXPECT_EQ(format->audioCodec, String(L"pcm"));
        // The accepted audio format is a separate object equal to the second PCM entry. What the
        // format stores is the entry from the table sent with this very request, compared here by
        // pointer. Each table has its own objects, so an entry from another table would fail.
        EXPECT_EQ(format->audioFormat, asked->audioFormats["PCM"].formats[1]);
    }

    // A frame rate that is no rate keeps the old one; the size is rounded again.
    answer->frameDuration = 0;
    answer->timescale = -1;
    // Written straight to the field, past the setter, so the width stays unrounded and unsignalled
    // until customizing rounds 1281x720 to 1284x724.
    format->pixelWidth = 1281;
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->customizeSettings(nullptr); }), 1);
    EXPECT_EQ(format->frameDuration, 1001);
    EXPECT_EQ(format->timescale, 30000);
    EXPECT_EQ(format->imageSize(), geometry::Size(1284, 724));
}

// Reopened, the options show the format's codec, so accepting them unchanged keeps it.
TEST(AVMovieFormat, TheCodecOptionsOpenOnTheFormatsOwnCodec)
{
    struct Case {
        const wchar_t* codec;
        const char* shown;
        const wchar_t* kept;
    };
    // An unknown identifier such as "prores" has no name to show, so the options open on H.264,
    // and accepting them replaces the identifier with h264.
    for (const Case& c : {Case{L"h264", "H.264", L"h264"}, Case{L"jpeg", "Photo - JPEG", L"jpeg"},
                          Case{L"u422", "Uncompressed 4:2:2", L"u422"}, Case{L"prores", "H.264", L"h264"}}) {
        SCOPED_TRACE(Foundation::getQString(String(c.codec)).toStdString());
        const auto format = makeFormat(720);
        format->videoCodec = c.codec;
        const CodecOptionsRunnerScope scope([&](QWidget*, const CodecOptionsRequest& request) {
            EXPECT_EQ(request.currentCodecName, c.shown);
            // Hands the request back as the choice, like a user who accepts the options without
            // touching anything.
            return std::optional<CodecOptionsChoice>(CodecOptionsChoice{
                request.currentCodecName, request.frameDuration, request.timescale, request.keyFrameInterval,
                request.averageBitRate, request.audioCodecName, request.audioFormat});
        });
        format->customizeSettings(nullptr);
        EXPECT_EQ(format->videoCodec, String(c.kept));
    }
}

// No scope here: the test needs the runner to be empty, which holds as long as the tests before it
// removed theirs.
TEST(AVMovieFormat, WithoutCodecOptionsCustomizingChangesNothing)
{
    const auto format = makeFormat(720);
    const Data before = format->getSettingsData();
    EXPECT_EQ(countOf(format->dirtyChanged, [&] { format->customizeSettings(nullptr); }), 0);
    EXPECT_TRUE(format->getSettingsData().isEqual(before));
}

} // namespace
} // namespace Orbel::Rendering
