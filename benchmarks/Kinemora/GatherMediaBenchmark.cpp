// Gathering a document's media: 1 GB of generated files (64 of 16 MB) copied by the gather thread into a
// new folder, beside the same files copied by cp, and the time from a cancel to the thread's end while a
// copy is under way (at most one file). The files are made once, in a temporary folder on disk; each run
// checks that every file was copied.
#include <benchmark/benchmark.h>

#include "Kinemora/Dialogs/GatherMediaThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <vector>

namespace Kinemora::Benchmarks {
namespace {

constexpr int GatheredFiles = 64;
constexpr qint64 GatheredFileBytes = 16 * 1024 * 1024;

// Removed with its gigabyte when the program ends.
QTemporaryDir& gatherBenchmarkFolder()
{
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("gather-bench-XXXXXX")));
    return folder;
}

// The media files, made once for the program: bytes of a simple generator, so nothing compresses them.
const QStringList& gatheredMediaFiles()
{
    static const QStringList files = [] {
        QStringList names;
        QByteArray bytes(int(GatheredFileBytes), Qt::Uninitialized);
        std::uint64_t state = 88172645463325252ull;
        for (int index = 0; index < GatheredFiles; ++index) {
            auto* words = reinterpret_cast<std::uint64_t*>(bytes.data());
            for (qint64 word = 0; word < GatheredFileBytes / 8; ++word) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                words[word] = state;
            }
            const QString name = QDir(gatherBenchmarkFolder().path())
                                     .filePath(QStringLiteral("media/photo-%1.jpg").arg(index, 3, 10, QChar('0')));
            QDir().mkpath(QFileInfo(name).path());
            QFile file(name);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            names << name;
        }
        return names;
    }();
    return files;
}

std::vector<GatherMediaThread::Item> gatheredItems()
{
    std::vector<GatherMediaThread::Item> items;
    for (const QString& file : gatheredMediaFiles())
        items.push_back({file, QStringLiteral("Photos")});
    return items;
}

QString freshTarget()
{
    const QString target = QDir(gatherBenchmarkFolder().path()).filePath(QStringLiteral("target"));
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    return target;
}

// Runs the thread until it reports its end; the copies it reported.
int gatherAndWait(GatherMediaThread* thread)
{
    int copies = 0;
    QEventLoop loop;
    QObject::connect(thread, &GatherMediaThread::notifyChangedPath, &loop, [&copies] { ++copies; });
    QObject::connect(thread, &GatherMediaThread::notifyFinished, &loop, &QEventLoop::quit);
    const QPointer<GatherMediaThread> guard = thread;
    thread->start();
    loop.exec();
    if (guard)
        guard->wait();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return copies;
}

// Each run copies every file into a new folder; false when the copy did not.
void measureWholeCopies(benchmark::State& state, const std::function<bool(const QString& target)>& copy)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = freshTarget();
        state.ResumeTiming();
        if (!copy(target))
            state.SkipWithError("not every file was copied");
    }
    state.SetBytesProcessed(state.iterations() * GatheredFiles * GatheredFileBytes);
}

void BM_GatherMedia(benchmark::State& state)
{
    const auto items = gatheredItems();
    measureWholeCopies(state, [&items](const QString& target) {
        return gatherAndWait(new GatherMediaThread(items, QDir(target))) == GatheredFiles;
    });
}
BENCHMARK(BM_GatherMedia)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CopyWithCp(benchmark::State& state)
{
    const QStringList files = gatheredMediaFiles();
    measureWholeCopies(state, [&files](const QString& target) {
        return QProcess::execute(QStringLiteral("cp"), files + QStringList{target}) == 0;
    });
}
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The time from the cancel, given as soon as the first file is copied, to the thread's end.
void BM_GatherCancelLatency(benchmark::State& state)
{
    const auto items = gatheredItems();
    for (auto _ : state) {
        const QString target = freshTarget();
        auto* thread = new GatherMediaThread(items, QDir(target));
        QElapsedTimer sinceCancel;
        QEventLoop loop;
        QObject::connect(thread, &GatherMediaThread::notifyChangedPath, &loop, [&] {
            if (!sinceCancel.isValid()) {
                thread->userCancel();
                sinceCancel.start();
            }
        });
        QObject::connect(thread, &GatherMediaThread::notifyFinished, &loop, &QEventLoop::quit);
        const QPointer<GatherMediaThread> guard = thread;
        thread->start();
        loop.exec();
        state.SetIterationTime(double(sinceCancel.nsecsElapsed()) / 1e9);
        if (guard)
            guard->wait();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_GatherCancelLatency)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace Kinemora::Benchmarks
