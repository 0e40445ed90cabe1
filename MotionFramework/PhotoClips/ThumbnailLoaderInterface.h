#pragma once
// What a source with a thumbnail gives its ThumbnailLoader: the picture, and word that it is ready.
// Both are called on a thumbnail pool thread, one call at a time per loader.
#include "MotionFramework/Core/RenderingTypes.h"

#include <memory>

namespace Orbel::MotionFramework {

class ThumbnailLoader;

class ThumbnailLoaderInterface {
public:
    // The source's picture fitted into a square of the size, or null when it cannot be made.
    virtual ImageModelPtr imageModelForThumbnailWithSize(unsigned int size) = 0;
    // The thumbnail is now available; anything the source does with it goes to the main thread.
    virtual void thumbnailLoaded(std::weak_ptr<ThumbnailLoader> loader) = 0;

protected:
    // Implementers are owned by shared pointers of their own types, never deleted through this.
    virtual ~ThumbnailLoaderInterface() = default;
};

} // namespace Orbel::MotionFramework
