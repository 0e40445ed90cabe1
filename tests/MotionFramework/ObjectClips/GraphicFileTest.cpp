// Reading a graphic's file: what kind it is, its natural size, and the hand-back of a background read
// through the main-thread queue.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/ObjectClips/GraphicFile.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

using Orbel::geometry::Size;
using Orbel::MotionFramework::GraphicFile;

namespace {

// Each test picks its own size, so a natural size can be told apart from a default or a leftover
// value.
QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Orbel::Foundation::String pathString(const QString& path)
{
    return Orbel::Foundation::makeString(path);
}

} // namespace

TEST(GraphicFile, KindAndNaturalSize)
{
    Kinemora::Testing::TemporaryFolder folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool readable;
        bool svg;
        Size size;
    };
    // The cases separate name from content. A PNG called wide.dat is still read as a picture, and
    // the suffix .SVG counts in capitals too. An SVG without width and height takes its size from
    // the viewBox, 10 x 20, and one with neither gets 320 x 240. Unreadable files keep an empty
    // size.
    const Case cases[] = {
        {"logo.png", pngOfSize(6, 4), true, false, {6, 4}},
        {"wide.dat", pngOfSize(30, 2), true, false, {30, 2}},
        {"drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'/>", true, true, {64, 48}},
        {"DRAWING.SVG", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20'/>", true, true, {10, 20}},
        // The root decides when the name does not.
        {"drawing.xml", "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg'/>", true, true, {320, 240}},
        {"broken.png", "not a picture", false, false, {}},
        {"empty.png", "", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphicFile file = Orbel::MotionFramework::readGraphicFile(pathString(folder.writeFile(c.name, c.bytes)));
        EXPECT_EQ(file.readable(), c.readable);
        EXPECT_EQ(file.isSVG, c.svg);
        EXPECT_EQ(file.naturalSize, c.size);
        // A bitmap exists only for a readable file that is not SVG; for an SVG the pointer stays
        // null although the file is readable.
        EXPECT_EQ(file.bitmap != nullptr, c.readable && !c.svg);
        if (file.bitmap) {
            EXPECT_EQ(file.bitmap->extent().size, c.size);
        }
    }
    // A file that does not exist gives an unreadable result and no exception.
    EXPECT_FALSE(Orbel::MotionFramework::readGraphicFile(pathString(folder.filePath("missing.png"))).readable());
}

TEST(GraphicFile, SpecialAndOverlongFilesAreUnreadableAndNeverBlock)
{
    Kinemora::Testing::TemporaryFolder folder;
    const QString fifo = folder.filePath("pipe.svg");
    // Opening a pipe without a writer normally blocks the reader, and /dev/zero never reaches an
    // end. Both bear the suffix of a graphic, so the name gives no reason to turn them down.
    ASSERT_TRUE(Kinemora::Testing::makeFifo(fifo));
    const QString device = folder.filePath("zero.png");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    // A valid picture followed by a hole up to one byte past the cap (sparse: it takes no disk).
    const QString overlong = folder.writeFile("overlong.png", pngOfSize(6, 4));
    // The start of the file is still a complete 6 x 4 picture, so the length is what makes it
    // unreadable.
    ASSERT_TRUE(QFile::resize(overlong, Orbel::MotionFramework::MaximumGraphicFileBytes + 1));
    // The last path is the folder itself, which is no regular file either.
    for (const QString& path : {fifo, device, overlong, folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(Kinemora::Testing::endsWithoutBlocking(fifo, [&] {
            const GraphicFile file = Orbel::MotionFramework::readGraphicFile(pathString(path));
            EXPECT_FALSE(file.readable());
            // Nothing read along the way is kept in the result.
            EXPECT_TRUE(file.bytes.isEmpty());
        }));
    }
}

TEST(GraphicFile, BackgroundReadArrivesThroughTheMainThreadQueue)
{
    Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.writeFile("logo.png", pngOfSize(5, 3));
    std::atomic<bool> arrived{false};
    std::thread::id handlerThread;
    Size size;
    // The handler writes to locals of this test, which stay in place while the wait below runs.
    // The flag is set last, so once it is seen the thread id and the size have been written.
    Orbel::MotionFramework::readGraphicFileInBackground(pathString(path), [&](const GraphicFile& file) {
        handlerThread = std::this_thread::get_id();
        size = file.naturalSize;
        arrived = true;
    });
    // Only the main-thread queue runs the handler, however long the read takes.
    ASSERT_TRUE(Kinemora::Testing::waitUntil([&] { return arrived.load(); }, Kinemora::Testing::DefaultWaitLimit,
                                             Orbel::Foundation::ExecuteMainThreadFunctions));
    // The wait runs the queue on the test's own thread, so the handler must have run there and not
    // on the thread that read the file.
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    EXPECT_EQ(size, Size(5, 3));
}
