#pragma once
// The frame cut into nine rows (strip 0 the bottom one) that start one after another in the chosen order, each playing the strip
// transition. Thread contract: the order tables are filled by the constructor and only read; any thread
// may call it.
#include "Transitions/Grids/GridBaseTransition.h"

#include <array>
#include <vector>

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Transitions {

class RowBaseTransition : public GridBaseTransition {
public:
    // The strips of the frame, widened by half a pixel on each side, in the starting order of the order
    // value (1 to 3); none for another value.
    std::vector<geometry::Rectangle> cells(const geometry::Size& size, int order) const;

protected:
    explicit RowBaseTransition(const wchar_t* name);
    ~RowBaseTransition() override = default;

    // Reads the order and draws the strips with the strip transition.
    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties3(boost::shared_ptr<Imaging::ImageModel> from,
                                                                     boost::shared_ptr<Imaging::ImageModel> to,
                                                                     float progress,
                                                                     const Foundation::Properties& properties,
                                                                     const Foundation::String& stripTransition);

private:
    const std::array<std::vector<int>, 3> m_orders;
};

} // namespace Orbel::Transitions
