// The mixed job's media (benchmarks/Support/MixedJob.h) are the same bits whichever processors the process
// that writes them may use: frames rendered from two folders of them, or by two builds, compare equal.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <sched.h>

#include "BuiltInPlugInsSupport.h"
#include "MediaFileSupport.h"
#include "SettingsTestSupport.h"
#include "Support/MixedJob.h"
#include "Support/TemporaryFolder.h"

namespace {

// The calling thread runs on the given processors for the scope; the programs it starts inherit them.
class ProcessorsOfThisThread {
public:
    // The old set of processors is read before the new one is applied, and a failed read skips the
    // change, so the thread is never moved without a way back. A constructor can't return failure,
    // so callers ask isSet().
    explicit ProcessorsOfThisThread(const cpu_set_t& processors)
    {
        m_kept_valid = sched_getaffinity(0, sizeof m_kept, &m_kept) == 0;
        m_set = m_kept_valid && sched_setaffinity(0, sizeof processors, &processors) == 0;
    }
    ~ProcessorsOfThisThread()
    {
        // Without a change there is nothing to restore, and after a failed read m_kept would not
        // hold the thread's real processors.
        if (m_set)
            sched_setaffinity(0, sizeof m_kept, &m_kept);
    }
    // A copy would restore the processors a second time, at the end of its own scope.
    ProcessorsOfThisThread(const ProcessorsOfThisThread&) = delete;
    ProcessorsOfThisThread& operator=(const ProcessorsOfThisThread&) = delete;

    bool isSet() const { return m_set; }

private:
    cpu_set_t m_kept{};
    bool m_kept_valid = false;
    bool m_set = false;
};

// Sorted by name, so that the lists of two folders can be compared entry by entry.
QStringList mediaFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.mov", "*.mp3", "*.jpg"}, QDir::Files, QDir::Name);
}

class MixedJobMedia : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(MixedJobMedia, AreTheSameBitsOnOneProcessorAsOnAll)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "one processor only";
    int first = 0;
    // Ends because at least two processors are in the set. With processors 2 and 3 allowed, first
    // becomes 2; processor 0 may not be ours to use.
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    Kinemora::Testing::registerBuiltInPlugInsOnce();

    Kinemora::Testing::TemporaryFolder alone;
    Kinemora::Testing::TemporaryFolder all;
    QString error;
    {
        // The inner scope ends the pinning before the second build, which must run on all the
        // allowed processors again.
        const ProcessorsOfThisThread pinned(one);
        ASSERT_TRUE(pinned.isSet());
        ASSERT_TRUE(
            Kinemora::Benchmarks::buildMixedDocument(alone.path(), Kinemora::Benchmarks::smallMixedJob(), &error))
            << error.toStdString();
    }
    ASSERT_TRUE(Kinemora::Benchmarks::buildMixedDocument(all.path(), Kinemora::Benchmarks::smallMixedJob(), &error))
        << error.toStdString();

    const QStringList media = mediaFiles(alone.path());
    // Guards against an empty pass: two folders without media would also compare equal.
    ASSERT_TRUE(media.filter(".mov").size() == 1) << media.join(' ').toStdString();
    ASSERT_EQ(media, mediaFiles(all.path()));
    for (const QString& name : media)
        EXPECT_TRUE(alone.readFile(name) == all.readFile(name)) << name.toStdString();
}

} // namespace
