/*
 * Gives the layouts single clips of a group, per-photo attributes and random numbers. A clip is
 * isolated by passing its index together with a very large lane count, and everyClipSources
 * repeats this over the group to gather all sources. Random placement runs from random01, which
 * seeds placementGenerator, to unitDraw, which advances the generator its caller holds. The state
 * kept between calls is that of the C generator and its seeding flag.
 */
#include "Transitions/Layouts/LayoutDrawing.h"

#include <cstdlib>
#include <ctime>
#include <mutex>

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "OrbelFoundation/MainThreadCheck.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Layouts {

using MotionFramework::ImageModelPtr;
using MotionFramework::MediaTime;
using MotionFramework::NewConnectedClip;

ImageModelPtr soloClipImage(const std::shared_ptr<NewConnectedClip>& group, const MediaTime& t,
                            const geometry::Size& size, const MotionFramework::MotionSessionPtr& session,
                            unsigned int index)
{
    return group->imageModelForTime(t, size, session, index, SoloLaneCount);
}

void addSoloClipSources(const std::shared_ptr<NewConnectedClip>& group, const MotionFramework::TimeInterval& interval,
                        unsigned int index, MotionFramework::LayoutPlugIn::ImageSourceSet& sources)
{
    const auto solo = group->imageSourcesInTimeInterval(interval, index, SoloSourceLaneCount);
    // Adds to what the caller's set already holds, which lets everyClipSources collect all clips
    // in one set.
    sources.insert(solo.begin(), solo.end());
}

MotionFramework::LayoutPlugIn::ImageSourceSet
everyClipSources(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                 const MotionFramework::TimeInterval& interval)
{
    MotionFramework::LayoutPlugIn::ImageSourceSet sources;
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    // A null decorator fails the cast as well, so it also gives the empty set.
    if (!group)
        return sources;
    for (unsigned int i = 0; i < group->clipCount(); ++i)
        addSoloClipSources(group, interval, i, sources);
    return sources;
}

MediaTime incomingTransitionDuration(const NewConnectedClip& group, unsigned int index)
{
    // Must come before the lookup: index is unsigned, so 0 - 1 would wrap round to a huge
    // connector index.
    if (index == 0)
        return MotionFramework::MEDIA_TIME_ZERO;
    return group.clipConnectorAtIndex(index - 1)->transitionDuration();
}

float clipAttributeForDrawing(const std::shared_ptr<MotionFramework::NewClip>& clip, const Foundation::String& key,
                              float defaultValue)
{
    const boost::any value = Foundation::isMainThread() ? clip->valueForClipAttribute(key, defaultValue)
                                                        : clip->clipAttributes().propertyForKey(key, defaultValue);
    return Foundation::loose_real_cast<float>(value);
}

float random01()
{
    static std::once_flag seeded;
    // Threads that arrive during the first call wait here until srand has returned, so no draw in
    // this function precedes the seeding.
    std::call_once(seeded, [] { std::srand(static_cast<unsigned int>(std::time(nullptr))); });
    // The factor is 2^-31. Where RAND_MAX is 2147483647, the highest draws round up to 2^31 in
    // single precision, so the result can be exactly 1.
    return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
}

boost::random::mt19937 placementGenerator()
{
    boost::random::mt19937 generator;
    // The cast drops the fraction: a draw of 0.7391 seeds with 739. Two placements with the same
    // integer part get the same sequence.
    generator.seed(static_cast<boost::random::mt19937::result_type>(random01() * 1000.0f));
    return generator;
}

float unitDraw(boost::random::mt19937& generator)
{
    float u;
    // Outputs from 4294967168 up round to 2^32 as a float and would give 1, outside [0, 1). Each
    // repeat uses up one more output of the caller's generator.
    do
        u = static_cast<float>(generator()) * (1.0f / 4294967296.0f);
    while (!(u < 1.0f));
    return u;
}

void keepIntrinsicAspectRatios(std::vector<MotionFramework::AspectRatioSpecifier>& specifiers)
{
    // Only the behaviour is written; the aspectRatio field keeps what it held.
    for (auto& specifier : specifiers)
        specifier.aspectRatioBehavior = 0;
}

Foundation::Properties layoutParameterDescription(const wchar_t* key, const boost::any& defaultValue,
                                                  const wchar_t* type, const wchar_t* labelWord)
{
    Foundation::Properties description;
    description.setPropertyForKey(Foundation::String(key), Imaging::TRANSITION_DESCRIPTION_KEY);
    description.setPropertyForKey(defaultValue, Imaging::TRANSITION_DESCRIPTION_DEFAULT);
    description.setPropertyForKey(Foundation::String(type), Imaging::TRANSITION_DESCRIPTION_TYPE);
    description.setPropertyForKey(Transitions::lookupTransitionsString(labelWord),
                                  Imaging::TRANSITION_DESCRIPTION_LABEL);
    return description;
}

} // namespace Orbel::Layouts
