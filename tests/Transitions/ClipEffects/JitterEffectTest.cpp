// Jitter's shake (unmoved at the clip's start, continuous in time, within 16 pixels and a degree) and
// pinch's mesh (its map, its fineness by mode, its triangles, its projection).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ClipEffectTestSupport.h"
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/String.h"
#include "Transitions/ClipEffects/JitterEffect.h"

namespace {

using namespace Orbel;
using namespace Orbel::Effects;
using namespace ClipEffectTest;
using geometry::Point;

const geometry::Size JitterFrame(400, 300);

// The shift of the picture's centre and its turn in degrees, read from the extent of the jittered
// picture: the turn is about the centre, so the extent's centre moves only by the shift, and its width is
// 400 cos a + 300 sin a.
struct Shake {
    double dx, dy, degrees;
};

Shake shakeAt(JitterEffect& effect, Foundation::Properties properties, float time)
{
    properties.setPropertyForKey(time, L"inputTime");
    const geometry::Rectangle extent =
        effect.imageModelWithProperties(TransitionTest::fromPicture(), 0.5f, properties, newSession())->extent();
    const double width = extent.size.width;
    // Solve 400 cos a + 300 sin a = width for the small angle a.
    double a = 0;
    for (int i = 0; i < 40; ++i)
        a -= (400 * std::cos(a) + 300 * std::sin(a) - width) / (-400 * std::sin(a) + 300 * std::cos(a));
    return {extent.origin.x() + extent.size.width / 2 - 200, extent.origin.y() + extent.size.height / 2 - 150,
            a * 180 / M_PI};
}

TEST(JitterEffect, StartsUnmovedAndShakesWithinSixteenPixelsAndADegreeContinuously)
{
    JitterEffect effect;
    auto properties = effectProperties(effect, JitterFrame);
    const ModelPtr picture = TransitionTest::fromPicture();
    EXPECT_EQ(effect.imageModelWithProperties(picture, 0.5f, properties, newSession()), picture);
    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(0, L"inputTimingStyle");
    EXPECT_EQ(effect.imageModelWithProperties(picture, 1.0f, properties, newSession()), picture); // weight 0
    properties.setPropertyForKey(2, L"inputTimingStyle");

    const Shake start = shakeAt(effect, properties, 0.0f);
    EXPECT_NEAR(start.dx, 0, 1e-3);
    EXPECT_NEAR(start.dy, 0, 1e-3);
    EXPECT_NEAR(start.degrees, 0, 1e-3);

    double largest = 0;
    for (int step = 1; step <= 300; ++step) {
        const float t = step * 0.01f;
        const Shake shake = shakeAt(effect, properties, t);
        EXPECT_LE(std::fabs(shake.dx), 16.001) << t;
        EXPECT_LE(std::fabs(shake.dy), 16.001) << t;
        EXPECT_LE(std::fabs(shake.degrees), 1.001) << t;
        largest = std::max({largest, std::fabs(shake.dx), std::fabs(shake.dy)});
    }
    EXPECT_GT(largest, 4.0);

    // Across each period's end the values run on from where they were.
    for (int period = 1; period <= 6; ++period) {
        const float end = period * 0.15f;
        const Shake before = shakeAt(effect, properties, end - 0.0002f);
        const Shake after = shakeAt(effect, properties, end + 0.0002f);
        EXPECT_NEAR(before.dx, after.dx, 0.25) << period;
        EXPECT_NEAR(before.dy, after.dy, 0.25) << period;
    }
    // The same moment shakes the same way.
    const Shake once = shakeAt(effect, properties, 1.234f);
    const Shake again = shakeAt(effect, properties, 1.234f);
    EXPECT_EQ(once.dx, again.dx);
    EXPECT_EQ(once.dy, again.dy);
}

TEST(PinchMap, KeepsEdgesAndCentreAndPullsTheMiddleLinesOutward)
{
    const struct {
        Point in;
        float a, b;
        Point out;
    } cases[] = {
        {{0.5f, 0.5f}, 1, 1, {0.5f, 0.5f}},
        {{0, 0}, 1, 1, {0, 0}},
        {{1, 0}, 1, 1, {1, 0}},
        {{0, 1}, 1, 1, {0, 1}},
        {{1, 1}, 1, 1, {1, 1}},
        {{0.75f, 0.5f}, 1, 1, {0.920448f, 0.5f}},
        {{0.25f, 0.5f}, 1, 1, {0.079552f, 0.5f}},
        {{0.5f, 0.75f}, 1, 1, {0.5f, 0.920448f}},
        {{0.75f, 0.5f}, 0, 1, {0.75f, 0.5f}},
        {{0.3f, 0.8f}, 1, 0, {0.3f, 0.8f}},
    };
    for (const auto& c : cases) {
        const Point out = PinchMap(c.in, c.a, c.b);
        EXPECT_NEAR(out.x(), c.out.x(), 1e-5) << c.in.x() << "," << c.in.y();
        EXPECT_NEAR(out.y(), c.out.y(), 1e-5) << c.in.x() << "," << c.in.y();
    }
    // The bulge goes the other way: (0.75, 0.5) shows texture nearer the centre.
    EXPECT_NEAR(BulgeMap(Point(0.75f, 0.5f), 1, 1).x(), (std::pow(0.5, 4.0) + 1) / 2, 1e-6);
    const MeshVertex vertex = PointTo3D(Point(0.25f, 1.0f));
    EXPECT_EQ(vertex.x, -0.5f);
    EXPECT_EQ(vertex.y, 1.0f);
    EXPECT_EQ(vertex.z, 0.0f);
}

TEST(PinchEffect, MeshOfTwoTrianglesPerCellFinerForTheMovie)
{
    PinchEffect effect;
    auto properties = effectProperties(effect, JitterFrame);
    const ModelPtr picture = TransitionTest::fromPicture();
    properties.setPropertyForKey(0.0005f, L"inputStrength");
    EXPECT_EQ(effect.imageModelWithProperties(picture, 0.5f, properties, newSession()), picture);

    properties.setPropertyForKey(1.0f, L"inputStrength");
    const struct {
        const wchar_t* mode;
        std::size_t points;
    } modes[] = {{L"preview", 96u * 96 * 6}, {L"export", 256u * 256 * 6}, {L"other", 256u * 256 * 6}};
    for (const auto& m : modes) {
        properties.setPropertyForKey(Foundation::String(m.mode), L"inputMode");
        const ModelPtr result = effect.imageModelWithProperties(picture, 0.5f, properties, newSession());
        EXPECT_EQ(result->extent().size.width, 400.0f);
        EXPECT_EQ(result->extent().size.height, 300.0f);
        const auto entries = TransitionTest::drawingListOf(result);
        ASSERT_EQ(entries.size(), 1u);
        const auto& entry = entries.front();
        EXPECT_EQ(entry.m_image_model, picture);
        EXPECT_EQ(entry.m_texture_points.size(), m.points);
    }

    // The first cell of the preview mesh: (A, B, C) and (A, D, B), vertices in the square (-1, 1).
    properties.setPropertyForKey(Foundation::String(L"preview"), L"inputMode");
    const auto entries =
        TransitionTest::drawingListOf(effect.imageModelWithProperties(picture, 0.5f, properties, newSession()));
    const auto& points = entries.front().m_texture_points;
    const float step = 1.0f / 96;
    const float corners[6][2] = {{0, 0}, {step, step}, {0, step}, {0, 0}, {step, 0}, {step, step}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(points[i].x, 2 * corners[i][0] - 1) << i;
        EXPECT_FLOAT_EQ(points[i].y, 2 * corners[i][1] - 1) << i;
        EXPECT_EQ(points[i].z, 0.0f);
        const Point texture = PinchMap(Point(corners[i][0], corners[i][1]), 1.0f, 1.0f);
        EXPECT_EQ(points[i].u, texture.x());
        EXPECT_EQ(points[i].v, texture.y());
    }
    // The square at depth 4 fills the view: its corners land on the frame's corners.
    const auto corner = TransitionTest::framePoint(entries.front(), 1, 1);
    EXPECT_NEAR(corner.x, 1, 1e-5);
    EXPECT_NEAR(corner.y, 1, 1e-5);
}

TEST(PinchEffect, AtWeightZeroEveryTextureSitsUnderItsVertex)
{
    PinchEffect effect;
    auto properties = effectProperties(effect, JitterFrame);
    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(1, L"inputTimingStyle");
    properties.setPropertyForKey(Foundation::String(L"preview"), L"inputMode");
    const auto entries = TransitionTest::drawingListOf(
        effect.imageModelWithProperties(TransitionTest::fromPicture(), 0.0f, properties, newSession()));
    ASSERT_EQ(entries.size(), 1u);
    float worst = 0;
    for (const auto& point : entries.front().m_texture_points) {
        worst = std::max(worst, std::fabs(point.u - (point.x + 1) / 2));
        worst = std::max(worst, std::fabs(point.v - (point.y + 1) / 2));
    }
    EXPECT_LT(worst, 1e-5f);
}

} // namespace
