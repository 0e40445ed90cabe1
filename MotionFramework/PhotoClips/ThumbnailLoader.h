#pragma once
// Builds a source's thumbnail once, on the thumbnail pool, keeps it as a flattened picture, tells the
// source when it is ready, and gives it as JPEG bytes for the document (and takes such bytes back
// without building it again).
// Thread contract: the owner calls the public operations on the main thread; loadThumbnail runs on a
// pool thread. Always owned by a shared pointer, which the owner keeps.
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/Data.h"

#include <memory>
#include <mutex>

namespace Orbel::MotionFramework {

class ThumbnailLoaderInterface;

class ThumbnailLoader : public std::enable_shared_from_this<ThumbnailLoader> {
public:
    // The side of the square the thumbnail is fitted into.
    static constexpr unsigned int ThumbnailSize = 128;

    explicit ThumbnailLoader(const std::shared_ptr<ThumbnailLoaderInterface>& source);
    ~ThumbnailLoader();

    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    // The thumbnail, or null while there is none; then a build is queued unless one is under way.
    ImageModelPtr tryThumbnail();
    ImageModelPtr thumbnail() const;
    // Forgets the thumbnail (the picture changed): the next tryThumbnail builds it again. A build
    // already running then throws its result away.
    void releaseThumbnail();
    // Empty without a thumbnail; else the bytes it was read from, or the thumbnail encoded as JPEG.
    Foundation::Data thumbnailData() const;
    // Takes stored image bytes as the thumbnail; bytes that are no image leave no thumbnail.
    void setThumbnailData(Foundation::Data data);

    // Pool thread: asks the source for the picture, flattens it and keeps it.
    void loadThumbnail();

private:
    // Needs m_thumbnail_mutex held.
    void queueLoad();
    // Ends a load: queues another when the picture changed meanwhile and no thumbnail came in since.
    void finishLoad(unsigned int generation, bool failed);
    unsigned int currentGeneration() const;

    mutable std::recursive_mutex m_thumbnail_mutex;
    const std::weak_ptr<ThumbnailLoaderInterface> m_source;
    std::recursive_mutex m_source_mutex;
    ImageModelPtr m_thumbnail_model;
    Foundation::Data m_stored_data;
    bool m_load_queued = false;
    // Counts releases, so a build that started before the picture changed is not kept.
    unsigned int m_generation = 0;
};

} // namespace Orbel::MotionFramework
