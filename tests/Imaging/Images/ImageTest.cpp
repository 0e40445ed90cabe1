/*
 * Checks that images decode from memory and from disk, copy, scale and encode as expected, then
 * that a bitmap source wrapped around an image hands out reduced copies and direct pixel pointers.
 * The tests build their input with quadrantImage, whose top left quarter is red and bottom right
 * quarter yellow, so sampling a pixel or two shows whether the right region came back at the right
 * scale. Colour tolerances are 0 where pixels must survive exactly and 8 where lossy coding or
 * resampling may shift them. The tests share no state.
 */
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "ImagingTestSupport.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Orbel::Imaging;
using Kinemora::Testing::encodedImage;
using Kinemora::Testing::pixelNear;
using Kinemora::Testing::quadrantImage;
using Orbel::Foundation::Data;
using Orbel::Foundation::makeData;
using Orbel::Foundation::makeString;

namespace {

// One row of the decoding table. The format string does double duty as the encoder's name and the
// file's suffix; source is the pixel layout before encoding, decoded the layout expected after
// reading.
struct DecodeCase {
    const char* format;
    QImage::Format source;
    QImage::Format decoded;
};

class ReadImageTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ReadImageTest, BytesAndPathDecodeToTheStoredSizeAndFormat)
{
    const DecodeCase c = GetParam();
    const QByteArray bytes = encodedImage(quadrantImage(30, 20).convertToFormat(c.source), c.format);
    Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.writeFile(QStringLiteral("photo.") + c.format, bytes);

    // The same expectations run on both overloads. The in-memory one is given no format name, so
    // the bytes alone have to identify it.
    for (const boost::shared_ptr<Image>& image :
         {Image::readImage(makeData(bytes)), Image::readImage(makeString(path))}) {
        // Stops here on a null image, because the lines below dereference it.
        ASSERT_TRUE(image);
        EXPECT_EQ(30, image->pixelsWide());
        EXPECT_EQ(20, image->pixelsHigh());
        EXPECT_EQ(c.decoded, getQImage(image).format());
        // Both samples lie two pixels in from opposite corners (30 - 1 - 2 = 27, 20 - 1 - 2 = 17),
        // far from the quadrant borders where JPEG blurs colours.
        EXPECT_TRUE(pixelNear(getQImage(image), 2, 2, Qt::red, 8));
        EXPECT_TRUE(pixelNear(getQImage(image), 27, 17, Qt::yellow, 8));
    }
}

// TIFF is the one case whose layout changes on the way: ARGB32 goes in and premultiplied ARGB32
// comes out.
INSTANTIATE_TEST_SUITE_P(Formats, ReadImageTest,
                         ::testing::Values(DecodeCase{"jpg", QImage::Format_RGB32, QImage::Format_RGB32},
                                           DecodeCase{"png", QImage::Format_ARGB32, QImage::Format_ARGB32},
                                           DecodeCase{"png", QImage::Format_RGB32, QImage::Format_RGB32},
                                           DecodeCase{"tif", QImage::Format_ARGB32,
                                                      QImage::Format_ARGB32_Premultiplied},
                                           DecodeCase{"webp", QImage::Format_RGB32, QImage::Format_RGB32}));

TEST(ImageTest, UndecodableInputGivesNull)
{
    EXPECT_FALSE(Image::readImage(Data()));
    const char garbage[] = "this is not an image at all";
    EXPECT_FALSE(Image::readImage(Data(garbage, sizeof garbage)));
    // Twenty bytes hold the PNG signature (8), the first chunk's length and type (8) and the width
    // (4), so the data is recognisable as PNG but its header is incomplete.
    QByteArray truncated = encodedImage(quadrantImage(30, 20), "png").left(20);
    EXPECT_FALSE(Image::readImage(makeData(truncated)));
    EXPECT_FALSE(Image::readImage(makeString(QStringLiteral("/nonexistent/photo.jpg"))));
}

TEST(ImageTest, NewImageIsThirtyTwoBitAndCopiesShareNothingWithTheSource)
{
    Image image(8, 6);
    EXPECT_EQ(32, image.depth());
    // Bytes, not bits: 8 pixels of 4 bytes each.
    EXPECT_EQ(32, image.bytesPerLine());

    const boost::shared_ptr<Image> source = makeImage(quadrantImage(8, 6));
    // In an 8 x 6 image the yellow quadrant starts at (4, 3), so the copy's first pixel is yellow
    // only if the offset was honoured.
    const boost::shared_ptr<Image> region = source->copy(4, 3, 4, 3);
    ASSERT_EQ(4, region->pixelsWide());
    EXPECT_TRUE(pixelNear(getQImage(region), 0, 0, Qt::yellow, 0));
    source->bits()[0] = 0x12;
    EXPECT_NE(0x12, region->bits()[0]);
}

TEST(ImageTest, ScaledKeepsOrIgnoresTheAspectRatio)
{
    const boost::shared_ptr<Image> source = makeImage(quadrantImage(40, 20));
    // The width limits the fit: 20 / 40 halves both sides, giving 20 x 10 inside the 20 x 20 box.
    const boost::shared_ptr<Image> fitted = source->scaled(20, 20, true, true);
    EXPECT_EQ(20, fitted->pixelsWide());
    EXPECT_EQ(10, fitted->pixelsHigh());
    const boost::shared_ptr<Image> stretched = source->scaled(20, 20, false, false);
    EXPECT_EQ(20, stretched->pixelsHigh());
}

TEST(ImageTest, EncodingRoundTripsAndIgnoresTheOptions)
{
    const boost::shared_ptr<Image> source = makeImage(quadrantImage(16, 10));
    Orbel::Foundation::Properties options;
    options[makeString(QStringLiteral("quality"))] = 0.1;
    const Data png = source->convertToFormat(makeString(QStringLiteral("png")), options);
    // Compares the encoded bytes, so a quality setting that had any effect on the output would
    // fail here.
    EXPECT_TRUE(png.isEqual(source->convertToFormat(makeString(QStringLiteral("png")), {})));
    const boost::shared_ptr<Image> decoded = Image::readImage(png);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(Kinemora::Testing::imagesNear(getQImage(decoded), getQImage(source), 0));

    const boost::shared_ptr<Image> tiff = Image::readImage(source->TIFFRepresentation());
    ASSERT_TRUE(tiff);
    EXPECT_EQ(16, tiff->pixelsWide());
}

TEST(ImageBitmapSourceTest, ReducedCopiesAreCachedByTheExactRequest)
{
    const boost::shared_ptr<Image> photo = makeImage(quadrantImage(64, 32));
    ImageBitmapSource source(photo);
    EXPECT_EQ(photo, source.image());
    EXPECT_EQ(64, source.pixelsWide());
    EXPECT_EQ(32, source.pixelsHigh());

    // Reduced by 2, the 32 x 16 result spans the whole 64 x 32 photo. Pixel (30, 14) then shows
    // source pixel (60, 28), which is yellow; without the reduction it would still be in the red
    // quadrant.
    const boost::shared_ptr<Image> half = source.copy(0, 0, 32, 16, 2);
    // Shared pointers compare by address, so equality means the very same object was returned.
    // Holding half keeps that address from being reused by the later copies.
    EXPECT_EQ(half, source.copy(0, 0, 32, 16, 2));
    EXPECT_EQ(32, half->pixelsWide());
    EXPECT_EQ(16, half->pixelsHigh());
    EXPECT_TRUE(pixelNear(getQImage(half), 30, 14, Qt::yellow, 8));
    EXPECT_NE(half, source.copy(0, 0, 32, 16, 1));
    EXPECT_NE(half, source.copy(0, 0, 32, 15, 2));
    const boost::shared_ptr<Image> region = source.copy(32, 16, 8, 8, 1);
    EXPECT_TRUE(pixelNear(getQImage(region), 0, 0, Qt::yellow, 0));
}

TEST(ImageBitmapSourceTest, ReducedCopyPadsWhereKeepingTheAspectMakesASideShort)
{
    // 40x21 by 4 fits into 10x5 as 9x5: the last column of the requested 10x5 is transparent.
    ImageBitmapSource source(makeImage(quadrantImage(40, 21)));
    // The height is the limiting side: 40 * 5 / 21 is about 9.5, which leaves 9 whole columns.
    // Column 8 is therefore the last opaque one.
    const boost::shared_ptr<Image> reduced = source.copy(0, 0, 10, 5, 4);
    ASSERT_EQ(10, reduced->pixelsWide());
    ASSERT_EQ(5, reduced->pixelsHigh());
    EXPECT_EQ(0, qAlpha(getQImage(reduced).pixel(9, 2)));
    EXPECT_EQ(255, qAlpha(getQImage(reduced).pixel(8, 2)));
}

TEST(ImageBitmapSourceTest, BitmapPartNeedsThirtyTwoBitsAndAddressesColumnAndRow)
{
    ImageBitmapSource source(makeImage(quadrantImage(8, 6)));
    unsigned char* pixel = nullptr;
    unsigned int depth = 0;
    unsigned int bytesPerRow = 0;
    bool valid = false;
    source.getBitmapPart(0, 0, 3, 2, &pixel, &depth, &bytesPerRow, &valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(32u, depth);
    EXPECT_EQ(32u, bytesPerRow);
    // The pointer leads into the image's own memory: row 2 of 32 bytes plus column 3 of 4 bytes is
    // offset 76.
    EXPECT_EQ(source.image()->bits() + 2 * 32 + 3 * 4, pixel);

    ImageBitmapSource grey(makeImage(quadrantImage(8, 6, QImage::Format_Grayscale8)));
    // Reset because the first call left it true; the failed check must leave it untouched.
    valid = false;
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { grey.getBitmapPart(0, 0, 0, 0, &pixel, &depth, &bytesPerRow, &valid); }),
              "Imaging/Bitmap:56: ASSERT FAILED image()->depth() == 32");
    EXPECT_FALSE(valid);
}

} // namespace
