// The codec options dialog driven as a user would: the setters' clamps and selections, typed texts
// committed by OK (frame rates, key frames, bit rates and sizes, out-of-range and non-numeric text
// included), the audio lists, and the dialog as the runner of a movie format's customize.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialog.h"
#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialogRunner.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormats.h"
#include "VireziViruveZurozavoz/Formats/CodecOptions.h"

namespace {

using namespace Orbel::Rendering;

const QStringList VideoCodecs{"H.264", "Photo - JPEG", "Uncompressed 4:2:2"};

// Goes through the system locale because the fields show numbers that way: 4096 may carry a group
// separator, and a plain "4096" would then fail to match.
QString number(std::uint32_t value)
{
    return QLocale::system().toString(value);
}

// Returns a dialog that has already been built. Tests that give an initial key frame interval, bit
// rate or movie size construct the dialog themselves, since those calls go between the constructor
// and build.
std::unique_ptr<CodecOptionsDialog>
builtDialog(CodecOptionsFrameDurationValue duration = {1, 30}, const QString& audioCodec = "AAC",
            CodecOptionsDialog::CodecOptions options = CodecOptionsDialog::KeyFrameAndDataRateOption,
            std::shared_ptr<AudioFormat> audio = AudioFormat::defaultAudioFormat())
{
    auto dialog = std::make_unique<CodecOptionsDialog>(nullptr, VideoCodecs, "Photo - JPEG", duration,
                                                       GetAVAudioFormats(), audioCodec, std::move(audio));
    dialog->build(options);
    return dialog;
}

TEST(CodecOptionsDialog, FrameRates)
{
    // A rate that is no choice shows as such, rests the list on "30" and is kept by OK.
    const auto film = builtDialog({1001, 24000});
    // The index and the text disagree on purpose: 24000 / 1001 is 23.976, shown with four digits
    // as 23.98, while the index stays on the "30" entry. Code that read the rate from the index
    // would turn film into 30.
    EXPECT_EQ(film->frameRateBox()->currentIndex(), film->frameRateBox()->findText("30"));
    EXPECT_EQ(film->frameRateBox()->currentText(), QLocale::system().toString(23.98f, 'g', 4));
    film->accept();
    // The exact pair has to survive an untouched OK. Reading the rounded 23.98 back as a typed
    // rate would give a pair over a million, as 12.5 does below, and no longer 1001/24000.
    EXPECT_EQ(film->frameDuration(), CodecOptionsFrameDurationValue(1001, 24000));

    const auto ntsc = builtDialog({1001, 30000});
    EXPECT_EQ(ntsc->frameRateBox()->currentText(), QLocale::system().toString(29.97f, 'g', 4));
    ntsc->accept();
    EXPECT_EQ(ntsc->frameDuration(), CodecOptionsFrameDurationValue(1001, 30000));

    struct Typed {
        QString text;
        CodecOptionsFrameDurationValue stored;
    };
    // Typed rates are held between 1 and 60 frames a second: 0, 0.5 and -3 become {1, 1}, while
    // 120, 5000 and 1e30 become {1, 60}. A fraction is stored over a million, so 12.5 gives
    // 1000000/12500000, which is 0.08 seconds a frame. Text that is no number keeps the duration
    // the dialog was opened with.
    const Typed cases[] = {
        {QLocale::system().toString(12.5f), {1000000, 12500000}},
        {"0", {1, 1}},
        {QLocale::system().toString(0.5f), {1, 1}},
        {"120", {1, 60}},
        // Large enough to overflow int when multiplied by a million.
        {"5000", {1, 60}},
        {"1e30", {1, 60}},
        {"-3", {1, 1}},
        {"60", {1, 60}},
        {"fast", {1, 25}},
    };
    for (const Typed& typed : cases) {
        // Opened at 25, a rate no numeric case produces, so a kept value cannot be mistaken for a
        // clamped one.
        const auto dialog = builtDialog({1, 25});
        dialog->frameRateBox()->setEditText(typed.text);
        dialog->accept();
        EXPECT_EQ(dialog->frameDuration(), typed.stored) << typed.text.toStdString();
        // OK also rewrites the box, so after "120" it shows the text of the stored 1/60.
        EXPECT_EQ(dialog->frameRateBox()->currentText(), typed.stored.text()) << typed.text.toStdString();
    }
}

TEST(CodecOptionsDialog, KeyFramesAndBitRates)
{
    // The entry fields are list indexes. A value that is no choice rests on index 0 although the
    // text shows the value itself, so index 0 does not by itself mean "Automatic".
    struct Row {
        std::uint32_t keyFrames;
        std::uint32_t storedKeyFrames;
        QString keyFrameText;
        int keyFrameEntry;
        std::uint32_t bitRate;
        std::uint32_t storedBitRate;
        QString bitRateText;
        int bitRateEntry;
    };
    // The bit rate box shows units of 8192: 131072 appears as 16 and 409600000 as 50000, which are
    // also the lowest and highest rates kept. Zero stands for "Automatic" and is exempt from the
    // lower limit, whereas 1000 is raised to 131072. Key frame intervals stop at 9999. The literal
    // 4000000000u needs the unsigned type, being above the largest int.
    const Row rows[] = {
        {0, 0, "Automatic", 0, 0, 0, "Automatic", 0},
        {18, 18, "18", 2, 1000, 131072, "16", 0},
        {7, 7, "7", 0, 8192 * 256, 8192 * 256, "256", 5},
        {12000, 9999, number(9999), 0, 4000000000u, 409600000, number(50000), 0},
    };
    for (const Row& row : rows) {
        auto dialog =
            std::make_unique<CodecOptionsDialog>(nullptr, VideoCodecs, "H.264", CodecOptionsFrameDurationValue{},
                                                 GetAVAudioFormats(), "AAC", AudioFormat::defaultAudioFormat());
        // Both values are set before build, and the clamped results are already readable before
        // OK.
        dialog->setInitialKeyFrameInterval(row.keyFrames);
        dialog->setInitialAverageBitRate(row.bitRate);
        dialog->build(CodecOptionsDialog::KeyFrameAndDataRateOption);
        EXPECT_EQ(dialog->keyFrameInterval(), row.storedKeyFrames) << row.keyFrames;
        EXPECT_EQ(dialog->keyFrameBox()->currentText(), row.keyFrameText) << row.keyFrames;
        EXPECT_EQ(dialog->keyFrameBox()->currentIndex(), row.keyFrameEntry) << row.keyFrames;
        EXPECT_EQ(dialog->averageBitRate(), row.storedBitRate) << row.bitRate;
        EXPECT_EQ(dialog->averageBitRateBox()->currentText(), row.bitRateText) << row.bitRate;
        EXPECT_EQ(dialog->averageBitRateBox()->currentIndex(), row.bitRateEntry) << row.bitRate;
        // OK keeps what is shown.
        dialog->accept();
        // Read a second time because OK takes the values from the boxes again; where the locale
        // groups digits, the text for 50000 must still come back as 409600000.
        EXPECT_EQ(dialog->keyFrameInterval(), row.storedKeyFrames) << row.keyFrames;
        EXPECT_EQ(dialog->averageBitRate(), row.storedBitRate) << row.bitRate;
    }

    struct Typed {
        QString text;
        std::uint32_t keyFrames;
        std::uint32_t bitRate;
    };
    // Each text goes into both boxes, which treat it differently. "45" is an interval of 45 and a
    // rate of 45 * 8192 = 368640. "1" is a valid interval, but as a rate its 8192 is raised to
    // 131072. "100000" exceeds both upper limits.
    const Typed typed[] = {
        {"45", 45, 45u * 8192},
        {"100000", 9999, 409600000},
        // 524288 times 8192 is 2 to the 32nd: no wrap to "Automatic".
        {"524288", 9999, 409600000},
        {"1", 1, 131072},
        {"Automatic", 0, 0},
        {"lots", 0, 0},
    };
    for (const Typed& entry : typed) {
        const auto dialog = builtDialog();
        dialog->keyFrameBox()->setEditText(entry.text);
        dialog->averageBitRateBox()->setEditText(entry.text);
        dialog->accept();
        EXPECT_EQ(dialog->keyFrameInterval(), entry.keyFrames) << entry.text.toStdString();
        EXPECT_EQ(dialog->averageBitRate(), entry.bitRate) << entry.text.toStdString();
    }
}

TEST(CodecOptionsDialog, QualityLevelsCompareAsStated)
{
    // The levels are 0.2 apart and the four inner inputs lie halfway between two of them, so a
    // comparison in double precision turns on the float's rounding. 0.3f is slightly above 0.3 and
    // goes up to 0.4; 0.7f and 0.9f are slightly below and go down to 0.6 and 0.8. 0.5f is exact
    // and goes up. Inputs outside the levels take the nearest end.
    struct Row {
        float given;
        float stored;
        QString entry;
    };
    // 0.7f lies below 0.7 in double precision, 0.3f above 0.3.
    const Row rows[] = {{0.0f, 0.2f, "Minimum"}, {0.3f, 0.4f, "Low"},  {0.5f, 0.6f, "Average"},
                        {0.7f, 0.6f, "Average"}, {0.9f, 0.8f, "Good"}, {1.5f, 1.0f, "Best"}};
    const auto dialog = builtDialog();
    // One dialog serves all rows, so each call must also move the selection away from the row
    // before.
    for (const Row& row : rows) {
        dialog->setQualityValue(row.given);
        EXPECT_FLOAT_EQ(dialog->quality(), row.stored) << row.given;
        EXPECT_EQ(dialog->qualityBox()->currentText(), row.entry) << row.given;
    }
    // Without the encoding type the data rate shows the average bit rate.
    EXPECT_EQ(dialog->dataRateStack()->currentIndex(), 0);
}

TEST(CodecOptionsDialog, SizeFieldsClampAndIgnoreText)
{
    auto dialog = std::make_unique<CodecOptionsDialog>(nullptr, VideoCodecs, "H.264", CodecOptionsFrameDurationValue{},
                                                       GetAVAudioFormats(), "AAC", AudioFormat::defaultAudioFormat());
    // One side is too large and the other too small, which shows both limits at once: 5000 comes
    // down to 4096 and 8 goes up to 16.
    dialog->setMovieSize(5000, 8);
    dialog->build(CodecOptionsDialog::VideoSizeOption | CodecOptionsDialog::KeyFrameAndDataRateOption);
    EXPECT_EQ(dialog->movieWidth(), 4096u);
    EXPECT_EQ(dialog->widthField()->text(), number(4096));
    EXPECT_EQ(dialog->movieHeight(), 16u);

    // Each field is committed by itself: the unreadable width falls back to 4096 and has its text
    // restored, while the height beside it still takes 720.
    dialog->widthField()->setText("wide");
    dialog->heightField()->setText("720");
    dialog->accept();
    EXPECT_EQ(dialog->movieWidth(), 4096u);
    EXPECT_EQ(dialog->widthField()->text(), number(4096));
    EXPECT_EQ(dialog->movieHeight(), 720u);
}

TEST(CodecOptionsDialog, AudioLists)
{
    // The current format is the table's own entry of another description: the preferred one is taken.
    const auto odd = std::make_shared<AudioFormat>(2, 32000, 8000, 16, 1, false);
    const auto dialog = builtDialog({1, 30}, "AAC", CodecOptionsDialog::KeyFrameAndDataRateOption, odd);
    QStringList codecs;
    for (int index = 0; index < dialog->audioCodecBox()->count(); ++index)
        codecs << dialog->audioCodecBox()->itemText(index);
    EXPECT_EQ(codecs, (QStringList{"AAC", "PCM"}));
    EXPECT_EQ(dialog->audioCodecBox()->currentText(), "AAC");
    EXPECT_EQ(dialog->audioFormatBox()->count(), 7);
    // The preferred AAC format is the last of the seven, so a selection merely left at the first
    // entry would be noticed.
    EXPECT_EQ(dialog->audioFormatBox()->currentIndex(), 6);
    // Compared by description and not by pointer, so the test does not depend on which object the
    // dialog hands back.
    EXPECT_EQ(dialog->audioFormat()->description("AAC", 1),
              GetAVAudioFormats()["AAC"].preferred->description("AAC", 1));

    // Choosing another codec and format is what OK hands back.
    dialog->audioCodecBox()->setCurrentIndex(1);
    // The codec has to be chosen first, since this index counts in the format list of the codec
    // selected: entry 0 is here the 11025 Hz format of PCM.
    dialog->audioFormatBox()->setCurrentIndex(0);
    dialog->videoCodecBox()->setCurrentIndex(2);
    dialog->accept();
    EXPECT_EQ(dialog->audioCodecName(), "PCM");
    EXPECT_EQ(dialog->audioFormat()->samplesPerSecond, 11025u);
    EXPECT_EQ(dialog->codecName(), "Uncompressed 4:2:2");

    // A stored codec the table lacks is taken as PCM instead of failing.
    const auto unknown = builtDialog({1, 30}, "Unknown");
    // The replacement is in place as soon as the dialog is built; no OK is needed.
    EXPECT_EQ(unknown->audioCodecName(), "PCM");
    EXPECT_EQ(unknown->audioCodecBox()->currentText(), "PCM");
    EXPECT_EQ(unknown->audioFormatBox()->count(), 7);
}

// Runs the customize of a format with the dialog as the runner; the user's part is played by act.
class CodecOptionsCustomize : public ::testing::Test {
protected:
    void SetUp() override { installCodecOptionsDialog(); }
    // The runner is shared by the whole process, so it is taken out again lest a later test open a
    // dialog that nobody closes.
    void TearDown() override { setCodecOptionsRunner(nullptr); }

    // The timer is queued before customizeSettings because that call does not return until the
    // dialog closes; the timer then fires inside the dialog's own event loop. For that reason act
    // must end with accept or reject, or the test hangs.
    void customize(AVMovieFormat& format, const std::function<void(CodecOptionsDialog&)>& act)
    {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CodecOptionsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            acted = true;
            act(*dialog);
        });
        format.customizeSettings(nullptr);
        // An ASSERT inside the lambda leaves only the lambda, so this check is what tells the test
        // body that act was reached.
        EXPECT_TRUE(acted);
    }
};

TEST_F(CodecOptionsCustomize, TheFormatTakesWhatTheUserAccepted)
{
    AVMovieFormat format(L"av-720p", {16, 9}, 720, 1001, 30000, L"h264", 0, L"aac", AudioFormat::defaultAudioFormat());
    int changes = 0;
    // Counts signals and not fields: one OK that alters the codec, rate, interval, bit rate and
    // sound must arrive as a single change.
    format.dirtyChanged.connect([&] { ++changes; });
    customize(format, [](CodecOptionsDialog& dialog) {
        dialog.videoCodecBox()->setCurrentIndex(1);
        dialog.frameRateBox()->setEditText(QLocale::system().toString(12.5f));
        dialog.keyFrameBox()->setEditText("24");
        dialog.averageBitRateBox()->setEditText("2000");
        // Codec before format, as the format index below refers to the PCM list, where entry 1 is
        // 22050 Hz.
        dialog.audioCodecBox()->setCurrentText("PCM");
        dialog.audioFormatBox()->setCurrentIndex(1);
        dialog.accept();
    });
    EXPECT_EQ(changes, 1);
    // The dialog works with display names while the format stores its own short ones, so "Photo -
    // JPEG" has to come back as "jpeg".
    EXPECT_EQ(format.videoCodec, Orbel::Foundation::String(L"jpeg"));
    EXPECT_EQ(format.frameDuration, 1000000);
    EXPECT_EQ(format.timescale, 12500000);
    EXPECT_FLOAT_EQ(format.keyFrameInterval, 24.0f);
    EXPECT_EQ(format.videoBitRate, 2000u * 8192);
    EXPECT_EQ(format.audioCodec, Orbel::Foundation::String(L"pcm"));
    EXPECT_EQ(format.audioFormat->samplesPerSecond, 22050u);

    // Cancel changes nothing.
    customize(format, [](CodecOptionsDialog& dialog) {
        dialog.keyFrameBox()->setEditText("60");
        dialog.reject();
    });
    // The count is still the one from the accepted run, and the typed 60 has not replaced 24.
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(format.keyFrameInterval, 24.0f);
}

TEST_F(CodecOptionsCustomize, ReopenedAndAcceptedTheOptionsKeepTheFormatsCodec)
{
    // Each stored name is paired with the text shown for it. Accepting without touching anything
    // takes the name to the display text and back, so a mismatch in either direction would change
    // the codec of a format that was merely looked at.
    const struct {
        const wchar_t* codec;
        const char* shown;
    } cases[] = {{L"h264", "H.264"}, {L"jpeg", "Photo - JPEG"}, {L"u422", "Uncompressed 4:2:2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        AVMovieFormat format(L"", {16, 9}, 720, 1, 30, c.codec, 0, L"aac", AudioFormat::defaultAudioFormat());
        customize(format, [&](CodecOptionsDialog& dialog) {
            EXPECT_EQ(dialog.videoCodecBox()->currentText(), c.shown);
            dialog.accept();
        });
        EXPECT_EQ(format.videoCodec, Orbel::Foundation::String(c.codec));
    }
}

TEST_F(CodecOptionsCustomize, AStoredUnknownAudioCodecOpensAsPcm)
{
    AVMovieFormat format(L"", {4, 3}, 480, 1, 30, L"h264", 0, L"ogg", AudioFormat::defaultAudioFormat());
    customize(format, [](CodecOptionsDialog& dialog) {
        EXPECT_EQ(dialog.audioCodecBox()->currentText(), "PCM");
        dialog.accept();
    });
    // OK writes the substitute back: the format holds "pcm" afterwards although the user chose
    // nothing.
    EXPECT_EQ(format.audioCodec, Orbel::Foundation::String(L"pcm"));
}

} // namespace
