// The adaptive blur of exported photos: the radius by level and shrink, a sharp edge drawn by a photo
// entry, blurred only when exporting with a level above 0 and a shrink, and the detail of a slow zoom.
#include "MotionFramework/PhotoClips/AdaptiveBlur.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "OrbelFoundation/Data.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cstdint>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

TEST(AdaptiveBlurTest, RadiusGrowsWithLevelAndShrinkFromNoneAtNoShrink)
{
    struct Case {
        unsigned int level;
        float frameWidth;
        float destFrameWidth;
        float radius;
    };
    const Case cases[] = {
        {0, 400, 40, 0},      {1, 400, 40, 2.5f}, {2, 400, 40, 5},
        {3, 400, 40, 7.5f},   {9, 400, 40, 7.5f}, // past the heaviest level
        {2, 150, 100, 0.75f}, // a shrink of 1.5: the full radius
        {2, 100, 100, 0}, // not shrunk
        {2, 160, 100, 0.8f},  {2, 40, 400, 0}, // enlarged
        {2, 400, 0, 0}, // no output width
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(adaptiveBlurRadius(c.level, c.frameWidth, c.destFrameWidth), c.radius)
            << c.level << " " << c.frameWidth << " " << c.destFrameWidth;

    // Below a shrink of 1.5 the radius grows from 0 to the full one without a step.
    for (unsigned int level : {1u, 2u, 3u}) {
        SCOPED_TRACE(level);
        float previous = 0;
        for (int width = 1001; width <= 1500; ++width) {
            const float radius = adaptiveBlurRadius(level, float(width), 1000);
            EXPECT_GT(radius, previous) << width;
            previous = radius;
        }
        EXPECT_NEAR(previous, adaptiveBlurRadius(level, 1500.01f, 1000), 0.002f);
    }
}

// A photo entry over the picture, loaded, under the internal address.
std::shared_ptr<ImageSetEntry> loadedEntry(const QImage& photo, const wchar_t* address,
                                           boost::shared_ptr<Orbel::Imaging::ImageProxy>* proxyOut = nullptr)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    const URL url = URL::fromEncoded(address);
    const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(new Orbel::Imaging::FileImageProxy(
        Orbel::Foundation::makeData(png), url, Rectangle(0, 0, float(photo.width()), float(photo.height()))));
    proxy->forceMediaLoad();
    if (proxyOut)
        *proxyOut = proxy;
    return std::make_shared<ImageSetEntry>(proxy, url);
}

// A 400 x 400 photo, black left of x = 200 and white right of it, drawn whole into 40 x 40: ten photo
// pixels to one output pixel, the edge between output columns 19 and 20.
class AdaptiveBlurDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage photo(400, 400, QImage::Format_RGB32);
        photo.fill(Qt::white);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 200; ++x)
                photo.setPixel(x, y, qRgb(0, 0, 0));
        m_entry = loadedEntry(photo, L"internal:adaptive-blur-test", &m_proxy);
    }

    // The red channel of output columns 19 and 20 in the middle row.
    std::pair<int, int> edge(int renderingMode, float destFrameWidth) const
    {
        const auto session = boost::make_shared<MotionSession>();
        session->setRenderingMode(renderingMode);
        session->setFloatValue(destFrameWidth, L"destFrameWidth");
        const auto model = m_entry->imageModel(Rectangle(0, 0, 400, 400), 0, Size(40, 40), session);
        const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
        EXPECT_EQ(image.size(), QSize(40, 40));
        // Far from the edge the photo stays black and white.
        EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 8, 20, QColor(0, 0, 0), 4));
        EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 31, 20, QColor(255, 255, 255), 4));
        return {image.pixelColor(19, 20).red(), image.pixelColor(20, 20).red()};
    }

    boost::shared_ptr<Orbel::Imaging::ImageProxy> m_proxy;
    std::shared_ptr<ImageSetEntry> m_entry;
};

TEST_F(AdaptiveBlurDrawingTest, OnlyAnExportWithALevelAndALargeShrinkBlursTheEdge)
{
    struct Case {
        const char* what;
        int renderingMode;
        boost::any level; // empty: the default level
        float destFrameWidth;
        bool blurred;
    };
    const Case cases[] = {
        {"export, default level", 0, {}, 40, true},
        {"export, heavy", 0, 3u, 40, true},
        {"export, level 0", 0, 0u, 40, false},
        {"still preview", 1, 3u, 40, false},
        {"playback", 2, 3u, 40, false},
        {"export, not shrunk", 0, 3u, 400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Orbel::Foundation::Properties attributes;
        if (!c.level.empty())
            attributes.setPropertyForKey(c.level, L"adaptiveBlurEnum");
        m_entry->setImageSourceAttributes(attributes);
        const auto [black, white] = edge(c.renderingMode, c.destFrameWidth);
        if (c.blurred) {
            EXPECT_GT(black, 10);
            EXPECT_LT(white, 245);
        } else {
            EXPECT_LE(black, 4);
            EXPECT_GE(white, 251);
        }
    }
}

// Fine detail energy: the mean squared Laplacian of the red channel, away from the border.
double detailEnergy(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const int laplacian = 4 * qRed(image.pixel(x, y)) - qRed(image.pixel(x - 1, y))
                - qRed(image.pixel(x + 1, y)) - qRed(image.pixel(x, y - 1)) - qRed(image.pixel(x, y + 1));
            sum += double(laplacian) * laplacian;
            ++count;
        }
    }
    return sum / count;
}

// A slow zoom out, 2% a frame from no shrink to nearly twice, drawn with the default blur and without: the
// share of detail energy the blur keeps (which takes out what the zoom itself does) falls over the whole
// way to a shrink of 1.5, never by more than a quarter from one frame to the next, even for noise, the
// finest detail there is. Switched on at a shrink of 1.5 the blur took seven eighths of it at once.
TEST(AdaptiveBlurZoom, TheBlurChangesDetailGraduallyBetweenNeighbouringFramesOfASlowZoom)
{
    constexpr int Side = 400;
    constexpr int Output = 160;
    QImage photo(Side, Side, QImage::Format_RGB32);
    std::uint32_t seed = 5;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int level = int(seed >> 24);
            photo.setPixel(x, y, qRgb(level, level, level));
        }
    }
    const auto entry = loadedEntry(photo, L"internal:adaptive-blur-zoom-test");
    const auto session = boost::make_shared<MotionSession>();
    session->setRenderingMode(0);
    session->setFloatValue(float(Output), L"destFrameWidth");

    const auto energyAt = [&](float shrink, unsigned int level) {
        entry->setValueForImageSourceAttribute(level, L"adaptiveBlurEnum");
        const float width = float(Output) * shrink;
        const float corner = (float(Side) - width) / 2;
        const auto model = entry->imageModel(Rectangle(corner, corner, width, width), 0, Size(Output, Output), session);
        return detailEnergy(Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model)));
    };
    double previousShare = 1;
    double largestChange = 1;
    // Short of a shrink of 2, where the photo's pixels fall on whole output pixels again.
    for (int step = 0; step < 50; ++step) {
        const float shrink = 1.0f + 0.02f * float(step);
        const double share = energyAt(shrink, DefaultAdaptiveBlurLevel) / energyAt(shrink, 0);
        largestChange = std::max(largestChange, std::max(share / previousShare, previousShare / share));
        previousShare = share;
    }
    EXPECT_LT(largestChange, 1.3);
}

TEST_F(AdaptiveBlurDrawingTest, HeavierLevelsBlurMore)
{
    int previous = -1;
    for (unsigned int level : {1u, 2u, 3u}) {
        m_entry->setValueForImageSourceAttribute(level, L"adaptiveBlurEnum");
        const int black = edge(0, 40).first;
        EXPECT_GT(black, previous) << level;
        previous = black;
    }
}

} // namespace
