/*
 * Draws a group's photos as a line that moves left and grows as their ends come nearer. For each
 * frame a ContinuousClipFinder picks the connectors, and each photo's progress, scale, shift and
 * opacity follow from its end time alone. The image sources are found by a separate scan over the
 * clips, with its own test on start and end. A decorator that is not a NewConnectedClip yields an
 * empty frame and no sources.
 */
#include "Transitions/Layouts/AdvancingLayout.h"

#include <algorithm>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "Transitions/Layouts/ClipFinders.h"
#include "Transitions/Layouts/LayoutDrawing.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Layouts {

using Foundation::Properties;
using MotionFramework::ImageModelPtr;
using MotionFramework::MediaTime;
using MotionFramework::NewConnectedClip;

AdvancingLayoutPlugIn::AdvancingLayoutPlugIn()
    : LayoutPlugIn(AdvancingLayoutIdentifier, Transitions::lookupTransitionsString(L"Advancing"))
{
}

float AdvancingLayoutPlugIn::scaleAt(float p)
{
    return 0.4f * p + 0.3f;
}

std::list<Properties> AdvancingLayoutPlugIn::parameterDescriptions() const
{
    return {};
}

void AdvancingLayoutPlugIn::calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>&, float,
                                                  std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const
{
    keepIntrinsicAspectRatios(specifiers);
}

ImageModelPtr AdvancingLayoutPlugIn::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                       const MediaTime& t, const geometry::Rectangle& frame,
                                                       const MotionFramework::MotionSessionPtr& session) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const float W = frame.size.width;
    const float H = frame.size.height;
    ImageModelPtr result = factory->nullImageModelWithSize(frame.size);
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (group) {
        const ContinuousClipFinder finder(group, t, WindowSeconds);
        const auto& entries = finder.m_current_and_next_connectors;
        // The index is looked up once, for the last entry, and then steps down with the reverse
        // walk, also on continue. This holds only while the entries are neighbours in the group.
        // Walking backwards composites the earlier photos last, so they end up in front.
        unsigned int index = entries.empty() ? 0 : group->indexOfClipConnector(entries.back());
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, --index) {
            const auto& connector = *entry;
            const float e = group->endTimeForClip(connector->clip()).seconds();
            const float d = connector->transitionDuration().seconds();
            // For a photo that ends at 100 s, t = 85 gives p = 0.5 and a scale of 0.5. p is below
            // 0 for a current clip with more than 30 s left.
            const float p = (t.seconds() - (e - WindowSeconds)) / WindowSeconds;
            const float k = scaleAt(p);
            // A photo more than 52.5 s from its end would draw mirrored through the centre: not yet.
            if (!(k > 0.0f))
                continue;
            // The opacity is the smallest of 1, the time left over d and the time since entry over
            // d. With d = 2, a photo is at 0.5 one second after it enters and again one second
            // before its end. A zero d skips the division.
            const float a =
                d > 0.0f ? std::min({1.0f, (e - t.seconds()) / d, (t.seconds() - (e - WindowSeconds)) / d}) : 1.0f;
            ImageModelPtr photo = soloClipImage(group, t, frame.size, session, index);
            geometry::AffineTransform transform;
            // The centre goes from 0.35 W right of the middle at p = 0 to 0.15 W left of it at p =
            // 1, and crosses the middle at p = 0.7. The scale stands between the two centre
            // translations, so it works about the frame's middle and leaves this shift unscaled.
            transform.translate((0.35f - 0.5f * p) * W, 0, 0);
            transform.translate(W / 2, H / 2, 0);
            transform.scale(k, k, 1);
            transform.translate(-W / 2, -H / 2, 0);
            photo = factory->imageModelTransformedBy(photo, transform);
            if (a < 1.0f)
                photo = factory->imageModelWithAlpha(photo, a);
            result = factory->imageModelCompositedOver(photo, result, Imaging::CompositionModeSourceOver);
        }
    }
    return factory->imageModelTransformedBy(result, geometry::TransformTranslationToPoint(frame.origin));
}

MotionFramework::LayoutPlugIn::ImageSourceSet
AdvancingLayoutPlugIn::imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                  const MotionFramework::TimeInterval& interval) const
{
    ImageSourceSet sources;
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (!group)
        return sources;
    const MediaTime t0 = interval.lower();
    for (unsigned int i = 0; i < group->clipCount(); ++i) {
        const auto clip = group->clipAtIndex(i);
        const MediaTime s = group->startTimeForClip(clip);
        if (s < t0 && t0 < group->endTimeForClip(clip))
            addSoloClipSources(group, interval, i, sources);
        // Stopping here relies on start times that do not fall as the index rises.
        if (s > t0)
            break;
    }
    return sources;
}

} // namespace Orbel::Layouts
