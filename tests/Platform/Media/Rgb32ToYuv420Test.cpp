/*
 * Holds Rgb32ToYuv420 against swscale's bicubic conversion, first directly and then through
 * VideoFrameConverter. A test draws a Picture from a pattern, converts it in two ways and compares
 * the planes: within one level against the scaler, but bit for bit between the plain and the
 * extended code and between the two row orders. The pixels are computed from position and size
 * alone, so a failing case repeats exactly.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Platform/Media/FFmpeg/VideoFrameConverter.h"
#include "Platform/Media/Rgb32ToYuv420.h"

namespace Kinemora::Platform {
namespace {

struct Picture {
    int width;
    int height;
    // Counted in bytes, while pixels is indexed in 32-bit units: a width of 18 gives rows of 20
    // pixels, which are 80 bytes.
    int bytesPerLine;
    std::vector<std::uint32_t> pixels;
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels.data()); }
};

// Rows on 32-byte strides with room behind, which the scaler writes into at small sizes.
struct Planes {
    int width;
    int height;
    // Both strides round up to a multiple of 32: a width of 46 gives 64 for luma and 32 for the 23
    // chroma columns. The order of the members matters, since they are initialised as declared:
    // the strides need width, the planes need the strides and v needs the size of u.
    int lumaStride;
    int chromaStride;
    // The vectors start zeroed. The test compares the plain and the extended conversion as whole
    // vectors, padding included, which works because bytes that neither writes are equal from the
    // start.
    std::vector<std::uint8_t> y, u, v;
    explicit Planes(const Picture& picture)
        : width(picture.width)
        , height(picture.height)
        , lumaStride((width + 31) / 32 * 32)
        , chromaStride((width / 2 + 31) / 32 * 32)
        , y(std::size_t(lumaStride) * height + 64)
        , u(std::size_t(chromaStride) * height / 2 + 64)
        , v(u.size())
    {
    }
};

using Pattern = std::function<std::uint32_t(int x, int y, int width, int height)>;

std::uint32_t rgb(int red, int green, int blue)
{
    return 0xFF000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | std::uint32_t(blue);
}

// Rows padded by two pixels, which no conversion may read as picture.
Picture pictureOf(int width, int height, const Pattern& pattern)
{
    // The padding is opaque green, so a conversion that runs past the right edge pulls a strong
    // foreign colour into the last columns of a picture that is not green there.
    const int stride = width + 2;
    Picture picture{width, height, stride * 4, std::vector<std::uint32_t>(std::size_t(stride) * height, 0xFF00FF00u)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.pixels[std::size_t(y) * stride + x] = pattern(x, y, width, height);
    }
    return picture;
}

Planes scalerConversion(const Picture& picture)
{
    // Source and target have the same size, so the bicubic filter shows its effect where the
    // chroma planes are halved.
    SwsContext* scaler = sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGB32, picture.width, picture.height,
                                        AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    // Both sides use the BT.709 coefficients. The 1 marks the RGB source as full range and the 0
    // after the second table marks the target as limited range; brightness 0 and 1 << 16, which is
    // 1.0 in 16.16 fixed point, leave contrast and saturation alone.
    sws_setColorspaceDetails(scaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    Planes planes(picture);
    const std::uint8_t* source[4] = {picture.bytes(), nullptr, nullptr, nullptr};
    const int sourceStrides[4] = {picture.bytesPerLine, 0, 0, 0};
    std::uint8_t* target[4] = {planes.y.data(), planes.u.data(), planes.v.data(), nullptr};
    const int targetStrides[4] = {planes.lumaStride, planes.chromaStride, planes.chromaStride, 0};
    sws_scale(scaler, source, sourceStrides, 0, picture.height, target, targetStrides);
    sws_freeContext(scaler);
    return planes;
}

// The flag chooses between the processor's extensions and the plain code; everything else, the
// strides included, is the same, so two results can be compared directly.
Planes ownConversion(const Picture& picture, bool useProcessorExtensions)
{
    Planes planes(picture);
    Rgb32ToYuv420(useProcessorExtensions)
        .convert(picture.bytes(), picture.bytesPerLine, picture.width, picture.height,
                 {planes.y.data(), planes.u.data(), planes.v.data(), planes.lumaStride, planes.chromaStride,
                  planes.chromaStride});
    return planes;
}

// The loops stop at width rather than at stride, so whatever a converter leaves in the padding
// does not count.
int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int stride, int width,
                      int height)
{
    int most = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * stride + x;
            most = std::max(most, std::abs(int(a[at]) - int(b[at])));
        }
    }
    return most;
}

// One stride serves both sides because both Planes must come from pictures of the same size.
// Halving the chroma sizes without rounding holds for even sizes.
void expectWithinALevel(const Planes& converted, const Planes& expected)
{
    const int width = converted.width;
    const int height = converted.height;
    EXPECT_LE(largestDifference(converted.y, expected.y, converted.lumaStride, width, height), 1) << "luma";
    EXPECT_LE(largestDifference(converted.u, expected.u, converted.chromaStride, width / 2, height / 2), 1)
        << "blue chroma";
    EXPECT_LE(largestDifference(converted.v, expected.v, converted.chromaStride, width / 2, height / 2), 1)
        << "red chroma";
}

std::uint32_t noise(int x, int y, int, int)
{
    // The seed depends on the position alone. As widths stay below 7919, no two pixels of a
    // picture share one, and the + 1 keeps the first pixel's seed from being 0.
    std::minstd_rand random(std::uint32_t(y * 7919 + x + 1));
    return std::uint32_t(random()) ^ std::uint32_t(random()) << 16;
}

struct Case {
    std::string name;
    Pattern pattern;
};

std::vector<Case> cases()
{
    std::vector<Case> cases;
    // The ends of the ranges (16, 235, 240) and the pure primaries.
    for (const auto& [name, colour] : {std::pair{"black", rgb(0, 0, 0)},
                                       {"white", rgb(255, 255, 255)},
                                       {"red", rgb(255, 0, 0)},
                                       {"green", rgb(0, 255, 0)},
                                       {"blue", rgb(0, 0, 255)},
                                       {"grey", rgb(128, 128, 128)}})
        cases.push_back({name, [colour = colour](int, int, int, int) { return colour; }});
    // The three channels run in different directions, so swapped channels or exchanged rows and
    // columns change the result.
    cases.push_back({"gradients", [](int x, int y, int width, int height) {
                         return rgb(255 * x / width, 255 * y / height, 255 - 255 * (x + y) / (width + height));
                     }});
    // Edges where the filter's negative taps overshoot, on odd and even rows and columns.
    cases.push_back(
        {"checkerboard", [](int x, int y, int, int) { return (x + y) % 2 ? rgb(255, 0, 255) : rgb(0, 255, 0); }});
    // Chroma rows each cover two picture rows, while these edges fall at rows 3, 6, 9 and so on,
    // by turns between two such pairs and in the middle of one.
    cases.push_back(
        {"stripes of three rows", [](int, int y, int, int) { return y / 3 % 2 ? rgb(255, 255, 0) : rgb(0, 0, 255); }});
    // At 1920x1080 the line lies on row 541 and column 959, both odd; at 18x10 on row 6 and column
    // 8, both even.
    cases.push_back({"a bright line on black", [](int x, int y, int width, int height) {
                         return y == height / 2 + 1 || x == width / 2 - 1 ? rgb(250, 20, 240) : rgb(0, 0, 0);
                     }});
    // Alpha is ignored, as the scaler does.
    cases.push_back({"noise", noise});
    return cases;
}

// Sizes beyond 1080p: the smallest, widths that are not a multiple of the vector width (a plain tail),
// rows where the filter meets both edges.
constexpr std::pair<int, int> Sizes[] = {{1920, 1080}, {2, 10}, {18, 10}, {34, 12}, {62, 14}, {46, 18}};

TEST(Rgb32ToYuv420, MatchesTheScalersBicubicConversionWithinALevel)
{
    for (const Case& c : cases()) {
        for (const auto& [width, height] : Sizes) {
            SCOPED_TRACE(c.name + " at " + std::to_string(width) + "x" + std::to_string(height));
            const Picture picture = pictureOf(width, height, c.pattern);
            const Planes expected = scalerConversion(picture);
            const Planes fast = ownConversion(picture, true);
            const Planes plain = ownConversion(picture, false);
            expectWithinALevel(fast, expected);
            // Exact equality, not one level: together with the check above it also holds the plain
            // code to the scaler's result. Without it a movie's pixels could depend on the
            // processor it was made on.
            EXPECT_TRUE(fast.y == plain.y && fast.u == plain.u && fast.v == plain.v)
                << "the processor's extensions change the result";
        }
    }
}

TEST(Rgb32ToYuv420, TakesEvenSizesOfTenRowsOrMore)
{
    EXPECT_TRUE(Rgb32ToYuv420::converts(1920, 1080));
    EXPECT_TRUE(Rgb32ToYuv420::converts(2, 10));
    // Each pair breaks one rule: an odd width, an odd height, no width at all (0 is even, so that
    // needs its own check) and too few rows.
    for (const auto& [width, height] : {std::pair{1919, 1080}, {1920, 1079}, {0, 10}, {2, 8}})
        EXPECT_FALSE(Rgb32ToYuv420::converts(width, height)) << width << "x" << height;
}

// H.264 frames of the picture's size: every plane where the track's frame keeps it; odd and short sizes
// through the scaler.
TEST(Rgb32ToYuv420, TheWritersH264FramesMatchTheScaler)
{
    for (const auto& [width, height] : {std::pair{1920, 1080}, {46, 18}, {45, 17}, {62, 8}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        MovieVideoSettings settings;
        settings.codec = MovieVideoCodec::H264;
        settings.width = width;
        settings.height = height;
        FFmpeg::VideoFrameConverter converter(settings);
        const Picture picture = pictureOf(width, height, noise);
        FFmpeg::FramePtr frame = converter.newFrame();
        // No owner is passed for the pixels, as picture lives on beyond the conversion.
        converter.convert({picture.bytes(), width, height, picture.bytesPerLine, nullptr}, frame.get());

        SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                            SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(scaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
        // The scaler writes into a frame from the same newFrame(), so format and size agree and
        // the planes can be compared sample by sample, each frame with its own linesize.
        FFmpeg::FramePtr expected = converter.newFrame();
        const std::uint8_t* source[4] = {picture.bytes(), nullptr, nullptr, nullptr};
        const int sourceStrides[4] = {picture.bytesPerLine, 0, 0, 0};
        sws_scale(scaler, source, sourceStrides, 0, height, expected->data, expected->linesize);
        sws_freeContext(scaler);

        for (int plane = 0; plane < 3; ++plane) {
            // Chroma sizes round up, so 45x17 has chroma planes of 23x9; rounding down would leave
            // their last column and row unchecked.
            const int rows = plane ? (height + 1) / 2 : height;
            const int columns = plane ? (width + 1) / 2 : width;
            int most = 0;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < columns; ++x)
                    most = std::max(most,
                                    std::abs(int(frame->data[plane][y * frame->linesize[plane] + x])
                                             - int(expected->data[plane][y * expected->linesize[plane] + x])));
            }
            EXPECT_LE(most, 1) << "plane " << plane;
        }
    }
}

// The picture with its rows in memory from the bottom up, padded as pictureOf pads them.
Picture turnedOver(const Picture& picture)
{
    Picture turned = picture;
    // The stride is in pixels here, so a row moves together with its padding and bytesPerLine
    // stays right for the copy. With 18 rows, row 0 goes to row 17.
    const std::size_t stride = std::size_t(picture.bytesPerLine / 4);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.begin() + std::ptrdiff_t(y * stride), stride,
                    turned.pixels.begin() + std::ptrdiff_t((picture.height - 1 - y) * stride));
    return turned;
}

// The bytes of each plane the frame's format keeps, row by row.
bool samePlanes(const AVFrame& a, const AVFrame& b)
{
    // Format and size are read from a and used for both, so the two frames must agree in them.
    const auto format = AVPixelFormat(a.format);
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    for (int plane = 0; plane < 3; ++plane) {
        // The shift depends on the format: 4:2:0 halves the chroma rows, rounded up (17 become 9),
        // while 4:2:2 keeps them all.
        const int rows = plane ? AV_CEIL_RSHIFT(a.height, description->log2_chroma_h) : a.height;
        // This is the length of a row's picture data in bytes, without the padding that linesize
        // includes, so formats with two bytes a sample are compared in full.
        const int bytes = av_image_get_linesize(format, a.width, plane);
        for (int y = 0; y < rows; ++y) {
            if (!std::equal(a.data[plane] + y * a.linesize[plane], a.data[plane] + y * a.linesize[plane] + bytes,
                            b.data[plane] + y * b.linesize[plane]))
                return false;
        }
    }
    return true;
}

// A frame handed over bottom row first (as the render job hands its frames) is the frame of the same
// picture top row first, bit for bit: through our own conversion (H.264 at even sizes) and through the
// scaler (odd and short sizes, another format, a letterboxed picture of another size).
TEST(Rgb32ToYuv420, AFrameWhoseRowsRunUpConvertsAsThePictureTopRowFirst)
{
    // The movie's size and the picture's are kept apart, because the last row puts a 37x41 picture
    // into a 64x48 movie.
    struct Case {
        MovieVideoCodec codec;
        int width;
        int height;
        int pictureWidth;
        int pictureHeight;
    };
    for (const Case& c :
         {Case{MovieVideoCodec::H264, 1920, 1080, 1920, 1080}, Case{MovieVideoCodec::H264, 46, 18, 46, 18},
          Case{MovieVideoCodec::H264, 45, 17, 45, 17}, Case{MovieVideoCodec::H264, 62, 8, 62, 8},
          Case{MovieVideoCodec::ProRes422, 46, 18, 46, 18}, Case{MovieVideoCodec::H264, 64, 48, 37, 41}}) {
        SCOPED_TRACE(std::to_string(int(c.codec)) + " " + std::to_string(c.pictureWidth) + "x"
                     + std::to_string(c.pictureHeight) + " in " + std::to_string(c.width) + "x"
                     + std::to_string(c.height));
        MovieVideoSettings settings;
        settings.codec = c.codec;
        settings.width = c.width;
        settings.height = c.height;
        FFmpeg::VideoFrameConverter converter(settings);
        const Picture picture = pictureOf(c.pictureWidth, c.pictureHeight, noise);
        const Picture upwards = turnedOver(picture);
        FFmpeg::FramePtr expected = converter.newFrame();
        converter.convert({picture.bytes(), picture.width, picture.height, picture.bytesPerLine, nullptr},
                          expected.get());
        FFmpeg::FramePtr frame = converter.newFrame();
        // The final true says that the rows run up. The pointer still names the start of the
        // memory, which now holds the bottom row, and bytesPerLine stays positive.
        converter.convert({upwards.bytes(), upwards.width, upwards.height, upwards.bytesPerLine, nullptr, true},
                          frame.get());
        // Nothing is allowed to differ here: both frames go through the same converter, so the row
        // order is the one thing that changes between them.
        EXPECT_TRUE(samePlanes(*frame, *expected));
    }
}

} // namespace
} // namespace Kinemora::Platform
