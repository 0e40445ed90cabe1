#pragma once
// A new title in the preference title style: the text set in the style's block and character formats,
// placed so that its bottom-left corner lies at the point (unit coordinates, y up) of a picture of the
// aspect ratio, with that aspect ratio and the style's shadow.
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QString>

#include <memory>

namespace Orbel::MotionFramework {
class NewTitleClip;
}

std::shared_ptr<Orbel::MotionFramework::NewTitleClip>
makeStyledTitle(const QString& text, const Orbel::geometry::Point& bottomLeft, float aspectRatio,
                const Orbel::MotionFramework::MediaTime& duration, const Orbel::MotionFramework::MediaTime& fadeIn,
                const Orbel::MotionFramework::MediaTime& fadeOut);
