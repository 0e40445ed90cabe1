#pragma once
// What the column and row transitions share: the frame cut into strips along one axis that start one
// after another in the chosen order, each playing the strip transition. Thread contract: the order
// tables are filled by the constructor and only read; any thread may call it.
#include "Transitions/Grids/GridBaseTransition.h"

#include <array>
#include <vector>

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Transitions {

class StripBaseTransition : public GridBaseTransition {
public:
    // The strips of the frame, widened by half a pixel on each side, in the starting order of the order
    // value (1 to 3); none for another value.
    std::vector<geometry::Rectangle> cells(const geometry::Size& size, int order) const;

protected:
    // Columns cut the width (strip 0 the leftmost); rows cut the height (strip 0 the bottom one, so their
    // first order runs downwards from the top).
    enum class Axis { Columns, Rows };

    StripBaseTransition(const wchar_t* name, Axis axis, int count);
    ~StripBaseTransition() override = default;

    // Reads the frame size and the order and draws the strips with the strip transition.
    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties3(boost::shared_ptr<Imaging::ImageModel> from,
                                                                     boost::shared_ptr<Imaging::ImageModel> to,
                                                                     float progress,
                                                                     const Foundation::Properties& properties,
                                                                     const Foundation::String& stripTransition);

private:
    // The order input of the axis, read where its failed check names the axis's base.
    virtual int orderInput(const Foundation::Properties& properties) const = 0;

    const Axis m_axis;
    const int m_count;
    const std::array<std::vector<int>, 3> m_orders;
};

} // namespace Orbel::Transitions
