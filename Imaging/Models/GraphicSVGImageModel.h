/*
 * A leaf model whose parameters are fixed at construction. It keeps the base cacheSignature, so
 * graphs containing it are not kept by ImageModelCache.
 */
#pragma once
// An SVG document drawn through a transform on a canvas of a size.
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"

namespace Orbel::Imaging {

class GraphicSVGImageModel : public ImageModel {
public:
    GraphicSVGImageModel(const Foundation::Data& data, const Foundation::String& contentType,
                         const geometry::Size& size, const geometry::AffineTransform& transform);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    // The canvas size alone; the transform does not change it. A drawing scaled by 2 on a 200 by
    // 100 canvas still reports 200 by 100.
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const Foundation::Data m_data;
    const Foundation::String m_content_type;
    const geometry::Size m_size;
    const geometry::AffineTransform m_transform;
};

} // namespace Orbel::Imaging
