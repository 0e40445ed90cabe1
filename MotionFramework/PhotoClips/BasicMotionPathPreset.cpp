/*
 * Builds a start and an end key frame out of a settings bag and a run of random draws. The
 * settings and draws first fix a motion type, a scale, a turn and a direction. From these come two
 * poses, each an anchor plus a scale, which are then turned into rectangles inside an area of the
 * wanted aspect ratio. Both key frames are appended to the caller's list in playing order. The
 * random state is that of rand(), so the order of the draws is part of the result.
 */
#include "MotionFramework/PhotoClips/BasicMotionPathPreset.h"

#include <cstdlib>
#include <utility>

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using geometry::Point;
using geometry::Rectangle;

namespace {

namespace Keys = BasicMotionPathPresetKeys;

const int DefaultMotionType = 5;
const float DefaultZoom = 0.7f;
const float RandomZoomLow = 0.8f;
const float RandomZoomHigh = 0.95f;
const float RandomRotationLow = 0.5f;
const float RandomRotationHigh = 2.5f;
const int RandomMotionTypes = 5;
// Each preset key frame is an endpoint with this motion and these eases.
const float PresetMotionSeconds = 1.0f;
const float PresetEase = 0.2f;

// rand() scaled into [0, 1] in single precision.
float draw()
{
    return float(std::rand()) * (1.0f / 2147483648.0f);
}

// 0, 0.5 or 1.
float drawThird()
{
    return float(int(draw() * 3.0)) * 0.5f;
}

struct Pose {
    float fx;
    float fy;
    float scale;
};

template <typename T>
T setting(const Properties& settings, const wchar_t* key, const T& fallback)
{
    if (!settings.containsPropertyForKey(key))
        return fallback;
    // The cast is exact: a stored value of another type throws boost::bad_any_cast instead of
    // giving the fallback.
    return boost::any_cast<T>(settings.propertyForKey(key));
}

float realSetting(const Properties& settings, const wchar_t* key, float fallback)
{
    if (!settings.containsPropertyForKey(key))
        return fallback;
    return Foundation::loose_real_cast<float>(settings.propertyForKey(key));
}

std::pair<Pose, Pose> posesFor(int type, float zoom)
{
    switch (type) {
    case 0: {
        const float b1 = draw() > 0.5f ? 1.0f : 0.0f;
        const float b2 = draw() > 0.5f ? 1.0f : 0.0f;
        // At scale 1 no free space is left, so the anchor (1, 1) has no effect and the second pose
        // is the whole area.
        return {{b1, b2, zoom}, {1, 1, 1}};
    }
    case 1:
        return {{0.5f, 0.5f, zoom}, {1, 1, 1}};
    case 2: {
        const float a = drawThird();
        const float b = drawThird();
        float c, d;
        // Drawn again until the two anchors differ; with equal anchors and one scale there would
        // be no pan.
        do {
            c = drawThird();
            d = drawThird();
        } while (c == a && d == b);
        return {{c, d, zoom}, {a, b, zoom}};
    }
    case 3:
        return {{1, 0.5f, zoom}, {0, 0.5f, zoom}};
    case 4:
        return {{0.5f, 1, zoom}, {0.5f, 0, zoom}};
    default:
        // Type 5 ends here with two equal poses, so only the rotation moves the picture.
        return {{0.5f, 0.5f, zoom}, {0.5f, 0.5f, zoom}};
    }
}

// An area 100 wide at origin 0 with scale 0.75 and fx 1 leaves 25 free, so the frame runs from 25
// to 100; with fx 0.5 it starts at 12.5.
Rectangle frameFor(const Pose& pose, const Rectangle& area)
{
    const double width = double(area.size.width);
    const double height = double(area.size.height);
    return Rectangle(float(area.origin.x() + pose.fx * (width - pose.scale * width)),
                     float(area.origin.y() + pose.fy * (height - pose.scale * height)), float(pose.scale * width),
                     float(pose.scale * height));
}

// The base grown about its centre until it has the aspect ratio.
Rectangle widenedToAspect(const Rectangle& base, float aspectRatio)
{
    // Only one side grows. A base of 100 x 100 at aspect 2 becomes 200 x 100, with its left edge
    // 50 further left.
    double width = base.size.width;
    double height = base.size.height;
    if (width > height * aspectRatio)
        height = width / aspectRatio;
    else
        width = height * aspectRatio;
    const double centreX = double(base.origin.x()) + double(base.size.width) / 2;
    const double centreY = double(base.origin.y()) + double(base.size.height) / 2;
    return Rectangle(float(centreX - width / 2), float(centreY - height / 2), float(width), float(height));
}

std::shared_ptr<KeyFrame> presetKeyFrame(float aspectRatio, const Rectangle& frame, double rotation)
{
    auto keyFrame =
        std::make_shared<KeyFrame>(true, MEDIA_TIME_ZERO, MediaTime(PresetMotionSeconds), true, PresetEase, true,
                                   PresetEase, Rectangle(0, 0, aspectRatio, 1), true, Point(), Point(), true, 0.0f);
    keyFrame->setFrameRectangle(frame);
    keyFrame->setIsStraight(true);
    keyFrame->setTotalRotation(float(rotation));
    return keyFrame;
}

} // namespace

void applyBasicMotionPathPreset(const Properties& settings, float aspectRatio, const Rectangle& base,
                                std::vector<std::shared_ptr<KeyFrame>>& keyFrames)
{
    int type = settings.containsPropertyForKey(Keys::MotionType)
        ? Foundation::loose_int_cast<int>(settings.propertyForKey(Keys::MotionType))
        : DefaultMotionType;
    const float zoom = realSetting(settings, Keys::Zoom, DefaultZoom);
    const bool randomZoom = setting<bool>(settings, Keys::RandomizeZoom, false);
    const float rotation = realSetting(settings, Keys::Rotation, 0.0f);
    const bool randomRotation = setting<bool>(settings, Keys::RandomizeRotation, false);
    const bool constrain = setting<bool>(settings, Keys::ConstrainMotion, true);

    // All four numbers are drawn whatever the settings are, so the draws made in posesFor() do not
    // shift when a randomize switch changes.
    const float u1 = draw();
    const float u2 = draw();
    const float u3 = draw();
    const float u4 = draw();
    // A type outside 0 to 5 asks for a random one, scaled from 0 up; should the draw be exactly 1
    // it gives 5, the still pose.
    if (type < 0 || type > 5)
        type = int(draw() * double(RandomMotionTypes));

    // Without randomizing, low and high are equal and the draw drops out. With it, a u2 of 0.5
    // gives 0.8 + 0.5 * 0.15 = 0.875.
    const float zoomLow = randomZoom ? RandomZoomLow : zoom;
    const float zoomHigh = randomZoom ? RandomZoomHigh : zoom;
    const float scale = zoomLow + u2 * (zoomHigh - zoomLow);
    const float turnLow = randomRotation ? RandomRotationLow : rotation;
    const float turnHigh = randomRotation ? RandomRotationHigh : rotation;
    const float turn = turnLow + u3 * (turnHigh - turnLow);
    const double sign = u4 > 0.5f ? 1.0 : -1.0;

    auto poses = posesFor(type, scale);
    // Half of the range plays the motion backwards: type 1 then closes in on the centre instead of
    // pulling back from it.
    if (u1 > 0.5f)
        std::swap(poses.first, poses.second);

    const Rectangle area = (constrain ? base : widenedToAspect(base, aspectRatio)).fitToAspectRatio(aspectRatio);
    // The two rotations are opposite, so a turn of 2 degrees runs from 2 to -2 or from -2 to 2,
    // passing level in between.
    keyFrames.push_back(presetKeyFrame(aspectRatio, frameFor(poses.first, area), double(turn) * sign));
    keyFrames.push_back(presetKeyFrame(aspectRatio, frameFor(poses.second, area), -double(turn) * sign));
}

} // namespace Orbel::MotionFramework
