// Importing photos through a document window, as the Import dialog does: 500 photo files into an empty
// document, and appended to or inserted after the first photo of a document that already holds 1000
// photos, one import command each. The files are small
// JPEGs in a temporary folder, so reading them costs little next to the document's work. Each run checks
// the document's photo count.
#include <benchmark/benchmark.h>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace Kinemora::Benchmarks {
namespace {

constexpr int ImportedPhotos = 500;

// Only the timed imports are profiled when PERF_CTL_FIFO names the control fifo of a profiler started
// disabled (perf record -D -1 --control fifo:PATH).
void tellProfiler(const char* command)
{
    static FILE* const control = [] {
        const char* path = std::getenv("PERF_CTL_FIFO");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    if (control) {
        std::fputs(command, control);
        std::fflush(control);
    }
}

// Photo files named in import order; made once for the program.
const QStringList& photoFiles()
{
    static QTemporaryDir* folder = new QTemporaryDir;
    static const QStringList files = [] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        const QString first = QDir(folder->path()).filePath(QStringLiteral("photo-00000.jpg"));
        image.save(first, "JPG", 80);
        QStringList names{first};
        for (int number = 1; number < 1000 + ImportedPhotos; ++number) {
            const QString name =
                QDir(folder->path()).filePath(QStringLiteral("photo-%1.jpg").arg(number, 5, 10, QChar('0')));
            QFile::copy(first, name);
            names.append(name);
        }
        return names;
    }();
    return files;
}

std::size_t photoCount(DocumentWindow& window)
{
    const auto tracks = window.documentModel()->allPhotoTracks();
    return tracks.empty() ? 0 : tracks.front()->sequenceClipCount();
}

// state.range(0): the photos the document holds before the import; state.range(1): 1 to import them after
// the first photo, 0 to append them.
void BM_ImportPhotos(benchmark::State& state)
{
    const int before = int(state.range(0));
    const bool afterFirst = state.range(1) != 0;
    const QStringList& files = photoFiles();
    for (auto _ : state) {
        state.PauseTiming();
        DocumentWindow window(nullptr);
        if (before > 0)
            window.processFiles(files.mid(0, before), nullptr, 0);
        const auto insertBefore =
            afterFirst ? window.documentModel()->firstPhotoTrack()->sequenceClipAtIndex(1) : nullptr;
        state.ResumeTiming();
        tellProfiler("enable\n");
        window.processFiles(files.mid(before, ImportedPhotos), insertBefore, 0);
        tellProfiler("disable\n");
        state.PauseTiming();
        if (photoCount(window) != std::size_t(before + ImportedPhotos))
            state.SkipWithError("the photos did not all arrive");
        window.cleanDocument();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ImportedPhotos);
}
BENCHMARK(BM_ImportPhotos)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace
} // namespace Kinemora::Benchmarks
