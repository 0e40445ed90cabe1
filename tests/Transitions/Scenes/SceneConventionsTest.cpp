// The camera and the rounded strips the 3-D transitions share, and how every 3-D transition reads its
// inputs: the frame size first, then each input present in the order the transition checks them.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"
#include "Support/FailedCheck.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::withoutLine;

namespace {

// A plane farther away looks smaller in proportion to its depth, so filling the frame from depth d
// takes a scale of d / 3, such as 5/3 at depth 5.
TEST(SceneConventions, ThePlaneAtDistanceThreeIsTheFrameAndScaledPlanesFillIt)
{
    Imaging::DrawingListEntry entry(fromPicture(), geometry::AffineTransform(), Transitions::Scene::projection(5));
    const struct {
        double scale;
        double depth;
    } planes[] = {{1, 3},
                  {Transitions::Scene::FillScaleAt4, 4},
                  {Transitions::Scene::FillScaleAt5, 5},
                  {Transitions::Scene::FillScaleAt7, 7}};
    for (const auto& plane : planes) {
        // One entry serves all planes, so its model-view starts afresh for each. The scale leaves
        // z alone and the move is along z only, so the order of these two steps makes no
        // difference.
        entry.m_model_view.identity();
        entry.m_model_view.scale(plane.scale, plane.scale, 1);
        entry.m_model_view.translate(0, 0, -plane.depth);
        // The corner's coordinates differ in sign, so a mirrored axis or swapped axes would show
        // as well as a wrong size.
        const FramePoint corner = framePoint(entry, 1, -1);
        EXPECT_NEAR(corner.x, 1, 1e-6) << plane.depth;
        EXPECT_NEAR(corner.y, -1, 1e-6) << plane.depth;
    }
}

// The starts are rounded, and each extent is the distance to the next start, so strips may differ
// by a pixel: a height of 100 cut in three gives 33, 34 and 33.
TEST(SceneConventions, RoundedStripsCoverTheFrameWithoutGaps)
{
    const struct {
        geometry::Size frame;
        unsigned int count;
        // True for strips side by side along x at full height, false for strips stacked along y at
        // full width.
        bool vertical;
        std::vector<float> starts;
    } cases[] = {
        {{400, 300}, 8, true, {0, 50, 100, 150, 200, 250, 300, 350}},
        {{400, 300}, 6, false, {0, 50, 100, 150, 200, 250}},
        // Halves round up: 100 / 3 = 33.3, 200 / 3 = 66.7.
        {{720, 100}, 3, false, {0, 33, 67}},
        {{1000, 480}, 12, true, {0, 83, 167, 250, 333, 417, 500, 583, 667, 750, 833, 917}},
    };
    for (const auto& c : cases) {
        const std::vector<geometry::Rectangle> strips = Transitions::Scene::roundedStrips(c.frame, c.count, c.vertical);
        // Stops the test here on a wrong count, since the loop below indexes the strips up to
        // c.count.
        ASSERT_EQ(strips.size(), c.count);
        const float length = c.vertical ? c.frame.width : c.frame.height;
        for (unsigned int i = 0; i < c.count; ++i) {
            const geometry::Rectangle& strip = strips[i];
            const float start = c.vertical ? strip.origin.x() : strip.origin.y();
            const float extent = c.vertical ? strip.size.width : strip.size.height;
            // The last strip has no next start and runs to the frame's edge, so rounding leaves no
            // remainder there.
            const float end = i + 1 < c.count ? c.starts[i + 1] : length;
            // Whole numbers of this size are exact in a float, so plain equality holds.
            EXPECT_EQ(start, c.starts[i]) << i;
            EXPECT_EQ(extent, end - start) << i;
            EXPECT_EQ(c.vertical ? strip.origin.y() : strip.origin.x(), 0);
            EXPECT_EQ(c.vertical ? strip.size.height : strip.size.width, c.vertical ? c.frame.height : c.frame.width);
        }
    }
}

// What one transition is expected to read. The name must be one that sceneTransition knows, and
// the keys must cover all its parameters, as the test compares their number.
struct CheckOrder {
    const wchar_t* name;
    std::vector<const wchar_t*> keys; // in the order the transition checks them
    // Read without a presence check: a missing input fails the loose cast instead.
    bool unchecked = false;
};

// One row for each scene transition, looked up by name, so the order of rows is free but the order
// of keys is not: Rotate and Tumble check the same two inputs in opposite order.
const std::vector<CheckOrder>& checkOrders()
{
    static const std::vector<CheckOrder> orders = {
        {L"Flip", {L"inputSideDirection"}},
        {L"ColorPlanes", {L"inputSideDirection"}},
        {L"Cube", {L"inputSideDirection"}},
        {L"Carousel", {L"inputSideDirection"}},
        {L"Door", {L"inputInOut", L"inputEdge"}},
        {L"Rotate", {L"inputInOut", L"inputSideDirection"}},
        {L"Tumble", {L"inputSideDirection", L"inputInOut"}},
        {L"AccordianPush", {L"inputSideDirection", L"inputLighting"}},
        {L"AccordianSlide", {L"inputMotion", L"inputSideDirection", L"inputLighting"}},
        {L"Blinds", {L"inputSideDirection", L"inputTileSize", L"inputMotionConcurrency"}},
        {L"CrossBar", {L"inputOrientation", L"inputTileSize"}},
        {L"Mosaic", {L"inputCorner", L"inputSideDirection", L"inputTileSize", L"inputMotionConcurrency"}},
        {L"Reflection", {L"inputHorizontalDirection"}},
        {L"RevolvingDoor", {L"inputInOut", L"inputEdge"}},
        {L"SwingDoor", {L"inputInOut", L"inputTwoSides"}},
        {L"SlideAway", {L"inputSideDirection"}},
        {L"ZoomFly", {L"inputSideDirection"}},
        {L"Swoosh", {L"inputCorner"}},
        {L"Shutter", {}},
        {L"Droplet", {}},
        {L"PageCurl", {L"inputAngle", L"inputRadius"}, true},
    };
    return orders;
}

// The report starts with the transition's name as its source, without the line number that
// withoutLine takes off the actual text.
std::string expectedCheck(const wchar_t* name, const wchar_t* key)
{
    return "Transitions/" + QString::fromWCharArray(name).toStdString()
        + ": ASSERT FAILED properties.containsPropertyForKey(L\"" + QString::fromWCharArray(key).toStdString() + "\")";
}

TEST(SceneTransitionInputs, TheFirstMissingInputInCheckOrderIsTheOneReported)
{
    // An unknown name in a row throws, but a transition with no row would go unnoticed without
    // this count.
    ASSERT_EQ(checkOrders().size(), sceneTransitions().size());
    for (const CheckOrder& order : checkOrders()) {
        const auto transition = sceneTransition(order.name).make();
        ASSERT_EQ(transition->parameterDescriptions().size(), order.keys.size());
        // Dropping the keys from the last checked on, each drop moves the report to the key dropped.
        Foundation::Properties properties = defaultProperties(*transition);
        // Dropped keys stay dropped. AccordianSlide first lacks inputLighting, then
        // inputSideDirection too, then inputMotion, and each time the newest gap is the earliest
        // one checked. Dropping from the front would leave the first key hiding the rest.
        for (auto key = order.keys.rbegin(); key != order.keys.rend(); ++key) {
            properties.removePropertyForKey(*key);
            // The loose cast's report names no key, so it reads the same for both of PageCurl's
            // inputs.
            EXPECT_EQ(withoutLine(failedCheckText(
                          [&] { transition->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties); })),
                      order.unchecked ? "OrbelFoundation/Properties: ASSERT FAILED false"
                                      : expectedCheck(order.name, *key));
        }
        // The frame size is read before any input, without a check.
        properties.removePropertyForKey(L"inputOutputSize");
        // By now every listed input is gone as well, so getting the cast's exception instead of a
        // report about an input shows that the size comes first. For Shutter and Droplet, which
        // have no inputs, this is the only read tested.
        EXPECT_THROW(transition->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties),
                     boost::bad_any_cast)
            << QString::fromWCharArray(order.name).toStdString();
    }
}

} // namespace
