#pragma once
// The shadow of a block of text: offset, blur radius and colour. A plain record held by a shared pointer;
// its creator sets every field.
#include "OrbelFoundation/Color.h"

namespace Orbel::Imaging {

struct Shadow {
    // The shadow's displacement (dx, dy).
    float m_offset[2] = {0, 0};
    float m_blur = 0;
    Graphics::Color m_color = Graphics::Color::darkGray();
};

} // namespace Orbel::Imaging
