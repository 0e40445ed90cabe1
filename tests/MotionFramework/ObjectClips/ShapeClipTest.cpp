// Shape clips: the archive form, the observed properties and the filled shape in its frame.
#include "MotionTestSupport.h"

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "OrbelFoundation/Color.h"
#include "Support/PixelAssertions.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;

namespace {

// The clip's picture at 1 s over black, 160 x 120, top row first.
QImage render(const std::shared_ptr<NewShapeClip>& clip)
{
    auto* factory = Orbel::Imaging::ImageModelFactory::instance();
    // 120 lines are half of the 240 reference lines, so one shape unit is half a pixel here.
    const Size size(160, 120);
    // An opaque black base makes unfilled pixels compare as plain black instead of as transparent
    // ones.
    ImageModelPtr picture = factory->imageModelWithColor(Rectangle::fromSize(size), size, Color(0, 0, 0, 1),
                                                         Orbel::Imaging::CompositionModeSourceOver);
    // A clip that gives no picture leaves the base as it is. 1 s lies inside the 4 seconds that
    // placedShape sets, and that shape gets no fades, so it is drawn at full strength.
    if (const auto shape = clip->imageModelForTime(MediaTime(1.0f), size, MotionSessionPtr(new MotionSession)))
        picture = factory->imageModelCompositedOver(shape, picture, Orbel::Imaging::CompositionModeSourceOver);
    // Pins the pixel format, so that the comparisons don't depend on what the image was rendered
    // in.
    return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(picture))
        .convertToFormat(QImage::Format_ARGB32);
}

// The shape size is left at its default of 80 x 60, which the pixel positions in the drawing test
// rely on. The location is off centre in both directions, so a swapped or flipped axis shows.
std::shared_ptr<NewShapeClip> placedShape(int shapeType)
{
    const auto clip = std::make_shared<NewShapeClip>();
    clip->setDuration(MediaTime(4.0f));
    clip->setLocation(Point(0.25f, 0.75f));
    clip->setShapeType(shapeType);
    clip->setColor(Color(0, 1, 0, 1));
    return clip;
}

TEST(ShapeClip, DefaultsAndTheClipFactoryRow)
{
    // An element with nothing but its type must still give a usable clip, with every property at
    // its default.
    const auto read = NewClip::unarchiveClip(Kinemora::Testing::parseRoot("<clip type=\"shape-clip\"/>"));
    const auto shape = std::dynamic_pointer_cast<NewShapeClip>(read);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->shapeType(), NewShapeClip::SHAPE_RECTANGLE);
    EXPECT_EQ(shape->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(shape->shapeSize(), Size(80, 60));
    // 80 x 60 units of a 240-line destination, at scale 2, in 2048 x 1536.
    shape->setScale(2.0f);
    // 1536 / 240 = 6.4 pixels per unit, so the width is 80 * 6.4 * 2 = 1024 and the height 60 *
    // 6.4 * 2 = 768.
    const Size object = shape->objectSizeForDestinationRect(Rectangle(0, 0, 2048, 1536));
    EXPECT_FLOAT_EQ(object.width, 1024.0f);
    EXPECT_FLOAT_EQ(object.height, 768.0f);
}

TEST(ShapeClip, ArchiveRoundTrip)
{
    // Type, colour, size and name are all set away from the defaults, as a value missing from the
    // archive would otherwise read back as if it had been kept.
    const auto clip = placedShape(NewShapeClip::SHAPE_ELLIPSE);
    clip->setShapeSize(Size(30, 45));
    clip->setName(String(L"dot"));
    clip->setFadeOutTime(MediaTime(0.5f));
    QByteArray written;
    const auto element = archivedElement(clip, &written);
    EXPECT_EQ(element->attribute(L"type"), String(L"shape-clip"));
    const auto read = std::dynamic_pointer_cast<NewShapeClip>(NewClip::unarchiveClip(element));
    ASSERT_TRUE(read);
    // Reading an archive restores the clip's identity along with its values.
    EXPECT_EQ(read->uuid(), clip->uuid());
    EXPECT_EQ(read->shapeType(), NewShapeClip::SHAPE_ELLIPSE);
    EXPECT_EQ(read->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(read->shapeSize(), Size(30, 45));
    EXPECT_EQ(read->name(), String(L"dot"));
    EXPECT_EQ(read->location(), Point(0.25f, 0.75f));
    EXPECT_EQ(read->duration(), MediaTime(4.0f));
    EXPECT_EQ(read->fadeOutTime(), MediaTime(0.5f));
    QByteArray again;
    archivedElement(read, &again);
    // Comparing the bytes also covers properties not checked one by one above: whatever the reader
    // drops or changes makes the second archive differ.
    EXPECT_EQ(again, written);

    // A copy is the same shape.
    const auto copied = std::dynamic_pointer_cast<NewShapeClip>(clip->copy(false));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->shapeType(), NewShapeClip::SHAPE_ELLIPSE);
    EXPECT_EQ(copied->shapeSize(), Size(30, 45));
    EXPECT_EQ(copied->color(), Color(0, 1, 0, 1));
}

// Reading is lenient and setting is strict. An unknown shape type in an archive becomes a
// rectangle, while the same kind of value passed to the setter fails a check.
TEST(ShapeClip, BrokenArchivedValuesFallBackToTheDefaults)
{
    const auto read = std::dynamic_pointer_cast<NewShapeClip>(NewClip::unarchiveClip(
        Kinemora::Testing::parseRoot("<clip type=\"shape-clip\"><shape-type type=\"int\">7</shape-type></clip>")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->shapeType(), NewShapeClip::SHAPE_RECTANGLE);
    // 2 is not a shape type, so the setter refuses it.
    EXPECT_EQ(failedCheck([&] { read->setShapeType(2); }), "ASSERT FAILED isShapeType(shapeType)");
}

TEST(ShapeClip, ADrawnShapeFillsItsFrameWithItsColour)
{
    // 80 x 60 units at 120 lines: 40 x 30, centred on (40, 90) y up: x 20..60, rows 15..45.
    const QColor FillGreen(0, 255, 0), Unfilled(0, 0, 0);
    // The samples lie 2 or 3 pixels to either side of the edges, clear of any smoothing. The last
    // one, at row 90, is where the shape would land if y were taken as pointing down.
    const QImage rectangle = render(placedShape(NewShapeClip::SHAPE_RECTANGLE));
    for (const auto& [x, y, color] :
         {std::make_tuple(22, 17, FillGreen), std::make_tuple(58, 43, FillGreen), std::make_tuple(40, 30, FillGreen),
          std::make_tuple(17, 30, Unfilled), std::make_tuple(63, 30, Unfilled), std::make_tuple(40, 12, Unfilled),
          std::make_tuple(40, 48, Unfilled), std::make_tuple(40, 90, Unfilled)})
        EXPECT_TRUE(pixelNear(rectangle, x, y, color)) << "rectangle at " << x << ", " << y;

    // Same frame, with half axes of 20 and 15. The corner sample (22, 17) gives (18 / 20)^2 + (13
    // / 15)^2 = 1.56, which is over 1 and so outside, although the rectangle covers it. At (22,
    // 30) the sum is 0.81, inside.
    const QImage ellipse = render(placedShape(NewShapeClip::SHAPE_ELLIPSE));
    for (const auto& [x, y, color] :
         {std::make_tuple(40, 30, FillGreen), std::make_tuple(22, 30, FillGreen), std::make_tuple(40, 17, FillGreen),
          std::make_tuple(22, 17, Unfilled), std::make_tuple(58, 43, Unfilled)})
        EXPECT_TRUE(pixelNear(ellipse, x, y, color)) << "ellipse at " << x << ", " << y;
}

TEST(ShapeClip, KeyValueCodingReadsAndWritesTheShapeKeys)
{
    const auto clip = std::make_shared<NewShapeClip>();
    // The cast to int matters: boost::any keeps the exact type it is given, so the bare enumerator
    // would be stored as the enum and not as an int.
    clip->setValueForKey(boost::any(int(NewShapeClip::SHAPE_ELLIPSE)), L"shapeType");
    clip->setValueForKey(boost::any(Color(0, 0, 1, 1)), L"color");
    clip->setValueForKey(boost::any(Size(10, 20)), L"shapeSize");
    // any_cast throws unless the stored type matches exactly, so these lines check the type each
    // key hands out as well as its value.
    EXPECT_EQ(boost::any_cast<int>(clip->valueForKey(L"shapeType")), int(NewShapeClip::SHAPE_ELLIPSE));
    EXPECT_EQ(boost::any_cast<Color>(clip->valueForKey(L"color")), Color(0, 0, 1, 1));
    EXPECT_EQ(boost::any_cast<Size>(clip->valueForKey(L"shapeSize")), Size(10, 20));
}

} // namespace
