#pragma once
// The colour buffer as glReadPixels gives it in bytes of red, green, blue and alpha (the order drivers keep
// a buffer of 8-bit channels in, so the read copies), made an image painters can draw. Internal to the layer.
// Thread contract: any thread (it only touches the image it is given).
class QImage;

namespace Kinemora::Platform {

// Makes each pixel's bytes a 32-bit ARGB word, turns the rows over in place (OpenGL's bottom row first
// becomes the image's last) and holds every colour channel to at most its alpha. The buffer blends colour by
// source alpha but takes the alpha of the last texel drawn, so a transparent texel over an opaque one leaves
// colour with no alpha: not a premultiplied pixel, which the painter's blending would add or skip depending
// on where the image lies in memory. The image is ARGB32 premultiplied in layout, of 32-bit pixels.
void turnOverAsPremultiplied(QImage& pixels);
// The same words held within their alpha, the rows left as they are.
void holdWithinAlpha(QImage& pixels);

} // namespace Kinemora::Platform
