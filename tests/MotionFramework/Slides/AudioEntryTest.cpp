// Audio entries: what is known of a music file (read from a real file by build), "Untitled" when
// nothing is, attributes announced as a whole, the archive form and relinking.
#include "SlidesTestSupport.h"

#include "MediaFixtures.h"
#include "MotionTestSupport.h"
#include "Support/TemporaryFolder.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Slides/AudioEntry.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;
using SlidesTest::Watch;

namespace {

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(Orbel::Foundation::makeString(path));
}

// Keeps the children in the order the archive holds them, so a comparison with a plain list fails
// on a moved element as well as on a missing or extra one.
std::vector<std::string> childNames(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    std::vector<std::string> names;
    for (const auto& child : node->children())
        names.push_back(getQString(child->name()).toStdString());
    return names;
}

} // namespace

TEST(AudioEntry, EntryWithoutMetadataIsUntitled)
{
    // Empty Properties leave the entry nothing to report: title and artist both fall back to the
    // same word, the duration to 0 and the artwork to null.
    const auto entry = std::make_shared<AudioEntry>(URL::fromLocalFile(L"/music/song.mp3"), Properties());
    EXPECT_EQ(entry->title(), String(L"Untitled"));
    EXPECT_EQ(entry->artist(), String(L"Untitled"));
    EXPECT_EQ(entry->duration(), 0.0f);
    EXPECT_EQ(entry->artwork(), nullptr);
    // ASSERT and not EXPECT, because the next two checks dereference the reference and would crash
    // on null.
    ASSERT_NE(entry->mediaReference(), nullptr);
    EXPECT_EQ(entry->mediaReference()->mediaRole(), MediaReference::MEDIA_ROLE_AUDIO);
    // The reference points back to the entry that holds it, through a plain pointer, hence the
    // comparison with get().
    EXPECT_EQ(entry->mediaReference()->mediaReferenceContainer(), entry.get());
    EXPECT_EQ(entry->URL(), URL::fromLocalFile(L"/music/song.mp3"));

    // A double duration reads as well as a float.
    Properties metadata;
    // 12.5 has an exact form in both float and double, so the narrowed duration can be compared
    // without a tolerance.
    metadata.setPropertyForKey(12.5, L"duration");
    EXPECT_EQ(std::make_shared<AudioEntry>(URL(), metadata)->duration(), 12.5f);
}

TEST(AudioEntry, AttributesChangeAsAWholeAndDefaultsAreStored)
{
    const auto entry = std::make_shared<AudioEntry>(URL::fromLocalFile(L"/music/song.mp3"), Properties());
    Watch watch(entry);
    // Reading a key that is absent is also a write: the default given here is stored under the
    // key, and that counts as the first announced change.
    EXPECT_EQ(boost::any_cast<String>(entry->valueForAttribute(L"creditName", String(L"Song"))), String(L"Song"));
    EXPECT_TRUE(entry->containsValueForAttribute(L"creditName"));
    // The key now exists, so the stored "Song" wins over the new default and nothing is announced.
    EXPECT_EQ(boost::any_cast<String>(entry->valueForAttribute(L"creditName", String(L"Other"))), String(L"Song"));
    entry->setValueForAttribute(String(L"Band"), L"creditArtist");
    entry->removeValueForAttribute(L"creditName");
    // Setting by key replaces the whole set at once, here with an empty one, so "creditArtist"
    // goes too.
    entry->setValueForKey(Properties(), AudioEntry::AttributesKey);
    // Four notices: the default stored by the first read, the set, the removal and the
    // replacement. The second read and the containsValueForAttribute call add none. The notice
    // names the set as a whole, never the single key that changed.
    EXPECT_EQ(watch.log->lines, std::vector<std::string>(4, "attribute attributes"));
    EXPECT_TRUE(entry->attributes().empty());
}

TEST(AudioEntry, BuiltFromAFileKeepsItsTagsCoverAndLengthThroughTheArchive)
{
    // The song is made on the spot by an outside program, so without it the test is skipped and
    // does not fail.
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is not installed";
    TemporaryFolder folder;
    const QString song = folder.filePath("song.mp3");
    const QString error = Kinemora::Testing::runFFmpeg(Kinemora::Testing::soundWithCoverPicture()
                                                       + QStringList{"-metadata", "title=Harbour Lights", "-metadata",
                                                                     "artist=The Testers", "-c:a", "libmp3lame", song});
    // Stops here with the tool's own message, since everything below needs the file to exist.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    const auto entry = AudioEntry::build(fileURL(song));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->title(), String(L"Harbour Lights"));
    EXPECT_EQ(entry->artist(), String(L"The Testers"));
    // An MP3 holds whole frames of samples, so its length need not be exactly one second; a tenth
    // either way is accepted.
    EXPECT_NEAR(entry->duration(), 1.0f, 0.1f);
    const auto artwork = entry->artwork();
    // Stops on a missing cover, because its size is read through the pointer next.
    ASSERT_NE(artwork, nullptr);
    EXPECT_EQ(artwork->pixelsWide(), 16);
    EXPECT_EQ(artwork->pixelsHigh(), 16);
    // Set after building, so the archive has to carry an attribute that did not come from the
    // file. It belongs to the attributes and must not turn up among the metadata keys checked
    // below.
    entry->setValueForAttribute(String(L"Lights"), L"creditName");

    const auto element = MotionTest::archivedElement(entry);
    EXPECT_EQ(element->attribute(L"type"), String(L"audio-entry"));
    EXPECT_EQ(childNames(element), (std::vector<std::string>{"media-reference", "metadata", "attributes"}));
    std::vector<std::string> metadataKeys;
    for (const auto& key : entry->metadata())
        metadataKeys.push_back(getQString(key.first).toStdString());
    // Sorted so that the check rests on which keys exist and not on the order in which Properties
    // happens to list them.
    std::sort(metadataKeys.begin(), metadataKeys.end());
    EXPECT_EQ(metadataKeys, (std::vector<std::string>{"artist", "artwork-jpeg", "duration", "title"}));

    // Reading back starts from a default-made entry, which unarchive fills in place.
    const auto read = std::make_shared<AudioEntry>();
    read->unarchive(element);
    EXPECT_EQ(read->URL(), entry->URL());
    // The reference that was read must name the new entry as its container, not the one that was
    // archived.
    EXPECT_EQ(read->mediaReference()->mediaReferenceContainer(), read.get());
    EXPECT_EQ(read->title(), entry->title());
    EXPECT_EQ(read->artist(), entry->artist());
    EXPECT_NEAR(read->duration(), entry->duration(), 0.0001f);
    // The cover is compared as stored bytes, not as a decoded picture, so a cover that was encoded
    // again would fail. The any_cast throws if the key is absent or holds another type.
    const auto jpeg = [](const std::shared_ptr<AudioEntry>& e) {
        return getQByteArray(boost::any_cast<Orbel::Foundation::Data>(e->metadata().propertyForKey(L"artwork-jpeg")));
    };
    // Without this check two empty covers would compare equal and the next line would prove
    // nothing.
    EXPECT_FALSE(jpeg(entry).isEmpty());
    EXPECT_EQ(jpeg(read), jpeg(entry));
    EXPECT_EQ(boost::any_cast<String>(read->attributes().propertyForKey(L"creditName")), String(L"Lights"));

    // Not sound: no entry.
    EXPECT_EQ(AudioEntry::build(fileURL(folder.writeFile("notes.txt", "no music here"))), nullptr);
}

TEST(AudioEntry, MediaFollowsOnlyItsOwnFile)
{
    const URL song = URL::fromLocalFile(L"/music/song.mp3");
    const auto entry = std::make_shared<AudioEntry>(song, Properties());
    // The first URL is what to look for and the second is its replacement. The entry's file is
    // song.mp3, so a move of other.mp3 must leave it alone, although both lie in the same folder.
    entry->changeMediaFromURL(URL::fromLocalFile(L"/music/other.mp3"), URL::fromLocalFile(L"/moved/other.mp3"));
    EXPECT_EQ(entry->URL(), song);
    // Now the first URL equals the entry's own, so the entry takes the second.
    entry->changeMediaFromURL(song, URL::fromLocalFile(L"/moved/song.mp3"));
    EXPECT_EQ(entry->URL(), URL::fromLocalFile(L"/moved/song.mp3"));

    const auto references = std::make_shared<MediaReferences>();
    entry->buildMediaReferences(references);
    // Reading by key gives the very object the getter gives, as shared pointers compare by
    // address.
    EXPECT_EQ(entry->objectForKey(AudioEntry::MediaReferenceKey), entry->mediaReference());
    // The entry's file is among the document's media.
    EXPECT_EQ(references->vector(), (std::vector<std::shared_ptr<MediaReference>>{entry->mediaReference()}));
}
