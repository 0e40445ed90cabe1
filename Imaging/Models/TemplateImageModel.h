#pragma once
// The skeleton of a new model class: no fields, an empty extent, and it draws nothing.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class TemplateImageModel : public ImageModel {
public:
    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;
};

} // namespace Orbel::Imaging
