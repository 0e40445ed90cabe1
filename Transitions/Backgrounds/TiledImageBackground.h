#pragma once
// The tiled background: copies of one small picture (brick, hearts, a Victorian pattern) laid edge to
// edge in rows from the output's origin corner, scaled with the output height (value x H / 480).
// Thread contract: registered at start-up, shared by every document; no state.
#include <vector>

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"

namespace Orbel::Effects {

inline constexpr wchar_t TiledImageBackgroundIdentifier[] = L"com.orbelworks.motion.background.TiledImage";

class TiledImageBackground : public MotionFramework::BackgroundPlugIn {
public:
    static constexpr wchar_t TileImageKey[] = L"inputTileImage";

    TiledImageBackground();

    // 2 hearts, 3 Victorian, any other value brick.
    static Foundation::String tileResourceKey(unsigned int choice);
    // The positions of the tiles along an output extent: each the whole part of the previous plus the
    // scaled tile, and at least one pixel further (a tile under a pixel still makes progress).
    static std::vector<unsigned int> tilePositions(float extent, float tileExtent);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& time, const geometry::Size& size,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
};

} // namespace Orbel::Effects
