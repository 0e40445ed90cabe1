#pragma once
// The photo the interaction checks use: w × h pixels (rounded), ARGB32, blue with a green block at
// (w / 3, 0.4 h) of size w / 3 × 0.5 h, outlined with the painter's default pen.
#include <QImage>

QImage makeImage(float width, float height);
