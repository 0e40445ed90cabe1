#include "Imaging/Models/OpeningFill.h"

#include "Imaging/Models/CompositeImageModels.h"
#include "Imaging/Models/ConstantShapeImageModel.h"
#include "Imaging/Models/GeometricImageModels.h"

namespace Orbel::Imaging {

bool opensWithColourFill(const ImageModel& model)
{
    const ImageModel* opening = &model;
    // Each step is one the painter's context takes before it writes a pixel; the chain is short.
    for (;;) {
        if (dynamic_cast<const ConstantShapeImageModel*>(opening))
            return true;
        if (const auto* transformed = dynamic_cast<const TransformImageModel*>(opening))
            opening = transformed->input().get();
        else if (const auto* cropped = dynamic_cast<const CropImageModel*>(opening))
            opening = cropped->input().get();
        else if (const auto* clipped = dynamic_cast<const ClipImageModel*>(opening))
            opening = clipped->input().get();
        else if (const auto* composite = dynamic_cast<const CompositeOverImageModel*>(opening);
                 composite && composite->compositionMode() == CompositionModeSourceOver)
            opening = composite->background().get();
        else
            return false;
    }
}

} // namespace Orbel::Imaging
