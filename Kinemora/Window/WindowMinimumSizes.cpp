/*
 * Picks minimum sizes by two independent thresholds.
 */
#include "Kinemora/Window/WindowMinimumSizes.h"

namespace {

bool isNarrow(const QSize& screen)
{
    return screen.width() < 1025;
}

bool isLow(const QSize& screen)
{
    return screen.height() < 769;
}

} // namespace

QSize centralViewMinimumSize(const QSize& screen)
{
    // A screen of 1024 by 800 is narrow but not low, giving 540 by 480.
    return QSize(isNarrow(screen) ? 540 : 640, isLow(screen) ? 360 : 480);
}

QSize mediaBrowserMinimumSize(const QSize& screen)
{
    return QSize(isNarrow(screen) ? 240 : 310, 240);
}
