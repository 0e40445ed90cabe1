#pragma once
// Where and how an object clip shows at one clip time, after its in or out effect. Values only.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

struct ObjectClipAnimation {
    // The frame from the stored location: where the object rests, the clip's scale included.
    geometry::Rectangle restingFrame;
    // The resting frame moved by the Move effect and scaled about its centre by the Scale effect.
    geometry::Rectangle frame;
    // The Move effect's displacement of the resting frame.
    geometry::Point offset;
    // The Scale effect's factor about the frame's centre (the clip's own scale is not in it).
    float scale = 1.0f;
    // The Fade effect's alpha for the whole picture.
    float alpha = 1.0f;
    // The Typewriter effect's share of the text's characters that is drawn.
    float typewriterFraction = 1.0f;
};

} // namespace Orbel::MotionFramework
