#pragma once
// The engine of the transitions that cut the frame into cells and run another transition in every cell:
// each cell of both pictures is moved to the origin, drawn by the named transition as if it were a whole
// frame of the cell's size, and moved back; the cells start one after another, staggered by the motion
// concurrency, and later cells are drawn over earlier ones. A subclass chooses the cells and their order.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

#include <vector>

namespace Orbel::geometry {
struct Rectangle;
}

namespace Orbel::Transitions {

class GridBaseTransition : public CataloguedTransition {
protected:
    explicit GridBaseTransition(const wchar_t* name);
    ~GridBaseTransition() override = default;

    // The cells in frame coordinates, element 0 starting first; the cell transition is looked up by its
    // identifier (an unknown one dissolves). No cells give a frame that shows neither picture.
    boost::shared_ptr<Imaging::ImageModel>
    imageModelWithProperties2(boost::shared_ptr<Imaging::ImageModel> from, boost::shared_ptr<Imaging::ImageModel> to,
                              float progress, const Foundation::Properties& properties,
                              const Foundation::String& cellTransition, const std::vector<geometry::Rectangle>& cells);
};

} // namespace Orbel::Transitions
