#pragma once
// What the checks that drive the window as a user does share: waiting while the program goes on working,
// and reading the preview's pixels.
#include <QRect>

#include <functional>

class PreviewView;
class QImage;

// Polls the condition while the event loop runs, as the program would go on working; false after the
// limit, with the top-level widgets then shown written to the log.
bool waitFor(const std::function<bool()>& condition, int limitMs = 60000);

// The movie rectangle (y up) of the view as pixels of its OpenGL widget.
QRect moviePixels(const PreviewView& view);

// The pixels inside the rectangle that are clearly green (the test photos' block).
int greenPixels(const QImage& image, const QRect& inside);
