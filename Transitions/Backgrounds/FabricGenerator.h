#pragma once
// The pixels of the textured background: the tint shaded by the alpha of a texture stretched to a square
// half as high as the output (so it repeats every height / 2 pixels), and painted darker where an
// optional motif, sampled at the texture's coordinates, has any alpha. Every pixel is opaque.
// Thread contract: copies share their pictures, which the first call of any copy reads once; the call
// operator may then run on several threads at once.
#include <memory>

#include "Imaging/Images/RGBA.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"

namespace Orbel::Effects {

class FabricGenerator {
public:
    // Resource keys of the texture and of the motif (empty for none); nothing is read here.
    FabricGenerator(const geometry::Size& size, const Foundation::String& textureKey,
                    const Foundation::String& motifKey, const Graphics::Color& tint);

    // Column x, row y of the bitmap, row 0 first; transparent black when the texture cannot be read.
    Imaging::RGBA operator()(int x, int y) const;

private:
    struct Pictures;

    const Pictures& pictures() const;

    Foundation::String m_texture_key;
    Foundation::String m_motif_key;
    geometry::Size m_size;
    Graphics::Color m_tint;
    std::shared_ptr<Pictures> m_pictures;
};

} // namespace Orbel::Effects
