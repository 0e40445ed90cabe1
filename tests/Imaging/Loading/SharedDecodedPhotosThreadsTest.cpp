// Render threads share one decoded photo: under the thread sanitizer this shows that blurring and drawing
// it from several threads at once (as a blurred copy or folded into the drawing) only reads it, and that
// callers arriving during its decode wait for it.
#include "ImageModelTestSupport.h"
#include "ImagingTestSupport.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Loading/DataLoader.h"
#include "Imaging/Loading/SharedDecodedPhotos.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QImage>

#include <chrono>
#include <condition_variable>
#include <mutex>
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

    // The blur as a copy, and folded into the shrinking drawing.
    for (const bool folded : {false, true}) {
        SCOPED_TRACE(folded ? "folded" : "copy");
        constexpr int kThreads = 4;
        std::vector<QImage> frames(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                const boost::shared_ptr<BitmapSource> bitmap = DataLoader::instance().bitmapSourceForURL(url);
                if (!bitmap)
                    return;
                auto& factory = Kinemora::Testing::factory();
                const auto input = factory.imageModelFromImage(bitmap->image());
                Orbel::geometry::AffineTransform shrink;
                shrink.scale(0.6, 0.6, 1);
                const auto model = factory.imageModelCroppedBy(
                    factory.imageModelTransformedBy(folded ? factory.imageModelGaussian2BlurredForShrinking(input, 0.7f)
                                                           : factory.imageModelGaussian2BlurredByRadius(input, 0.7f),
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
}

TEST(SharedDecodedPhotosThreads, CallersDuringADecodeWaitForItInsteadOfDecodingAgain)
{
    Kinemora::Testing::TemporaryFolder folder;
    QImage red(6, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = folder.writeFile("waited.png", Kinemora::Testing::encodedImage(red, "PNG"));

    // The first decode holds on until a second decode starts (the fault) or the others have had ample
    // time to arrive and wait; a failed first decode leaves the next caller to decode.
    std::mutex mutex;
    std::condition_variable changed;
    int decodes = 0;
    const auto decode = [&](bool fail) -> boost::shared_ptr<BitmapSource> {
        std::unique_lock<std::mutex> lock(mutex);
        const int index = ++decodes;
        changed.notify_all();
        if (index == 1)
            changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return decodes > 1; });
        if (fail && index == 1)
            return {};
        return boost::make_shared<ImageBitmapSource>(makeImage(QImage(path)));
    };

    for (const bool firstFails : {false, true}) {
        SCOPED_TRACE(firstFails ? "the first decode fails" : "the first decode succeeds");
        decodes = 0;
        constexpr int callers = 6;
        std::vector<boost::shared_ptr<BitmapSource>> results(callers);
        std::vector<std::thread> threads;
        for (int i = 0; i < callers; ++i)
            threads.emplace_back([&, i] { results[i] = sharedDecodedPhoto(path, [&] { return decode(firstFails); }); });
        for (auto& thread : threads)
            thread.join();

        // Without the first decode's photo, one waiting caller decodes and the rest share its photo.
        EXPECT_EQ(decodes, firstFails ? 2 : 1);
        int nulls = 0;
        for (const auto& result : results) {
            if (!result) {
                ++nulls;
                continue;
            }
            EXPECT_EQ(result, results[0] ? results[0] : results[1]);
        }
        EXPECT_EQ(nulls, firstFails ? 1 : 0);
    }
}

} // namespace
