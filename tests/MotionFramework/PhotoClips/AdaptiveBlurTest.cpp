// The adaptive blur of exported photos: the radius by level and shrink, and a sharp edge drawn by a
// photo entry, blurred only when exporting with a level above 0 and a large shrink.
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

using namespace Orbel::MotionFramework;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

TEST(AdaptiveBlurTest, RadiusGrowsWithLevelAndShrinkAboveOneAndAHalf)
{
    struct Case {
        unsigned int level;
        float frameWidth;
        float destFrameWidth;
        float radius;
    };
    const Case cases[] = {
        {0, 400, 40, 0},     {1, 400, 40, 2.5f}, {2, 400, 40, 5},
        {3, 400, 40, 7.5f},  {9, 400, 40, 7.5f}, // past the heaviest level
        {2, 150, 100, 0}, // a shrink of exactly 1.5 is left sharp
        {2, 160, 100, 0.8f}, {2, 40, 400, 0}, // enlarged
        {2, 400, 0, 0}, // no output width
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(adaptiveBlurRadius(c.level, c.frameWidth, c.destFrameWidth), c.radius)
            << c.level << " " << c.frameWidth << " " << c.destFrameWidth;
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
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        const URL url = URL::fromEncoded(L"internal:adaptive-blur-test");
        m_proxy.reset(
            new Orbel::Imaging::FileImageProxy(Orbel::Foundation::makeData(png), url, Rectangle(0, 0, 400, 400)));
        m_proxy->forceMediaLoad();
        m_entry = std::make_shared<ImageSetEntry>(m_proxy, url);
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
        {"export, shrink of 400 / 300", 0, 3u, 300, false},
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
