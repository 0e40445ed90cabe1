/*
 * Keeps one thumbnail per loader and fills it in the background. tryThumbnail queues a task, and a
 * pool thread then runs loadThumbnail, which gets the picture from the source, flattens it and
 * stores it; finishLoad closes the cycle. The generation number read at the start of a load
 * decides whether its result still counts at the end. m_thumbnail_mutex guards the picture, the
 * stored bytes, the queued flag and the generation, while m_source_mutex is held around the calls
 * to the source.
 */
#include "MotionFramework/PhotoClips/ThumbnailLoader.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/PhotoClips/ThumbnailLoaderInterface.h"
#include "MotionFramework/PhotoClips/ThumbnailLoaderTask.h"
#include "MotionFramework/PhotoClips/ThumbnailLoaderTaskPool.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/TaskPool.h"

namespace Orbel::MotionFramework {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;
using SourcePtr = std::shared_ptr<ThumbnailLoaderInterface>;

// The locked source may be the last reference to a model object, which must die on the main thread.
// The box is emptied only there, so whichever thread drops the box last never ends the source.
void releaseOnMainThread(SourcePtr& source)
{
    if (!source)
        return;
    // The move leaves the caller's pointer empty, so nothing is released when that pointer goes
    // out of scope on the pool thread.
    const auto box = std::make_shared<SourcePtr>(std::move(source));
    Foundation::PerformFunctionOnMainThread([box] { box->reset(); });
}

} // namespace

ThumbnailLoader::ThumbnailLoader(const std::shared_ptr<ThumbnailLoaderInterface>& source)
    : m_source(source)
{
}

ThumbnailLoader::~ThumbnailLoader() = default;

ImageModelPtr ThumbnailLoader::tryThumbnail()
{
    // Held across the test and queueLoad, so two callers cannot both queue a build. The mutex is
    // recursive because thumbnail() locks it again.
    const Lock lock(m_thumbnail_mutex);
    const ImageModelPtr result = thumbnail();
    if (!result && !m_load_queued)
        queueLoad();
    return result;
}

ImageModelPtr ThumbnailLoader::thumbnail() const
{
    const Lock lock(m_thumbnail_mutex);
    return m_thumbnail_model;
}

void ThumbnailLoader::releaseThumbnail()
{
    const Lock lock(m_thumbnail_mutex);
    m_thumbnail_model.reset();
    m_stored_data = Foundation::Data();
    ++m_generation;
}

Foundation::Data ThumbnailLoader::thumbnailData() const
{
    ImageModelPtr model;
    {
        const Lock lock(m_thumbnail_mutex);
        // Re-encoding the decoded bytes would lose quality at every save.
        if (!m_stored_data.isEmpty())
            return m_stored_data;
        // Only the pointer is copied under the lock; the JPEG encoding below runs without it and
        // does not hold up a load that wants to store its result.
        model = m_thumbnail_model;
    }
    if (!model)
        return {};
    Foundation::Properties options;
    options.setPropertyForKey(1.0f, L"compression-factor");
    return Imaging::ImageModelFactory::instance()->imageModelInImageFormat(model, L"jpeg", options);
}

void ThumbnailLoader::setThumbnailData(Foundation::Data data)
{
    const Lock lock(m_thumbnail_mutex);
    // Runs before the bytes are looked at, so empty or undecodable data still clears the old
    // thumbnail. It also raises the generation, which keeps a running build from overwriting the
    // picture set here.
    releaseThumbnail();
    if (data.isEmpty())
        return;
    const ImageModelPtr model = Imaging::ImageModelFactory::instance()->imageModelFromData(data);
    if (!model)
        return;
    m_thumbnail_model = model;
    m_stored_data = std::move(data);
}

void ThumbnailLoader::queueLoad()
{
    // The flag is set after addTask, so a throw there leaves the next tryThumbnail free to queue
    // again. The held mutex keeps a quick task from clearing the flag in finishLoad before it is
    // set.
    thumbnailLoaderTaskPoolInstance()->addTask(std::make_shared<ThumbnailLoaderTask>(weak_from_this()));
    m_load_queued = true;
}

unsigned int ThumbnailLoader::currentGeneration() const
{
    const Lock lock(m_thumbnail_mutex);
    return m_generation;
}

void ThumbnailLoader::loadThumbnail()
{
    // Read before the source is asked. If a load starts at generation 3 and releaseThumbnail makes
    // it 4 meanwhile, the picture is dropped and finishLoad queues a new build.
    const unsigned int generation = currentGeneration();
    try {
        ImageModelPtr picture;
        {
            const Lock lock(m_source_mutex);
            SourcePtr source = m_source.lock();
            if (source)
                picture = source->imageModelForThumbnailWithSize(ThumbnailSize);
            releaseOnMainThread(source);
        }
        if (picture) {
            // Rasterised here, so the views never decode or scale the photo.
            const ImageModelPtr flattened =
                Imaging::ImageModelFactory::instance()->flattenedImageModelFromImageModel(picture);
            bool kept = false;
            {
                const Lock lock(m_thumbnail_mutex);
                kept = generation == m_generation;
                if (kept)
                    m_thumbnail_model = flattened;
            }
            // The source is told after m_thumbnail_mutex is released, and not at all about a
            // discarded picture.
            if (kept) {
                const Lock lock(m_source_mutex);
                SourcePtr source = m_source.lock();
                if (source)
                    source->thumbnailLoaded(weak_from_this());
                releaseOnMainThread(source);
            }
        }
    } catch (...) {
        // A failed build may be tried again at the next tryThumbnail.
        finishLoad(generation, true);
        throw;
    }
    finishLoad(generation, false);
}

void ThumbnailLoader::finishLoad(unsigned int generation, bool failed)
{
    const Lock lock(m_thumbnail_mutex);
    m_load_queued = false;
    // A source that gave no picture at an unchanged generation is not asked again here, which
    // would loop; the next tryThumbnail does that.
    if (!failed && generation != m_generation && !m_thumbnail_model)
        queueLoad();
}

} // namespace Orbel::MotionFramework
