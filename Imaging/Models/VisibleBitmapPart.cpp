/*
 * Finds which pixels of a bitmap can show through a list's clips. The bounds of the clips are
 * intersected in outer space, widened, carried back through the inverse of the placement's
 * transform, and turned into rows counted from the top. Where the inverse can't be relied on, the
 * answer is the whole bitmap, which costs work but loses no pixels; an empty answer means that
 * nothing shows.
 */
#include "Imaging/Models/VisibleBitmapPart.h"

#include "Imaging/Painter/TransformAndClipPlacement.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// Outer units a clip's edge can reach beyond its bounds: an antialiased edge touches the pixel it crosses.
constexpr double VisibleClipReach = 2.0;

struct VisiblePartBounds {
    double left;
    double top;
    double right;
    double bottom;
};

} // namespace

BitmapPixelRect visibleBitmapPart(const TransformAndClipList& list, int pixelsWide, int pixelsHigh, int margin)
{
    const BitmapPixelRect whole{0, 0, std::max(pixelsWide, 0), std::max(pixelsHigh, 0)};
    const TransformAndClipPlacement placement = placementOfList(list);
    if (placement.clips.empty() || whole.isEmpty())
        return whole;

    // Starts unbounded, so the first clip sets all four sides and later ones can only narrow them.
    VisiblePartBounds clip{-HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL};
    for (const Graphics::BezierPath& path : placement.clips) {
        // An empty path lets nothing through, whatever the other clips are.
        if (path.isEmpty())
            return {};
        const geometry::Rectangle bounds = path.bounds();
        clip.left = std::max(clip.left, double(bounds.origin.x()));
        clip.top = std::max(clip.top, double(bounds.origin.y()));
        clip.right = std::min(clip.right, double(bounds.origin.x()) + double(bounds.size.width));
        clip.bottom = std::min(clip.bottom, double(bounds.origin.y()) + double(bounds.size.height));
    }
    // Written as negated comparisons so that a NaN side also ends here; clips that only touch
    // count as not meeting.
    if (!(clip.left < clip.right) || !(clip.top < clip.bottom))
        return {};

    // x' = a x + c y + e, y' = b x + d y + f; anything else (depth, perspective) keeps the whole bitmap.
    const float* m = placement.transform.matrixFloats();
    if (m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f)
        return whole;
    const double a = m[0], b = m[1], c = m[4], d = m[5], e = m[12], f = m[13];
    const double determinant = a * d - b * c;
    // A near-zero determinant means the plane collapses to a line or point, and the division below
    // would blow up.
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12)
        return whole;

    clip.left -= VisibleClipReach;
    clip.top -= VisibleClipReach;
    clip.right += VisibleClipReach;
    clip.bottom += VisibleClipReach;
    VisiblePartBounds inner{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // All four corners are carried back because a rotation or skew can put any of them at an
    // extreme. With a = d = 2, b = c = 0 and e = 10, a clip starting at x = 30 is widened to 28
    // and gives u = 9.
    for (const double x : {clip.left, clip.right}) {
        for (const double y : {clip.top, clip.bottom}) {
            const double u = (d * (x - e) - c * (y - f)) / determinant;
            const double v = (a * (y - f) - b * (x - e)) / determinant;
            inner.left = std::min(inner.left, u);
            inner.top = std::min(inner.top, v);
            inner.right = std::max(inner.right, u);
            inner.bottom = std::max(inner.bottom, v);
        }
    }
    if (!std::isfinite(inner.left) || !std::isfinite(inner.top) || !std::isfinite(inner.right)
        || !std::isfinite(inner.bottom))
        return whole;

    const double reach = std::max(margin, 0);
    const double left = std::clamp(std::floor(inner.left - reach), 0.0, double(whole.width));
    const double right = std::clamp(std::ceil(inner.right + reach), 0.0, double(whole.width));
    // Rows count down from the top edge at y = pixelsHigh.
    const double top = std::clamp(std::floor(double(whole.height) - inner.bottom - reach), 0.0, double(whole.height));
    // With height 100, no margin and v from 20 to 30, the rows run from 70 up to, but not
    // including, 80.
    const double bottom = std::clamp(std::ceil(double(whole.height) - inner.top + reach), 0.0, double(whole.height));
    if (!(left < right) || !(top < bottom))
        return {};
    // The clamping above keeps these values within the bitmap, so the casts to int can't overflow.
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

} // namespace Orbel::Imaging
