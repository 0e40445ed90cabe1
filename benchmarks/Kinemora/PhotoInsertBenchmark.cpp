// Photos inserted into a document's photo track with the model calls of the window's import command (one settings
// read scope, undo group and selection bracket, the track's validation paused, receiveImage per file, the new photos selected
// afterwards): 500 photos into an empty document, appended to a document of 1000 photos, and inserted after
// the first photo of a document of 1000 photos. The files are small JPEGs in a temporary folder, so reading
// them costs little next to the document's work. Each run checks the photo count and where the photos went.
#include <benchmark/benchmark.h>

#include "Imaging/Loading/ImageSourceProperties.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/PhotoTrack/TrackValidationPause.h"
#include "Kinemora/Preferences/SettingsReading.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace Kinemora::Benchmarks {
namespace {

namespace MF = Orbel::MotionFramework;

constexpr int DocumentPhotos = 1000;
constexpr int ImportedPhotos = 500;

enum class Place { Empty, Append, AfterFirst };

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
        for (int number = 1; number < DocumentPhotos + ImportedPhotos; ++number) {
            const QString name =
                QDir(folder->path()).filePath(QStringLiteral("photo-%1.jpg").arg(number, 5, 10, QChar('0')));
            QFile::copy(first, name);
            names.append(name);
        }
        return names;
    }();
    return files;
}

// What the window's processFiles does with photo files: returns the new photos.
std::vector<std::shared_ptr<MF::NewClip>> importPhotos(DocumentModel& model, Selection& selection,
                                                       const QStringList& files,
                                                       const std::shared_ptr<MF::NewClip>& before)
{
    // The command's bracket: the settings file is read once for the whole import.
    const SettingsReadScope settingsReads;
    model.beginUndoGroup();
    selection.beginChanges();
    std::vector<std::shared_ptr<MF::NewClip>> newClips;
    const auto track = selection.targetPhotoTrack();
    {
        MF::TrackValidationPause validationPause(track->connectedClipController().trackClip());
        for (const QString& file : files) {
            const Orbel::Foundation::String path = Orbel::Foundation::makeString(file);
            const auto properties = std::make_shared<Orbel::Imaging::ImageSourceProperties>(path);
            if (const auto clip =
                    model.receiveImage(properties, Orbel::Foundation::URL::fromLocalFile(path), track, before, true))
                newClips.push_back(clip);
        }
        validationPause.finish();
    }
    selection.removeAllSelections();
    for (const auto& clip : newClips)
        if (const auto segment = clip->firstSegment())
            selection.toggleSelectionOfSegment(segment);
    selection.endChanges();
    model.endUndoGroup();
    return newClips;
}

void insertPhotos(benchmark::State& state, Place place)
{
    const QStringList& files = photoFiles();
    for (auto _ : state) {
        state.PauseTiming();
        {
            const auto model = std::make_shared<DocumentModel>(nullptr);
            const auto selection = std::make_shared<Selection>(model);
            const int before = place == Place::Empty ? 0 : DocumentPhotos;
            if (before > 0)
                importPhotos(*model, *selection, files.mid(0, before), nullptr);
            const std::shared_ptr<MF::NewClip> insertBefore =
                place == Place::AfterFirst ? model->firstPhotoTrack()->sequenceClipAtIndex(1) : nullptr;
            state.ResumeTiming();
            const auto imported = importPhotos(*model, *selection, files.mid(before, ImportedPhotos), insertBefore);
            state.PauseTiming();
            const auto track = model->firstPhotoTrack();
            const unsigned int expectedFirst = place == Place::AfterFirst ? 1 : unsigned(before);
            if (imported.size() != std::size_t(ImportedPhotos)
                || track->sequenceClipCount() != unsigned(before + ImportedPhotos)
                || track->indexOfSequenceClip(imported.front()) != expectedFirst)
                state.SkipWithError("the photos did not all arrive where they were meant to");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ImportedPhotos);
}

void BM_InsertPhotosIntoEmptyDocument(benchmark::State& state)
{
    insertPhotos(state, Place::Empty);
}
void BM_AppendPhotosTo1000(benchmark::State& state)
{
    insertPhotos(state, Place::Append);
}
void BM_InsertPhotosAfterFirstOf1000(benchmark::State& state)
{
    insertPhotos(state, Place::AfterFirst);
}

BENCHMARK(BM_InsertPhotosIntoEmptyDocument)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_AppendPhotosTo1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_InsertPhotosAfterFirstOf1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
} // namespace Kinemora::Benchmarks
