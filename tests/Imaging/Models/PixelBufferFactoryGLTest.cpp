// The kept pixel buffer, the buffer other threads share, and what drawing lists do where no OpenGL can be had.
#include "DrawingListTestSupport.h"
#include "Imaging/PainterTestSupport.h"
#include "Platform/GL/PixelBuffer.h"
#include "Support/PixelAssertions.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace Kinemora::Testing {
namespace {

using Orbel::Imaging::PixelBufferFactory;

class PixelBufferFactoryTest : public GLTest {};

TEST_F(PixelBufferFactoryTest, SameSizeReusesTheBufferAndAnotherSizeReplacesIt)
{
    PixelBufferFactory factory;
    const auto first = factory.makePixelBuffer(40, 30);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isValid());
    EXPECT_EQ(first->width(), 40);
    EXPECT_EQ(first->height(), 30);
    EXPECT_EQ(factory.makePixelBuffer(40, 30), first);

    const auto other = factory.makePixelBuffer(30, 40);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->width(), 30);
    // Only the last size is kept.
    EXPECT_NE(factory.makePixelBuffer(40, 30), first);

    // A copy starts without a buffer; assignment keeps the target's.
    const auto kept = factory.makePixelBuffer(12, 12);
    PixelBufferFactory copy(factory);
    EXPECT_NE(copy.makePixelBuffer(12, 12), kept);
    PixelBufferFactory assigned;
    const auto assignedKept = assigned.makePixelBuffer(12, 12);
    assigned = factory;
    EXPECT_EQ(assigned.makePixelBuffer(12, 12), assignedKept);
}

TEST_F(PixelBufferFactoryTest, DrawingListsDrawInTheKeptBufferOfTheirSize)
{
    PixelBufferFactory* const factory = PixelBufferFactory::instance();
    EXPECT_EQ(PixelBufferFactory::instance(), factory);
    const QImage source = solidImage(20, 10, Qt::red);
    const auto held = factory->makePixelBuffer(21, 11);

    const QImage once = renderedDrawingList({plainEntry(imageModel(source))}, 20, 10);
    const QImage twice = renderedDrawingList({plainEntry(imageModel(source))}, 20, 10);
    EXPECT_EQ(factory->makePixelBuffer(21, 11), held);
    EXPECT_TRUE(imagesNear(once, source, 0));
    EXPECT_TRUE(imagesNear(twice, source, 0));

    renderedDrawingList({plainEntry(imageModel(source))}, 30, 10);
    EXPECT_EQ(factory->makePixelBuffer(31, 11)->width(), 31);
    EXPECT_NE(factory->makePixelBuffer(21, 11), held);
}

// Threads other than the application's share one buffer while any holds it and draw in it in turn: each
// drawing gets its own pixels, also while the other thread draws another colour at once.
TEST_F(PixelBufferFactoryTest, OtherThreadsShareOneBufferAndDrawInItInTurn)
{
    PixelBufferFactory* const factory = PixelBufferFactory::instance();
    const auto applications = factory->makePixelBuffer(21, 11);
    const QImage sources[] = {solidImage(20, 10, Qt::red), solidImage(20, 10, Qt::blue)};
    constexpr int kDrawings = 40;
    struct Seen {
        std::shared_ptr<Platform::PixelBuffer> held;
        Platform::PixelBufferBackend backend = Platform::PixelBufferBackend::None;
        int wrong = 0;
    } seen[2];
    std::atomic<int> holding{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i) {
        workers.emplace_back([&, i] {
            Seen& s = seen[i];
            s.held = factory->makePixelBuffer(21, 11);
            s.backend = s.held->backend();
            // Both hold the buffer before either draws, so neither could have made one of its own.
            ++holding;
            while (holding < 2)
                std::this_thread::yield();
            for (int k = 0; k < kDrawings; ++k) {
                if (!imagesNear(renderedDrawingList({plainEntry(imageModel(sources[i]))}, 20, 10), sources[i], 0))
                    ++s.wrong;
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(seen[0].held, seen[1].held);
    EXPECT_NE(seen[0].held, applications);
    for (const Seen& s : seen) {
        // Qt's OpenGL draws only on the application's thread.
        EXPECT_EQ(s.backend, Platform::PixelBufferBackend::Egl);
        EXPECT_EQ(s.wrong, 0);
    }
    EXPECT_EQ(factory->makePixelBuffer(21, 11), applications);

    // Once every thread let go, the buffer goes and the next thread gets a new one that draws as well.
    std::weak_ptr<Platform::PixelBuffer> shared = seen[0].held;
    seen[0].held.reset();
    seen[1].held.reset();
    EXPECT_TRUE(shared.expired());
    QImage drawn;
    std::thread later([&] { drawn = renderedDrawingList({plainEntry(imageModel(sources[0]))}, 20, 10); });
    later.join();
    EXPECT_TRUE(imagesNear(drawn, sources[0], 0));
}

// Frames that asked for no buffer, counted on the calling thread: the buffer goes after IdleFramesKept of
// them in a row, a frame that used it starts the count again, and the next drawing list gets a new one.
TEST_F(PixelBufferFactoryTest, ABufferGoesAfterFramesThatDrewWithoutIt)
{
    constexpr unsigned int kept = PixelBufferFactory::IdleFramesKept;
    const QImage source = solidImage(20, 10, Qt::red);
    const auto idleFrames = [](PixelBufferFactory& factory, unsigned int count) {
        for (unsigned int i = 0; i < count; ++i)
            factory.releaseIdleBuffer();
    };
    const auto check = [&](PixelBufferFactory& factory) {
        std::weak_ptr<Platform::PixelBuffer> first = factory.makePixelBuffer(21, 11);
        // The frame that made it, then all but one of the idle frames.
        idleFrames(factory, kept);
        EXPECT_FALSE(first.expired());
        // A frame that draws starts the count again.
        EXPECT_EQ(factory.makePixelBuffer(21, 11), first.lock());
        idleFrames(factory, kept);
        EXPECT_FALSE(first.expired());
        idleFrames(factory, 1);
        EXPECT_TRUE(first.expired());
        // Further idle frames change nothing; drawing makes a new buffer that draws as the first did.
        idleFrames(factory, 2 * kept);
        const auto second = factory.makePixelBuffer(21, 11);
        ASSERT_TRUE(second);
        EXPECT_TRUE(second->isValid());
        EXPECT_TRUE(imagesNear(renderedDrawingList({plainEntry(imageModel(source))}, 20, 10), source, 0));
    };
    // The drawing lists draw through the process-wide factory, in the buffer of the thread that draws.
    PixelBufferFactory* const factory = PixelBufferFactory::instance();
    {
        SCOPED_TRACE("the application's thread");
        check(*factory);
    }
    {
        SCOPED_TRACE("another thread");
        std::thread worker([&] { check(*factory); });
        worker.join();
    }
}

TEST_F(PixelBufferFactoryTest, CapabilityCheckFollowsTheSeam)
{
    EXPECT_TRUE(Orbel::Imaging::hasPixelBuffers());
    {
        NoOpenGL noOpenGL;
        EXPECT_FALSE(Orbel::Imaging::hasPixelBuffers());
        EXPECT_FALSE(PixelBufferFactory::instance()->makePixelBuffer(16, 16)->isValid());
    }
    EXPECT_TRUE(Orbel::Imaging::hasPixelBuffers());
}

TEST_F(PixelBufferFactoryTest, WithoutOpenGLDrawingListsDrawNothing)
{
    NoOpenGL noOpenGL;
    const ModelPtr list = drawingListModel({plainEntry(imageModel(solidImage(32, 32, Qt::red)))}, 32, 32);
    const QImage image = Orbel::Imaging::getQImage(list->image());
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_TRUE(pixelNear(image, 0, 0, QColor(0, 0, 0, 0), 0));
    EXPECT_TRUE(pixelNear(image, 31, 31, QColor(0, 0, 0, 0), 0));

    // Over other drawing: the painter's pixels stay as they were.
    Canvas canvas(32, 32);
    canvas.image.fill(Qt::white);
    canvas.context->drawImageModel(list);
    canvas.context->drawImageModel(solidModel(Orbel::geometry::Rectangle(0, 0, 8, 8), Qt::blue));
    const QImage& painted = canvas.finish();
    EXPECT_TRUE(pixelNear(painted, 20, 20, Qt::white, 0));
    EXPECT_TRUE(pixelNear(painted, 2, 2, Qt::blue, 0));
}

TEST_F(PixelBufferFactoryTest, CanvasSizesWithoutPixelsDrawNothing)
{
    const struct {
        float width, height;
    } sizes[] = {{0, 10}, {-5, 10}, {10, std::nanf("")}, {1e30f, 10}, {10, -1e30f}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        Canvas canvas(16, 16);
        auto context = boost::static_pointer_cast<Orbel::Imaging::QPainterGraphicsContext>(canvas.context);
        context->drawImageModelDrawingList({plainEntry(imageModel(solidImage(8, 8, Qt::red)))},
                                           Orbel::geometry::Size(size.width, size.height), {});
        const QImage& image = canvas.finish();
        EXPECT_TRUE(pixelNear(image, 4, 4, QColor(0, 0, 0, 0), 0));
    }
}

} // namespace
} // namespace Kinemora::Testing
