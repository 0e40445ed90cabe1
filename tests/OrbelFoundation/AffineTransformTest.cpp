/*
 * Checks a 4x4 float transform through its effect on points and through its sixteen raw floats,
 * where slots 12 to 14 hold the translation. The cases cover the order in which operations
 * combine, inversion, copying, equality, conversion to and from QTransform, and the flip poses.
 * Results that are exact in float are compared for equality, while those that go through a
 * rotation get a small tolerance.
 */
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <QTransform>

#include <cmath>
#include <limits>

using namespace Orbel::geometry;

namespace {

AffineTransform translation(float x, float y, float z)
{
    AffineTransform t;
    t.translate(x, y, z);
    return t;
}

// For the point (1, 1) the scale gives (2, 2) and the move then gives (12, 2), although
// translate() was called before scale(). Prepending a scale must equal calling scale() on the same
// transform.
TEST(AffineTransform, BuildersApplyTheNewestOperationFirst)
{
    AffineTransform t;
    t.translate(10, 0, 0);
    t.scale(2, 2, 1);
    // Scaled first, then moved.
    EXPECT_EQ(Point(1, 1).transform(t), Point(12, 2));

    AffineTransform scale;
    scale.scale(2, 2, 1);
    AffineTransform prepended = translation(10, 0, 0);
    prepended.prepend(scale);
    EXPECT_EQ(prepended, t);

    // Appending puts the scale after the move: x becomes (1 + 10) * 2 = 22 and y becomes 1 * 2 =
    // 2.
    AffineTransform appended = translation(10, 0, 0);
    appended.append(scale);
    EXPECT_EQ(Point(1, 1).transform(appended), Point(22, 2));
}

TEST(AffineTransform, InvertUndoesTheTransformAndSingularGivesIdentity)
{
    AffineTransform t = translation(3, 4, 5);
    t.rotate(30, 0, 0, 1);
    t.scale(2, 2, 2);
    AffineTransform inverse = t;
    inverse.invert();
    // The point goes forward and back through a rotation by 30 degrees, whose factors are rounded
    // in float, hence the tolerance.
    const Point back = Point(7, -2).transform(t).transform(inverse);
    EXPECT_NEAR(back.x(), 7, 1e-5);
    EXPECT_NEAR(back.y(), -2, 1e-5);

    AffineTransform move = translation(1, 2, 3);
    move.invert();
    EXPECT_EQ(move, translation(-1, -2, -3));
    move.invert(); // inverting twice re-analyses the inverted matrix
    EXPECT_EQ(move, translation(1, 2, 3));

    // A scale of 0 in x maps different points onto one, so no inverse exists. invert() then resets
    // the transform to the identity rather than leaving it unchanged.
    AffineTransform singular;
    singular.scale(0, 1, 1);
    singular.invert();
    EXPECT_EQ(singular, AffineTransform());
}

TEST(AffineTransform, CopiesAreIndependent)
{
    AffineTransform original = translation(1, 0, 0);
    AffineTransform copy(original);
    // Only the copy moves on, from 1 to 2 in slot 12. Shared storage would show up as a 2 in the
    // original.
    copy.translate(1, 0, 0);
    EXPECT_EQ(original.matrixFloats()[12], 1);
    EXPECT_EQ(copy.matrixFloats()[12], 2);

    AffineTransform assigned;
    assigned.invert(); // gives the target inverse storage, which assignment then refreshes
    assigned = original;
    assigned.invert();
    EXPECT_EQ(assigned, translation(-1, 0, 0));
    // Going through a reference makes the next line a self-assignment, which must keep the values.
    const AffineTransform& itself = assigned;
    assigned = itself;
    EXPECT_EQ(assigned, translation(-1, 0, 0));
}

TEST(AffineTransform, EqualityComparesAllSixteenFloatsAndNaNIsUnequal)
{
    float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    AffineTransform a, b;
    a.load(values);
    EXPECT_EQ(a, b);
    // NaN differs from itself, so two transforms loaded from the same array are still unequal.
    values[14] = std::numeric_limits<float>::quiet_NaN();
    a.load(values);
    b.load(values);
    EXPECT_NE(a, b);
}

TEST(AffineTransform, PointsAddTheThirdColumnQtTransformsDoNot)
{
    // Slot 8 carries 5 from the third column into x. A Point or Size adds it, 1 + 5 = 6, while the
    // QTransform has no such column and leaves x at 1.
    const float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1};
    AffineTransform t;
    t.load(values);
    EXPECT_EQ(Point(1, 1).transform(t), Point(6, 1));
    EXPECT_EQ(Size(1, 1).transform(t), Size(6, 1));
    EXPECT_EQ(getQTransform(t).map(QPointF(1, 1)), QPointF(1, 1));
}

TEST(AffineTransform, QtTransformRoundTrip)
{
    // The six values land in slots 0, 1, 4, 5, 12 and 13, and the remaining slots keep their
    // identity values. That is why the way back loses nothing.
    const QTransform q(2, 0.5, -0.5, 3, 10, 20);
    const AffineTransform t = makeAffineTransform(q);
    const float* m = t.matrixFloats();
    const float expected[16] = {2, 0.5f, 0, 0, -0.5f, 3, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], expected[i]) << i;
    EXPECT_EQ(getQTransform(t), q);
}

TEST(AffineTransform, FlipFaceUpAtStartOnlyPushesThePlaneBack)
{
    AffineTransform flipped;
    flipped.flip(0, 1, true);
    // The depth is 3 + 2^-13, which a float holds exactly, so it can be compared for equality.
    EXPECT_EQ(flipped, translation(0, 0, -3.0001220703125f));

    // With the last argument false, the start is already half a turn about y: x and z are negated
    // and y stays exactly 1.
    AffineTransform faceDown;
    faceDown.flip(0, 1, false);
    const float* m = faceDown.matrixFloats();
    EXPECT_NEAR(m[0], -1, 1e-6); // turned half-way about y
    EXPECT_NEAR(m[10], -1, 1e-6);
    EXPECT_EQ(m[5], 1);
    EXPECT_EQ(m[14], -3.0001220703125f);

    AffineTransform otherKind;
    // For kind 9 no rotation is applied, even half-way and with the last argument false. Only the
    // push along z remains.
    otherKind.flip(0.5, 9, false);
    EXPECT_EQ(otherKind, translation(0, 0, -3.0001220703125f));
}

TEST(AffineTransform, FlipHalfWayStandsTheImageOnEdgeAndDeeper)
{
    AffineTransform t;
    t.flip(0.5, 3, true);
    const float* m = t.matrixFloats();
    // Half-way the image lies one unit deeper than at the start: -3.0001220703125 - 1.
    EXPECT_FLOAT_EQ(m[14], -4.0001220703125f);
    EXPECT_NEAR(m[5], 0, 1e-6);
    EXPECT_NEAR(m[6], 1, 1e-6); // y is turned onto z about the x axis
}

TEST(AffineTransform, DescribeWritesTheSixteenFloats)
{
    // describe() prints to standard output, so the capture must start before the call. The
    // expected text includes the blank before the line end.
    testing::internal::CaptureStdout();
    translation(1.5f, 0, 0).describe();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Matrix: 1 0 0 0 0 1 0 0 0 0 1 0 1.5 0 0 1 \n");
}

} // namespace
