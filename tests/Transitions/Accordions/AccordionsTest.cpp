// The accordion's strip brightness and its strips: even ones first with the positive fold, then odd ones.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Accordions/AccordionFold.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TransitionTest;
using namespace Orbel::Transitions;
using Orbel::Imaging::DrawingListEntry;

namespace {

TEST(AccordionFold, FlatStripsKeepTheirBrightnessAndTheLightSideBrightensItsStrips)
{
    const AccordionLayout acrossWidth = accordionLayout(1);
    const AccordionLayout acrossHeight = accordionLayout(3);
    const float folded = 0.433012694f * 0.5f + 0.567f; // cos 60 degrees, lit from above or below
    const struct {
        unsigned int lighting;
        AccordionLayout layout;
        float angle;
        float brightness;
    } cases[] = {
        {1, acrossWidth, 60, 1},
        {1, acrossHeight, -60, 1},
        // A flat strip under any light: 0.8660254 / 2 + 0.567.
        {2, acrossWidth, 0, 1.0000127f},
        {4, acrossHeight, 0, 1.0000127f},
        {7, acrossWidth, 0, 1.0000127f},
        // Light from above or below falls on strips across the width evenly.
        {2, acrossWidth, 60, folded},
        {3, acrossWidth, -60, folded},
        // From the left the strips turned by +60 face away, those turned by -60 toward it.
        {4, acrossWidth, 60, 0.567f},
        {4, acrossWidth, -60, 1.0000127f},
        {5, acrossWidth, 60, 1.0000127f},
        // From above on strips across the height: the strips turned by +60 face it.
        {2, acrossHeight, 60, 1.0000127f},
        {3, acrossHeight, 60, 0.567f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(accordionStripBrightness(c.angle, c.layout, accordionLighting(c.lighting)), c.brightness, 2e-7)
            << c.lighting << " " << c.angle;
    }
}

TEST(AccordianPush, EvenStripsComeFirstAndHalfwayBothAccordionsFoldBy60Degrees)
{
    const auto transition = sceneTransition(L"AccordianPush").make();
    const struct {
        int side;
        bool acrossWidth;
        double length; // of the frame across the strips
        unsigned int count; // 2E
    } cases[] = {{1, true, Width, 8}, {4, false, Height, 6}};
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.side, L"inputSideDirection");
        const auto& entries =
            drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties));
        ASSERT_EQ(entries.size(), 2 * c.count);
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const DrawingListEntry& entry = entryAt(entries, index);
            // Per accordion: strips 0, 2, 4, ... then 1, 3, 5, ...
            const unsigned int inAccordion = index % c.count;
            const unsigned int half = c.count / 2;
            const unsigned int strip = inAccordion < half ? 2 * inAccordion : 2 * (inAccordion - half) + 1;
            const Orbel::geometry::Rectangle extent = entry.m_image_model->extent();
            EXPECT_NEAR(c.acrossWidth ? extent.origin.x() : extent.origin.y(), std::round(strip * c.length / c.count),
                        1e-3)
                << index;
            const double fold = inAccordion < half ? 60 : -60;
            const double turn =
                c.acrossWidth ? turnAboutY(entry, Scene::FillScaleAt4) : -turnAboutX(entry, Scene::FillScaleAt4);
            EXPECT_NEAR(angleBetween(turn, fold), 0, 1e-3) << index;
        }
    }
}

} // namespace
