/*
 * Lets photos drift from left to right in layers: first the small background processions, then the
 * photos whose clips contain the time. One result image is handed through secondaryTrack for each
 * entry of Processions, and the main photos are composited over it last. A procession runs on its
 * own shifted time, which starts again after one slot per photo, and takes the photos in an order
 * fixed by its seed. The processions have fixed heights, while a main photo takes its height from
 * a clip attribute.
 */
#include "Transitions/Layouts/FloatingLayout.h"

#include <cmath>
#include <numeric>
#include <utility>

#include <boost/random/uniform_int_distribution.hpp>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "Transitions/Layouts/LayoutDrawing.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Layouts {

using Foundation::Properties;
using MotionFramework::ImageModelPtr;
using MotionFramework::MediaTime;
using MotionFramework::NewConnectedClip;

namespace {

// slot is the time in seconds between two photos setting off, and span is the number of slots a
// photo takes to cross. The first entry sends one every 6 seconds and lets it travel for 18, so
// about three are under way at once.
struct Procession {
    float timeShift;
    float scale;
    float verticalPosition;
    float slot;
    float span;
    unsigned int seed;
};

// In drawing order.
const Procession Processions[] = {
    {3.0f, 0.3f, 0.2f, 6.0f, 3.0f, 4u},
    {0.0f, 0.4f, 0.9f, 13.0f, 2.5f, 5u},
    {6.0f, 0.4f, 0.7f, 8.0f, 3.0f, 6u},
};

constexpr float MainScale = 0.6f;

} // namespace

FloatingLayoutPlugIn::FloatingLayoutPlugIn()
    : LayoutPlugIn(FloatingLayoutIdentifier, Transitions::lookupTransitionsString(L"Floating"))
{
}

std::vector<unsigned int> FloatingLayoutPlugIn::shuffledOrder(unsigned int count, unsigned int seed)
{
    std::vector<unsigned int> order(count);
    std::iota(order.begin(), order.end(), 0u);
    // A fresh generator with a fixed seed gives the same order on every call, which matters
    // because the order is worked out again for every frame. Another distribution class could turn
    // the same seed into another order.
    boost::random::mt19937 generator;
    generator.seed(seed);
    for (unsigned int j = 1; j < count; ++j) {
        // The range includes j itself, so an entry may stay where it is. A count of 0 or 1 never
        // gets here.
        boost::random::uniform_int_distribution<unsigned int> pick(0u, j);
        std::swap(order[j], order[pick(generator)]);
    }
    return order;
}

geometry::AffineTransform FloatingLayoutPlugIn::mainPhotoTransform(float p, float v, float h,
                                                                   const geometry::Size& frame)
{
    const float W = frame.width;
    const float H = frame.height;
    geometry::AffineTransform transform;
    // v shares out the height that the scaled photo leaves free; 0 and 1 rest it against opposite
    // edges. With H and h both 900 and v = 0.25, 360 is free and the shift is -90.
    transform.translate(0, (H - MainScale * h) * (v - 0.5f), 0);
    // The reach of 0.8 W is half the frame plus half of MainScale, so a photo as wide as the frame
    // starts and ends just outside it. A larger MainScale needs a longer way.
    transform.translate(p * 1.6f * W - 0.8f * W, 0, 0);
    transform.translate(W / 2, H / 2, 0);
    transform.scale(MainScale, MainScale, 1);
    transform.translate(-W / 2, -H / 2, 0);
    return transform;
}

geometry::AffineTransform FloatingLayoutPlugIn::processionTransform(float progress, float scale, float verticalPosition,
                                                                    float h, const geometry::Size& frame)
{
    const float W = frame.width;
    const float H = frame.height;
    geometry::AffineTransform transform;
    transform.translate(0, static_cast<float>((H - static_cast<double>(h) * scale) * (verticalPosition - 0.5)), 0);
    // The centre travels from W left of the middle to W right of it, which puts a photo no wider
    // than the frame fully outside at both ends for any scale up to 1.
    transform.translate(2 * W * progress - W, 0, 0);
    transform.translate(W / 2, H / 2, 0);
    transform.scale(scale, scale, 1);
    transform.translate(-W / 2, -H / 2, 0);
    return transform;
}

std::list<Properties> FloatingLayoutPlugIn::parameterDescriptions() const
{
    return {};
}

void FloatingLayoutPlugIn::initializeProperties(std::list<Properties>& clipAttributes) const
{
    boost::random::mt19937 generator = placementGenerator();
    for (Properties& attributes : clipAttributes) {
        if (!attributes.containsPropertyForKey(VerticalPositionKey))
            attributes.setPropertyForKey(unitDraw(generator), VerticalPositionKey);
    }
}

void FloatingLayoutPlugIn::calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>&, float,
                                                 std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const
{
    keepIntrinsicAspectRatios(specifiers);
}

ImageModelPtr FloatingLayoutPlugIn::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                      const MediaTime& t, const geometry::Rectangle& frame,
                                                      const MotionFramework::MotionSessionPtr& session) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    ImageModelPtr result = factory->nullImageModelWithSize(frame.size);
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (group) {
        for (const Procession& procession : Processions)
            result = secondaryTrack(result, group, t + procession.timeShift, frame, session, procession.scale,
                                    procession.verticalPosition, procession.slot, procession.span, procession.seed);
        for (unsigned int i = 0; i < group->clipCount(); ++i) {
            const auto clip = group->clipAtIndex(i);
            const MediaTime s = group->startTimeForClip(clip);
            const MediaTime e = group->endTimeForClip(clip);
            // Strict at both ends, so p stays between 0 and 1, and a clip of no length is skipped
            // before the division by its duration.
            if (!(s < t && t < e))
                continue;
            ImageModelPtr photo = soloClipImage(group, t, frame.size, session, i);
            const float v = clipAttributeForDrawing(clip, VerticalPositionKey, 0.5f);
            // The height before scaling; mainPhotoTransform applies the scale to it.
            const float h = photo->extent().size.height;
            const float p = (t - s).seconds() / (e - s).seconds();
            photo = factory->imageModelTransformedBy(photo, mainPhotoTransform(p, v, h, frame.size));
            result = factory->imageModelCompositedOver(photo, result, Imaging::CompositionModeSourceOver);
        }
    }
    return factory->imageModelTransformedBy(result, geometry::TransformTranslationToPoint(frame.origin));
}

ImageModelPtr FloatingLayoutPlugIn::secondaryTrack(const ImageModelPtr& image,
                                                   const std::shared_ptr<NewConnectedClip>& group,
                                                   const MediaTime& trackTime, const geometry::Rectangle& frame,
                                                   const MotionFramework::MotionSessionPtr& session, float scale,
                                                   float verticalPosition, const MediaTime& slot, float span,
                                                   unsigned int seed) const
{
    const unsigned int n = group->clipCount();
    // Without clips the period would be 0, and fmod by 0 gives NaN.
    if (n == 0)
        return image;
    auto* factory = Imaging::ImageModelFactory::instance();
    const std::vector<unsigned int> order = shuffledOrder(n, seed);
    const float L = slot.seconds();
    const float period = static_cast<float>(n) * L;
    // Repeated subtraction keeps the rounding of every earlier frame; fmod where it no longer moves.
    float T = trackTime.seconds();
    // A positive time ends up above 0 and at most one period: with 4 photos and a slot of 6 the
    // period is 24, and 50 becomes 2. The upper end is kept, in line with the test a < T && T <= b
    // below.
    while (T > period) {
        const float reduced = T - period;
        // For a very large T the subtraction can round back to T itself, and the loop would never
        // end.
        if (!(reduced < T)) {
            T = std::fmod(T, period);
            break;
        }
        T = reduced;
    }
    ImageModelPtr result = image;
    for (unsigned int j = 0; j < n; ++j) {
        const float own = static_cast<float>(j) * L;
        // The copy one period earlier carries a photo across the restart. With 4 photos, a slot of
        // 6 and a span of 3, the last one sets off at 18 and needs until 36; at T = 2 its copy
        // from -6 to 12 matches, at progress 8/18.
        for (const float a : {own, own - period, own + period}) {
            const float b = a + span * L;
            if (!(a < T && T <= b))
                continue;
            // j is the place in the procession and order[j] the photo in it. The photo is drawn at
            // the reduced time T, not at the frame's time.
            ImageModelPtr photo = soloClipImage(group, T, frame.size, session, order[j]);
            const float h = photo->extent().size.height;
            photo = factory->imageModelTransformedBy(
                photo, processionTransform((T - a) / (b - a), scale, verticalPosition, h, frame.size));
            result = factory->imageModelCompositedOver(photo, result, Imaging::CompositionModeSourceOver);
        }
    }
    return result;
}

MotionFramework::LayoutPlugIn::ImageSourceSet
FloatingLayoutPlugIn::imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                 const MotionFramework::TimeInterval& interval) const
{
    // A procession can show a photo far from its own clip's time, so the sources are not narrowed
    // down by a test like the one for the main photo.
    return everyClipSources(decorator, interval);
}

} // namespace Orbel::Layouts
