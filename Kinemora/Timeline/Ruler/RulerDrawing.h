#pragma once
// The small drawings of the time ruler, shared with the track views: a tick, a clip marker, a gray.
// Each leaves the painter's state as it found it. Points are in the view's y-up coordinates.
// Thread contract: main thread only.
#include <QColor>

class QPainter;
class QPointF;

// A dark and a light line side by side from (x, y) up `height` pixels, and a dot above them.
void DrawTickAt(QPainter& painter, float x, float y, float height);
// The 12 x 12 marker picture (the selected one when selected), its lower-left corner at
// (point.x - 6, point.y - 2), upright.
void DrawMarkerAt(QPainter& painter, const QPointF& point, bool selected);
// The opaque gray with every component int(level * 255).
QColor grayColor(float level);
