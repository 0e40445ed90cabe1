#pragma once
// The two settings of full-screen playback, read and written anew at every call: whether playback starts
// again at the end, and where the floating panel was last closed (none before the first close).
// Thread contract: main thread only.
#include <QPoint>

#include <optional>

namespace FullScreenSettings {

bool loops();
void setLoops(bool loop);

std::optional<QPoint> controllerPosition();
void setControllerPosition(const QPoint& topLeft);

} // namespace FullScreenSettings
