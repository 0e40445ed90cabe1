/*
 * Builds a frame by playing the named transition once per cell and stacking the results. Both
 * pictures are cropped to the cell and shifted to the origin, the factory plays the cell
 * transition with that cell's own progress and size, and the result is shifted back onto the
 * picture so far.
 */
#include "Transitions/Grids/GridBaseTransition.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/Translation.h"

#include <cstdint>

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

GridBaseTransition::GridBaseTransition(const wchar_t* name)
    : CataloguedTransition(name)
{
}

boost::shared_ptr<Imaging::ImageModel> GridBaseTransition::imageModelWithProperties2(
    boost::shared_ptr<Imaging::ImageModel> from, boost::shared_ptr<Imaging::ImageModel> to, float progress,
    const Foundation::Properties& properties, const Foundation::String& cellTransition,
    const std::vector<Rectangle>& cells)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    boost::shared_ptr<Imaging::ImageModel> picture = factory->nullImageModelWithSize(size);
    const float concurrency = ORBEL_REAL_INPUT(properties, L"inputMotionConcurrency");

    // A copy, since the loop overwrites the output size for each cell; the other inputs reach the
    // cell transition unchanged.
    Foundation::Properties cellProperties = properties;
    // For an empty list cells.size() - 1 would wrap around and give a huge span.
    if (!cells.empty()) {
        // Each cell lasts 1 / ((n - 1) c + 1) of the transition and starts c of such spans after the one
        // before it: the first starts at 0 and the last ends at 1.
        const float span = static_cast<float>(static_cast<std::uint32_t>(cells.size() - 1)) * concurrency + 1;
        // With 5 cells and c = 0.5 the span is 3; at progress 0.5 the lead is 1.5, so the cells
        // stand at 1.5, 1, 0.5, 0 and -0.5, clamped below to 1, 1, 0.5, 0 and 0. With c = 0 they
        // all run together.
        const float lead = span * progress;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Rectangle& cell = cells[i];
            cellProperties.setPropertyForKey(cell.size, L"inputOutputSize");
            const float x = cell.origin.x();
            const float y = cell.origin.y();
            const auto cellFrom = imageModelTranslatedBy(factory->imageModelCroppedBy(from, cell), -x, -y);
            const auto cellTo = imageModelTranslatedBy(factory->imageModelCroppedBy(to, cell), -x, -y);

            float cellProgress = lead - static_cast<float>(i) * concurrency;
            if (cellProgress > 1)
                cellProgress = 1;
            if (cellProgress < 0)
                cellProgress = 0;

            // Cells that have not started or have already ended are played too, at progress 0 or
            // 1, because the picture underneath shows neither input.
            const auto played =
                factory->transitionWithIdentifier(cellFrom, cellTo, cellProgress, cellTransition, cellProperties);
            picture = factory->imageModelCompositedOver(imageModelTranslatedBy(played, x, y), picture,
                                                        Imaging::CompositionModeSourceOver);
        }
    }
    return factory->imageModelCroppedBy(picture, Rectangle::fromSize(size));
}

} // namespace Orbel::Transitions
