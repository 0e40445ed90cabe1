#include "Imaging/Models/OpeningFill.h"

#include "Imaging/Loading/ImageProxyImageModel.h"
#include "Imaging/Models/BitmapSourceImageModel.h"
#include "Imaging/Models/CompositeImageModels.h"
#include "Imaging/Models/ConstantShapeImageModel.h"
#include "Imaging/Models/Gaussian2ImageModel.h"
#include "Imaging/Models/GeometricImageModels.h"

namespace Orbel::Imaging {

namespace {

// The model whose drawing writes the first pixels: through placements, and through source-over
// composites' backgrounds where asked.
const ImageModel* openingModel(const ImageModel& model, bool throughComposites)
{
    const ImageModel* opening = &model;
    // Each step is one the painter's context takes before it writes a pixel; the chain is short.
    for (;;) {
        if (const auto* transformed = dynamic_cast<const TransformImageModel*>(opening))
            opening = transformed->input().get();
        else if (const auto* cropped = dynamic_cast<const CropImageModel*>(opening))
            opening = cropped->input().get();
        else if (const auto* clipped = dynamic_cast<const ClipImageModel*>(opening))
            opening = clipped->input().get();
        else if (const auto* composite = dynamic_cast<const CompositeOverImageModel*>(opening);
                 throughComposites && composite && composite->compositionMode() == CompositionModeSourceOver)
            opening = composite->background().get();
        else
            return opening;
    }
}

// Each draws one bitmap through the context's picture drawing, or nothing; a blur of any input blurs that
// input's pixels apart from the context.
bool isPicture(const ImageModel* model)
{
    return dynamic_cast<const BitmapSourceImageModel*>(model) || dynamic_cast<const ImageProxyImageModel*>(model)
        || dynamic_cast<const Gaussian2ImageModel*>(model);
}

} // namespace

bool opensWithFillOrPicture(const ImageModel& model)
{
    const ImageModel* opening = openingModel(model, true);
    return dynamic_cast<const ConstantShapeImageModel*>(opening) || isPicture(opening);
}

bool isOnePicture(const ImageModel& model)
{
    return isPicture(openingModel(model, false));
}

} // namespace Orbel::Imaging
