// A photo that moved is found again, re-pointed by hand, and described by its file's metadata.
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "../MotionPathTestSupport.h"
#include "../MotionTestSupport.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/URL.h"
#include "PhotoFixtures.h"
#include "Support/TemporaryFolder.h"

namespace {

using namespace MotionTest;
using Kinemora::Testing::keyFrame;
using Kinemora::Testing::PhotoTags;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::writeTaggedJpeg;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using Orbel::geometry::Size;

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(makeString(path));
}

// The entry comes from the importer factory with a null importer and the photo's local URL, so a
// test can compare the entry's URL with fileURL() of the same path.
std::shared_ptr<NewMotionPath> pathOfPhoto(const QString& photo)
{
    const auto entry = ImageSetEntry::imageSetEntryWithImporter(nullptr, fileURL(photo));
    return NewMotionPath::newMotionPath({keyFrame(true, 2, 1), keyFrame(true, 2, 0)}, entry, 2.0f);
}

TEST(PhotoRelinking, ALoadedDocumentFindsItsMovedPhotoThroughTheRelativePath)
{
    TemporaryFolder before;
    ASSERT_TRUE(QDir().mkpath(before.filePath("project/photos")));
    const QString photo = writeTaggedJpeg(before, "project/photos/lake.jpg", PhotoTags(), QSize(64, 32));
    const QString document = before.writeFile("project/movie.kinemora", "doc");
    const auto path = pathOfPhoto(photo);
    // The path is told where the document goes before it is archived: the photo's place relative
    // to the document, here photos/lake.jpg, can only be worked out once both locations are known.
    path->willSaveToPath(makeString(document));
    const auto element = archivedElement(path);

    TemporaryFolder after;
    // The whole project folder is renamed, so document and photo keep their places relative to
    // each other while the photo's old absolute path stops existing.
    ASSERT_TRUE(QDir().rename(before.filePath("project"), after.filePath("moved")));
    const QString movedDocument = after.filePath("moved/movie.kinemora");

    const auto read = std::make_shared<NewMotionPath>();
    read->unarchive(element);
    // Unarchiving alone must leave the photo unavailable. This shows that the old location is
    // really gone, and that the success below comes from didLoadFromPath(), which gets the
    // document's new location.
    ASSERT_FALSE(read->imageSource()->available());
    read->didLoadFromPath(makeString(movedDocument));
    EXPECT_EQ(read->imageSource()->URL(), fileURL(after.filePath("moved/photos/lake.jpg")));
    EXPECT_TRUE(read->imageSource()->available());
    EXPECT_EQ(read->imageSource()->naturalSize(), Size(64, 32));
}

TEST(PhotoRelinking, ChangingTheMediaRepointsOnlyTheMatchingPhotoAndTakesTheNewSize)
{
    TemporaryFolder folder;
    const QString wide = writeTaggedJpeg(folder, "wide.jpg", PhotoTags(), QSize(80, 40));
    const QString tall = writeTaggedJpeg(folder, "tall.jpg", PhotoTags(), QSize(30, 60));
    const auto path = pathOfPhoto(wide);
    const auto entry = std::dynamic_pointer_cast<ImageSetEntry>(path->imageSource());
    ASSERT_TRUE(entry);
    int changes = 0;
    // Only signals carrying true are counted, so a signal with false does not disturb the counts
    // below.
    entry->changedSignal().connect([&changes](bool changed) { changes += changed ? 1 : 0; });

    path->changeMediaFromURL(fileURL(folder.filePath("other.jpg")), fileURL(tall));
    EXPECT_EQ(entry->URL(), fileURL(wide)) << "another photo's URL changes nothing";
    path->changeMediaFromURL(fileURL(wide), URL::fromEncoded(L"http://example.com/tall.jpg"));
    EXPECT_EQ(entry->URL(), fileURL(wide)) << "only a local file can replace a photo";
    // Both refused calls, the one with an old URL that does not match and the one with a remote
    // new URL, must have stayed silent as well as leaving the URL alone.
    EXPECT_EQ(changes, 0);

    path->changeMediaFromURL(fileURL(wide), fileURL(tall));
    EXPECT_EQ(entry->URL(), fileURL(tall));
    EXPECT_EQ(entry->naturalSize(), Size(30, 60));
    // This is a lower bound because the test does not fix how many signals one repoint sends, only
    // that listeners hear of it.
    EXPECT_GE(changes, 1);
    // After the repoint the entry's media reference must still name this very entry as its
    // container, hence the comparison of raw pointers.
    EXPECT_EQ(entry->mediaReference()->mediaReferenceContainer(), entry.get());

    // A file that cannot be read keeps the size the entry had.
    entry->useNewPath(makeString(folder.writeFile("broken.jpg", "not a picture")));
    // The URL moves to the unreadable file all the same. Only the size is held back, so the 30 x
    // 60 expected next is that of tall.jpg, the last file that could be read.
    EXPECT_EQ(entry->URL(), fileURL(folder.filePath("broken.jpg")));
    EXPECT_EQ(entry->naturalSize(), Size(30, 60));
}

TEST(PhotoRelinking, UndoingARepointTakesBackTheFileAndItsSize)
{
    TemporaryFolder folder;
    const QString wide = writeTaggedJpeg(folder, "wide.jpg", PhotoTags(), QSize(80, 40));
    const QString tall = writeTaggedJpeg(folder, "tall.jpg", PhotoTags(), QSize(30, 60));
    const auto path = pathOfPhoto(wide);
    const auto& entry = path->imageSource();
    Orbel::Foundation::Observer observer;
    // Observation has to begin before the change for the change to be recorded. The group makes
    // the new URL and the new size one step, so a single undo() takes both back.
    observer.beginObserving(path);
    observer.beginUndoGroup();
    path->changeMediaFromURL(fileURL(wide), fileURL(tall));
    observer.endUndoGroup();
    ASSERT_EQ(entry->naturalSize(), Size(30, 60));

    // The old file is gone, so only the undo can tell its size.
    ASSERT_TRUE(QFile::remove(wide));
    // With wide.jpg deleted, 80 x 40 cannot be read from disk again; it has to come from what was
    // recorded when the photo was repointed.
    observer.undo();
    EXPECT_EQ(entry->URL(), fileURL(wide));
    EXPECT_EQ(entry->naturalSize(), Size(80, 40));
    observer.redo();
    EXPECT_EQ(entry->URL(), fileURL(tall));
    EXPECT_EQ(entry->naturalSize(), Size(30, 60));
    // Ends the observation begun above, while the path is still alive.
    observer.endObserving(path.get());
}

TEST(PhotoRelinking, MetadataNamesTheFileAndGivesTheCaptureDateWhenThereIsOne)
{
    TemporaryFolder folder;
    PhotoTags tags;
    tags.dateTimeOriginal = "2021:07:14 16:30:05";
    // The name has two dots on purpose: the title loses only the last extension, so
    // "summer.lake.jpg" gives "summer.lake" and not "summer".
    const auto dated = pathOfPhoto(writeTaggedJpeg(folder, "summer.lake.jpg", tags));
    const Properties metadata = dated->metadata();
    EXPECT_EQ(boost::any_cast<String>(metadata.propertyForKey(L"filename")), String(L"summer.lake.jpg"));
    EXPECT_EQ(boost::any_cast<String>(metadata.propertyForKey(L"title")), String(L"summer.lake"));
    ASSERT_TRUE(metadata.containsPropertyForKey(L"date"));
    // The tag's text, with colons in its date part, must arrive as a real date value; formatting
    // it again shows that no field was swapped or shifted.
    const QDateTime date =
        Orbel::Foundation::getQDateTime(boost::any_cast<Orbel::Foundation::DateTime>(metadata.propertyForKey(L"date")));
    EXPECT_EQ(date.toString("yyyy-MM-dd hh:mm:ss"), "2021-07-14 16:30:05");

    // An entry made without a photo or a URL still yields metadata: the filename is present but
    // empty and the title key exists, while the date key is left out rather than filled with a
    // default.
    const Properties remote =
        NewMotionPath::newMotionPath({keyFrame(true, 1, 0)}, std::make_shared<ImageSetEntry>(), 1.0f)->metadata();
    EXPECT_EQ(boost::any_cast<String>(remote.propertyForKey(L"filename")), String());
    EXPECT_TRUE(remote.containsPropertyForKey(L"title"));
    EXPECT_FALSE(remote.containsPropertyForKey(L"date"));
    EXPECT_TRUE(std::make_shared<NewMotionPath>()->metadata().empty()) << "no photo, no metadata";
}

} // namespace
