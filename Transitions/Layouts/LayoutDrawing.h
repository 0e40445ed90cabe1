#pragma once
// What the layouts share: one clip of a group drawn by itself at full frame size, the transition that
// leads into a clip, the image sources of every clip, the per-photo attributes and the random draws that
// place photos.
// Thread contract: the thread that builds the image model; random01 is thread-safe.
#include <memory>
#include <vector>

#include <boost/any.hpp>
#include <boost/random/mersenne_twister.hpp>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::MotionFramework {
class NewClip;
class NewConnectedClip;
} // namespace Orbel::MotionFramework

namespace Orbel::Layouts {

// A lane count no group reaches: lane i then holds clip i alone.
constexpr unsigned int SoloLaneCount = 99999;
constexpr unsigned int SoloSourceLaneCount = 999999;

// Clip `index` of the group by itself, at size.
MotionFramework::ImageModelPtr soloClipImage(const std::shared_ptr<MotionFramework::NewConnectedClip>& group,
                                             const MotionFramework::MediaTime& t, const geometry::Size& size,
                                             const MotionFramework::MotionSessionPtr& session, unsigned int index);

// The image sources of clip `index` alone for the interval.
void addSoloClipSources(const std::shared_ptr<MotionFramework::NewConnectedClip>& group,
                        const MotionFramework::TimeInterval& interval, unsigned int index,
                        MotionFramework::LayoutPlugIn::ImageSourceSet& sources);

// The image sources of every clip of the decorator when it is a group; empty otherwise.
MotionFramework::LayoutPlugIn::ImageSourceSet
everyClipSources(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                 const MotionFramework::TimeInterval& interval);

// The duration of the transition into clip `index` (that of the connector before it); 0 for clip 0.
MotionFramework::MediaTime incomingTransitionDuration(const MotionFramework::NewConnectedClip& group,
                                                      unsigned int index);

// A per-photo attribute as a number, the default when missing. The default is stored into the clip only
// on the main thread, which owns the document's model; a drawing on another thread leaves the clip as it
// is.
float clipAttributeForDrawing(const std::shared_ptr<MotionFramework::NewClip>& clip, const Foundation::String& key,
                              float defaultValue);

// 0 to 1 from the C generator, seeded with the time of day by the first call of the process.
float random01();
// A generator seeded with the integer part of random01() x 1000, new for every placement.
boost::random::mt19937 placementGenerator();
// A 32-bit output x 2^-32 in single precision, drawn again while it rounds to 1.
float unitDraw(boost::random::mt19937& generator);

// Every photo keeps its own (intrinsic) aspect ratio.
void keepIntrinsicAspectRatios(std::vector<MotionFramework::AspectRatioSpecifier>& specifiers);

// A layout's parameter description.
Foundation::Properties layoutParameterDescription(const wchar_t* key, const boost::any& defaultValue,
                                                  const wchar_t* type, const wchar_t* labelWord);

} // namespace Orbel::Layouts
