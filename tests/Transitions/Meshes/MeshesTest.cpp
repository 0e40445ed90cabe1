// The mesh transitions: the grid of cells and its size by mode, the order of triangles by depth, the
// droplet's ring and the page curl's fold, also with a curl length of nothing.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Meshes/Droplet.h"
#include "Transitions/Meshes/MeshGrid.h"
#include "Transitions/Meshes/PageCurl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <list>
#include <stdexcept>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;
using Imaging::DrawingListEntry;
using Imaging::DrawingListTexturePoint;
using Transitions::MeshVertex;
using Transitions::Triangle;
using Transitions::TriangleLess;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

Triangle triangleAt(float z0, float z1, float z2, float tag)
{
    Triangle t;
    t.points[0] = {tag, 0, 0, 0, z0};
    t.points[1] = {tag, 0, 0, 0, z1};
    t.points[2] = {tag, 0, 0, 0, z2};
    return t;
}

TEST(MeshTriangles, SortByMeanDepthIsStableAndPutsNaNLast)
{
    // Tags give the input order; equal means keep it, a mean that is not a number goes after every other.
    std::vector<Triangle> triangles = {
        triangleAt(0, 0, 0, 0),   triangleAt(NaN, 0, 0, 1), triangleAt(3, 0, 0, 2),
        triangleAt(0, 0, 0, 3),   triangleAt(-3, 0, 0, 4),  triangleAt(1, 1, 1, 5),
        triangleAt(0, NaN, 1, 6), triangleAt(0, 0, 0, 7),   triangleAt(0, 1.5, 1.5, 8),
    };
    std::stable_sort(triangles.begin(), triangles.end(), TriangleLess());
    std::vector<float> tags;
    for (const Triangle& t : triangles)
        tags.push_back(t.points[0].u);
    EXPECT_EQ(tags, (std::vector<float>{4, 0, 3, 7, 2, 5, 8, 1, 6}));

    // A strict weak order: irreflexive for every triangle, NaN ones equivalent to each other.
    const Triangle nan = triangleAt(NaN, 0, 0, 0), zero = triangleAt(0, 0, 0, 0);
    EXPECT_FALSE(TriangleLess()(nan, nan));
    EXPECT_FALSE(TriangleLess()(zero, zero));
    EXPECT_TRUE(TriangleLess()(zero, nan));
    EXPECT_FALSE(TriangleLess()(nan, zero));
}

TEST(MeshTriangles, TheGridRunsRowByRowFromTheBottomLeftTwoTrianglesACell)
{
    const auto points = Transitions::meshGrid(2, true, [](float px, float py) {
        const MeshVertex vertex = Transitions::PointTo3D(px, py);
        return DrawingListTexturePoint{px, py, vertex.x, vertex.y, vertex.z};
    });
    // Cells (0, 0), (1, 0), (0, 1), (1, 1); each (x0, y0), (x1, y1), (x0, y1), (x0, y0), (x1, y0), (x1, y1).
    const float expected[][2] = {
        {0, 0},   {.5, .5}, {0, .5},  {0, 0},  {.5, 0}, {.5, .5}, {.5, 0}, {1, .5},
        {.5, .5}, {.5, 0},  {1, 0},   {1, .5}, {0, .5}, {.5, 1},  {0, 1},  {0, .5},
        {.5, .5}, {.5, 1},  {.5, .5}, {1, 1},  {.5, 1}, {.5, .5}, {1, .5}, {1, 1},
    };
    ASSERT_EQ(points.size(), std::size(expected));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].u, expected[i][0]) << i;
        EXPECT_EQ(points[i].v, expected[i][1]) << i;
        EXPECT_EQ(points[i].x, 2 * expected[i][0] - 1) << i;
        EXPECT_EQ(points[i].y, 2 * expected[i][1] - 1) << i;
        EXPECT_EQ(points[i].z, 0) << i;
    }
}

Foundation::Properties meshProperties(const wchar_t* name, const wchar_t* mode, geometry::Size size = {Width, Height})
{
    Foundation::Properties properties = defaultProperties(*sceneTransition(name).make());
    properties.setPropertyForKey(size, L"inputOutputSize");
    properties.setPropertyForKey(Foundation::String(mode), L"inputMode");
    return properties;
}

// The page's entry of Page Curl's list (background, page).
DrawingListEntry pageOf(float progress, const Foundation::Properties& properties)
{
    const auto entries =
        drawingListOf(sceneTransition(L"PageCurl")
                          .make()
                          ->imageModelWithProperties(fromPicture(), toPicture(), progress, properties));
    if (entries.size() != 2)
        throw std::logic_error("not a background and a page");
    return entryAt(entries, 1);
}

TEST(MeshTransitions, TheModeChoosesTheMeshSizeAndMustBeThere)
{
    const struct {
        const wchar_t* mode;
        std::size_t dropletCells, pageCells;
    } cases[] = {{L"preview", 96, 18}, {L"export", 256, 72}, {L"draft", 256, 72}, {L"Preview", 256, 72}};
    for (const auto& c : cases) {
        const auto ripple = Transitions::dropletRipple(fromPicture(), 0.5f, meshProperties(L"Droplet", c.mode));
        ASSERT_EQ(ripple.size(), 1u);
        EXPECT_EQ(ripple.front().m_texture_points.size(), c.dropletCells * c.dropletCells * 6);
        EXPECT_EQ(pageOf(0.5f, meshProperties(L"PageCurl", c.mode)).m_texture_points.size(),
                  c.pageCells * c.pageCells * 6);
    }
    for (const wchar_t* name : {L"Droplet", L"PageCurl"}) {
        auto properties = meshProperties(name, L"export");
        properties.removePropertyForKey(L"inputMode");
        EXPECT_THROW(
            sceneTransition(name).make()->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties),
            boost::bad_any_cast);
    }
}

TEST(Droplet, TheMeshStaysFlatOverTheFrameAndTheRingRunsFromTheCentreToPastTheCorners)
{
    // Before the ring enters, every point samples the picture where it lies; later only the sampling moves.
    const auto properties = meshProperties(L"Droplet", L"preview");
    const auto before = Transitions::dropletRipple(fromPicture(), 0, properties).front();
    const auto halfway = Transitions::dropletRipple(fromPicture(), 0.5f, properties).front();
    EXPECT_NEAR(framePoint(halfway, 1, 1).x, 1, 1e-6);
    EXPECT_NEAR(framePoint(halfway, -1, -1).y, -1, 1e-6);
    ASSERT_EQ(before.m_texture_points.size(), halfway.m_texture_points.size());
    std::size_t moved = 0;
    for (std::size_t i = 0; i < before.m_texture_points.size(); ++i) {
        const DrawingListTexturePoint& a = before.m_texture_points[i];
        const DrawingListTexturePoint& b = halfway.m_texture_points[i];
        ASSERT_EQ(a.z, 0);
        ASSERT_NEAR(a.x, 2 * a.u - 1, 1e-6);
        ASSERT_NEAR(a.y, 2 * a.v - 1, 1e-6);
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << i;
        moved += a.u != b.u || a.v != b.v;
    }
    EXPECT_GT(moved, 0u);

    // In half frame widths: 4:3 puts the corner 1.25 from the centre, 16:9 sqrt(1 + 81 / 256).
    const float fourByThree = 400.0f / 300.0f, wide = 1920.0f / 1080.0f;
    EXPECT_EQ(Transitions::dropletRingRadius(0, fourByThree), -0.25f);
    EXPECT_EQ(Transitions::dropletRingRadius(0.5f, fourByThree), 0.5f);
    EXPECT_EQ(Transitions::dropletRingRadius(1, fourByThree), 1.25f);
    EXPECT_NEAR(Transitions::dropletRingRadius(1, wide), std::sqrt(1 + 81.0 / 256), 1e-6);
}

TEST(Droplet, OnlyPointsInsideTheRingSampleFartherOut)
{
    const float aspect = 400.0f / 300.0f;
    // At 0.5 the ring lies between 0.5 and 0.75 half widths from the centre (y counts 4/3 as much); in its
    // middle the bump is half a frame width.
    const double bump = 0.5 * std::sin(M_PI * 0.4);
    const struct {
        float progress, px, py;
        double u, v;
    } cases[] = {
        {0.5f, 0.8f, 0.5f, (0.6 + bump + 1) / 2, 0.5},
        {0.5f, 0.5f, 0.9f, 0.5, (0.8 + bump * 4 / 3 + 1) / 2},
        {0.5f, 0.2f, 0.5f, (-0.6 - bump + 1) / 2, 0.5},
        {0.5f, 0.8125f, 0.5f, 1.0625, 0.5}, // 0.625 half widths: the top of the bump
        {0.5f, 0.7f, 0.5f, 0.7, 0.5}, // inside the hole
        {0.5f, 0.9f, 0.5f, 0.9, 0.5}, // beyond the ring
        {0.5f, 0.95f, 0.95f, 0.95, 0.95}, // a corner
        {0, 0.5f, 0.5f, 0.5, 0.5}, // the ring has not entered yet
        {0, 0.55f, 0.5f, 0.55, 0.5},
        {1, 1, 1, 1, 1}, // everything lies inside the ring at the end
        {1, 0.9f, 0.1f, 0.9, 0.1},
    };
    for (const auto& c : cases) {
        const geometry::Point p = Transitions::DropletMap(geometry::Point(c.px, c.py), c.progress, aspect);
        EXPECT_NEAR(p.x(), c.u, 1e-5) << c.progress << " (" << c.px << ", " << c.py << ")";
        EXPECT_NEAR(p.y(), c.v, 1e-5) << c.progress << " (" << c.px << ", " << c.py << ")";
    }
}

TEST(PageCurl, AtProgressZeroEveryPointLiesFlatWhereItsPictureIs)
{
    // Any slant, a landscape or portrait frame, and no curl at all.
    for (float angle : {135.0f, 0.0f, 90.0f, 200.0f}) {
        for (const geometry::Size& size : {geometry::Size(400, 300), geometry::Size(300, 400)}) {
            for (float radius : {100.0f, 0.0f}) {
                auto properties = meshProperties(L"PageCurl", L"preview", size);
                properties.setPropertyForKey(angle, L"inputAngle");
                properties.setPropertyForKey(radius, L"inputRadius");
                for (const DrawingListTexturePoint& point : pageOf(0, properties).m_texture_points) {
                    // A turned corner may land a rounding error past the fold line: on the cylinder's foot, or
                    // with no curl over the tiny fold, a millionth above the page.
                    ASSERT_NEAR(point.z, 0, 1e-6) << angle << " " << radius;
                    ASSERT_NEAR(point.x, 2 * point.u - 1, 1e-5) << angle << " " << radius;
                    ASSERT_NEAR(point.y, 2 * point.v - 1, 1e-5) << angle << " " << radius;
                }
            }
        }
    }
}

TEST(PageCurl, TheDefaultsCurlAroundACylinderAndDrawTheNearestTrianglesLast)
{
    EXPECT_EQ(Transitions::pageCurlLength(100), 0.41666666f);
    const float radius = 0.13262912f;
    EXPECT_FLOAT_EQ(float(Transitions::pageCurlLength(100) / M_PI), radius);

    const auto entries = drawingListOf(
        sceneTransition(L"PageCurl")
            .make()
            ->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, meshProperties(L"PageCurl", L"export")));
    ASSERT_EQ(entries.size(), 2u);
    // The incoming picture lies behind, filling the frame at depth 5.
    EXPECT_TRUE(entryAt(entries, 0).m_texture_points.empty());
    EXPECT_NEAR(framePoint(entryAt(entries, 0), 1, 1).x, 1, 1e-4);
    EXPECT_NEAR(eyePoint(entryAt(entries, 0), 0, 0).z, -5 + 1.0 / 8192, 1e-9);

    // Halfway the page lies partly flat, partly on the cylinder and partly over on top at twice its radius.
    const auto& points = entryAt(entries, 1).m_texture_points;
    std::size_t flat = 0, over = 0;
    float previous = -1;
    for (std::size_t i = 0; i < points.size(); i += 3) {
        const float mean = ((points[i].z + points[i + 1].z) + points[i + 2].z) / 3;
        ASSERT_GE(mean, previous) << i;
        previous = mean;
        for (std::size_t k = i; k < i + 3; ++k) {
            ASSERT_GE(points[k].z, 0);
            ASSERT_LE(points[k].z, 2 * radius * (1 + 1e-6f));
            flat += points[k].z == 0;
            over += points[k].z == float(2 * (Transitions::pageCurlLength(100) / M_PI));
        }
    }
    EXPECT_GT(flat, points.size() / 4);
    EXPECT_GT(over, points.size() / 8);
}

TEST(PageCurl, ACurlLengthOfNothingFoldsThePageFlatWithFinitePoints)
{
    // A point on the fold line would divide nothing by nothing.
    for (float radius : {0.0f, -0.0f, -50.0f, NaN}) {
        const float length = Transitions::pageCurlLength(radius);
        EXPECT_GT(length, 0) << radius;
        EXPECT_LT(length, 1e-5f) << radius;
    }
    const MeshVertex onFold =
        Transitions::PageCurlMap(geometry::Point(1, 0.5f), 0, Transitions::pageCurlLength(0), 0, 1);
    EXPECT_EQ(onFold.z, 0);
    EXPECT_FLOAT_EQ(onFold.x, 1);

    for (float radius : {0.0f, -50.0f}) {
        for (float progress : {0.0f, 0.25f, 0.5f, 1.0f}) {
            auto properties = meshProperties(L"PageCurl", L"export");
            properties.setPropertyForKey(radius, L"inputRadius");
            const auto points = pageOf(progress, properties).m_texture_points;
            for (const DrawingListTexturePoint& point : points) {
                ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z))
                    << radius << " at " << progress;
                ASSERT_LT(point.z, 1e-5f);
            }
        }
    }
}

} // namespace
