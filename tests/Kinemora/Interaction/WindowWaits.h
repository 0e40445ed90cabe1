#pragma once
// Reading the preview's pixels, for the checks that drive the window as a user does; waiting while the
// program goes on working is in ScreenSteps.h.
#include "ScreenSteps.h"

#include <QRect>

class PreviewView;
class QImage;

// The movie rectangle (y up) of the view as pixels of its OpenGL widget.
QRect moviePixels(const PreviewView& view);

// The pixels inside the rectangle that are clearly green (the test photos' block).
int greenPixels(const QImage& image, const QRect& inside);
