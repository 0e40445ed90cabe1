// SVG documents drawn by Qt SVG through the painter context, and the size read from a document's root.
#include "Imaging/Painter/QtSVGPainter.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/SVGDocument.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/TransformAndClip.h"
#include "PainterTestSupport.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace Kinemora::Testing;
using Orbel::Foundation::Data;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Imaging::Image;
using Orbel::Imaging::ImageModelFactory;

namespace {

// Renders short SVG texts through the Qt painter and probes the pixels, then checks how a
// document's root is recognised and measured. Each text becomes Data here, up to its terminating
// zero, and goes either to the model factory, to the context's drawSVG or straight to the document
// functions. The fixture installs the painter before a drawing test starts, while the SVGDocument
// tests do without it. Model space has y up and rendered() puts the top row first, whereas a
// Canvas is not flipped, so the same red band is expected at different rows in the two.
Data bytes(const char* text)
{
    return Orbel::Foundation::makeData(QByteArray(text));
}

// 40 x 30: red over the upper third, the rest empty.
const char* const RedTop = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
  <rect x="0" y="0" width="40" height="10" fill="#ff0000"/>
</svg>)";

// The model rendered top row first.
QImage rendered(const boost::shared_ptr<ImageModel>& model)
{
    // The conversion gives the probes and the whole-image comparison one known format, whatever
    // format the model was rendered in.
    return Orbel::Imaging::getQImage(Image::imageFromImageModel(model)).convertToFormat(QImage::Format_ARGB32);
}

class QtSVGPainterTest : public testing::Test {
protected:
    // Runs before every test of the fixture, so within one process the painter is installed
    // repeatedly and the call has to bear that.
    void SetUp() override { Orbel::Imaging::installQtSVGPainter(); }
};

} // namespace

TEST_F(QtSVGPainterTest, DocumentDrawsUprightAtItsOwnSize)
{
    const QImage image = rendered(
        ImageModelFactory::instance()->imageModelFromSVG(bytes(RedTop), {40, 30}, Orbel::geometry::AffineTransform()));
    // A wrong size ends the test here, since the probes below would otherwise fall outside the
    // image or on other parts of the document.
    ASSERT_EQ(image.size(), QSize(40, 30));
    const QColor red(255, 0, 0), clear(0, 0, 0, 0);
    // The band fills rows 0 to 9 of 30. Drawn upside down it would fill rows 20 to 29, so that row
    // 2 would be clear and row 28 red.
    EXPECT_TRUE(pixelNear(image, 5, 2, red));
    EXPECT_TRUE(pixelNear(image, 35, 8, red));
    EXPECT_TRUE(pixelNear(image, 5, 15, clear));
    EXPECT_TRUE(pixelNear(image, 35, 28, clear));
}

TEST_F(QtSVGPainterTest, TransformScalesAndPlacesTheDocumentAndTheListClips)
{
    auto* factory = ImageModelFactory::instance();
    Orbel::geometry::AffineTransform placeAndDouble;
    // The translation is set before the scale, so a point is doubled first and moved afterwards: x
    // 40 becomes 80 and then 90. The other way round the move would be doubled too, and the
    // document would start at x 20.
    placeAndDouble.translate(10, 20, 0);
    placeAndDouble.scale(2, 2, 1);
    // 100 x 100, y up: the document covers x 10..90, y 20..80; its red third is y 60..80 (rows 20..40).
    const QImage image = rendered(factory->imageModelFromSVG(bytes(RedTop), {100, 100}, placeAndDouble));
    ASSERT_EQ(image.size(), QSize(100, 100));
    const QColor red(255, 0, 0), clear(0, 0, 0, 0);
    EXPECT_TRUE(pixelNear(image, 15, 22, red));
    EXPECT_TRUE(pixelNear(image, 85, 38, red));
    // Inside the document but under its red third. The next two probes lie outside it, to the left
    // of x 10 and above row 20.
    EXPECT_TRUE(pixelNear(image, 50, 50, clear));
    EXPECT_TRUE(pixelNear(image, 5, 30, clear));
    EXPECT_TRUE(pixelNear(image, 50, 10, clear));

    // Drawn on a canvas through a list that clips to the left half of the canvas.
    Canvas canvas(100, 100);
    const TransformAndClipList list = {Orbel::Graphics::TransformAndClip(
        Orbel::geometry::AffineTransform(), Orbel::Graphics::BezierPath::fromRectangle(Rectangle(0, 0, 50, 100)))};
    canvas.context->drawSVG(bytes(RedTop), Orbel::Foundation::String(L"image/svg+xml"), placeAndDouble, list,
                            {100, 100});
    // The canvas is not flipped: row y is model y.
    const QImage clipped = canvas.finish().convertToFormat(QImage::Format_ARGB32);
    // Both probes are in the red band, which is y 60 to 80 here. Column 75 is also within the
    // document's x 10 to 90, so its being clear is the work of the clip that ends at 50.
    EXPECT_TRUE(pixelNear(clipped, 15, 70, red));
    EXPECT_TRUE(pixelNear(clipped, 75, 70, clear));
}

TEST_F(QtSVGPainterTest, BrokenDocumentDrawsNothing)
{
    // The factory still has to give a model that renders at the 20 x 20 asked for; just its
    // content is missing.
    const QImage image = rendered(ImageModelFactory::instance()->imageModelFromSVG(bytes("<svg><rect"), {20, 20},
                                                                                   Orbel::geometry::AffineTransform()));
    EXPECT_TRUE(imagesNear(image, solidImage(20, 20, QColor(0, 0, 0, 0)), 0));
}

TEST(SVGDocument, RecognisesAnSVGRoot)
{
    struct Case {
        const char* text;
        bool svg;
    };
    // A document type and a comment may stand before the root. The root itself must be svg: one
    // nested inside another element does not count.
    const Case cases[] = {
        {RedTop, true},
        {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\"><!-- c --><svg/>", true},
        {"<html><svg/></html>", false},
        {"\x89PNG\r\n\x1a\n", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Orbel::Imaging::isSVGDocument(bytes(c.text)), c.svg) << c.text;
}

TEST(SVGDocument, SizeFromTheRootInPixels)
{
    struct Case {
        const char* root;
        // In pixels at 90 to the inch: 72pt is one inch and gives 90, and 2cm gives 2 / 2.54 * 90
        // = 70.866.
        Size size;
    };
    // Width and height win over the viewBox when both are usable. With one of them, the other
    // follows the viewBox's proportions: width 100 with a box of 200 x 100 gives height 100 * 100
    // / 200 = 50. A percentage counts as not given, so the viewBox's own size is taken. Where
    // neither source gives a positive size, or the text does not parse, the answer is 320 x 240.
    const Case cases[] = {
        {"<svg width='40' height='30'/>", {40, 30}},
        {"<svg width='40px' height=' 30.5px '/>", {40, 30.5f}},
        {"<svg width='1in' height='72pt'/>", {90, 90}},
        {"<svg width='2cm' height='10mm' viewBox='0 0 1 1'/>", {70.86614f, 35.43307f}},
        {"<svg viewBox='0 0 200 100'/>", {200, 100}},
        {"<svg viewBox='-5,-5,  64,48'/>", {64, 48}},
        {"<svg width='100' viewBox='0 0 200 100'/>", {100, 50}},
        {"<svg height='100%' viewBox='0 0 200 100'/>", {200, 100}},
        {"<svg height='25' viewBox='0 0 200 100'/>", {50, 25}},
        {"<svg width='100%' height='100%'/>", {320, 240}},
        {"<svg width='0' height='0'/>", {320, 240}},
        {"<svg viewBox='0 0 -3 4'/>", {320, 240}},
        {"<svg/>", {320, 240}},
        {"not xml", {320, 240}},
    };
    for (const Case& c : cases) {
        const Size size = Orbel::Imaging::svgDocumentSize(bytes(c.root));
        // The centimetre and millimetre sizes have no exact decimal form, hence a tolerance in
        // place of equality.
        EXPECT_NEAR(size.width, c.size.width, 1e-3) << c.root;
        EXPECT_NEAR(size.height, c.size.height, 1e-3) << c.root;
    }
}
