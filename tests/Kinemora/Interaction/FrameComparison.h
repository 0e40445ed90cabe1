#pragma once
// Comparing a rendered frame with its reference image. Both images are halved without smoothing and every
// byte divided by 4 before the difference is taken, so that single-level noise in a byte mostly vanishes.
// Thread contract: none (pure functions).
#include <QImage>
#include <QtGlobal>

// The byte-wise absolute differences of the halved images as an ARGB32 image of the halved size. The
// signed sum lets differences of opposite sign cancel; the absolute sum does not. Images that are not
// both ARGB32 of one size are a failed check ("ASSERT FAILED img1orig.format() == QImage::Format_ARGB32"
// and its kin).
QImage subtractImages(const QImage& img1orig, const QImage& img2orig, qint64& sum, qint64& absoluteSum);

struct FrameDifference {
    qint64 sum = 0;
    qint64 absoluteSum = 0;
    // The absolute sum is within the tolerance.
    bool passed = false;
};

FrameDifference compareFrames(const QImage& rendered, const QImage& reference, qint64 tolerance);
