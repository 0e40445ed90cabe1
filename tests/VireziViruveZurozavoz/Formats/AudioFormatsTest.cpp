/*
 * Checks the texts that describe audio formats, the table of formats offered for each codec, the
 * search for the table entry closest to a given format, and the translation between codec names
 * and identifiers. Tables are built anew on each call, so entries of different tables are compared
 * by description, and pointers are compared only to tell whether it is the same object. The names
 * are translated texts and also the keys of the table, which the last test covers by changing the
 * language.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "VireziViruveZurozavoz/Formats/AudioFormats.h"

namespace Orbel::Rendering {
namespace {

using Foundation::String;

QStringList descriptions(const AudioFormats& formats, const QString& codecName, unsigned int detail)
{
    QStringList texts;
    for (const auto& format : formats.formats)
        texts << format->description(codecName, detail);
    return texts;
}

TEST(AudioFormat, DescriptionNamesChannelsRateDataRateDepthAndWithDetailPassesAndVBR)
{
    struct Case {
        AudioFormat format;
        const char* codec;
        unsigned int detail;
        const char* text;
    };
    // The data rate is bytes per second * 8 / 1024, so 2048 gives 16 kbps and 32768 gives 256.
    // Zero channels are shown as mono, and an empty codec name leaves its space at the front.
    // Passes appear only from two upwards, and like VBR only with detail 1. A stored text replaces
    // everything.
    const Case cases[] = {
        {AudioFormat(1, 11025, 2048, 8, 1, false), "PCM", 0, "PCM Mono - 11.025 kHz - 16 kbps (8 bit)"},
        {*AudioFormat::defaultAudioFormat(), "AAC", 1, "AAC Stereo - 48 kHz - 256 kbps (16 bit) VBR"},
        {*AudioFormat::defaultAudioFormat(), "AAC", 0, "AAC Stereo - 48 kHz - 256 kbps (16 bit)"},
        {AudioFormat(0, 44100, 16384, 16, 2, false), "", 1, " Mono - 44.1 kHz - 128 kbps (16 bit) 2 pass"},
        {AudioFormat(6, 48000, 65536, 24, 3, true), "AAC", 1, "AAC 6 Channel - 48 kHz - 512 kbps (24 bit) 3 pass VBR"},
        {AudioFormat(2, 48000, 32768, 16, 1, true, "Stored text"), "AAC", 1, "Stored text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format.description(c.codec, c.detail), c.text);
}

TEST(AudioFormats, BothCodecsOfferTheSameSevenFormatsPreferringTheDefault)
{
    const QMap<QString, AudioFormats> table = GetAVAudioFormats();
    ASSERT_EQ(table.keys(), QStringList({"AAC", "PCM"}));
    EXPECT_EQ(descriptions(table["AAC"], "AAC", 1),
              QStringList({"AAC Mono - 11.025 kHz - 16 kbps (8 bit)", "AAC Mono - 22.05 kHz - 128 kbps (8 bit)",
                           "AAC Stereo - 44.1 kHz - 128 kbps (16 bit)", "AAC Stereo - 48 kHz - 128 kbps (16 bit) VBR",
                           "AAC Stereo - 48 kHz - 160 kbps (16 bit) VBR", "AAC Stereo - 48 kHz - 192 kbps (16 bit) VBR",
                           "AAC Stereo - 48 kHz - 256 kbps (16 bit) VBR"}));
    // Described without a codec name, the two lists must be equal entry by entry and in the same
    // order.
    EXPECT_EQ(descriptions(table["PCM"], "", 1), descriptions(table["AAC"], "", 1));
    for (const QString& codec : table.keys()) {
        const AudioFormats& formats = table[codec];
        // The preferred format is the last entry itself, not an equal copy, so it can be found in
        // the list by pointer.
        EXPECT_EQ(formats.preferred, formats.formats.back());
        EXPECT_EQ(formats.preferred->description("", 1), AudioFormat::defaultAudioFormat()->description("", 1));
    }

    // Every entry is an object of its own, in each list and in every table.
    const QMap<QString, AudioFormats> again = GetAVAudioFormats();
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NE(table["AAC"].formats[i], table["PCM"].formats[i]);
        EXPECT_NE(table["AAC"].formats[i], again["AAC"].formats[i]);
        EXPECT_EQ(table["AAC"].formats[i]->description("", 1), again["AAC"].formats[i]->description("", 1));
    }
}

TEST(AudioFormats, MatchingPrefersDescriptionThenAllFieldsThenTheKindThenThePreferredFormat)
{
    const AudioFormats formats = GetAVAudioFormats()["AAC"];
    struct Case {
        const char* name;
        std::shared_ptr<AudioFormat> candidate;
        std::size_t entry;
    };
    // Each case falls through to a later rule. 20480 bytes are 160 kbps, the text of entry 4, but
    // 20000 bytes match no entry exactly, so the first 48 kHz stereo entry, 3, is taken. Depth
    // does not belong to the kind: 16-bit mono at 22.05 kHz still finds the 8-bit entry 1. The
    // stored text "x" matches no description, yet the fields lead to entry 0.
    const Case cases[] = {
        {"none", nullptr, 6},
        {"the same description", std::make_shared<AudioFormat>(2, 48000, 20480, 16, 1, true), 4},
        {"an equal format", std::make_shared<AudioFormat>(2, 44100, 16384, 16, 1, false), 2},
        {"the same kind, another data rate", std::make_shared<AudioFormat>(2, 48000, 20000, 16, 1, true), 3},
        {"the same kind, another depth", std::make_shared<AudioFormat>(1, 22050, 16384, 16, 1, false), 1},
        {"a stored description of a table format", std::make_shared<AudioFormat>(1, 11025, 2048, 8, 1, false, "x"), 0},
        {"nothing alike", std::make_shared<AudioFormat>(4, 96000, 1, 1, 1, false), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formats.audioFormatMatching(c.candidate), formats.formats[c.entry]);
    }

    AudioFormats withoutPreferred = formats;
    // Without a preferred format the first entry is the last resort, and an empty list can only
    // give null.
    withoutPreferred.preferred = nullptr;
    EXPECT_EQ(withoutPreferred.audioFormatMatching(std::make_shared<AudioFormat>(4, 96000, 1, 1, 1, false)),
              formats.formats.front());
    EXPECT_EQ(AudioFormats().audioFormatMatching(AudioFormat::defaultAudioFormat()), nullptr);
}

TEST(AudioFormats, CodecNamesAndIdentifiersTranslateBothWays)
{
    EXPECT_EQ(audioCodecIdentifierFromCodecName("AAC"), String(L"aac"));
    EXPECT_EQ(audioCodecIdentifierFromCodecName("PCM"), String(L"pcm"));
    EXPECT_EQ(audioCodecIdentifierFromCodecName(""), String(L"aac"));
    // An unknown name falls back to aac, while an unknown identifier gives the name "Unknown", so
    // the two directions are not exact inverses. Identifiers are case-sensitive.
    EXPECT_EQ(audioCodecIdentifierFromCodecName("MP3"), String(L"aac"));
    EXPECT_EQ(audioCodecNameFromAudioCodecIdentifier(L"aac"), "AAC");
    EXPECT_EQ(audioCodecNameFromAudioCodecIdentifier(L"pcm"), "PCM");
    EXPECT_EQ(audioCodecNameFromAudioCodecIdentifier(L"AAC"), "Unknown");
    EXPECT_EQ(audioCodecNameFromAudioCodecIdentifier(L""), "Unknown");
    for (const wchar_t* identifier : {L"aac", L"pcm", L"", L"mp3"})
        EXPECT_EQ(audioFormatsForAudioCodecIdentifier(identifier).formats.size(), 7u) << identifier;
}

// Names the codecs so that PCM's name sorts first.
class ReversingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (QByteArray(sourceText) == "AAC")
            return "Zeta AAC";
        if (QByteArray(sourceText) == "PCM")
            return "Alpha PCM";
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
    // A translator with no file loaded counts as empty, and installTranslator returns false for an
    // empty one, so this override is needed.
    bool isEmpty() const override { return false; }
};

TEST(AudioFormats, ATranslationThatSortsPCMFirstKeepsEachNameWithItsCodec)
{
    ReversingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Everything that depends on the names is looked up while the translator is installed. It is
    // removed before the checks, so later tests see the plain names again.
    const QMap<QString, AudioFormats> table = GetAVAudioFormats();
    const Foundation::String fromPcm = audioCodecIdentifierFromCodecName("Alpha PCM");
    const Foundation::String fromAac = audioCodecIdentifierFromCodecName("Zeta AAC");
    const QString pcmName = audioCodecNameFromAudioCodecIdentifier(L"pcm");
    QCoreApplication::removeTranslator(&translator);

    // The map sorts by translated name, so PCM now comes first. Code that took a codec by its
    // position in the map would swap the two identifiers here.
    EXPECT_EQ(table.firstKey(), "Alpha PCM");
    EXPECT_EQ(fromPcm, String(L"pcm"));
    EXPECT_EQ(fromAac, String(L"aac"));
    EXPECT_EQ(pcmName, "Alpha PCM");
}

} // namespace
} // namespace Orbel::Rendering
