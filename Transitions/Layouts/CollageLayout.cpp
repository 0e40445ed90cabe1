/*
 * Builds a pile of photos, each of which shrinks from the full frame to its own spot and tilt. The
 * spot and tilt are written into the clip attributes once and read back for every frame, so a
 * photo does not jump between frames. The same onPile test governs both the drawing and the image
 * sources, so a change to it affects both. Clips are visited in index order, which puts later
 * photos on top.
 */
#include "Transitions/Layouts/CollageLayout.h"

#include <boost/random/uniform_int_distribution.hpp>

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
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

// How long a photo stays on the pile, and when it starts to fade.
constexpr float PileSeconds = 90.0f;
// The fade start and the fade length must add up to PileSeconds (85 + 5 = 90), so that the opacity
// reaches 0 just as the start test in onPile stops holding.
constexpr float FadeStartSeconds = 85.0f;
constexpr float FadeSeconds = 5.0f;

// On the pile at t: began or ended within the last 90 seconds.
bool onPile(const MediaTime& t, const MediaTime& s, const MediaTime& e)
{
    // A clip from 10 to 20 passes by its start from t = 10 until just before 100, and by its end
    // from 20 until just before 110. From t = 100 on its opacity is 0 or less, so the drawing
    // leaves it out while its sources are still listed.
    return (t - PileSeconds < s && s <= t) || (t - PileSeconds < e && e <= t);
}

} // namespace

CollageLayoutPlugIn::CollageLayoutPlugIn()
    : LayoutPlugIn(CollageLayoutIdentifier, Transitions::lookupTransitionsString(L"Collage"))
{
}

float CollageLayoutPlugIn::photoSizeFraction(int photoSize)
{
    if (photoSize == 1)
        return 0.4f;
    if (photoSize == 3)
        return 0.8f;
    return 0.6f;
}

std::list<Properties> CollageLayoutPlugIn::parameterDescriptions() const
{
    return {layoutParameterDescription(PhotoSizeKey, 2, Imaging::TRANSITION_PARAMETER_TILE_SIZE, L"Photo Size")};
}

void CollageLayoutPlugIn::initializeProperties(std::list<Properties>& clipAttributes) const
{
    boost::random::mt19937 generator = placementGenerator();
    // Both bounds are inclusive, which gives nine cells.
    boost::random::uniform_int_distribution<int> cells(0, 8);
    for (Properties& attributes : clipAttributes) {
        const int cell = cells(generator);
        // Cell 7 is column 1, row 2, with its corner at (1/3, 2/3). Draws of 0.5 add 1/6 each way
        // and land on the cell's middle, about (0.5, 0.83).
        const double cornerX = (cell % 3) / 3.0;
        const double cornerY = (cell / 3) / 3.0;
        // The cell and both offsets are drawn even for a clip that already has its place, while
        // the tilt is drawn only when missing. Changing the number or order of draws moves the
        // photos of all later clips.
        const float u1 = unitDraw(generator);
        const float u2 = unitDraw(generator);
        const float x = static_cast<float>(cornerX + (u1 / 6.0 + 1.0 / 12.0));
        const float y = static_cast<float>(cornerY + (u2 / 6.0 + 1.0 / 12.0));
        if (!attributes.containsPropertyForKey(DropDestXKey))
            attributes.setPropertyForKey(x, DropDestXKey);
        if (!attributes.containsPropertyForKey(DropDestYKey))
            attributes.setPropertyForKey(y, DropDestYKey);
        if (!attributes.containsPropertyForKey(DropRotationKey))
            attributes.setPropertyForKey(unitDraw(generator), DropRotationKey);
    }
}

void CollageLayoutPlugIn::calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>&, float,
                                                std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const
{
    keepIntrinsicAspectRatios(specifiers);
}

ImageModelPtr CollageLayoutPlugIn::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MediaTime& t, const geometry::Rectangle& frame,
                                                     const MotionFramework::MotionSessionPtr& session) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const float W = frame.size.width;
    const float H = frame.size.height;
    ImageModelPtr pile = factory->nullImageModelWithSize(frame.size);
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (group) {
        const boost::any photoSize = decorator->layoutEffect()->parameterForKey(PhotoSizeKey);
        // A missing parameter counts as 2, the default given in parameterDescriptions.
        const float f = photoSizeFraction(photoSize.empty() ? 2 : Foundation::loose_int_cast<int>(photoSize));
        for (unsigned int i = 0; i < group->clipCount(); ++i) {
            const auto clip = group->clipAtIndex(i);
            const MediaTime s = group->startTimeForClip(clip);
            const MediaTime e = group->endTimeForClip(clip);
            if (onPile(t, s, e)) {
                const float d = incomingTransitionDuration(*group, i).seconds();
                const float ratio = clip->aspectRatio();
                float px = clipAttributeForDrawing(clip, DropDestXKey, 0.5f);
                float py = clipAttributeForDrawing(clip, DropDestYKey, 0.5f);
                const float r = clipAttributeForDrawing(clip, DropRotationKey, 0.0f);
                const float age = (t - s).seconds();
                // An r of 0.5 lies straight; 0 gives -15 and values near 1 come close to 15.
                float angle = r * 30.0f - 15.0f;
                float scale = f;
                float opacity = 1.0f;
                // While the photo drops, everything blends from a centred, untilted, full-height
                // and transparent state to the final one. With d = 2, age 0.5 and f = 0.6, q is
                // 0.25, the scale 0.9 and the opacity 0.25, and a px of 0.8 stands at 0.575. The
                // test also keeps a zero d out of the division.
                if (d > age) {
                    const double q = age / d;
                    px = static_cast<float>((px - 0.5) * q + 0.5);
                    py = static_cast<float>((py - 0.5) * q + 0.5);
                    scale = static_cast<float>((f - 1.0) * q + 1.0);
                    angle = static_cast<float>(angle * q);
                    opacity = static_cast<float>(q);
                }
                // This replaces the opacity of the drop: at an age of 87 it is 0.6.
                if (age > FadeStartSeconds)
                    opacity = 1.0f - (age - FadeStartSeconds) / FadeSeconds;
                // The sound form of an opacity of 0 or less: nothing to draw.
                if (opacity > 0.0f) {
                    ImageModelPtr photo = soloClipImage(group, t, frame.size, session, i);
                    // The rectangle that a photo of this ratio fills when fitted into the frame.
                    // Mapping this one, not the whole frame, makes the photo itself fill the
                    // destination. In a 1600 x 900 frame, ratio 1.5 and scale 0.6 give a
                    // destination of 810 x 540.
                    const geometry::Rectangle source = geometry::Rectangle(0, 0, W, H).fitToAspectRatio(ratio);
                    const float width = ratio * H * scale;
                    const float height = scale * H;
                    // The factor 1 - scale limits the centre to the room the photo leaves free.
                    // With scale 0.6 and py = 0, centreY is 0.3 H, half the photo's height, so the
                    // untilted photo just touches the frame's edge.
                    const float centreX = W * ((px - 0.5f) * (1.0f - scale) + 0.5f);
                    const float centreY = H * ((py - 0.5f) * (1.0f - scale) + 0.5f);
                    const geometry::Rectangle destination(centreX - width / 2, centreY - height / 2, width, height);
                    photo = factory->imageModelTransformedBy(
                        photo, geometry::TransformFromRectToRect(source, destination, true));
                    geometry::AffineTransform tilt;
                    // The turn is about the middle of the frame, not of the photo, so a photo away
                    // from the middle also shifts along an arc.
                    tilt.translate(W / 2, H / 2, 0);
                    tilt.rotate(angle, 0, 0, 1);
                    tilt.translate(-W / 2, -H / 2, 0);
                    photo = factory->imageModelTransformedBy(photo, tilt);
                    if (opacity < 1.0f)
                        photo = factory->imageModelWithAlpha(photo, opacity);
                    pile = factory->imageModelCompositedOver(photo, pile, Imaging::CompositionModeSourceOver);
                }
            }
            // Later clips are taken to start no earlier than this one, so none of them can be on
            // the pile yet.
            if (!(s <= t))
                break;
        }
    }
    return factory->imageModelTransformedBy(pile, geometry::TransformTranslationToPoint(frame.origin));
}

MotionFramework::LayoutPlugIn::ImageSourceSet
CollageLayoutPlugIn::imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                const MotionFramework::TimeInterval& interval) const
{
    ImageSourceSet sources;
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (!group)
        return sources;
    const MediaTime a = interval.lower();
    for (unsigned int i = 0; i < group->clipCount(); ++i) {
        const auto clip = group->clipAtIndex(i);
        const MediaTime s = group->startTimeForClip(clip);
        if (onPile(a, s, group->endTimeForClip(clip)))
            addSoloClipSources(group, interval, i, sources);
        if (!(s <= a))
            break;
    }
    return sources;
}

} // namespace Orbel::Layouts
