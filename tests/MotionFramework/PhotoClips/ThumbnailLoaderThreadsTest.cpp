// The thumbnail loader against a stand-in owner: one build at a time per loader, the owner told once,
// empty results and failures tried again, a vanished owner or loader left alone, a picture changed
// during a build, and the JPEG bytes of the document.
#include "ThumbnailTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/PhotoClips/ThumbnailLoader.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace ThumbnailTest;
using Kinemora::Testing::waitUntil;
using Orbel::Foundation::Data;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::ThumbnailLoader;

namespace {

// The picture's extent starts at the origin and has exactly the given size. The tests use that to
// tell which picture a thumbnail was built from, for example 32 x 24 against 40 x 10.
ImageModelPtr solidPicture(const Size& size, const Orbel::Graphics::Color& color)
{
    return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
        Rectangle::fromSize(size), size, color, Orbel::Imaging::CompositionModeSourceOver);
}

// Drives a ThumbnailLoader against a FakeOwner, whose log counts how often it was asked for a
// picture and how often it was told that one had loaded. SetUp empties the shared exception log,
// so the reports a test counts are its own.
class ThumbnailLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ExceptionReportLog::instance().take(); }

    void TearDown() override
    {
        // Owners' last references are handed to the main thread; let them go.
        drainThumbnailPool();
        // This runs after the pool is drained, because a task still at work could hand over
        // another reference once the queue had already been run.
        Orbel::Foundation::ExecuteMainThreadFunctions();
    }

    // With hold set, the owner's build blocks until release.open(), which lets a test act while a
    // build is under way. The log is a separate shared object, so it can be read after the owner
    // is gone.
    std::shared_ptr<FakeOwner> makeOwner(bool hold = false)
    {
        auto owner = std::make_shared<FakeOwner>(std::make_shared<OwnerLog>(), hold);
        owner->setPicture(solidPicture(Size(32, 24), Orbel::Graphics::Color::red()));
        return owner;
    }
};

TEST_F(ThumbnailLoaderTest, TwoTriesDuringABuildQueueOneTaskAndTheOwnerHearsOnce)
{
    const auto owner = makeOwner(true);
    const auto loader = std::make_shared<ThumbnailLoader>(owner);

    EXPECT_EQ(loader->tryThumbnail(), nullptr);
    // Waits until the build is really running, so the second try falls in the middle of it and not
    // before its start.
    ASSERT_TRUE(waitUntil([&] { return owner->log->asked == 1; }));
    EXPECT_EQ(loader->tryThumbnail(), nullptr);
    owner->release.open();
    ASSERT_TRUE(waitUntil([&] { return owner->log->loaded == 1; }));
    // If a second task had been queued by mistake, it would run to its end here and show up in the
    // count below.
    drainThumbnailPool();

    EXPECT_EQ(owner->log->asked.load(), 1) << "a second task asked the owner again";
    // The loader asks for 128, yet the 32 x 24 picture keeps its extent below: a smaller picture
    // is not enlarged.
    EXPECT_EQ(owner->log->lastSize.load(), 128u);
    const ImageModelPtr thumbnail = loader->tryThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail, loader->thumbnail());
    EXPECT_EQ(thumbnail->extent(), Rectangle(0, 0, 32, 24));
    // The tries above found a finished thumbnail, so they must not have queued anything; draining
    // gives a stray task the chance to be counted.
    drainThumbnailPool();
    EXPECT_EQ(owner->log->asked.load(), 1);
    EXPECT_EQ(owner->log->loaded.load(), 1);
}

TEST_F(ThumbnailLoaderTest, AnOwnerWithoutAPictureOrWhoseBuildFailsIsAskedAgain)
{
    const auto owner = makeOwner();
    // With a null picture the owner is asked but never told that a thumbnail loaded, and nothing
    // is remembered that would stop the next try.
    owner->setPicture({});
    const auto loader = std::make_shared<ThumbnailLoader>(owner);
    EXPECT_EQ(loader->tryThumbnail(), nullptr);
    drainThumbnailPool();
    EXPECT_EQ(owner->log->asked.load(), 1);
    EXPECT_EQ(loader->tryThumbnail(), nullptr);
    drainThumbnailPool();
    EXPECT_EQ(owner->log->asked.load(), 2);
    EXPECT_EQ(owner->log->loaded.load(), 0);

    // A failure is reported under the task's name and does not block later builds.
    owner->failing = true;
    loader->tryThumbnail();
    drainThumbnailPool();
    EXPECT_EQ(owner->log->asked.load(), 3);
    const auto reports = ExceptionReportLog::instance().take();
    // The log was emptied in SetUp, so the single report belongs to the failed build; the two
    // builds without a picture reported nothing.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "ThumbnailLoaderTask::run");

    owner->failing = false;
    owner->setPicture(solidPicture(Size(10, 20), Orbel::Graphics::Color::blue()));
    loader->tryThumbnail();
    drainThumbnailPool();
    // Four requests make one thumbnail: two without a picture, one that failed and this one, which
    // is also the only one announced.
    EXPECT_EQ(owner->log->asked.load(), 4);
    EXPECT_EQ(owner->log->loaded.load(), 1);
    ASSERT_NE(loader->thumbnail(), nullptr);
    EXPECT_EQ(loader->thumbnail()->extent(), Rectangle(0, 0, 10, 20));
}

TEST_F(ThumbnailLoaderTest, AnOwnerOrLoaderGoneBeforeTheTaskRunsIsLeftAlone)
{
    // Both pool threads held, so the next tasks wait in the queue.
    const auto blockerA = makeOwner(true);
    const auto blockerB = makeOwner(true);
    const auto loaderA = std::make_shared<ThumbnailLoader>(blockerA);
    const auto loaderB = std::make_shared<ThumbnailLoader>(blockerB);
    loaderA->tryThumbnail();
    loaderB->tryThumbnail();
    // Both builds must have started before more tasks are queued. Otherwise a free thread could
    // run one of those tasks while its owner or loader still exists.
    ASSERT_TRUE(waitUntil([&] { return blockerA->log->asked == 1 && blockerB->log->asked == 1; }));

    auto goneOwner = makeOwner();
    // Keeps the log alive past its owner, so the counts can still be read at the end.
    const std::shared_ptr<OwnerLog> goneLog = goneOwner->log;
    const auto orphan = std::make_shared<ThumbnailLoader>(goneOwner);
    EXPECT_EQ(orphan->tryThumbnail(), nullptr);
    goneOwner.reset();
    // The owner dies at the reset although its loader exists and its task is waiting, so neither
    // of them holds an owning reference to it.
    EXPECT_TRUE(goneLog->destroyed);

    const auto keptOwner = makeOwner();
    auto goneLoader = std::make_shared<ThumbnailLoader>(keptOwner);
    goneLoader->tryThumbnail();
    // The opposite case: the owner stays and the loader goes. The waiting task must then end
    // without asking the owner for a picture.
    goneLoader.reset();

    blockerA->release.open();
    blockerB->release.open();
    drainThumbnailPool();
    EXPECT_EQ(goneLog->asked.load(), 0);
    EXPECT_EQ(goneLog->loaded.load(), 0);
    EXPECT_EQ(orphan->thumbnail(), nullptr);
    EXPECT_EQ(keptOwner->log->asked.load(), 0);
    EXPECT_TRUE(ExceptionReportLog::instance().take().empty());
}

TEST_F(ThumbnailLoaderTest, APictureChangedDuringABuildIsBuiltAgain)
{
    const auto owner = makeOwner(true);
    const auto loader = std::make_shared<ThumbnailLoader>(owner);
    loader->tryThumbnail();
    ASSERT_TRUE(waitUntil([&] { return owner->log->asked == 1; }));

    // The owner's picture changes while its old picture is being built.
    owner->setPicture(solidPicture(Size(40, 10), Orbel::Graphics::Color::green()));
    // The new picture is set first and the loader told afterwards, both while the first build is
    // held. No further tryThumbnail() follows, so the second build has to be started by the loader
    // itself.
    loader->releaseThumbnail();
    owner->release.open();

    ASSERT_TRUE(waitUntil([&] { return owner->log->loaded == 1; }));
    // Asked twice but told once: the result of the first build is dropped without being announced,
    // and only the 40 x 10 picture reaches the owner.
    EXPECT_EQ(owner->log->asked.load(), 2);
    ASSERT_NE(loader->thumbnail(), nullptr);
    EXPECT_EQ(loader->thumbnail()->extent(), Rectangle(0, 0, 40, 10)) << "the stale build was kept";
}

TEST_F(ThumbnailLoaderTest, DocumentBytesAreJpegThatALoaderTakesBackWithoutABuild)
{
    const auto owner = makeOwner();
    const auto loader = std::make_shared<ThumbnailLoader>(owner);
    EXPECT_TRUE(loader->thumbnailData().isEmpty());
    loader->tryThumbnail();
    drainThumbnailPool();
    ASSERT_NE(loader->thumbnail(), nullptr);

    const Data bytes = loader->thumbnailData();
    const QByteArray jpeg = Orbel::Foundation::getQByteArray(bytes);
    ASSERT_GT(jpeg.size(), 3);
    // JPEG data starts with the bytes FF D8 FF, so this tells the format without decoding the
    // picture.
    EXPECT_EQ(jpeg.left(3), QByteArray("\xff\xd8\xff", 3)) << "not JPEG";

    // The second loader has an owner that could supply a picture, so the count of zero below shows
    // that the stored bytes alone were enough.
    const auto readerOwner = makeOwner();
    const auto reader = std::make_shared<ThumbnailLoader>(readerOwner);
    reader->setThumbnailData(bytes);
    const ImageModelPtr read = reader->tryThumbnail();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->extent(), Rectangle(0, 0, 32, 24));
    EXPECT_EQ(Orbel::Foundation::getQByteArray(reader->thumbnailData()), jpeg) << "stored bytes are kept as they came";
    drainThumbnailPool();
    EXPECT_EQ(readerOwner->log->asked.load(), 0);

    // Bytes that are no image leave nothing, also in place of a thumbnail there was.
    reader->setThumbnailData(Orbel::Foundation::makeData(QByteArray("\xff\xd8 not a picture")));
    EXPECT_EQ(reader->thumbnail(), nullptr);
    EXPECT_TRUE(reader->thumbnailData().isEmpty());

    // A release drops the encoded bytes together with the picture, so a document saved now would
    // not get the old thumbnail.
    loader->releaseThumbnail();
    EXPECT_EQ(loader->thumbnail(), nullptr);
    EXPECT_TRUE(loader->thumbnailData().isEmpty());
}

} // namespace
