#pragma once
// The largest photo the decoder accepts. A header can claim any size (a few bytes may declare 60000 by
// 60000 pixels), and decoding it would allocate gigabytes; such a photo is treated as unreadable.
#include <climits>

namespace Orbel::Imaging {

inline constexpr long long MaximumDecodedPixels = 256LL * 1000 * 1000;

// At 8 bytes a pixel (the widest format the decoders produce) a photo within the budget still fits the
// byte count of one QImage.
static_assert(MaximumDecodedPixels * 8 <= INT_MAX, "the pixel budget exceeds what a QImage can hold");

// A size declared by a photo's header can be decoded: both sides positive and the pixels within the budget.
inline bool fitsDecodeBudget(int width, int height)
{
    return width > 0 && height > 0 && static_cast<long long>(width) * height <= MaximumDecodedPixels;
}

} // namespace Orbel::Imaging
