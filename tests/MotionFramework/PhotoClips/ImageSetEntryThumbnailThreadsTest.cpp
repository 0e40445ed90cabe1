// A photo entry's thumbnail built on the thumbnail pool from a photo file: oriented, 128 on the long
// side, reported only through the main thread, and carried by copies and archives as the same bytes.
#include "ThumbnailTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/ImagingTestSupport.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ThumbnailLoader.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ThumbnailTest;
using Kinemora::Testing::pixelNear;
using Kinemora::Testing::waitUntil;
using Orbel::Foundation::getQByteArray;
using Orbel::Foundation::makeString;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::ImageSetEntry;
using Orbel::MotionFramework::ImageSource;
using Orbel::MotionFramework::ThumbnailLoader;

namespace {

// Builds thumbnails of a small four-coloured photo on the thumbnail pool and checks when they are
// reported, what they show and who keeps them. The first request for a thumbnail returns null and
// queues a build, draining the pool finishes that build, and running the main-thread functions
// delivers the changed signal. Tests step through these stages one at a time, so each can look at
// the state in between. The last test occupies the pool with blocking owners to destroy an entry
// while its build is still queued.
QImage pixels(const ImageModelPtr& model)
{
    return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
}

QByteArray archiveBytes(const std::shared_ptr<ImageSource>& source)
{
    return Kinemora::Testing::archiveBytesOf(source, L"image-source");
}

class ImageSetEntryThumbnailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored 64 x 32: red top left, green top right, blue bottom left, yellow bottom right.
        const QString path = m_folder.writeFile(
            "photo.png", Kinemora::Testing::encodedImage(Kinemora::Testing::quadrantImage(64, 32), "png"));
        m_entry = ImageSetEntry::imageSetEntryWithImporter(nullptr, URL::fromLocalFile(makeString(path)));
        // Connected for the whole test, so changes made by the setters land in m_changes too, not
        // only finished builds.
        m_entry->changedSignal().connect([this](bool changed) { m_changes.push_back(changed); });
    }

    void TearDown() override
    {
        // The pool is drained first because a finishing build queues a main-thread report. In the
        // other order that report would stay in the queue for the next test.
        drainThumbnailPool();
        Orbel::Foundation::ExecuteMainThreadFunctions();
    }

    // Declared before the entry, so the folder outlives it.
    Kinemora::Testing::TemporaryFolder m_folder;
    std::shared_ptr<ImageSetEntry> m_entry;
    std::vector<bool> m_changes;
};

TEST_F(ImageSetEntryThumbnailTest, BuildsAnOrientedThumbnailAndReportsItOnTheMainThread)
{
    m_entry->setTransposeType(ImageSetEntry::ROTATE_270);
    // Forgets whatever the turn itself reported, so that the later comparison counts only the
    // build.
    m_changes.clear();

    // This request finds nothing and starts the build, which uses the orientation set above.
    EXPECT_EQ(m_entry->thumbnailImageModel(), nullptr);
    drainThumbnailPool();
    EXPECT_TRUE(m_changes.empty()) << "reported off the main thread";
    Orbel::Foundation::ExecuteMainThreadFunctions();
    // Exactly one report, with the value true.
    EXPECT_EQ(m_changes, std::vector<bool>{true});

    const ImageModelPtr thumbnail = m_entry->thumbnailImageModel();
    ASSERT_NE(thumbnail, nullptr);
    // The stored 64 x 32 grows to 128 on the long side, 128 x 64, and the quarter turn exchanges
    // the sides.
    EXPECT_EQ(thumbnail->extent(), Rectangle(0, 0, 64, 128));
    // A quarter turn clockwise: the stored top-left corner comes to the top right.
    const QImage image = pixels(thumbnail);
    ASSERT_EQ(image.size(), QSize(64, 128));
    // The four probes are the centres of quadrants 32 wide and 64 high. Red, stored top left, is
    // expected at 32 + 16 = 48 across and 32 down.
    EXPECT_TRUE(pixelNear(image, 48, 32, Qt::red));
    EXPECT_TRUE(pixelNear(image, 16, 32, Qt::blue));
    EXPECT_TRUE(pixelNear(image, 48, 96, Qt::green));
    EXPECT_TRUE(pixelNear(image, 16, 96, Qt::yellow));

    // Turning the photo drops the thumbnail; the next one is built upright.
    m_entry->setTransposeType(ImageSetEntry::ROTATE_0);
    EXPECT_EQ(m_entry->thumbnailImageModel(), nullptr);
    drainThumbnailPool();
    Orbel::Foundation::ExecuteMainThreadFunctions();
    const ImageModelPtr upright = m_entry->thumbnailImageModel();
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->extent(), Rectangle(0, 0, 128, 64));
    EXPECT_TRUE(pixelNear(pixels(upright), 32, 16, Qt::red));
}

TEST_F(ImageSetEntryThumbnailTest, CopiesAndArchivesKeepTheThumbnailBytes)
{
    EXPECT_TRUE(m_entry->thumbnailData().isEmpty());
    EXPECT_FALSE(archiveBytes(m_entry).contains("<thumbnail"));
    // The result is not needed; the call is there to queue the build.
    m_entry->thumbnailImageModel();
    drainThumbnailPool();
    // Only the pool was drained, so the bytes are already readable before the main-thread report
    // has run.
    const QByteArray jpeg = getQByteArray(m_entry->thumbnailData());
    ASSERT_FALSE(jpeg.isEmpty());

    const auto copy = std::static_pointer_cast<ImageSetEntry>(m_entry->copy(false));
    // Equal bytes show that the JPEG was carried over as it is, not encoded again.
    EXPECT_EQ(getQByteArray(copy->thumbnailData()), jpeg);
    ASSERT_NE(copy->thumbnailImageModel(), nullptr) << "a copy builds nothing again";

    const QByteArray bytes = archiveBytes(m_entry);
    EXPECT_TRUE(bytes.contains("<thumbnail"));
    const auto read = std::dynamic_pointer_cast<ImageSetEntry>(
        ImageSource::unarchiveImageSource(Kinemora::Testing::parseRoot(bytes)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(getQByteArray(read->thumbnailData()), jpeg);
    ASSERT_NE(read->thumbnailImageModel(), nullptr);
    EXPECT_EQ(read->thumbnailImageModel()->extent(), Rectangle(0, 0, 128, 64));
    // Writing the read entry again must give the same archive, thumbnail included.
    EXPECT_EQ(archiveBytes(read), bytes);
}

TEST_F(ImageSetEntryThumbnailTest, AnEntryGoneBeforeItsBuildRunsIsLeftAlone)
{
    // Both pool threads held, so the entry's build waits in the queue.
    std::vector<std::shared_ptr<FakeOwner>> blockers;
    // Keeps the loaders alive while their owners hold the pool threads.
    std::vector<std::shared_ptr<ThumbnailLoader>> blocked;
    for (int i = 0; i < 2; ++i) {
        blockers.push_back(std::make_shared<FakeOwner>(std::make_shared<OwnerLog>(), true));
        blocked.push_back(std::make_shared<ThumbnailLoader>(blockers.back()));
        blocked.back()->tryThumbnail();
    }
    // Once both owners have been asked, both threads are busy and nothing queued after this can
    // start.
    ASSERT_TRUE(waitUntil([&] { return blockers[0]->log->asked == 1 && blockers[1]->log->asked == 1; }));

    int reports = 0;
    // The source entry has no thumbnail yet, so the copy has to request a build of its own.
    auto entry = std::static_pointer_cast<ImageSetEntry>(m_entry->copy(false));
    const std::weak_ptr<ImageSetEntry> weak = entry;
    entry->changedSignal().connect([&reports](bool) { ++reports; });
    EXPECT_EQ(entry->thumbnailImageModel(), nullptr);
    entry.reset();
    // The local pointer was the last strong one, so an expired weak pointer proves that the
    // waiting build does not own the entry.
    EXPECT_TRUE(weak.expired()) << "the queued build keeps the entry";

    // The owners must be released before draining, because the pool cannot finish while they hold
    // its threads.
    for (const auto& blocker : blockers)
        blocker->release.open();
    drainThumbnailPool();
    Orbel::Foundation::ExecuteMainThreadFunctions();
    EXPECT_EQ(reports, 0);
}

} // namespace
