// Alignment: the selected key-frame rectangles of one motion path, or the selected titles and graphics,
// lined up by an edge, a centre or (key frames only) a size. Key-frame rectangles are in photo pixels, y
// up; object clips are measured on the movie frame (0, 0, aspect ratio, 1), and their location is the
// centre of their frame in unit coordinates of it.
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace {

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

// The frame of one key frame against the reference, by mode; the same frame for an unknown mode.
Rectangle alignedKeyFrameRectangle(const Rectangle& frame, const Rectangle& reference, std::int32_t mode)
{
    const float x = frame.origin.x();
    const float y = frame.origin.y();
    const float w = frame.size.width;
    const float h = frame.size.height;
    const float rx = reference.origin.x();
    const float ry = reference.origin.y();
    switch (mode) {
    case 0:
        return Rectangle(rx, y, w, h);
    // The left edge stays and the width stretches until the right edge meets the reference's. With
    // x 10, width 20 and a reference from 0 to 100, the width becomes 90.
    case 1:
        return Rectangle(x, y, rx + reference.size.width - x, h);
    case 2:
        // With y up, the top edge is origin plus height, so the bottom stays put and only the
        // height changes.
        return Rectangle(x, y, w, ry + reference.size.height - y);
    case 3:
        return Rectangle(x, ry, w, h);
    case 4:
        // Only x really changes: the y expression works out to the frame's own y. A width of 20
        // against a reference from 0 to 100 gives x = 50 - 10 = 40.
        return Rectangle((rx + reference.size.width + rx) * 0.5f - w * 0.5f, (y + h + y) * 0.5f - h * 0.5f, w, h);
    case 5:
        return Rectangle((x + w + x) * 0.5f - w * 0.5f, (ry + reference.size.height + ry) * 0.5f - h * 0.5f, w, h);
    default:
        return frame;
    }
}

// The new location (unit coordinates of the movie frame) of a clip whose frame on the movie frame of
// width `a` is `frame`, by mode; false for an unknown mode.
bool alignedObjectLocation(const Rectangle& frame, const Rectangle& reference, double a, std::int32_t mode,
                           Point& location)
{
    const double fx = frame.origin.x();
    const double fy = frame.origin.y();
    const double fw = frame.size.width;
    const double fh = frame.size.height;
    const double rx = reference.origin.x();
    const double ry = reference.origin.y();
    const double rw = reference.size.width;
    const double rh = reference.size.height;
    double x = 0;
    double y = 0;
    switch (mode) {
    case 0:
        // Dividing by the aspect ratio turns movie-frame x into unit coordinates; y needs no
        // division because the movie frame is 1 high. Half the clip's width is added because a
        // location is a centre: with a = 1.5, rx = 0.3 and fw = 0.6, x is 0.2 + 0.2 = 0.4.
        x = rx / a + (fw / a) * 0.5;
        y = fy + fh * 0.5;
        break;
    case 1:
        x = (rx + rw) / a - (fw / a) * 0.5;
        y = fy + fh * 0.5;
        break;
    case 2:
        x = (fx + fw * 0.5) / a;
        y = ry + rh - fh * 0.5;
        break;
    case 3:
        x = (fx + fw * 0.5) / a;
        y = ry + fh * 0.5;
        break;
    case 4:
        x = (rx + rw * 0.5) / a;
        y = fy + fh * 0.5;
        break;
    case 5:
        x = (fx + fw * 0.5) / a;
        y = ry + rh * 0.5;
        break;
    default:
        // The caller's location is left untouched here, so the result must be tested before it is
        // used.
        return false;
    }
    location = Point(static_cast<float>(x), static_cast<float>(y));
    return true;
}

} // namespace

bool Selection::alignmentEdgesEnabled() const
{
    // Key frames are tested first, as in alignItems, and must share one motion path because their
    // rectangles are compared in the pixels of one photo.
    if (m_key_frames.firstItem())
        return commonMotionPath() != nullptr;
    return m_object_clips.firstItem() != nullptr;
}

bool Selection::alignmentSizesEnabled() const
{
    return m_key_frames.firstItem() && m_key_frames.itemCount() >= 2 && commonMotionPath() != nullptr;
}

void Selection::alignItems(std::int32_t mode)
{
    if (m_key_frames.firstItem()) {
        const auto sequence_clip = commonMotionPath();
        // Key frames without a common path fail here; alignmentEdgesEnabled tests the same
        // condition beforehand.
        DoThrowCheck(sequence_clip != NULL);
        const auto keyFrames = m_key_frames.items();
        Rectangle reference;
        // A lone key frame would already match a union made of itself, so it is measured against
        // the whole photo instead.
        if (keyFrames.size() == 1) {
            DoThrowCheck(sequence_clip->imageSource() != NULL);
            reference = sequence_clip->imageSource()->naturalBounds();
        } else {
            // Seeding with a real frame keeps the default rectangle out of the union.
            reference = (*keyFrames.begin())->frameRectangle();
            for (const auto& keyFrame : keyFrames)
                reference = reference.unionRectangle(keyFrame->frameRectangle());
        }
        // Leaving here means an unknown mode calls no setter at all, not even with an unchanged
        // frame.
        if (mode < 0 || mode > 5)
            return;
        // The reference is complete before the first frame is changed, so the result does not
        // depend on the order of the set.
        for (const auto& keyFrame : keyFrames)
            keyFrame->setFrameRectangle(alignedKeyFrameRectangle(keyFrame->frameRectangle(), reference, mode));
        return;
    }
    if (!m_object_clips.firstItem())
        return;
    const auto model = motionModel();
    // Without a motion model the movie frame is taken as square.
    const double a = model ? model->aspectRatio() : 1.0;
    const Rectangle movieFrame(0, 0, static_cast<float>(a), 1);
    const auto clips = m_object_clips.items();
    Rectangle reference = movieFrame;
    if (clips.size() > 1) {
        reference = (*clips.begin())->calculateFrameForDestinationRect(movieFrame);
        for (const auto& clip : clips)
            reference = reference.unionRectangle(clip->calculateFrameForDestinationRect(movieFrame));
    }
    for (const auto& clip : clips) {
        Point location;
        // Only the location is set, so a clip is moved and never resized, unlike key frames in
        // modes 1 and 2.
        if (alignedObjectLocation(clip->calculateFrameForDestinationRect(movieFrame), reference, a, mode, location))
            clip->setLocation(location);
    }
}

void Selection::alignLefts()
{
    alignItems(0);
}

void Selection::alignRights()
{
    alignItems(1);
}

void Selection::alignTops()
{
    alignItems(2);
}

void Selection::alignBottoms()
{
    alignItems(3);
}

// Gives the items a common centre x; their vertical positions stay.
void Selection::alignHorizontals()
{
    alignItems(4);
}

void Selection::alignVerticals()
{
    alignItems(5);
}

void Selection::alignCenters()
{
    // The second call measures a new reference from the frames the first has moved. As the first
    // keeps every y and height, the vertical extent is still the original one, and all centres
    // meet at the centre of the original union.
    alignItems(4);
    alignItems(5);
}

void Selection::alignSizes()
{
    // The same condition as alignmentSizesEnabled, but a selection that does not fit is ignored
    // quietly.
    if (!m_key_frames.firstItem() || m_key_frames.itemCount() < 2 || !commonMotionPath())
        return;
    // The size is copied before the loop because the anchor is itself among the key frames being
    // rewritten.
    const Orbel::geometry::Size size = m_key_frames.firstItem()->frameRectangle().size;
    for (const auto& keyFrame : m_key_frames.items()) {
        const Rectangle frame = keyFrame->frameRectangle();
        // Twice the origin plus the size, halved, is the centre. A frame at x 10 with width 20 has
        // its centre at 20, so an anchor width of 40 puts its new x at 0.
        keyFrame->setFrameRectangle(
            Rectangle((frame.size.width + frame.origin.x() + frame.origin.x()) * 0.5f - size.width * 0.5f,
                      (frame.size.height + frame.origin.y() + frame.origin.y()) * 0.5f - size.height * 0.5f, size.width,
                      size.height));
    }
}
