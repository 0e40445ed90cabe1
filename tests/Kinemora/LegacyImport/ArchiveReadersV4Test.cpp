/*
 * Decodes single objects out of stored version-4 archives and compares what the readers hold, and
 * what they turn into, with expected values. The archive tests go the same road: a fixture's
 * bytes, a top-level key, a reader of the asked type, then usually its conversion into a model
 * object. Checks on the reader show what decoding repairs, checks on the converted object what is
 * in force after conversion. The loops over the forms expect equal results from both fixture
 * files, and the traces name the form of a failed case. Calculations that need no archive are
 * called directly.
 */
#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"
#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>
#include <map>

namespace {

using Kinemora::Platform::KeyedColor;
using Kinemora::Platform::KeyedDictionary;
using Kinemora::Platform::KeyedNumber;
using Kinemora::Platform::KeyedUnarchiver;
namespace MF = Orbel::MotionFramework;

const char* const archiveForms[] = {"legacy-version4.bplist", "legacy-version4.xml"};

// The object under the top-level key, made by the version-4 readers.
template <typename T>
std::shared_ptr<T> readerFromArchive(const QByteArray& bytes, const char* key)
{
    // An object that is not a T records a failure and gives null; EXPECT does not end the test, so
    // a caller that wants to stop needs its own ASSERT. The reader is used after the unarchiver is
    // gone, so it has to hold all it needs by then.
    KeyedUnarchiver coder(bytes);
    EXPECT_TRUE(coder.isOpen()) << coder.errorString().toStdString();
    // The classes have to be set before the decoding below, which creates the readers.
    setVersion4ReaderClasses(coder);
    auto reader = std::dynamic_pointer_cast<T>(coder.decodeObjectForKey(QString::fromLatin1(key)));
    EXPECT_TRUE(reader) << key;
    return reader;
}

// A dictionary entry as a number, or nothing.
std::shared_ptr<KeyedNumber> numberEntry(const KeyedDictionary& dictionary, const QString& key)
{
    // The first entry of the name decides: if its value is no number the cast gives null, and
    // later entries are not looked at.
    for (const auto& [name, value] : dictionary.entries)
        if (name == key)
            return std::dynamic_pointer_cast<KeyedNumber>(value);
    return nullptr;
}

std::shared_ptr<KeyedColor> colorEntry(const KeyedDictionary& dictionary, const QString& key)
{
    for (const auto& [name, value] : dictionary.entries)
        if (name == key)
            return std::dynamic_pointer_cast<KeyedColor>(value);
    return nullptr;
}

// Colours and other values that are not numbers are left out, so a comparison with this map proves
// that no number is missing or extra but says nothing of the rest.
std::map<QString, double> numberEntries(const KeyedDictionary& dictionary)
{
    std::map<QString, double> numbers;
    for (const auto& [name, value] : dictionary.entries)
        if (auto number = std::dynamic_pointer_cast<KeyedNumber>(value))
            numbers[name] = number->typeCode == 'f' || number->typeCode == 'd' ? number->real : double(number->integer);
    return numbers;
}

// Values out of range are expected to fall back to a default, not to the nearest bound: a balance
// of 1.5 or -0.1 becomes 0.5 while 0.25 stays, and direction 7 for "cube" or 0 for "slid" becomes
// 1. Each row also shows which arguments an effect keeps: "drpl" is handed 9 for all three and
// ends with no number at all.
TEST(ArchiveReadersV4, OldTransitionParametersAreRepairedAndNamed)
{
    const struct {
        const char* code;
        int direction;
        int inOut;
        float balance;
        const char* identifier;
        std::map<QString, double> numbers;
        bool hasColor;
    } cases[] = {
        {"cube", 7, 1, 0, "com.orbelworks.core.Cube3DTransition", {{"inputSideDirection", 1}}, false},
        {"push", 4, 1, 0, "com.orbelworks.core.Push2DTransition", {{"inputSideDirection", 4}}, false},
        {"zoom", 1, 3, 0, "com.orbelworks.core.Zoom2DTransition", {{"inputInOut", 1}}, false},
        {"slid",
         0,
         2,
         0,
         "com.orbelworks.core.Slide2DTransition",
         {{"inputInOut", 2}, {"inputSideDirection", 1}},
         false},
        {"clfd", 1, 1, 1.5f, "com.orbelworks.core.ColorFade2DTransition", {{"inputBalance", 0.5}}, true},
        {"clfd", 1, 1, -0.1f, "com.orbelworks.core.ColorFade2DTransition", {{"inputBalance", 0.5}}, true},
        {"clfd", 1, 1, 0.25f, "com.orbelworks.core.ColorFade2DTransition", {{"inputBalance", 0.25}}, true},
        {"slch", 2, 1, 0, "com.orbelworks.core.SlideChanger2DTransition", {{"inputSideDirection", 2}}, true},
        {"drpl", 9, 9, 9, "com.orbelworks.core.DropletQCTransition", {}, false},
        {"smp2", 1, 2, 0, "com.orbelworks.core.Iris2DTransition", {{"inputInOut", 2}}, false},
        {"smpt", 3, 1, 0, "com.orbelworks.core.Wipe2DTransition", {{"inputSideDirection", 3}}, false},
        {"spin", 1, 0, 0, "com.orbelworks.core.Spin2DTransition", {{"inputInOut", 1}}, false},
        {"dslv", 2, 2, 0.5f, "com.orbelworks.imaging.DissolveTransition", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Elsewhere fourLetterCode gets literals such as "clfd", which are arrays of five
        // characters; the copy gives the pointer's text that same form, closing zero included.
        char letters[5] = {c.code[0], c.code[1], c.code[2], c.code[3], 0};
        const auto effect = ConfigurableEffectV4::effectWithOldParameters(fourLetterCode(letters), c.direction, c.inOut,
                                                                          c.balance, nullptr);
        EXPECT_EQ(effect->identifier().toStdString(), c.identifier);
        EXPECT_EQ(numberEntries(*effect->parameters()), c.numbers);
        const auto color = colorEntry(*effect->parameters(), QStringLiteral("inputColor"));
        ASSERT_EQ(bool(color), c.hasColor);
        if (color) { // no colour given: the platform's gray
            EXPECT_EQ(std::vector<double>({color->red, color->green, color->blue}), std::vector<double>(3, 0.5));
        }
    }
    // A balance that is not a number passes unchanged.
    const auto nan = ConfigurableEffectV4::effectWithOldParameters(fourLetterCode("clfd"), 1, 1,
                                                                   std::numeric_limits<float>::quiet_NaN(), nullptr);
    // NaN is neither below nor above a bound and does not equal itself, so EXPECT_EQ could not
    // confirm it and isnan has to.
    EXPECT_TRUE(std::isnan(numberEntry(*nan->parameters(), QStringLiteral("inputBalance"))->real));
}

// Each case is checked on the effect the reader built and again on the transition made from it, so
// an identifier misread can be told from one lost in the conversion. "duration-only" expects the
// dissolve effect, "identifier-only" a duration of 1.
TEST(ArchiveReadersV4, TransitionsOfEveryFormReadTheirEffect)
{
    for (const char* form : archiveForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const struct {
            const char* key;
            const char* identifier;
            std::map<QString, double> numbers;
            float duration;
        } cases[] = {
            {"cube", "com.orbelworks.core.Cube3DTransition", {{"inputSideDirection", 1}}, 1.5f},
            {"zoom", "com.orbelworks.core.Zoom2DTransition", {{"inputInOut", 1}}, 0},
            {"clfd", "com.orbelworks.core.ColorFade2DTransition", {{"inputBalance", 0.5}}, 0},
            {"duration-only", "com.orbelworks.imaging.DissolveTransition", {}, 2},
            {"identifier-only", "com.orbelworks.core.Push2DTransition", {}, 1},
            {"with-effect", "com.orbelworks.core.Spin2DTransition", {{"inputInOut", 2}}, 0.5f},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            const auto reader = readerFromArchive<TransitionV4>(bytes, c.key);
            ASSERT_TRUE(reader && reader->transitionEffect());
            EXPECT_EQ(reader->transitionEffect()->identifier().toStdString(), c.identifier);
            EXPECT_EQ(numberEntries(*reader->transitionEffect()->parameters()), c.numbers);
            const auto transition = reader->transition();
            EXPECT_FLOAT_EQ(transition->duration().seconds(), c.duration);
            EXPECT_EQ(Orbel::Foundation::getQString(transition->transitionEffect()->storedIdentifier()).toStdString(),
                      c.identifier);
        }
        // The identifier-only transition has an empty set; the duration-only one no entries at all.
        EXPECT_TRUE(readerFromArchive<TransitionV4>(bytes, "identifier-only")
                        ->transitionEffect()
                        ->parameters()
                        ->entries.empty());
        EXPECT_TRUE(
            readerFromArchive<TransitionV4>(bytes, "duration-only")->transitionEffect()->parameters()->entries.empty());
        // A colour key that holds nothing is the platform's gray; an absent one white (the slide changer).
        const auto clfd = readerFromArchive<TransitionV4>(bytes, "clfd")->transitionEffect();
        EXPECT_DOUBLE_EQ(colorEntry(*clfd->parameters(), QStringLiteral("inputColor"))->red, 0.5);
        const auto slch = readerFromArchive<TransitionV4>(bytes, "slch")->transitionEffect();
        EXPECT_DOUBLE_EQ(colorEntry(*slch->parameters(), QStringLiteral("inputColor"))->red, 1.0);
        // The colour has to survive the step from the reader's dictionary to the model's
        // properties, where it is looked up under the same key.
        const Orbel::Foundation::Properties converted = clfd->configurableEffect()->properties();
        EXPECT_TRUE(converted.containsPropertyForKey(Orbel::Foundation::makeString(QStringLiteral("inputColor"))));
    }
}

// The reader's values and the clip made from them are compared with the same row. "trimmed-file"
// keeps a trim of 2 and 10, while the recorded "trimmed-embedded" has to report 0 for both, with
// an out time of 13 and a duration of 15.
TEST(ArchiveReadersV4, AudioClipsTakeTheirDefaultsAndRepairs)
{
    for (const char* form : archiveForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const struct {
            const char* key;
            float duration, outTime, trimIn, trimDuration, volume;
            bool recorded;
        } cases[] = {
            {"out-only", 12, 12, 0, 0, 1, false},
            {"duration-zero", 12, 12, 0, 0, 1, false},
            {"loud", 0, 0, 0, 0, 1, false},
            {"quiet", 0, 0, 0, 0, 0, false},
            {"embedded", 0, 0, 0, 0, 1, true},
            {"trimmed-embedded", 15, 13, 0, 0, 1, true},
            {"trimmed-file", 15, 15, 2, 10, 1, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            const auto reader = readerFromArchive<AudioClipV4>(bytes, c.key);
            ASSERT_TRUE(reader);
            // These are compared exactly, which whole numbers of this size allow in a float. Both
            // lists must keep the same order.
            EXPECT_EQ(std::vector<float>({reader->duration(), reader->outTime(), reader->trimInTime(),
                                          reader->trimDuration(), reader->volume()}),
                      std::vector<float>({c.duration, c.outTime, c.trimIn, c.trimDuration, c.volume}));
            EXPECT_EQ(reader->isRecorded(), c.recorded);
            const auto clip = std::dynamic_pointer_cast<MF::NewAudioClip>(reader->clip());
            ASSERT_TRUE(clip);
            EXPECT_FLOAT_EQ(clip->outTime().seconds(), c.outTime);
            EXPECT_FLOAT_EQ(clip->volume(), c.volume);
            EXPECT_EQ(clip->isRecorded(), c.recorded);
            EXPECT_EQ(Orbel::Foundation::getQString(clip->mimeType()), QStringLiteral("audio/x-aiff"));
        }
        // A clip archived with only a URL references that file as audio and takes its name from it.
        const auto byUrl =
            std::dynamic_pointer_cast<MF::NewAudioClip>(readerFromArchive<AudioClipV4>(bytes, "by-url")->clip());
        ASSERT_TRUE(byUrl && byUrl->mediaReference());
        EXPECT_EQ(byUrl->mediaReference()->mediaRole(), MF::MediaReference::MEDIA_ROLE_AUDIO);
        // The space matters: a name still percent-encoded from the URL would not match.
        EXPECT_EQ(Orbel::Foundation::getQString(byUrl->filename()), QStringLiteral("song one.aif"));
        // Damaged times reach the model finite and not negative.
        const auto damaged =
            std::dynamic_pointer_cast<MF::NewAudioClip>(readerFromArchive<AudioClipV4>(bytes, "damaged-times")->clip());
        // isfinite is needed beside the lower bound, as positive infinity would pass the
        // comparison with 0.
        for (const MF::MediaTime& time :
             {damaged->inTime(), damaged->outTime(), damaged->fadeInTime(), damaged->sourceDuration()}) {
            EXPECT_TRUE(std::isfinite(time.seconds()));
            EXPECT_GE(time.seconds(), 0);
        }
    }
}

// The first half checks the repaired hold on the reader and again on the converted key frame; the
// second looks only at the converted object, where the remaining repairs have to be in force.
TEST(ArchiveReadersV4, KeyFramesRepairWhatIsNotFinite)
{
    for (const char* form : archiveForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const auto hold = readerFromArchive<KeyFrameV4>(bytes, "infinite-hold");
        ASSERT_TRUE(hold);
        EXPECT_FLOAT_EQ(hold->holdDuration(), 1);
        EXPECT_FLOAT_EQ(hold->motionDuration(), 3);
        EXPECT_FLOAT_EQ(hold->easeOut(), 0.8f);
        EXPECT_EQ(hold->frame(), QRectF(0.1, 0.2, 0.5, 0.4));
        const auto converted = hold->keyFrame();
        EXPECT_FLOAT_EQ(converted->holdDuration().seconds(), 1);
        EXPECT_FLOAT_EQ(converted->frameRectangle().size.width, 0.5f);
        // Past the reader's own repairs: a negative duration, an ease outside 0..1, an endless rotation.
        const auto damaged = readerFromArchive<KeyFrameV4>(bytes, "negative-motion")->keyFrame();
        EXPECT_FLOAT_EQ(damaged->motionDuration().seconds(), 0);
        EXPECT_FLOAT_EQ(damaged->easeIn(), 1);
        EXPECT_FLOAT_EQ(damaged->totalRotation(), 0);
    }
}

// Rows are the modifications 16 to 19, columns the orientation codes 0 to 7: code 4 under 16
// becomes 7. The rows can be checked against each other when the table is edited: 16 and 17 undo
// one another (4 to 7, then 7 to 4), while 18 and 19 each undo themselves (4 to 1 and back, 4 to 0
// and back).
TEST(ArchiveReadersV4, EveryCellOfTheOrientationTable)
{
    const int nextTypes[4][8] = {
        {2, 3, 1, 0, 7, 4, 5, 6},
        {3, 2, 0, 1, 5, 6, 7, 4},
        {6, 4, 7, 5, 1, 3, 0, 2},
        {4, 6, 5, 7, 0, 2, 1, 3},
    };
    for (int modification = 16; modification <= 19; ++modification)
        for (int code = 0; code < 8; ++code)
            EXPECT_EQ(ImageSetEntryV4::transposeType(code, modification), nextTypes[modification - 16][code])
                << modification << " " << code;
    // One step past each end of both ranges: such values would index outside a table of 4 by 8, so
    // the call has to throw.
    EXPECT_ANY_THROW(ImageSetEntryV4::transposeType(4, 20));
    EXPECT_ANY_THROW(ImageSetEntryV4::transposeType(4, 15));
    EXPECT_ANY_THROW(ImageSetEntryV4::transposeType(8, 16));
    EXPECT_ANY_THROW(ImageSetEntryV4::transposeType(-1, 16));
    // The old codes' steps from upright; 5 and unknown codes change nothing.
    const int fromUpright[] = {4, 0, 1, 3, 2, 4, 5, 6, 7, 4};
    // Codes 1, 2, 6 and 8 land where modifications 19, 18, 17 and 16 take upright in the table
    // above: 0, 1, 5 and 7.
    for (int oldCode = 0; oldCode <= 9; ++oldCode)
        EXPECT_EQ(ImageSetEntryV4::transposeTypeForOldCode(4, oldCode), fromUpright[oldCode]) << oldCode;
}

TEST(ArchiveReadersV4, PhotoOrientationFromTheArchiveAndTheFile)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    for (const char* form : archiveForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const auto v2 = readerFromArchive<ImageSetEntryV4>(bytes, "v2-3");
        EXPECT_EQ(v2->transposeType(), 3);
        const auto entry = std::dynamic_pointer_cast<MF::ImageSetEntry>(v2->imageSource());
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->transposeType(), 3);
        // Outside 0..7 the photo is shown upright, and the load goes on.
        EXPECT_EQ(readerFromArchive<ImageSetEntryV4>(bytes, "v2-outside")->transposeType(), 4);
    }
    // The old code reads the photo's own orientation: a photo without a tag is upright.
    KINEMORA_KEYED_FIXTURE(xml, QStringLiteral("legacy-version4.xml"));
    Kinemora::Testing::TemporaryFolder folder;
    QImage photo(8, 6, QImage::Format_RGB32);
    photo.fill(Qt::green);
    const QString path = folder.filePath(QStringLiteral("plain.png"));
    ASSERT_TRUE(photo.save(path));
    // Done on a copy, since replace changes the array in place and the unchanged text is needed at
    // the end. The XML form allows it, whereas a path of another length would shift the offsets
    // that a binary property list stores.
    const QByteArray withPhoto = QByteArray(xml).replace("/KINEMORA-PLAIN-PHOTO", path.toUtf8());
    EXPECT_EQ(readerFromArchive<ImageSetEntryV4>(withPhoto, "old-code-7")->transposeType(), 6);
    EXPECT_EQ(readerFromArchive<ImageSetEntryV4>(withPhoto, "old-code-5")->transposeType(), 4);
    // Without the file the archived orientation is the start: code 5 keeps "transpose-type-v2".
    EXPECT_EQ(readerFromArchive<ImageSetEntryV4>(xml, "old-code-5")->transposeType(), 2);
}

// Each motion path has to end as a blank source with the expected aspect ratio and one key frame,
// so that a hold of 2 s and a move of 3 s survive the replacement. preferenceColor tells whether
// the colour comes from the preferences or, for "blank-path", is red.
TEST(ArchiveReadersV4, SlidesWithoutAPictureBecomeBlankSlidesKeepingTheirTiming)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    for (const char* form : archiveForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const struct {
            const char* key;
            float aspectRatio;
            bool preferenceColor;
        } cases[] = {
            {"qtvr-path", 1.5f, true},
            {"plain-path", 0.75f, true},
            {"blank-path", 2.0f, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            const auto path =
                std::dynamic_pointer_cast<MF::NewMotionPath>(readerFromArchive<MotionPathV4>(bytes, c.key)->clip());
            ASSERT_TRUE(path);
            const auto blank = std::dynamic_pointer_cast<MF::BlankImageSource>(path->imageSource());
            ASSERT_TRUE(blank);
            EXPECT_FLOAT_EQ(blank->aspectRatio(), c.aspectRatio);
            // The preference is read when the test runs, so the check holds for whatever blank
            // colour is set.
            const QColor expected = c.preferenceColor
                ? Orbel::Graphics::getQColor(Preferences::instance()->blankImageColor())
                : QColor(255, 0, 0);
            EXPECT_EQ(Orbel::Graphics::getQColor(blank->color()), expected);
            ASSERT_EQ(path->keyFrameCount(), 1u);
            EXPECT_FLOAT_EQ(path->keyFrameAtIndex(0)->holdDuration().seconds(), 2);
            EXPECT_FLOAT_EQ(path->keyFrameAtIndex(0)->motionDuration().seconds(), 3);
        }
    }
}

TEST(ArchiveReadersV4, ConnectedAndCompositedClipsConvertTheirParts)
{
    const Kinemora::Testing::QuietKeyedLog quiet;
    for (const char* form : archiveForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const auto connected = std::dynamic_pointer_cast<MF::NewConnectedClip>(
            readerFromArchive<ConnectedClipV4>(bytes, "connected")->clip());
        ASSERT_TRUE(connected);
        const auto connectors = connected->clipConnectors();
        ASSERT_EQ(connectors.size(), 2u);
        EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewMotionPath>(connectors[0]->clip()));
        ASSERT_TRUE(connectors[0]->transition());
        EXPECT_FLOAT_EQ(connectors[0]->transition()->duration().seconds(), 1.5f);
        // Of the two connectors only the first holds a transition; the last has to stay without
        // one.
        EXPECT_FALSE(connectors[1]->transition());

        const auto master = readerFromArchive<CompositedClipV4>(bytes, "composited");
        // The helper's cast already accepts a plain CompositedClipV4; this one asks that the
        // object is a MasterClipV4 as well.
        ASSERT_TRUE(std::dynamic_pointer_cast<MasterClipV4>(master));
        const auto composited = master->compositedClip();
        ASSERT_EQ(composited->clipCompositors().size(), 2u);
        EXPECT_FLOAT_EQ(composited->aspectRatio(), 1.0f);
        EXPECT_FLOAT_EQ(composited->clipCompositors()[0]->startTime().seconds(), 4);
        EXPECT_FLOAT_EQ(composited->clipCompositors()[0]->frame().size.width, 1);
        // A negative start and a frame of negative width are repaired.
        EXPECT_FLOAT_EQ(composited->clipCompositors()[1]->startTime().seconds(), 0);
        // The negative width becomes 0, not its absolute value.
        EXPECT_FLOAT_EQ(composited->clipCompositors()[1]->frame().size.width, 0);
        // The clip inside still arrives as audio, so a damaged placement does not cost the
        // content.
        EXPECT_TRUE(std::dynamic_pointer_cast<MF::NewAudioClip>(composited->clipCompositors()[1]->clip()));
    }
}

} // namespace
