// Media references: finding moved files, the archive form, owners and the document's set.
#include "MotionTestSupport.h"

#include <QDir>
#include <QFile>

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/URL.h"
#include "Support/TemporaryFolder.h"

using namespace MotionTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;

namespace {

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(makeString(path));
}

TEST(MediaReference, FindsAMovedFileThroughItsRelativePath)
{
    // Real files are needed, because finding a moved file depends on what exists on disk.
    TemporaryFolder before;
    const QString photo = before.writeFile("project/media/photo.jpg", "jpeg");
    const QString document = before.writeFile("project/movie.kinemora", "doc");

    const auto reference = std::make_shared<MediaReference>(fileURL(photo), MediaReference::MEDIA_ROLE_IMAGE);
    // Setting the document's path while the photo exists works out the relative path: seen from
    // the folder project, the photo is media/photo.jpg.
    reference->setDocumentPath(makeString(document));
    EXPECT_EQ(reference->relativePath(), String(L"media/photo.jpg"));
    // The archive is taken before the move, so it holds the old absolute URL together with the
    // relative path.
    const auto element = archivedElement(reference);
    EXPECT_EQ(element->attribute(L"type"), String(L"media-reference"));

    // The whole project moves elsewhere; the old absolute path no longer exists.
    TemporaryFolder after;
    const QString movedPhoto = after.writeFile("moved/media/photo.jpg", "jpeg");
    const QString movedDocument = after.writeFile("moved/movie.kinemora", "doc");
    // As long as the old photo existed, resolveURL would have nothing to do and the search by
    // relative path would never run.
    ASSERT_TRUE(QDir(before.filePath("project")).removeRecursively());

    const auto read = MediaReference::unarchiveMediaReference(element, MediaReference::MEDIA_ROLE_IMAGE);
    // Reading does not search: the old URL stands until resolveURL is called. The role comes from
    // the caller's argument.
    EXPECT_EQ(read->URL(), fileURL(photo));
    EXPECT_EQ(read->mediaRole(), MediaReference::MEDIA_ROLE_IMAGE);
    read->setDocumentPath(makeString(movedDocument));
    EXPECT_EQ(read->relativePath(), String(L"media/photo.jpg")); // kept while the file is missing

    Orbel::Foundation::Observer observer;
    observer.beginObserving(read);
    int changes = 0;
    read->changedSignal().connect([&] { ++changes; });
    // The relative path is joined to the folder of the new document, moved, which gives
    // moved/media/photo.jpg. The new URL is announced once and recorded as an undoable change.
    read->resolveURL();
    EXPECT_EQ(read->URL(), fileURL(movedPhoto));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(observer.canUndo());
    read->resolveURL(); // the file exists now: nothing to do
    EXPECT_EQ(changes, 1);
    observer.endObserving(read.get());
}

TEST(MediaReference, StaysMissingWhenNothingIsFound)
{
    TemporaryFolder folder;
    const QString document = folder.writeFile("movie.kinemora", "doc");
    const auto reference = std::make_shared<MediaReference>();
    // Both ways to the file are given and both lead nowhere: the URL names a missing file, and the
    // same path beside the document is missing too. The URL must then stay as it was and not be
    // emptied.
    reference->initialize(fileURL(folder.filePath("gone/photo.jpg")), L"gone/photo.jpg");
    reference->setDocumentPath(makeString(document));
    reference->resolveURL();
    EXPECT_EQ(reference->URL(), fileURL(folder.filePath("gone/photo.jpg")));

    const auto remote = std::make_shared<MediaReference>(URL::fromEncoded(L"https://example.com/a.jpg"),
                                                         MediaReference::MEDIA_ROLE_VIDEO);
    remote->setDocumentPath(makeString(document));
    // A web address is no local file, so its absence from the disk must not start a search that
    // replaces it.
    remote->resolveURL();
    EXPECT_EQ(remote->URL(), URL::fromEncoded(L"https://example.com/a.jpg"));
    EXPECT_TRUE(remote->isEqual(remote->copy()));
    EXPECT_EQ(remote->copy()->mediaRole(), MediaReference::MEDIA_ROLE_VIDEO);
    EXPECT_FALSE(remote->isEqual(reference));
}

// A minimal owner: it answers with some specifier, which is enough to show that a reference asks
// its owner for one.
struct PhotoSource : MediaReferenceContainer {
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>&) const override
    {
        return std::make_shared<Orbel::Foundation::PropertySpecifier>(nullptr, L"mediaReference");
    }
};

TEST(MediaReference, OwnerSpecifierAndTheDocumentSet)
{
    const auto reference = std::make_shared<MediaReference>();
    // Without an owner the specifier is empty and no check fails.
    EXPECT_FALSE(reference->objectSpecifier());
    PhotoSource first, second;
    reference->setMediaReferenceContainer(&first);
    EXPECT_TRUE(reference->objectSpecifier());
    // The first owner is still set, so a second is refused, the same rule that markers and effect
    // groups follow.
    EXPECT_EQ(failedCheck([&] { reference->setMediaReferenceContainer(&second); }), "ASSIGN OWNER FAILED container");

    const auto references = std::make_shared<MediaReferences>();
    EXPECT_TRUE(references->isEmpty());
    references->addMediaReference(reference);
    // Adding the same reference again is not filtered out, whereas null is ignored: three calls
    // leave two entries, in the order they were added.
    references->addMediaReference(reference);
    references->addMediaReference(nullptr);
    EXPECT_EQ(references->size(), 2u);
    EXPECT_EQ(references->vector(), (std::vector<std::shared_ptr<MediaReference>>{reference, reference}));
}

} // namespace
