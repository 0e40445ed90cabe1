// The 3-D transitions drawn through OpenGL (with or without a display): for each of its direction and
// "in out" values, every one shows the outgoing picture at progress 0 and the incoming one at progress 1;
// the cards and bars that turn over at the middle stand edge-on there, leaving the frame transparent.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/String.h"
#include "Platform/GL/GLTestSupport.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;

namespace {

class SceneFrames : public Kinemora::Testing::GLTest {};

struct Setting {
    const wchar_t* key;
    boost::any value;
};

struct EndpointCase {
    const wchar_t* name;
    std::vector<Setting> settings;
    // The share of pixels that may differ.
    double share = 0.01;
};

std::string describe(const EndpointCase& c)
{
    std::string text = QString::fromWCharArray(c.name).toStdString();
    for (const Setting& setting : c.settings) {
        text += " " + QString::fromWCharArray(setting.key).toStdString() + "=";
        if (setting.value.type() == typeid(int))
            text += std::to_string(boost::any_cast<int>(setting.value));
        else
            text += std::to_string(boost::any_cast<float>(setting.value));
    }
    return text;
}

std::vector<EndpointCase> endpointCases()
{
    std::vector<EndpointCase> cases;
    for (int side = 1; side <= 4; ++side) {
        for (const wchar_t* name : {L"Flip", L"ColorPlanes", L"Cube", L"Carousel"})
            cases.push_back({name, {{L"inputSideDirection", side}}});
        for (int lighting : {1, 4})
            cases.push_back({L"AccordianPush", {{L"inputSideDirection", side}, {L"inputLighting", lighting}}});
        for (int motion = 1; motion <= 2; ++motion)
            cases.push_back({L"AccordianSlide", {{L"inputMotion", motion}, {L"inputSideDirection", side}}});
        for (int tileSize = 1; tileSize <= 3; ++tileSize)
            cases.push_back({L"Blinds", {{L"inputSideDirection", side}, {L"inputTileSize", tileSize}}});
        for (int inOut = 1; inOut <= 2; ++inOut) {
            cases.push_back({L"Door", {{L"inputInOut", inOut}, {L"inputEdge", side}}});
            cases.push_back({L"Rotate", {{L"inputInOut", inOut}, {L"inputSideDirection", side}}});
            cases.push_back({L"Tumble", {{L"inputInOut", inOut}, {L"inputSideDirection", side}}});
        }
        for (int inOut = 1; inOut <= 2; ++inOut) {
            cases.push_back({L"RevolvingDoor", {{L"inputInOut", inOut}, {L"inputEdge", side}}});
            if (side <= 2)
                cases.push_back({L"SwingDoor", {{L"inputInOut", inOut}, {L"inputTwoSides", side}}});
        }
        if (side <= 2)
            cases.push_back({L"Reflection", {{L"inputHorizontalDirection", side}}});
        cases.push_back({L"SlideAway", {{L"inputSideDirection", side}}});
        cases.push_back({L"ZoomFly", {{L"inputSideDirection", side}}});
        cases.push_back({L"Swoosh", {{L"inputCorner", side}}});
        // Each side direction with each corner, the tile size running through its three values.
        for (int corner = 1; corner <= 4; ++corner) {
            cases.push_back({L"Mosaic",
                             {{L"inputSideDirection", side},
                              {L"inputCorner", corner},
                              {L"inputTileSize", 1 + (side + corner) % 3}}});
        }
    }
    // Bars are cut on whole pixels even where the frame does not divide evenly: no pixel may differ.
    for (int orientation = 1; orientation <= 2; ++orientation) {
        for (int tileSize = 1; tileSize <= 3; ++tileSize)
            cases.push_back({L"CrossBar", {{L"inputOrientation", orientation}, {L"inputTileSize", tileSize}}, 0});
    }
    cases.push_back({L"Shutter", {}});
    cases.push_back({L"Droplet", {}});
    // The fold line at every slant, with a wide curl, the default and none at all.
    for (float angle : {135.0f, 0.0f, 60.0f, 90.0f, 200.0f, 315.0f}) {
        for (float radius : {100.0f, 0.0f, 300.0f})
            cases.push_back({L"PageCurl", {{L"inputAngle", angle}, {L"inputRadius", radius}}});
    }
    return cases;
}

// All but a small share of the pixels within the tolerance.
::testing::AssertionResult mostlyNear(const QImage& actual, const QImage& expected, int tolerance, double share)
{
    int differing = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = actual.pixelColor(x, y);
            if (!colorNear(a, expected.pixelColor(x, y), tolerance)) {
                if (differing++ == 0)
                    first = QString("(%1, %2): %3").arg(x).arg(y).arg(a.name(QColor::HexArgb));
            }
        }
    }
    if (differing <= share * expected.width() * expected.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first.toStdString();
}

TEST_F(SceneFrames, ProgressZeroShowsFromAndOneShowsToInTheInterior)
{
    // The strips that stand edge-on at an edge of the frame still show a few pixels wide there, seen in
    // perspective; between slats of a frame that does not divide evenly, or that the renderer's buffer
    // (a pixel larger than the frame) shifts by a fraction of a pixel, a line of pixels may show what
    // lies behind.
    const QRect interior(10, 10, Width - 20, Height - 20);
    const QImage from = renderFrame(fromPicture()).copy(interior);
    const QImage to = renderFrame(toPicture()).copy(interior);
    for (const EndpointCase& c : endpointCases()) {
        const auto transition = sceneTransition(c.name).make();
        Foundation::Properties properties = defaultProperties(*transition);
        for (const Setting& setting : c.settings)
            properties.setPropertyForKey(setting.value, setting.key);
        EXPECT_TRUE(mostlyNear(renderTransition(*transition, 0, properties).copy(interior), from, 2, c.share))
            << describe(c) << " at 0";
        EXPECT_TRUE(mostlyNear(renderTransition(*transition, 1, properties).copy(interior), to, 2, c.share))
            << describe(c) << " at 1";
    }
}

// A stretch of columns (or rows) in pixels.
struct Band {
    double from, to;
};

// Pixels farther than two from every band of columns (or of rows) have no alpha.
::testing::AssertionResult transparentAwayFrom(const QImage& frame, const std::vector<Band>& bands, bool columns)
{
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double place = columns ? x + 0.5 : y + 0.5;
            bool near = false;
            for (const Band& band : bands)
                near = near || (place >= band.from - 2 && place <= band.to + 2);
            if (!near && pixelAt(frame, x, y).alpha() != 0)
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") (y up) has alpha " << pixelAt(frame, x, y).alpha();
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SceneFrames, HalfwayTheTurningPicturesStandEdgeOn)
{
    const double x = Width / 2.0, y = Height / 2.0;
    // Colour Planes' outer planes stand edge-on 0.5 to either side before the fill scale 5/3: the eye sees
    // them in perspective between 0.5 and 5/6 of the way from the centre to the frame's edge.
    const auto outer = [](double centre, double half) {
        return std::vector<Band>{
            {centre - half * 5 / 6, centre - half / 2}, {centre, centre}, {centre + half / 2, centre + half * 5 / 6}};
    };
    const struct {
        EndpointCase transition;
        std::vector<Band> bands;
        bool columns;
    } cases[] = {
        {{L"Flip", {{L"inputSideDirection", 1}}}, {{x, x}}, true},
        {{L"Flip", {{L"inputSideDirection", 2}}}, {{x, x}}, true},
        {{L"Flip", {{L"inputSideDirection", 3}}}, {{y, y}}, false},
        {{L"Flip", {{L"inputSideDirection", 4}}}, {{y, y}}, false},
        {{L"ColorPlanes", {{L"inputSideDirection", 1}}}, outer(x, x), true},
        {{L"ColorPlanes", {{L"inputSideDirection", 2}}}, outer(x, x), true},
        {{L"ColorPlanes", {{L"inputSideDirection", 3}}}, outer(y, y), false},
        {{L"ColorPlanes", {{L"inputSideDirection", 4}}}, outer(y, y), false},
        // Horizontal bars spin about the frame's vertical centre line, vertical bars about the horizontal.
        {{L"CrossBar", {{L"inputOrientation", 1}, {L"inputTileSize", 2}}}, {{x, x}}, true},
        {{L"CrossBar", {{L"inputOrientation", 2}, {L"inputTileSize", 1}}}, {{y, y}}, false},
    };
    for (const auto& c : cases) {
        const auto transition = sceneTransition(c.transition.name).make();
        Foundation::Properties properties = defaultProperties(*transition);
        for (const Setting& setting : c.transition.settings)
            properties.setPropertyForKey(setting.value, setting.key);
        EXPECT_TRUE(transparentAwayFrom(renderTransition(*transition, 0.5f, properties), c.bands, c.columns))
            << describe(c.transition);
    }
}

} // namespace
