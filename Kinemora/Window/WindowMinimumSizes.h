#pragma once
// The minimum sizes the document window gives its central views and media browsers, decided from the
// primary screen's available size when the window is built: small screens (up to 1024 wide, up to 768
// high) get the smaller values, width and height decided separately.
// Thread contract: thread-safe (no state).
#include <QSize>

// 540 or 640 wide, 360 or 480 high.
QSize centralViewMinimumSize(const QSize& screen);
// 240 or 310 wide, 240 high.
QSize mediaBrowserMinimumSize(const QSize& screen);
