#pragma once
// Whether a painter path is one rectangle: its bounds, as a move and three lines through their corners in
// turn (either way round), perhaps with a fourth line back to the start. Corners alone are not enough: a
// right triangle along the axes, or a bow tie, has every point on a corner of its bounds.
#include <QTransform>

class QPainterPath;

namespace Orbel::Imaging {

// Each point within `tolerance` device pixels of its corner once mapped by `toDevice`; with no tolerance,
// exactly on it.
bool isRectanglePath(const QPainterPath& path, const QTransform& toDevice = QTransform(), double tolerance = 0);

} // namespace Orbel::Imaging
