#pragma once
// A small premultiplied picture enlarged block by block, pixel for pixel as QImage::scaled with
// Qt::FastTransformation enlarges it, for a fraction of its time: where each column and each row of the
// enlarged picture take their pixel from is read once from the engine itself, by enlarging a row and a
// column of numbered pixels to the same sizes, and then the rows are copied. Any thread.
#include <QImage>

namespace Orbel::Imaging {

// `small` enlarged to width x height. An opaque result comes as RGB32 where `opaqueAsRGB32` (the same
// pixels, which an OpenGL device draws through its own rectangle), else in the small picture's format.
// Pictures of another format, and shrinking, are left to QImage::scaled.
QImage blockEnlargedImage(const QImage& small, int width, int height, bool opaqueAsRGB32);

} // namespace Orbel::Imaging
