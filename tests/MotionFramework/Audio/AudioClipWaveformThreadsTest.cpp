/*
 * Follows a sound file on its way to a clip's drawn waveform. A request through
 * waveformWithPixelLength gives the clip a decoding task, which fills a buffer with signed levels,
 * and a drawing task, which turns stretches of that buffer into one vertical stroke per column.
 * Their news reaches the clip when the main-thread queue is run, so a test first waits for the
 * task, then runs the queue, then asks again. The sounds have a known level in each second, which
 * lets the strokes be compared with plain numbers. Other tests check when tasks are kept, replaced
 * or cancelled.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/DrawWaveformTask.h"
#include "MotionFramework/Audio/WaveformDataTask.h"
#include "MotionFramework/Core/MediaReference.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Media/AudioFile.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WaveformTestSupport.h"

using namespace Orbel::MotionFramework;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;
using Orbel::Graphics::BezierPath;
using WaveformTest::writeEnvelopeFile;

namespace {

// One level (of 127) for each second of sound. All ten differ, so a drawing shifted by a second
// cannot pass, and the 0 and the 127 cover a flat column and full scale.
const std::vector<int> Envelope{10, 50, 100, 127, 0, 64, 20, 90, 30, 5};

// Lower and upper end of a stroke, from -1 to 1 around the silent middle.
struct Column {
    float low;
    float high;
};

// The strokes of a waveform path by column: a move and a line each. A flat column is a line of no
// length, which the path leaves out, so it has no entry.
std::map<int, Column> columnsOf(const BezierPath& path)
{
    std::map<int, Column> columns;
    BezierPath::ElementIterator elements(path);
    bool hasMove = false;
    BezierPath::Element move;
    while (elements.hasNext()) {
        const auto element = elements.next();
        if (element.kind == BezierPath::Element::Move) {
            move = element;
            hasMove = true;
            continue;
        }
        EXPECT_EQ(element.kind, BezierPath::Element::Line);
        EXPECT_TRUE(hasMove);
        EXPECT_FLOAT_EQ(move.points[0].x(), element.points[0].x());
        // Strokes are keyed by whole x. The move is taken as the low end and the line's end as the
        // high one, so a stroke drawn downwards would fail the comparison.
        columns[int(element.points[0].x())] = {move.points[0].y(), element.points[0].y()};
        // Each line needs a move of its own; without this reset a second line after one move would
        // go unnoticed.
        hasMove = false;
    }
    return columns;
}

// Compares the strokes with the level (of 127) that each column should show.
void expectColumns(const std::map<int, Column>& drawn, const std::vector<int>& levels, const std::string& what)
{
    for (std::size_t m = 0; m < levels.size(); ++m) {
        const auto found = drawn.find(int(m));
        if (levels[m] == 0) {
            EXPECT_EQ(found, drawn.end()) << what << ": column " << m << " should be flat";
            continue;
        }
        ASSERT_NE(found, drawn.end()) << what << ": column " << m << " is missing";
        // Level 50, for example, must reach from about -0.394 to 0.394.
        EXPECT_NEAR(found->second.low, -levels[m] / 127.0f, 1e-6) << what << ": column " << m;
        EXPECT_NEAR(found->second.high, levels[m] / 127.0f, 1e-6) << what << ": column " << m;
    }
    // The loop above looks only at expected columns, so surplus strokes are caught here. A
    // negative column becomes a huge number in the cast and fails too.
    for (const auto& [column, stroke] : drawn)
        EXPECT_LT(std::size_t(column), levels.size()) << what << ": stroke past the last column";
}

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(String(path.toStdWString()));
}

// Counts the clip's image-source announcements and whether any came off the main thread.
struct Announcements {
    // Must be built on the main thread, whose id it remembers for comparison. The handler keeps a
    // plain pointer to this object, so the object has to outlive the last announcement.
    explicit Announcements(NewAudioClip& clip)
    {
        const std::thread::id mainThread = std::this_thread::get_id();
        clip.imageSourceChangedSignal().connect([this, mainThread](std::shared_ptr<NewClip>, bool flag) {
            ++count;
            if (flag || std::this_thread::get_id() != mainThread)
                ++wrong;
        });
    }
    // Atomic because a handler called from a task's thread, the very case being looked for, would
    // race with the test's reads.
    std::atomic<int> count{0};
    // Also counts announcements whose flag is true, whatever thread they came on.
    std::atomic<int> wrong{0};
};

class AudioClipWaveform : public ::testing::Test {
protected:
    std::shared_ptr<NewAudioClip> clipWithEnvelope(const QString& name, const std::vector<int>& levels)
    {
        return std::make_shared<NewAudioClip>(fileURL(writeEnvelopeFile(folder, name, levels)));
    }

    // Asks for the waveform, lets the drawing end and its announcements run, and asks again.
    static std::map<int, Column> finishedColumns(NewAudioClip& clip, std::uint32_t columns)
    {
        // The returned path is ignored: this call is made to start the drawing.
        clip.waveformWithPixelLength(columns);
        const auto draw = clip.drawWaveformTask();
        EXPECT_TRUE(draw);
        // An ASSERT needs a function returning void, so a missing task is reported above and left
        // here before it is dereferenced.
        if (!draw)
            return {};
        draw->wait();
        // Comes after the wait, when everything the drawing has to announce is already in the
        // queue.
        Orbel::Foundation::ExecuteMainThreadFunctions();
        // Hearing of the result must not make the clip throw the finished drawing away, or the
        // next request would start over.
        EXPECT_EQ(clip.drawWaveformTask(), draw);
        return columnsOf(clip.waveformWithPixelLength(columns));
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F(AudioClipWaveform, DecodingGivesFourThousandSignedLevelsPerSecondOfTheSecondChannel)
{
    const auto clip = clipWithEnvelope("envelope.wav", Envelope);
    // No columns means an empty path, yet the request still gets the decoding going.
    EXPECT_TRUE(clip->waveformWithPixelLength(0).isEmpty());
    const auto task = clip->waveformDataTask();
    ASSERT_TRUE(task);
    ASSERT_TRUE(Kinemora::Testing::waitUntil([&] { return task->isFinished(); }, Kinemora::Testing::DefaultWaitLimit,
                                             Orbel::Foundation::ExecuteMainThreadFunctions));

    ASSERT_EQ(task->buffer().length(), Envelope.size() * WaveformDataTask::SamplesPerSecond);
    for (std::size_t second = 0; second < Envelope.size(); ++second) {
        unsigned int minimum = 0;
        unsigned int maximum = 0;
        const auto from = static_cast<unsigned int>(second * WaveformDataTask::SamplesPerSecond);
        // The range excludes its end, so each second is read without the first sample of the next.
        // Results are shifted by 128: level 50 gives 78 and 178, silence gives 128 twice.
        task->buffer().minMax(from, from + WaveformDataTask::SamplesPerSecond, minimum, maximum);
        EXPECT_EQ(minimum, 128u - Envelope[second]) << "second " << second;
        EXPECT_EQ(maximum, 128u + Envelope[second]) << "second " << second;
    }
}

TEST_F(AudioClipWaveform, ResampledSoundKeepsFourThousandLevelsPerSecond)
{
    // 44100 Hz does not divide into the decoding rate: the level count must not drift with the chunks.
    const std::vector<std::int16_t> samples(2 * 44100 * 3, 0);
    // Three seconds of stereo silence, 2 * 44100 * 3 values; only the number of levels matters
    // here.
    const std::vector<std::uint8_t> bytes = Kinemora::Platform::wavFileBytes(samples, 44100, 2);
    const QString path =
        folder.writeFile("cd.wav", QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
    const auto clip = std::make_shared<NewAudioClip>(fileURL(path));
    // Starts the decoding directly, with no drawing involved.
    clip->launchWaveformDataThread();
    const auto task = clip->waveformDataTask();
    ASSERT_TRUE(task);
    task->wait();
    EXPECT_EQ(task->buffer().length(), 3 * WaveformDataTask::SamplesPerSecond);
}

TEST_F(AudioClipWaveform, DrawnColumnsFollowTheEnvelope)
{
    struct Case {
        const char* what;
        std::vector<int> levels;
        std::uint32_t columns;
    };
    const Case cases[] = {
        {"one column a second", Envelope, 10},
        {"two columns a second", Envelope, 20},
        {"silence draws flat at 0", std::vector<int>(4, 0), 5},
    };
    int file = 0;
    for (const Case& c : cases) {
        const auto clip = clipWithEnvelope(QString("sound%1.wav").arg(++file), c.levels);
        std::vector<int> expected;
        // Takes the level of the second in which the column starts: with 20 columns over 10
        // seconds, column 7 gives 7 * 10 / 20 = 3, level 127. This holds only while no column
        // spans two different levels. The five columns over four seconds do cross seconds, but all
        // of those are silent.
        for (std::size_t m = 0; m < c.columns; ++m)
            expected.push_back(c.levels[m * c.levels.size() / c.columns]);
        expectColumns(finishedColumns(*clip, c.columns), expected, c.what);
    }
}

TEST_F(AudioClipWaveform, TrimmedClipDrawsOnlyItsPartOfTheFile)
{
    const URL url = fileURL(writeEnvelopeFile(folder, "envelope.wav", Envelope));
    const auto clip = std::make_shared<NewAudioClip>(
        std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_AUDIO), Orbel::Foundation::Data(), String(),
        String(), false, MediaTime(10.0f), MediaTime(0.0f), MediaTime(3.0f), MediaTime(0.0f), MediaTime(0.0f),
        MediaTime(2.0f), MediaTime(3.0f), 1.0f);
    // Three columns over three seconds show one second each: entries 2, 3 and 4 of the envelope.
    expectColumns(finishedColumns(*clip, 3), {100, 127, 0}, "seconds 2 to 5");
}

TEST_F(AudioClipWaveform, ResultsReachTheClipOnlyThroughTheMainThreadQueue)
{
    const auto clip = clipWithEnvelope("envelope.wav", Envelope);
    // Connected before the request, so that no announcement can slip by uncounted.
    Announcements announcements(*clip);
    clip->waveformWithPixelLength(10);
    const auto draw = clip->drawWaveformTask();
    ASSERT_TRUE(draw);
    // Without the queue being run the drawing still completes, through its timed waits.
    draw->wait();
    expectColumns(columnsOf(draw->waveformPath()), Envelope, "drawn");
    // The drawing is complete, but its announcements wait in the queue until this thread runs it.
    EXPECT_EQ(announcements.count, 0);

    Orbel::Foundation::ExecuteMainThreadFunctions();
    // A drawing may announce itself more than once, so only the least number is fixed.
    EXPECT_GE(announcements.count, 1);
    EXPECT_EQ(announcements.wrong, 0);
    expectColumns(columnsOf(clip->waveformWithPixelLength(10)), Envelope, "asked again");
}

TEST_F(AudioClipWaveform, SameRequestKeepsTheDrawingAndAnotherLengthReplacesIt)
{
    const auto clip = clipWithEnvelope("envelope.wav", Envelope);
    clip->waveformWithPixelLength(10);
    const auto first = clip->drawWaveformTask();
    const auto data = clip->waveformDataTask();
    ASSERT_TRUE(first);
    clip->waveformWithPixelLength(10);
    EXPECT_EQ(clip->drawWaveformTask(), first);

    clip->waveformWithPixelLength(7);
    EXPECT_TRUE(first->wasCancelled());
    ASSERT_TRUE(clip->drawWaveformTask());
    EXPECT_NE(clip->drawWaveformTask(), first);
    // The levels do not depend on the column count, so a new length replaces the drawing and keeps
    // the decoding.
    EXPECT_EQ(clip->waveformDataTask(), data);
    // Each column now covers two seconds and shows the louder one: 10 and 50 give 50, 30 and 5
    // give 30.
    expectColumns(finishedColumns(*clip, 5), {50, 127, 64, 90, 30}, "five columns");
    // A cancelled drawing must still come to an end, or this wait would hang.
    first->wait();
}

TEST_F(AudioClipWaveform, ReplacingTheFileRedrawsFromTheNewSound)
{
    const auto clip = clipWithEnvelope("loud.wav", std::vector<int>(4, 100));
    expectColumns(finishedColumns(*clip, 4), std::vector<int>(4, 100), "first file");
    // Held here because the clip lets go of it when the file changes.
    const auto oldData = clip->waveformDataTask();

    clip->setURL(fileURL(writeEnvelopeFile(folder, "quiet.wav", std::vector<int>(4, 20))));
    EXPECT_TRUE(oldData->wasCancelled());
    // The new file is not decoded until a waveform is asked for again.
    EXPECT_FALSE(clip->waveformDataTask());
    // Same length and range as before: the old drawing must still give way.
    expectColumns(finishedColumns(*clip, 4), std::vector<int>(4, 20), "second file");
}

TEST_F(AudioClipWaveform, SoundStoredInTheDocumentGetsNoWaveform)
{
    writeEnvelopeFile(folder, "stored.wav", Envelope);
    const QByteArray bytes = folder.readFile("stored.wav");
    const auto clip = std::make_shared<NewAudioClip>(
        String(L"Narration"), Orbel::Foundation::Data(bytes.constData(), static_cast<unsigned int>(bytes.size())),
        String(L"audio/wav"));
    // Shows that the bytes are good audio, so the empty waveform below comes from how the sound is
    // stored.
    ASSERT_TRUE(clip->isValidAudio());
    EXPECT_TRUE(clip->waveformWithPixelLength(10).isEmpty());
    EXPECT_FALSE(clip->waveformDataTask());
    EXPECT_FALSE(clip->drawWaveformTask());
}

TEST_F(AudioClipWaveform, ClipDestroyedWhileItsTasksRunCancelsThemAndHearsNothing)
{
    auto clip = clipWithEnvelope("envelope.wav", Envelope);
    auto announcements = std::make_shared<Announcements>(*clip);
    clip->waveformWithPixelLength(50);
    const auto data = clip->waveformDataTask();
    const auto draw = clip->drawWaveformTask();
    ASSERT_TRUE(data);
    ASSERT_TRUE(draw);
    // Drops the only owner. The tasks are given just a weak pointer to the clip; if one kept it
    // alive, the cancellations below would not happen.
    clip.reset();

    EXPECT_TRUE(data->wasCancelled());
    EXPECT_TRUE(draw->wasCancelled());
    // Both tasks end before the queue runs, so a late announcement could not escape the count.
    data->wait();
    draw->wait();
    Orbel::Foundation::ExecuteMainThreadFunctions();
    EXPECT_EQ(announcements->count, 0);
}

TEST(DrawWaveformTask, DecodingCancelledBeforeItRanDoesNotKeepTheDrawingWaiting)
{
    // This task is never run: the test fills its buffer by hand, so the file need not exist.
    const auto data = std::make_shared<WaveformDataTask>(std::weak_ptr<NewAudioClip>(), String(L"/nonexistent.wav"));
    std::vector<std::int8_t> oneSecond;
    for (unsigned int i = 0; i < WaveformDataTask::SamplesPerSecond; ++i)
        oneSecond.push_back(i % 2 ? 50 : -50);
    data->buffer().append(Orbel::Foundation::Data(oneSecond.data(), WaveformDataTask::SamplesPerSecond));
    data->cancel();
    // Three columns over three seconds, with levels for the first second only. Column 0 gets a
    // stroke from -50 to 50, and the other two stay flat and leave no entry.
    const auto draw =
        std::make_shared<DrawWaveformTask>(std::weak_ptr<NewAudioClip>(), data, 3, MediaTime(0.0f), MediaTime(3.0f));
    // On this thread: it must come back although the decoding never finishes.
    draw->run();
    const auto drawn = columnsOf(draw->waveformPath());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn.at(0).low, -50 / 127.0f, 1e-6);
    EXPECT_NEAR(drawn.at(0).high, 50 / 127.0f, 1e-6);
    // Its announcement finds no clip.
    Orbel::Foundation::ExecuteMainThreadFunctions();
}
