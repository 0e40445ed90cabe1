#pragma once
// A new title as the window's commands make it: the text in a character style (its block and character
// formats, its shadow), placed with its bottom-left corner at a point of the frame (unit coordinates, y up;
// the commands' usual place is a tenth of the frame from the left and bottom edges), in the movie's aspect
// ratio, rotation 0 and scale 1. The whole text is selected once the title is on its track
// (selectWholeText).
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QString>

#include <memory>

namespace Orbel::MotionFramework {
class CharacterStyle;
class NewTitleClip;
} // namespace Orbel::MotionFramework

std::shared_ptr<Orbel::MotionFramework::NewTitleClip>
makeStyledTitle(const QString& text, const Orbel::MotionFramework::CharacterStyle& style,
                const Orbel::geometry::Point& bottomLeft, float aspectRatio,
                const Orbel::MotionFramework::MediaTime& duration, const Orbel::MotionFramework::MediaTime& fadeIn,
                const Orbel::MotionFramework::MediaTime& fadeOut);
void selectWholeText(Orbel::MotionFramework::NewTitleClip& title);
