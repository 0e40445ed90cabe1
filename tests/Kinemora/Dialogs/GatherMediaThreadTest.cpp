// Gathering a document's media into one folder: the subfolder of each kind, the free names of copies,
// what is reported and in which order, a cancel between two files, and failed copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GatherMediaRecorder.h"
#include "Kinemora/Dialogs/GatherMediaThread.h"
#include "Kinemora/Dialogs/UniqueFileInDirectory.h"
#include "Support/TemporaryFolder.h"

using Kinemora::Testing::GatherMediaRecorder;
using Orbel::MotionFramework::MediaReference;
using GatherItem = GatherMediaThread::Item;

namespace {

TEST(UniqueFileInDirectory, TakesTheNameOrCountsBeforeTheLastSuffix)
{
    Kinemora::Testing::TemporaryFolder folder;
    for (const char* taken : {"IMG_0001.JPG", "IMG_0001_1.JPG", "archive.tar.gz", "README", "x_1"})
        folder.writeFile(taken, "taken");
    struct Case {
        const char* name;
        const char* free;
    };
    const Case cases[] = {
        {"IMG_0001.JPG", "IMG_0001_2.JPG"},
        {"IMG_0002.JPG", "IMG_0002.JPG"},
        {"archive.tar.gz", "archive.tar_1.gz"},
        {"README", "README_1."},
        // A counted name that is itself taken is counted again.
        {"x_1", "x_1_1."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UniqueFileInDirectory(row.name, QDir(folder.path())), folder.filePath(row.free));
    }
}

TEST(GatherMediaThreadSubfolders, NameEachKindAndPutReferencesWithoutAKindWithThePhotos)
{
    EXPECT_EQ(GatherMediaThread::subfolderForRole(MediaReference::MEDIA_ROLE_NONE), "Photos");
    EXPECT_EQ(GatherMediaThread::subfolderForRole(MediaReference::MEDIA_ROLE_IMAGE), "Photos");
    EXPECT_EQ(GatherMediaThread::subfolderForRole(MediaReference::MEDIA_ROLE_VIDEO), "Video");
    EXPECT_EQ(GatherMediaThread::subfolderForRole(MediaReference::MEDIA_ROLE_AUDIO), "Audio");
    EXPECT_EQ(GatherMediaThread::subfolderForRole(MediaReference::MEDIA_ROLE_GRAPHIC), "Graphics");
}

class GatherMediaThreadTest : public ::testing::Test {
protected:
    QString source(const QString& name) const { return sources.writeFile(name, "media of " + name.toUtf8()); }
    QDir target() const { return QDir(gathered.path()); }
    QStringList filesIn(const QString& subfolder) const
    {
        return QDir(gathered.filePath(subfolder)).entryList(QDir::Files, QDir::Name);
    }

    Kinemora::Testing::TemporaryFolder sources;
    Kinemora::Testing::TemporaryFolder gathered;
};

TEST_F(GatherMediaThreadTest, NoReferencesReportOnlyTheEnd)
{
    auto* thread = new GatherMediaThread(std::vector<GatherItem>(), target());
    GatherMediaRecorder recorder(thread);
    ASSERT_TRUE(recorder.run());
    EXPECT_EQ(recorder.events, QStringList({"finished done"}));
    EXPECT_TRUE(QDir(gathered.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(GatherMediaThreadTest, CopiesIntoTheKindsSubfoldersUnderFreeNamesAndASecondGatherCopiesNothing)
{
    const std::vector<GatherItem> items = {
        {source("a/IMG_0001.JPG"), "Photos"}, {source("b/IMG_0001.JPG"), "Photos"},
        {source("c/IMG_0001.JPG"), "Photos"}, {source("d/logo.png"), "Graphics"},
        {source("d/logo.png"), "Photos"},     {QString(), "Audio"},
        {source("e/walk.mov"), "Video"},      {source("e/song.wav"), "Audio"},
    };
    auto* thread = new GatherMediaThread(items, target());
    GatherMediaRecorder recorder(thread);
    ASSERT_TRUE(recorder.run());

    // One report per copy, each followed by its progress; the item that is no file counts.
    EXPECT_EQ(recorder.events,
              QStringList({"changed", "progress 125", "changed", "progress 250", "changed", "progress 375", "changed",
                           "progress 500", "changed", "progress 625", "progress 750", "changed", "progress 875",
                           "changed", "progress 1000", "finished done"}));
    EXPECT_EQ(recorder.copies(gathered.path()),
              QStringList({"Photos/IMG_0001.JPG", "Photos/IMG_0001_1.JPG", "Photos/IMG_0001_2.JPG", "Graphics/logo.png",
                           "Photos/logo.png", "Video/walk.mov", "Audio/song.wav"}));
    for (const auto& change : recorder.changed) {
        QFile copy(change.second);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), "media of " + change.first.mid(sources.path().size() + 1).toUtf8());
    }
    EXPECT_TRUE(recorder.failed.isEmpty());

    // The document now refers to the copies, which lie in the right subfolders.
    std::vector<GatherItem> again;
    for (const auto& change : recorder.changed)
        again.push_back({change.second, QFileInfo(change.second).dir().dirName()});
    auto* second = new GatherMediaThread(again, target());
    GatherMediaRecorder secondRecorder(second);
    ASSERT_TRUE(secondRecorder.run());
    EXPECT_TRUE(secondRecorder.changed.isEmpty());
    EXPECT_TRUE(secondRecorder.failed.isEmpty());
    EXPECT_EQ(filesIn("Photos").size(), 4);
}

TEST_F(GatherMediaThreadTest, AFileThatCannotBeCopiedIsReportedAndTheRestGathered)
{
    // A missing file, and a folder where a file should be, cannot be copied.
    sources.writeFile("folder.jpg/inside", "");
    const std::vector<GatherItem> items = {{sources.filePath("gone.jpg"), "Photos"},
                                           {sources.filePath("folder.jpg"), "Photos"},
                                           {source("kept.jpg"), "Photos"}};
    auto* thread = new GatherMediaThread(items, target());
    GatherMediaRecorder recorder(thread);
    ASSERT_TRUE(recorder.run());
    EXPECT_EQ(recorder.failed, QStringList({sources.filePath("gone.jpg"), sources.filePath("folder.jpg")}));
    EXPECT_EQ(recorder.copies(gathered.path()), QStringList({"Photos/kept.jpg"}));
    // Nothing else is left in the folder, also no hidden part of a copy.
    EXPECT_EQ(QDir(gathered.filePath("Photos")).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"kept.jpg"}));
}

TEST_F(GatherMediaThreadTest, ASubfolderThatCannotBeMadeFailsEveryFileOfItsKind)
{
    gathered.writeFile("Video", "a file where the folder would be");
    const std::vector<GatherItem> items = {
        {source("one.mov"), "Video"}, {source("two.mov"), "Video"}, {source("p.jpg"), "Photos"}};
    auto* thread = new GatherMediaThread(items, target());
    GatherMediaRecorder recorder(thread);
    ASSERT_TRUE(recorder.run());
    EXPECT_EQ(recorder.failed, QStringList({sources.filePath("one.mov"), sources.filePath("two.mov")}));
    EXPECT_EQ(recorder.copies(gathered.path()), QStringList({"Photos/p.jpg"}));
}

// Copies as the thread does, with a hook before the copy of one file: it may write part of the file into
// the copy the thread made and fail, or wait until the test lets it go on.
class SeamedGatherMediaThread : public GatherMediaThread {
public:
    using GatherMediaThread::GatherMediaThread;

    int failAt = -1;
    int holdAt = -1;
    std::atomic<int> copying{0};

    void release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_condition.notify_all();
    }

protected:
    bool copyFile(int from, int to) override
    {
        const int number = ++copying;
        if (number == failAt) {
            EXPECT_EQ(::write(to, "half", 4), 4);
            return false;
        }
        if (number == holdAt) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return m_released; });
        }
        return GatherMediaThread::copyFile(from, to);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_released = false;
};

TEST_F(GatherMediaThreadTest, ACopyThatFailsLeavesNoPartOfTheFileBehind)
{
    auto* thread = new SeamedGatherMediaThread(
        std::vector<GatherItem>{{source("a.jpg"), "Photos"}, {source("b.jpg"), "Photos"}}, target());
    thread->failAt = 1;
    GatherMediaRecorder recorder(thread);
    ASSERT_TRUE(recorder.run());
    EXPECT_EQ(recorder.failed, QStringList({sources.filePath("a.jpg")}));
    EXPECT_EQ(filesIn("Photos"), QStringList({"b.jpg"}));
}

// Another gather into the same folder makes its copy under the name this one chose while this one copies
// (here: reads a source that gives its bytes only when the test writes them). Neither copy removes the
// other, and every reported copy holds its source's bytes.
TEST_F(GatherMediaThreadTest, AnotherGathersCopyUnderTheSameNameIsNeverRemoved)
{
    const QString slow = sources.filePath("slow/IMG_0001.JPG");
    ASSERT_TRUE(QDir().mkpath(sources.filePath("slow")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(slow).constData(), 0600), 0);
    auto* thread = new GatherMediaThread(std::vector<GatherItem>{{slow, "Photos"}}, target());
    GatherMediaRecorder recorder(thread);
    thread->start();
    // A writer opens only while a reader waits: the copy is under way, its name chosen. A gather that
    // refuses such a source ends instead.
    int writer = -1;
    ASSERT_TRUE(Kinemora::Testing::waitUntil([&] {
        writer = ::open(QFile::encodeName(slow).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return writer >= 0 || recorder.hasFinished();
    }));
    // The other gather's copy, made as a gather makes one: under the first free name, never over a file.
    const QDir photos(gathered.filePath("Photos"));
    ASSERT_TRUE(photos.exists());
    QString other;
    int made = -1;
    for (int attempt = 0; made < 0 && attempt < 100; ++attempt) {
        other = UniqueFileInDirectory("IMG_0001.JPG", photos);
        made = ::open(QFile::encodeName(other).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    ASSERT_GE(made, 0);
    ASSERT_EQ(::write(made, "the other copy", 14), 14);
    ::close(made);
    if (writer >= 0) {
        ASSERT_EQ(::write(writer, "slow bytes", 10), 10);
        ::close(writer);
    }
    ASSERT_TRUE(recorder.waitForEnd());

    QFile otherCopy(other);
    ASSERT_TRUE(otherCopy.open(QIODevice::ReadOnly)) << other.toStdString();
    EXPECT_EQ(otherCopy.readAll(), "the other copy");
    QStringList expected = {QFileInfo(other).fileName()};
    for (const auto& change : recorder.changed) {
        QFile copy(change.second);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), "slow bytes");
        expected << QFileInfo(change.second).fileName();
    }
    EXPECT_EQ(recorder.changed.size() + recorder.failed.size(), 1);
    expected.sort();
    EXPECT_EQ(photos.entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
}

TEST_F(GatherMediaThreadTest, ACancelDuringTheFourthOfTenCopiesLetsItFinishAndHandlesNoMore)
{
    std::vector<GatherItem> items;
    for (int index = 1; index <= 10; ++index)
        items.push_back({source(QStringLiteral("p%1.jpg").arg(index)), "Photos"});
    auto* thread = new SeamedGatherMediaThread(items, target());
    thread->holdAt = 4;
    GatherMediaRecorder recorder(thread);
    thread->start();
    ASSERT_TRUE(Kinemora::Testing::waitUntil([thread] { return thread->copying.load() == 4; }));
    thread->userCancel();
    thread->release();
    ASSERT_TRUE(recorder.waitForEnd());

    EXPECT_EQ(recorder.changed.size(), 4);
    EXPECT_EQ(recorder.events.mid(recorder.events.size() - 3),
              QStringList({"changed", "progress 400", "finished canceled"}));
    EXPECT_EQ(filesIn("Photos"), QStringList({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
}

} // namespace
