/*
 * Paints two gradient pictures, runs a transition between them and turns the result into a QImage
 * whose pixels can be compared with computed colours. renderTransition hands the shared pictures
 * and a property set to the plug-in and passes the model it gets back to renderFrame; pixelAt then
 * reads that frame at y-up positions. fromColor and toColor repeat the formula that picture paints
 * with, so the three must change together. Registration and unregistration walk the same list of
 * cell transitions, so both cover the same identifiers.
 */
#include "TransitionTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Painter/CompositionMode.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Irises/Iris.h"
#include "Transitions/Slides/Push.h"
#include "Transitions/Slides/Slide.h"
#include "Transitions/Wipes/Wipe.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstdlib>

namespace TransitionTest {

using namespace Orbel;
using Imaging::ImageModelFactory;

namespace {

ModelPtr picture(int blue)
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    for (int row = 0; row < Height; ++row) {
        // QImage counts rows downwards, so row 0 holds y 299 and row 299 holds y 0.
        const int y = Height - 1 - row;
        for (int x = 0; x < Width; ++x)
            image.setPixelColor(x, row, QColor(x / 2, y / 2, blue));
    }
    return ImageModelFactory::instance()->imageModelFromImage(Imaging::makeImage(image));
}

} // namespace

QColor fromColor(int x, int y)
{
    // Halving keeps the channels within a byte: x 399 gives 199 and y 299 gives 149. Neighbours
    // such as x 200 and 201 share a value, so a shift by one pixel can leave the colour unchanged.
    return QColor(x / 2, y / 2, 0);
}

QColor toColor(int x, int y)
{
    return QColor(x / 2, y / 2, 255);
}

ModelPtr fromPicture()
{
    // Made on the first call and kept, so each call returns the same pointer and a test can check
    // by identity that a transition answered the resting picture.
    static const ModelPtr made = picture(0);
    return made;
}

ModelPtr toPicture()
{
    static const ModelPtr made = picture(255);
    return made;
}

QImage renderFrame(const ModelPtr& model)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size(Width, Height);
    const ModelPtr framed =
        factory->imageModelCroppedBy(factory->imageModelCompositedOver(model, factory->nullImageModelWithSize(size),
                                                                       Imaging::CompositionModeSourceOver),
                                     geometry::Rectangle::fromSize(size));
    // The deep copy owns its pixels, so the returned frame does not depend on the model's image.
    return Imaging::getQImage(framed->image()).copy().convertToFormat(QImage::Format_ARGB32);
}

QColor pixelAt(const QImage& frame, int x, int y)
{
    return frame.pixelColor(x, frame.height() - 1 - y);
}

Foundation::Properties defaultProperties(const Imaging::TransitionPlugIn& transition)
{
    Foundation::Properties properties;
    for (const Foundation::Properties& description : transition.parameterDescriptions()) {
        // The key has to be held as a Foundation::String, since any_cast throws on any other type.
        properties.setPropertyForKey(
            description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_DEFAULT),
            boost::any_cast<Foundation::String>(description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_KEY)));
    }
    // Set after the loop, so a described default under either key cannot replace these values.
    properties.setPropertyForKey(geometry::Size(Width, Height), L"inputOutputSize");
    properties.setPropertyForKey(Foundation::String(L"export"), L"inputMode");
    return properties;
}

QImage renderTransition(Imaging::TransitionPlugIn& transition, float progress, const Foundation::Properties& properties)
{
    return renderFrame(transition.imageModelWithProperties(fromPicture(), toPicture(), progress, properties));
}

namespace {

std::vector<boost::shared_ptr<Imaging::TransitionPlugIn>> cellTransitions()
{
    return {boost::make_shared<Transitions::IrisTransition>(), boost::make_shared<Transitions::WipeTransition>(),
            boost::make_shared<Transitions::PushTransition>(), boost::make_shared<Transitions::SlideTransition>()};
}

} // namespace

RegisteredCellTransitions::RegisteredCellTransitions()
{
    for (const auto& transition : cellTransitions())
        Imaging::TransitionPlugInManager::instance()->registerTransitionPlugIn(transition->identifier(), transition);
}

RegisteredCellTransitions::~RegisteredCellTransitions()
{
    // These are new objects, made just to ask for their identifiers; this works as long as
    // identifier() is the same for each instance of a class.
    for (const auto& transition : cellTransitions())
        Imaging::TransitionPlugInManager::instance()->unregisterTransitionPlugIn(transition->identifier());
}

::testing::AssertionResult colorNear(const QColor& actual, const QColor& expected, int tolerance)
{
    // Each channel is judged alone and the limit is inclusive: with tolerance 2, 100 against 102
    // passes and 100 against 103 fails.
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.red() << ", " << actual.green() << ", "
                                         << actual.blue() << ", " << actual.alpha() << "), expected (" << expected.red()
                                         << ", " << expected.green() << ", " << expected.blue() << ", "
                                         << expected.alpha() << ")";
}

} // namespace TransitionTest
