// Thumbnails per second of the photo browser: a folder of 12-megapixel JPEGs (4000 × 3000) decoded at
// thumbnail size on the loader's thread pool, from the first request until the last thumbnail is back on
// the main thread. KINEMORA_BENCH_THUMBNAILS sets the number of files (default 500); they are copies of a
// few distinct generated pictures.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

#include "Platform/MediaBrowser/Photos/ThumbnailDecoding.h"
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

namespace Kinemora::Benchmarks {
namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int DistinctPictures = 4;
// Both benchmarks decode to this same edge, so their figures can be compared.
constexpr int Edge = 96;

// An unset variable, text that is not a number, zero and negative values all fall back to 500.
int fileCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("KINEMORA_BENCH_THUMBNAILS", &ok);
    return ok && count > 0 ? count : 500;
}

// The seed shifts the colours and ellipses, so each picture differs. The mask wraps the sums into
// a byte: at x = 3999 with seed 3, red is 254 + 180 = 434, which becomes 178.
QImage makePicture(int seed)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width; ++x)
            line[x] = qRgb((x * 255 / Width + seed * 60) & 255, (y * 255 / Height) & 255, ((x ^ y) + seed * 17) & 255);
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 9));
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint((i * 397 + seed * 131) % Width, (i * 211 + seed * 53) % Height), 300, 200);
    return image;
}

// The files are made on the first call and shared by both benchmarks; the static folder keeps them
// on disk until the program ends.
const std::vector<QString>& pictureFiles()
{
    static QTemporaryDir folder;
    static std::vector<QString> files;
    if (!files.empty())
        return files;
    std::vector<QString> distinct;
    for (int seed = 0; seed < DistinctPictures; ++seed) {
        distinct.push_back(folder.filePath(QStringLiteral("picture-%1.jpg").arg(seed)));
        if (!makePicture(seed).save(distinct.back(), "JPEG", 90))
            throw std::runtime_error("cannot write the benchmark's pictures");
    }
    // Only the distinct pictures are drawn and encoded, the rest is copying: photo-0005 is a copy
    // of picture-1, as 5 % 4 is 1. Each copy still has its own path.
    for (int index = 0; index < fileCount(); ++index) {
        files.push_back(folder.filePath(QStringLiteral("photo-%1.jpg").arg(index, 4, 10, QLatin1Char('0'))));
        if (!QFile::copy(distinct[index % DistinctPictures], files.back()))
            throw std::runtime_error("cannot copy the benchmark's pictures");
    }
    return files;
}

void ThumbnailsOnThePool(benchmark::State& state)
{
    const std::vector<QString>& files = pictureFiles();
    // Read ahead of the loop, so that the file system queries are not timed.
    std::vector<QDateTime> modified;
    for (const QString& file : files)
        modified.push_back(QFileInfo(file).lastModified());
    for (auto _ : state) {
        // A new loader for each iteration, so that no thumbnail held by an earlier one can answer
        // a request.
        Platform::ThumbnailLoader loader(Edge);
        for (std::size_t index = 0; index < files.size(); ++index)
            loader.thumbnail(files[index], modified[index]);
        // The count falls only as this thread handles events, so the loop has to run them; waiting
        // for more sleeps between results instead of spinning.
        while (loader.pendingCount() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.counters["threads"] = loader.pool().maxThreadCount();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
// Wall time, because the decoding happens on pool threads whose processor time the main thread's
// clock would miss. One iteration already covers the whole folder.
BENCHMARK(ThumbnailsOnThePool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void ThumbnailOnOneThread(benchmark::State& state)
{
    const std::vector<QString>& files = pictureFiles();
    std::size_t index = 0;
    for (auto _ : state) {
        // The library picks the number of iterations here, so the index wraps around the files.
        QImage image = Platform::decodeThumbnail(files[index++ % files.size()], Edge);
        benchmark::DoNotOptimize(image);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ThumbnailOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Kinemora::Benchmarks
