// The audio clip's archive element (written children, reading defaults, older documents), its copies
// and its timeline memento.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "MotionTestSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/AudioClipTimelineState.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MediaReference.h"
#include "OrbelFoundation/URL.h"

using namespace AudioTest;
using MotionTest::archivedElement;
using Orbel::Foundation::UnarchiverNode;
using Orbel::Foundation::URL;

namespace {

// Nothing opens this path in these tests unless a FakeAudioMovies object stands in for the reader.
const URL SongURL = URL::fromLocalFile(String(L"/media/music/song.m4a"));

std::shared_ptr<NewAudioClip> fileClip()
{
    // After the flag come the source duration 10, in 1, out 5, fade-in 0.5, fade-out 1, an unset
    // trim window (0, 0) and volume 2. The file name is left empty, so it has to come from the
    // URL.
    return std::make_shared<NewAudioClip>(std::make_shared<MediaReference>(SongURL, MediaReference::MEDIA_ROLE_AUDIO),
                                          Data(), String(), String(), false, 10, 1, 5, 0.5f, 1, 0, 0, 2.0f);
}

std::shared_ptr<NewAudioClip> readBack(const boost::shared_ptr<UnarchiverNode>& element)
{
    // Goes through the general clip reader, which picks the class itself. The result is null if it
    // made another kind of clip, hence the null checks in the tests.
    return std::dynamic_pointer_cast<NewAudioClip>(NewClip::unarchiveClip(element));
}

std::vector<String> childNames(const boost::shared_ptr<UnarchiverNode>& element)
{
    std::vector<String> names;
    for (const auto& child : element->children())
        names.push_back(child->name());
    return names;
}

// An element written by hand as older documents hold it.
boost::shared_ptr<UnarchiverNode> element(const std::function<void(Orbel::Foundation::ArchiverNode&)>& fill)
{
    // The node is written to bytes and parsed again, so the clip reads a parsed element as it
    // would from a document, not the node built here.
    const auto root = Kinemora::Testing::makeArchiver(L"document");
    const auto node = Kinemora::Testing::makeNode(L"object");
    // The type by which the general reader knows to make an audio clip.
    node->attributes[L"type"] = L"audio-clip";
    fill(*node);
    root->children.push_back(node);
    return Kinemora::Testing::parseRoot(Kinemora::Testing::archiveBytes(root))->child(L"object");
}

} // namespace

TEST(AudioClipArchive, FileClipWritesItsChildrenInOrderAndReadsBack)
{
    const auto clip = fileClip();
    const auto written = archivedElement(clip);
    EXPECT_EQ(written->attribute(L"type"), String(L"audio-clip"));
    // The whole list is compared, so an extra child fails too. The trim times, the bytes and the
    // MIME type are missing because this clip has none of them.
    const std::vector<String> expected = {
        L"clipAttributes", L"uuid",    L"markers",  L"clipEffectGroups", L"media-reference", L"url",    L"filename",
        L"duration",       L"in-time", L"out-time", L"fade-in-time",     L"fade-out-time",   L"volume", L"is-recorded"};
    EXPECT_EQ(childNames(written), expected);

    const auto read = readBack(written);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->URL(), SongURL);
    EXPECT_EQ(read->mediaReference()->mediaRole(), MediaReference::MEDIA_ROLE_AUDIO);
    EXPECT_EQ(read->filename(), String(L"song.m4a"));
    EXPECT_EQ(read->sourceDuration(), MediaTime(10.0f));
    EXPECT_EQ(read->inTime(), MediaTime(1.0f));
    EXPECT_EQ(read->outTime(), MediaTime(5.0f));
    EXPECT_EQ(read->fadeInTime(), MediaTime(0.5f));
    EXPECT_EQ(read->fadeOutTime(), MediaTime(1.0f));
    EXPECT_EQ(read->volume(), 2.0f);
    EXPECT_FALSE(read->isRecorded());
    // Reading keeps the clip's identity, unlike a copy made with copy(false).
    EXPECT_EQ(read->uuid(), clip->uuid());
}

TEST(AudioClipArchive, TrimsAreWrittenOnlyWhenSet)
{
    const auto clip = fileClip();
    // Moves the in and out times 1 and 5 into the trim window: it starts at 1 and lasts 5 - 1 = 4.
    clip->trim();
    const auto written = archivedElement(clip);
    EXPECT_TRUE(written->containsChild(L"trim-in-time"));
    EXPECT_TRUE(written->containsChild(L"trim-duration"));
    const auto read = readBack(written);
    EXPECT_EQ(read->trimInTime(), MediaTime(1.0f));
    EXPECT_EQ(read->trimDuration(), MediaTime(4.0f));
    // A trimmed clip lasts as long as its window, not the 10 seconds of its source.
    EXPECT_EQ(read->duration(), MediaTime(4.0f));
}

TEST(AudioClipArchive, RecordedClipKeepsItsBytesAndIsRecordedWithoutTheFlag)
{
    // No media reference: the sound is the bytes themselves, so the element holds data and a MIME
    // type in place of a reference and a URL.
    const auto clip = std::make_shared<NewAudioClip>(nullptr, Data("pcm", 3), String(L"audio/wav"),
                                                     String(L"Narration"), true, 3, 0, 3, 0, 0, 0, 0, 1.0f);
    const auto written = archivedElement(clip);
    EXPECT_TRUE(written->containsChild(L"data"));
    EXPECT_TRUE(written->containsChild(L"mime-type"));
    EXPECT_FALSE(written->containsChild(L"media-reference"));
    EXPECT_FALSE(written->containsChild(L"url"));

    // The element has bytes and an out time but no is-recorded flag, MIME type or duration. The
    // bytes alone must make it a recorded clip.
    const auto read = readBack(element([](auto& node) {
        // The node's type depends on the generic lambda's parameter, so the template keyword is
        // needed before the explicit type argument.
        node.template addChildValue<Data>(L"data", Data("pcm", 3));
        node.template addChildValue<float>(L"out-time", 3.0f);
    }));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isRecorded());
    EXPECT_EQ(text(read->audioData()), "pcm");
    EXPECT_EQ(read->mimeType(), String(L"audio/x-aiff"));
    // Without a stored duration, the out time of 3 stands for the length of the source.
    EXPECT_EQ(read->sourceDuration(), MediaTime(3.0f));
}

TEST(AudioClipArchive, MissingValuesTakeTheirDefaults)
{
    // An element with nothing but its type must still give a clip.
    const auto read = readBack(element([](auto&) {}));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->outTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(read->sourceDuration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(read->volume(), 1.0f);
    EXPECT_EQ(read->mimeType(), String(L"audio/x-aiff"));
    EXPECT_FALSE(read->isRecorded());

    // The volume limit of 4 holds for values read from a document as well as for those set by a
    // caller.
    const auto loud = readBack(element([](auto& node) { node.template addChildValue<float>(L"volume", 7.0f); }));
    EXPECT_EQ(loud->volume(), 4.0f);
}

TEST(AudioClipArchive, OlderTrimOutTimeCountsFromTheBytesOrTheFile)
{
    // The same three times are given to a clip with bytes and to one with a file, because the two
    // kinds read them differently.
    const auto fill = [](Orbel::Foundation::ArchiverNode& node) {
        node.addChildValue<float>(L"trim-in-time", 2.0f);
        node.addChildValue<float>(L"trim-out-time", 6.0f);
        node.addChildValue<float>(L"out-time", 9.0f);
    };
    const auto recorded = readBack(element([&](auto& node) {
        node.template addChildValue<Data>(L"data", Data("pcm", 3));
        fill(node);
    }));
    // Recorded bytes keep no trim window. The times are counted from the start of the bytes
    // instead, so the out time becomes 9 - 2 = 7.
    EXPECT_EQ(recorded->trimInTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(recorded->trimDuration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(recorded->outTime(), MediaTime(7.0f));

    const auto file = readBack(element([&](auto& node) {
        const auto reference = std::make_shared<MediaReference>(SongURL, MediaReference::MEDIA_ROLE_AUDIO);
        node.addChild(L"media-reference", archivableHandle(reference));
        fill(node);
    }));
    // A file clip keeps the window: it starts at 2, the stored 6 is taken as its duration, and the
    // out time stays 9.
    EXPECT_EQ(file->trimInTime(), MediaTime(2.0f));
    EXPECT_EQ(file->trimDuration(), MediaTime(6.0f));
    EXPECT_EQ(file->outTime(), MediaTime(9.0f));
    EXPECT_EQ(file->filename(), String(L"song.m4a"));
}

TEST(AudioClipCopy, CopiesTimesAndSourceButNotTheRecordedFlag)
{
    const auto recorded =
        std::make_shared<NewAudioClip>(nullptr, Data("pcm", 3), String(L"audio/wav"), String(L"Narration"), true, 3,
                                       0.5f, 2.5f, 0.25f, 0.5f, 0, 0, 3.0f);
    // The argument tells whether the copy keeps the identity: false gives a new uuid, true the
    // same one.
    const auto copy = std::dynamic_pointer_cast<NewAudioClip>(recorded->copy(false));
    ASSERT_NE(copy, nullptr);
    // The flag is left behind although the bytes are copied, so isRecorded can't be used to tell
    // whether a clip has bytes.
    EXPECT_FALSE(copy->isRecorded());
    EXPECT_NE(copy->uuid(), recorded->uuid());
    EXPECT_EQ(text(copy->audioData()), "pcm");
    EXPECT_EQ(copy->filename(), String(L"Narration"));
    EXPECT_EQ(copy->inTime(), MediaTime(0.5f));
    EXPECT_EQ(copy->outTime(), MediaTime(2.5f));
    EXPECT_EQ(copy->fadeInTime(), MediaTime(0.25f));
    EXPECT_EQ(copy->fadeOutTime(), MediaTime(0.5f));
    EXPECT_EQ(copy->volume(), 3.0f);

    const auto file = fileClip();
    file->trim();
    const auto fileCopy = std::dynamic_pointer_cast<NewAudioClip>(file->copy(true));
    EXPECT_EQ(fileCopy->uuid(), file->uuid());
    EXPECT_EQ(fileCopy->URL(), SongURL);
    // Even a copy with the same uuid gets a media reference object of its own; only the URL in it
    // is equal.
    EXPECT_NE(fileCopy->mediaReference(), file->mediaReference());
    EXPECT_EQ(fileCopy->trimInTime(), MediaTime(1.0f));
    EXPECT_EQ(fileCopy->trimDuration(), MediaTime(4.0f));
}

TEST(AudioClipCopy, SourceThatCannotBeOpenedKeepsItsKnownLength)
{
    // No reader opens the file: the copy keeps the length the source was known to have.
    const auto copy = std::dynamic_pointer_cast<NewAudioClip>(fileClip()->copy(false));
    EXPECT_EQ(copy->sourceDuration(), MediaTime(10.0f));
    // Without a trim window the duration is the source's length; the out time of 5 doesn't shorten
    // it.
    EXPECT_EQ(copy->duration(), MediaTime(10.0f));

    // From here on movies can be opened, so copying measures the source again and 12 replaces the
    // known 10.
    FakeAudioMovies movies(12.0f);
    const auto measured = std::dynamic_pointer_cast<NewAudioClip>(fileClip()->copy(false));
    EXPECT_EQ(measured->sourceDuration(), MediaTime(12.0f));
}

TEST(AudioClipCopy, FromAnotherClipKindIsAFailedCheck)
{
    const auto other = std::make_shared<MotionTest::TestClip>();
    const auto clip = std::make_shared<NewAudioClip>();
    // The passing clip is of another class, so the cast in copyFrom gives null and its check
    // fails; failedCheck returns the text of that check.
    EXPECT_EQ(MotionTest::failedCheck([&] { clip->copyFrom(other, false); }), "ASSERT FAILED audio_clip != NULL");
}

TEST(AudioClipTimelineState, EqualUntilAnyValueChangesAndRestoresIt)
{
    const auto clip = fileClip();
    const auto before = clip->getTimelineState();
    EXPECT_TRUE(before->isEqual(clip->getTimelineState()));
    EXPECT_FALSE(before->isEqual(nullptr));

    // Near 2 neighbouring floats lie about 0.00000024 apart, so this is a different value. The
    // comparison must be exact: a tolerance would miss such small edits.
    clip->setVolume(2.0f + 1e-6f);
    EXPECT_FALSE(before->isEqual(clip->getTimelineState()));
    clip->setAudioTiming(MediaTime(2.0f), MediaTime(4.0f), MEDIA_TIME_ZERO, MEDIA_TIME_ZERO);
    // Brings back the times and the volume together, though they were changed by separate calls.
    clip->setTimelineState(before);
    EXPECT_TRUE(before->isEqual(clip->getTimelineState()));
    EXPECT_EQ(clip->inTime(), MediaTime(1.0f));
    EXPECT_EQ(clip->volume(), 2.0f);
}

TEST(AudioClipKeyValueCoding, TimesAndVolumeAreFloatKeys)
{
    const auto clip = fileClip();
    const std::pair<const wchar_t*, float> keys[] = {{NewAudioClip::InTimeKey, 1},
                                                     {NewAudioClip::OutTimeKey, 5},
                                                     {NewAudioClip::FadeInTimeKey, 0.5f},
                                                     {NewAudioClip::FadeOutTimeKey, 1},
                                                     {NewAudioClip::VolumeKey, 2}};
    const auto all = clip->allAttributeKeys();
    for (const auto& [key, value] : keys) {
        // any_cast throws unless the stored type is exactly float, so this checks the type of the
        // value as well as its size.
        EXPECT_EQ(boost::any_cast<float>(clip->valueForKey(key)), value);
        EXPECT_NE(std::find(all.begin(), all.end(), String(key)), all.end());
    }
    // A double is accepted and stored as a time, while the int in the next check is refused with a
    // failed check.
    clip->setValueForKey(3.5, NewAudioClip::OutTimeKey);
    EXPECT_EQ(clip->outTime(), MediaTime(3.5f));
    EXPECT_EQ(MotionTest::failedCheck([&] { clip->setValueForKey(3, NewAudioClip::InTimeKey); }),
              "ASSERT FAILED false");
    EXPECT_EQ(clip->objectForKey(NewAudioClip::MediaReferenceKey), clip->mediaReference());
    const auto toOne = clip->toOneKeys();
    // Compared with the literal text rather than the constant, so a changed key string would be
    // noticed.
    EXPECT_NE(std::find(toOne.begin(), toOne.end(), String(L"mediaReference")), toOne.end());
}
