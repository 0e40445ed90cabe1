// Render threads share one decoded photo: under the thread sanitizer this shows that blurring and drawing
// it from several threads at once only reads it.
#include "ImageModelTestSupport.h"
#include "ImagingTestSupport.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Loading/DataLoader.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <thread>
#include <vector>

using namespace Orbel::Imaging;

namespace {

TEST(SharedDecodedPhotosThreads, ThreadsBlurAndDrawTheSharedPhotoAlike)
{
    QImage photo(90, 60, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + 3 * y) % 256));
    Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.writeFile("photo.png", Kinemora::Testing::encodedImage(photo, "PNG"));
    const Orbel::Foundation::URL url = Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path));

    constexpr int kThreads = 4;
    std::vector<QImage> frames(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            const boost::shared_ptr<BitmapSource> bitmap = DataLoader::instance().bitmapSourceForURL(url);
            if (!bitmap)
                return;
            auto& factory = Kinemora::Testing::factory();
            Orbel::geometry::AffineTransform shrink;
            shrink.scale(0.6, 0.6, 1);
            const auto model = factory.imageModelCroppedBy(
                factory.imageModelTransformedBy(
                    factory.imageModelGaussian2BlurredByRadius(factory.imageModelFromImage(bitmap->image()), 0.7f),
                    shrink),
                Orbel::geometry::Rectangle(0, 0, 40, 30));
            frames[std::size_t(i)] = getQImage(Image::imageFromImageModel(model));
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(frames[std::size_t(i)].isNull());
        EXPECT_EQ(frames[std::size_t(i)], frames[0]);
    }
}

} // namespace
