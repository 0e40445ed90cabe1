#pragma once
// One node of the lazy image graph: the image an operation makes from its inputs and parameters.
// Building a graph computes no pixels; drawing the root into a graphics context does. Models are
// immutable once made (only the factory makes them) and always owned by a boost::shared_ptr.
// Thread contract: a graph is built and drawn by one thread at a time.
#include "Imaging/Models/ImageModelCacheSignature.h"
#include "Imaging/Painter/GraphicsTypes.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Uuid.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <iosfwd>
#include <string>

namespace Orbel::Imaging {

class BitmapSource;
class GraphicsContext;
class Image;

class ImageModel : public boost::enable_shared_from_this<ImageModel> {
public:
    ImageModel();
    virtual ~ImageModel();

    ImageModel(const ImageModel&) = delete;
    ImageModel& operator=(const ImageModel&) = delete;

    // One line describing the model and its inputs, for diagnostics.
    virtual std::ostream& descriptionStream(std::ostream& stream) const;
    // Identifies the pixels the model draws; the base holds one value that never matches.
    virtual ImageModelCacheSignature cacheSignature() const;
    // The area the model's pixels cover, in its own (y-up) coordinates.
    virtual geometry::Rectangle extent() const;
    // Forwarded to every input; no model prepares anything.
    virtual void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value);
    // Asks the context for the model's operation under the list collected above it.
    virtual void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                       const TransformAndClipList& list) = 0;
    // The pixel source of a model that shows a bitmap directly; null for all others.
    virtual boost::shared_ptr<BitmapSource> bitmapSource();
    // The same, loaded first where the model loads its bitmap when drawn (so it blocks as drawing does).
    virtual boost::shared_ptr<BitmapSource> loadedBitmapSource();

    // The model rendered over its extent, rounded outward to whole pixels.
    boost::shared_ptr<Image> image();

    // Writes "TRACE START <address>" now and "TRACE END <address>" when the model is destroyed.
    void startTrace();

private:
    bool m_trace = false;
    Foundation::Uuid m_uuid;
};

// descriptionStream into a string.
std::string describe(const ImageModel& model);

// Kept for the interaction tests; has no effect.
void SetUseFauxImages(bool use);

} // namespace Orbel::Imaging
