#pragma once
// Clicks and drags in the window's wide photo editor placed by photo pixels: they reach the editor at the
// view points it maps them to at its current size and zoom.
#include "KinemoraTest.h"

#include <QPointF>

// One press and release at the photo point.
inline void clickAt(const KinemoraTest& test, QPointF photoPoint, unsigned int modifiers = 0)
{
    test.doMousePressInImageWideViewAt(test.viewPointOfPhotoPoint(photoPoint), 1, modifiers);
}

inline void dragFrom(const KinemoraTest& test, QPointF from, QPointF to)
{
    test.doMouseDragFrom(test.viewPointOfPhotoPoint(from), test.viewPointOfPhotoPoint(to));
}
