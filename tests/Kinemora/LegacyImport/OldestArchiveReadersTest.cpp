/*
 * Decodes objects of the two oldest archive versions and compares their values with expected ones.
 * The helper oldestReader opens a new unarchiver for each object, registers the reader classes and
 * casts the result to the wanted type. Version one objects also go the other way: they are encoded
 * into a dictionary, whose numbers and key order are examined, and some are built again from it
 * and compared by description. Version two objects are checked for their values, defaults and
 * nested objects, and the blank images for their running numbers.
 */
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"
#include "Kinemora/LegacyImport/ReadersV1.h"
#include "Kinemora/LegacyImport/ReadersV2.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Kinemora::Platform::KeyedBoxedValue;
using Kinemora::Platform::KeyedColor;
using Kinemora::Platform::KeyedDictionary;
using Kinemora::Platform::KeyedNumber;
using Kinemora::Platform::KeyedUnarchiver;

const char* const oldestForms[] = {"legacy-oldest.bplist", "legacy-oldest.xml"};

// T is the class the object under the key must have; another class or a missing object gives null
// and a recorded failure. EXPECT is used because ASSERT cannot leave a function that returns a
// value, so callers test the pointer before using it.
template <typename T>
std::shared_ptr<T> oldestReader(const QByteArray& bytes, const char* key)
{
    KeyedUnarchiver coder(bytes);
    EXPECT_TRUE(coder.isOpen()) << coder.errorString().toStdString();
    setOldestReaderClasses(coder);
    auto reader = std::dynamic_pointer_cast<T>(coder.decodeObjectForKey(QString::fromLatin1(key)));
    EXPECT_TRUE(reader) << key;
    return reader;
}

// The numbers of a written dictionary by key, and its keys in order.
std::map<QString, double> writtenNumbers(const KeyedDictionary& dictionary)
{
    // Entries that are not numbers are skipped, and if a key occurred twice the later number would
    // win. The map sorts by key, so the written order is lost here; writtenKeys keeps it.
    std::map<QString, double> numbers;
    for (const auto& [key, value] : dictionary.entries)
        if (auto number = std::dynamic_pointer_cast<KeyedNumber>(value))
            numbers[key] = number->real;
    return numbers;
}

QStringList writtenKeys(const KeyedDictionary& dictionary)
{
    QStringList keys;
    for (const auto& entry : dictionary.entries)
        keys << entry.first;
    return keys;
}

TEST(OldestArchiveReaders, VersionOneObjectsReadWriteBackAndDescribeThemselves)
{
    for (const char* form : oldestForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const auto transition = oldestReader<TransitionV1>(bytes, "transition-v1");
        ASSERT_TRUE(transition);
        // Comparing floats exactly is sound here, since 2, 0.5 and 1.5 have exact binary forms.
        EXPECT_EQ(std::vector<float>({transition->duration(), transition->timeA(), transition->timeB()}),
                  std::vector<float>({2, 0.5f, 1.5f}));
        const auto written = transition->encodeWithCoder();
        EXPECT_EQ(writtenNumbers(*written),
                  (std::map<QString, double>{{"duration", 2}, {"time-a", 0.5}, {"time-b", 1.5}}));
        // The round trip is judged by the description, which prints the three numbers: a value
        // lost in writing or reading would change the text.
        const TransitionV1 readBack(*written);
        EXPECT_EQ(readBack.description(), transition->description());
        EXPECT_EQ(transition->description(), QStringLiteral("TransitionV1 { 2.000000 0.500000 1.500000 }"));

        const auto segment = oldestReader<Segment>(bytes, "segment");
        ASSERT_TRUE(segment);
        EXPECT_EQ(segment->frame(), QRectF(1, 2, 30, 40));
        // This segment's hold times are zero; they are the pair in angle brackets in the
        // description below.
        EXPECT_EQ(std::vector<float>({segment->holdStart(), segment->holdEnd()}), std::vector<float>({0, 0}));
        EXPECT_EQ(segment->description(),
                  QStringLiteral("Segment { {{1, 2}, {30, 40}} 3.000000 1.000000 2.000000 <0.000000 0.000000> }"));
        EXPECT_EQ(Segment(*segment->encodeWithCoder()).description(), segment->description());

        const auto keyFrame = oldestReader<KeyFrameV1>(bytes, "key-frame-v1");
        ASSERT_TRUE(keyFrame && keyFrame->transition());
        EXPECT_EQ(keyFrame->description(),
                  QStringLiteral("KeyFrameV1 { {{0.5, 0}, {10, 7.5}} 4.000000 -> "
                                 "TransitionV1 { 2.000000 0.500000 1.500000 } }"));
        // The order matters as well as the names: the next step takes entry 0 as the frame.
        EXPECT_EQ(writtenKeys(*keyFrame->encodeWithCoder()), QStringList({"frame", "duration", "transition"}));
        // The cast pointer shares ownership of the boxed value, so it stays valid after the
        // encoded dictionary, a temporary, is gone.
        const auto frame = std::dynamic_pointer_cast<KeyedBoxedValue>(keyFrame->encodeWithCoder()->entries[0].second);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->geometry, QRectF(0.5, 0, 10, 7.5));
        // A copy has its own transition; a key frame without one writes no "transition".
        const KeyFrameV1 copy(*keyFrame);
        // Different pointers with equal descriptions show that the copy duplicates the transition
        // instead of sharing it.
        EXPECT_NE(copy.transition(), keyFrame->transition());
        EXPECT_EQ(copy.description(), keyFrame->description());
        const auto alone = oldestReader<KeyFrameV1>(bytes, "key-frame-v1-alone");
        // An empty frame is still written under "frame"; only the transition is left out when
        // there is none.
        EXPECT_EQ(alone->frame(), QRectF());
        EXPECT_EQ(writtenKeys(*alone->encodeWithCoder()), QStringList({"frame", "duration"}));
    }
}

TEST(OldestArchiveReaders, VersionTwoObjectsKeepTheirValuesWithTheirDefaults)
{
    for (const char* form : oldestForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(form));
        const auto bare = oldestReader<TransitionV2>(bytes, "transition-v2-bare");
        ASSERT_TRUE(bare);
        // This object shows the defaults: a "dslv" transition with direction and in-out at 1,
        // balance 0.5, the colour white and empty data.
        EXPECT_EQ(bare->transitionType(), fourLetterCode("dslv"));
        EXPECT_EQ(std::vector<int>({bare->direction(), bare->inOut()}), std::vector<int>({1, 1}));
        EXPECT_FLOAT_EQ(bare->balance(), 0.5f);
        const auto white = std::dynamic_pointer_cast<KeyedColor>(bare->color());
        ASSERT_TRUE(white);
        // The parentheses matter: they make three elements of 1.0, where braces would make the two
        // elements 3 and 1.
        EXPECT_EQ(std::vector<double>({white->red, white->green, white->blue}), std::vector<double>(3, 1.0));
        ASSERT_TRUE(bare->transitionQtData());
        // The data object exists but holds no bytes, so readers of it need not handle null in this
        // case.
        EXPECT_TRUE(bare->transitionQtData()->bytes.isEmpty());

        const auto full = oldestReader<TransitionV2>(bytes, "transition-v2");
        EXPECT_EQ(full->transitionType(), fourLetterCode("slid"));
        EXPECT_EQ(full->direction(), 3);
        EXPECT_FLOAT_EQ(full->balance(), 0.2f);
        EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<KeyedColor>(full->color())->red, 0);
        EXPECT_EQ(full->transitionQtData()->bytes, QByteArray("QT"));

        const auto audio = oldestReader<AudioElementV2>(bytes, "audio-v2");
        ASSERT_TRUE(audio);
        // The values stand in the order out time 0, in time 1, trim duration 3 and volume 1.
        EXPECT_EQ(std::vector<float>({audio->outTime(), audio->inTime(), audio->trimDuration(), audio->volume()}),
                  std::vector<float>({0, 1, 3, 1}));
        EXPECT_EQ(audio->filename(), QStringLiteral("old song.aif"));
        EXPECT_FALSE(audio->isRecorded());
        EXPECT_TRUE(audio->audioInfo()->entries.empty());

        const auto path = oldestReader<MotionPathV2>(bytes, "motion-path-v2");
        ASSERT_TRUE(path);
        // The path hands out its parts through general pointers, so the casts here and below check
        // that the nested objects were decoded as version two classes.
        EXPECT_TRUE(std::dynamic_pointer_cast<TransitionV2>(path->transition()));
        // ASSERT stops the test before index 0 is read from an empty list.
        ASSERT_EQ(path->keyFrames().size(), 1u);
        const auto keyFrame = std::dynamic_pointer_cast<KeyFrameV2>(path->keyFrames()[0]);
        ASSERT_TRUE(keyFrame);
        EXPECT_FLOAT_EQ(keyFrame->holdDuration(), 1);
        EXPECT_FLOAT_EQ(keyFrame->motionDuration(), 2);
        const auto entry = std::dynamic_pointer_cast<ImageSetEntryV2>(path->imageSource());
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->transposeType(), 4);
        EXPECT_FALSE(entry->imagingData());
        EXPECT_EQ(entry->imageSize(), QSizeF(4, 3));

        const auto image = oldestReader<ImageSetEntryV2>(bytes, "image-v2");
        // The counterpart to the path's entry above, which has transpose type 4 and no imaging
        // data.
        EXPECT_EQ(image->transposeType(), 6);
        EXPECT_TRUE(image->imagingData());
    }
}

TEST(OldestArchiveReaders, BlankImagesAreNumberedInTheOrderRead)
{
    KINEMORA_KEYED_FIXTURE(bytes, QStringLiteral("legacy-oldest.bplist"));
    const auto first = oldestReader<BlankImageSourceV2>(bytes, "blank-1");
    const auto second = oldestReader<BlankImageSourceV2>(bytes, "blank-2");
    ASSERT_TRUE(first && second);
    EXPECT_GE(first->imageSourceId(), 1u);
    // The two images come from separate unarchivers, so the count runs on across archives. The
    // first number is compared with a lower bound alone, because other blank images may have been
    // read earlier in the same process. Reading "blank-2" first would break the expectation.
    EXPECT_EQ(second->imageSourceId(), first->imageSourceId() + 1);
    EXPECT_FLOAT_EQ(second->aspectRatio(), 0.5f);
}

} // namespace
