#pragma once
// The steps that recur while a theme builds a movie: a photo group in a photo track, a slide that only
// shows a plain colour, a clip appended with its transition, and a title made from title properties.
// Thread contract: main thread only; they change the model through its notifying operations.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework {

class ClipConnector;
class NewClip;
class NewCompositedClip;
class NewConnectedClip;
class NewMotionPath;
class Transition;

// Keys of title properties: "text" (String; empty makes no title), "startTime" and "duration" (real
// seconds), "location" (Point, unit coordinates), "bold" (bool, absent means true) and "fontSize"
// (integer points, absent means 24).
inline constexpr wchar_t TitleTextKey[] = L"text";
inline constexpr wchar_t TitleStartTimeKey[] = L"startTime";
inline constexpr wchar_t TitleDurationKey[] = L"duration";
inline constexpr wchar_t TitleLocationKey[] = L"location";
inline constexpr wchar_t TitleBoldKey[] = L"bold";
inline constexpr wchar_t TitleFontSizeKey[] = L"fontSize";

// A new photo group (clip type 1) of the aspect ratio, inserted into the track at the index with the
// transition after it (none when null). Returns the group.
std::shared_ptr<NewConnectedClip> insertPhotoGroupInTrack(const std::shared_ptr<NewConnectedClip>& track,
                                                          unsigned int index, float aspectRatio,
                                                          const std::shared_ptr<Transition>& transition);
// A path over a plain colour that holds the whole frame for the given time.
std::shared_ptr<NewMotionPath> createBlankMotionPath(const MediaTime& holdDuration, float aspectRatio,
                                                     const Graphics::Color& color);
// Appends the clip with the transition after it (none when null). Returns the new connector.
std::shared_ptr<ClipConnector> addClipConnector(const std::shared_ptr<NewConnectedClip>& connectedClip,
                                                const std::shared_ptr<NewClip>& clip,
                                                const std::shared_ptr<Transition>& transition);
// Adds one title to the object track: the theme's title colour, the system font (bold unless "bold" is
// false), fades of 1 s, placed at "startTime". Properties lacking a required key, or with a value of
// another type, throw before the track changes.
void addTitleObject(const std::shared_ptr<NewCompositedClip>& objectTrack, float aspectRatio,
                    const Foundation::Properties& titleProperties);

} // namespace Orbel::MotionFramework
