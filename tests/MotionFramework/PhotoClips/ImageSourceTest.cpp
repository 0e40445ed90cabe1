// Image sources: the orientation tables against the point maps they stand for, natural sizes, the
// failed checks, archive round trips of photo entries and blank sources, and a photo drawn at a frame
// and a rotation.
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ImageSetEntryGraphic.h"
#include "MotionFramework/PhotoClips/ImageSourceContainer.h"

#include "OrbelFoundation/ArchiveTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Loading/DataLoader.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/ProxyTestSupport.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <chrono>

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::waitUntil;
using Kinemora::Testing::withoutLine;
using Orbel::Foundation::Data;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;

namespace {

// Checks photo entries and blank sources from their orientation arithmetic to the pixels they
// draw. Entries come in two kinds: some point at a file that does not exist and carry a size given
// by the test, others wrap an image proxy over real or damaged bytes. Archive tests write a
// source, read it back and compare the bytes of a second archive. Drawing tests turn an image
// model into a QImage and probe single pixels. Where loading matters, the tests hold the loader
// threads or the main-thread queue to fix the order of load, report and destruction.
QByteArray sourceArchiveBytes(const std::shared_ptr<ImageSource>& source)
{
    return Kinemora::Testing::archiveBytesOf(source, L"image-source");
}

// Gives null for a type it does not know. Callers cast the result to the class they expect and
// assert on it before use.
std::shared_ptr<ImageSource> readSource(const QByteArray& bytes)
{
    return ImageSource::unarchiveImageSource(Kinemora::Testing::parseRoot(bytes));
}

// A modification applied to a stored picture of the size (y up); the size afterwards.
Point modified(int modification, const Point& p, const Size& size, Size& after)
{
    // Flips keep the size; the two quarter turns below overwrite it with the sides exchanged.
    after = size;
    switch (modification) {
    case ImageSetEntry::MODIFY_ROTATE_CLOCKWISE:
        after = Size(size.height, size.width);
        // On a 4 x 3 picture the bottom-left corner (0, 0) goes to (0, 4), the top left of the 3 x
        // 4 result.
        return Point(p.y(), size.width - p.x());
    case ImageSetEntry::MODIFY_ROTATE_COUNTER_CLOCKWISE:
        after = Size(size.height, size.width);
        // Here (0, 0) of a 4 x 3 picture goes to (3, 0), the bottom right of the 3 x 4 result.
        return Point(size.height - p.y(), p.x());
    case ImageSetEntry::MODIFY_FLIP_HORIZONTAL:
        return Point(size.width - p.x(), p.y());
    default:
        // Only the vertical flip is left for the default, since the caller loops over just the
        // four modifications.
        return Point(p.x(), size.height - p.y());
    }
}

// A small JPEG of one colour, as documents store thumbnails.
QByteArray jpegThumbnail(const QColor& color)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The highest quality keeps the decoded colour close to the one asked for, which the pixel
    // checks with a small tolerance need.
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

// The size is that of the stored picture before the orientation code applies. The path leads to no
// file, so the entry is unavailable and its size can come only from this argument.
std::shared_ptr<ImageSetEntry> entryOfSize(const Size& size, int code)
{
    auto entry = std::make_shared<ImageSetEntry>();
    entry->initialize(
        std::make_shared<MediaReference>(URL::fromLocalFile(L"/photos/missing.jpg"), MediaReference::MEDIA_ROLE_IMAGE),
        code, Data(), size);
    return entry;
}

} // namespace

TEST(ImageSetEntryTest, ModificationTableMatchesModifyingTheStoredPictureFirst)
{
    // Unequal sides, so that a transform using width for height lands on a different point.
    const Size raw(4, 3);
    // Three corners that are not on one line fix an affine map completely; the fourth point is an
    // extra check inside the picture.
    const Point probes[] = {Point(0, 0), Point(4, 0), Point(0, 3), Point(1, 2)};
    for (int m = ImageSetEntry::MODIFY_ROTATE_CLOCKWISE; m <= ImageSetEntry::MODIFY_FLIP_VERTICAL; ++m) {
        for (int code = ImageSetEntry::FLIP_VERTICAL; code <= ImageSetEntry::ROTATE_270; ++code) {
            // One code has to stand for two steps: first the modification of the stored picture,
            // then the old code.
            const int result = ImageSetEntry::modifiedTransposeType(code, m);
            for (const Point& p : probes) {
                Size after;
                const Point stored = modified(m, p, raw, after);
                // The old code is applied to the modified picture, so its transform needs the size
                // after the modification. The combined code below starts from the raw size.
                const Point expected = stored.transform(ImageSetEntry::orientationTransform(code, after));
                const Point actual = p.transform(ImageSetEntry::orientationTransform(result, raw));
                EXPECT_TRUE(actual.equalAlmost(expected, 1e-4f)) << "modification " << m << " code " << code;
            }
        }
    }
    const auto entry = entryOfSize(Size(2048, 1536), ImageSetEntry::ROTATE_0);
    entry->modifyTransposeTypeBy(ImageSetEntry::MODIFY_ROTATE_CLOCKWISE);
    // ROTATE_270 is a quarter turn clockwise on screen, which is why one clockwise step from
    // upright gives it.
    EXPECT_EQ(entry->transposeType(), ImageSetEntry::ROTATE_270);
    entry->setTransposeType(ImageSetEntry::FLIP_VERTICAL);
    entry->modifyTransposeTypeBy(ImageSetEntry::MODIFY_ROTATE_CLOCKWISE);
    // The turn comes before the flip. In a 4 x 3 picture (1, 2) turns to (2, 3) and the flip in
    // the height of 4 makes it (2, 1), so x and y are exchanged with y up. Flipping first would
    // give the mirror on the other diagonal.
    EXPECT_EQ(entry->transposeType(), ImageSetEntry::TRANSVERSE);
}

TEST(ImageSetEntryTest, FileOrientationsAndOutOfRangeCodes)
{
    // Indexed by orientation less one. Orientations 5 to 8 give 3, 7, 2 and 5, the same codes that
    // the next test lists as exchanging the sides.
    const int expected[] = {4, 1, 6, 0, 3, 7, 2, 5};
    for (int orientation = 1; orientation <= 8; ++orientation)
        EXPECT_EQ(ImageSetEntry::mapOrientation(orientation), expected[orientation - 1]);
    // Each of these four calls breaks one argument only, so the text tells which check stopped it.
    // 15 and 20 lie just outside the modifications.
    EXPECT_EQ(withoutLine(failedCheckText([] { ImageSetEntry::modifiedTransposeType(4, 15); })),
              "MotionFramework/ImageSource: ASSERT FAILED "
              "modification_type >= MODIFY_ROTATE_CLOCKWISE && modification_type <= MODIFY_FLIP_VERTICAL");
    EXPECT_EQ(withoutLine(failedCheckText([] { ImageSetEntry::modifiedTransposeType(4, 20); })),
              "MotionFramework/ImageSource: ASSERT FAILED "
              "modification_type >= MODIFY_ROTATE_CLOCKWISE && modification_type <= MODIFY_FLIP_VERTICAL");
    // The modification 16 is valid here. 8 and -1 lie just outside the codes 0 to 7.
    EXPECT_EQ(withoutLine(failedCheckText([] { ImageSetEntry::modifiedTransposeType(8, 16); })),
              "MotionFramework/ImageSource: ASSERT FAILED type >= FLIP_VERTICAL && type <= ROTATE_270");
    EXPECT_EQ(withoutLine(failedCheckText([] { ImageSetEntry::modifiedTransposeType(-1, 16); })),
              "MotionFramework/ImageSource: ASSERT FAILED type >= FLIP_VERTICAL && type <= ROTATE_270");
}

TEST(ImageSetEntryTest, TurnedCodesExchangeTheNaturalSize)
{
    for (int code = ImageSetEntry::FLIP_VERTICAL; code <= ImageSetEntry::ROTATE_270; ++code) {
        // These four codes contain a quarter turn or a mirror on a diagonal; the others keep width
        // and height in place.
        const bool turned = code == 2 || code == 3 || code == 5 || code == 7;
        EXPECT_EQ(entryOfSize(Size(2048, 1536), code)->naturalSize(), turned ? Size(1536, 2048) : Size(2048, 1536))
            << code;
    }
}

TEST(ImageSetEntryTest, AnEntryNeedsAURL)
{
    // A null importer is accepted, as photo entries elsewhere are made with one, so it is the
    // empty URL that fails.
    EXPECT_EQ(withoutLine(failedCheckText([] { ImageSetEntry::imageSetEntryWithImporter(nullptr, URL()); })),
              "MotionFramework/ImageSource: ASSERT FAILED !url.isEmpty()");
}

TEST(ImageSetEntryTest, ArchiveRoundTripKeepsIdentityAttributesSizeOrientationAndThumbnail)
{
    const auto entry = entryOfSize(Size(2048, 1536), ImageSetEntry::ROTATE_270);
    entry->setValueForImageSourceAttribute(String(L"Beach"), L"imageSourceTitle");
    const QByteArray thumbnail = jpegThumbnail(Qt::blue);
    entry->setThumbnailData(Orbel::Foundation::makeData(thumbnail));

    // Taken before anything is read back, as the reference for the second archive at the end.
    const QByteArray bytes = sourceArchiveBytes(entry);
    EXPECT_TRUE(bytes.contains("type=\"bitmap-image-source\""));
    const auto read = std::dynamic_pointer_cast<ImageSetEntry>(readSource(bytes));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->uuid(), entry->uuid());
    EXPECT_EQ(boost::any_cast<String>(read->valueForImageSourceAttribute(L"imageSourceTitle", String())),
              String(L"Beach"));
    // The entry was made with 2048 x 1536. The exchanged sides show that the stored size and the
    // turning code both came back.
    EXPECT_EQ(read->naturalSize(), Size(1536, 2048));
    EXPECT_EQ(read->transposeType(), ImageSetEntry::ROTATE_270);
    EXPECT_EQ(Orbel::Foundation::getQByteArray(read->thumbnailData()), thumbnail);
    EXPECT_EQ(read->URL(), entry->URL());
    EXPECT_EQ(read->mediaReference()->mediaRole(), MediaReference::MEDIA_ROLE_IMAGE);
    // The name comes from the last part of the path, so it is there even though the file is not.
    EXPECT_EQ(read->name(), String(L"missing.jpg"));
    EXPECT_FALSE(read->available());
    // Comparing whole archives also covers values that have no check of their own above.
    EXPECT_EQ(sourceArchiveBytes(read), bytes);

    // A copy keeps the identity only when asked.
    EXPECT_EQ(entry->copy(true)->uuid(), entry->uuid());
    EXPECT_NE(entry->copy(false)->uuid(), entry->uuid());
    // An unknown source type is read as null, without a failed check.
    EXPECT_EQ(readSource("<image-source type=\"movie-source\"/>"), nullptr);
}

TEST(BlankImageSourceTest, SizeEqualityColourChangesAndRoundTrip)
{
    const auto blank = std::make_shared<BlankImageSource>(Color(0, 0, 1, 1), 4.0f / 3);
    // The ratio 4 / 3 has no exact float, hence the tolerance.
    EXPECT_TRUE(blank->naturalSize().equalAlmost(Size(640, 480), 1e-3f));
    // Equality looks at the colour and not at the aspect ratio: 4 / 3 and 1 compare equal here.
    EXPECT_TRUE(blank->isEqual(std::make_shared<BlankImageSource>(Color(0, 0, 1, 1), 1.0f)));
    EXPECT_FALSE(blank->isEqual(std::make_shared<BlankImageSource>(Color::gray(), 4.0f / 3)));
    // Same size, but a different kind of source.
    EXPECT_FALSE(blank->isEqual(entryOfSize(Size(640, 480), ImageSetEntry::ROTATE_0)));

    int pictureChanges = 0;
    // Counts only signals sent with true.
    blank->changedSignal().connect([&](bool changed) { pictureChanges += changed ? 1 : 0; });
    // The state is a snapshot: it must still match after setting the same colour and stop matching
    // after a new one.
    const auto before = blank->getTimelineState();
    blank->setColor(Color(0, 0, 1, 1));
    EXPECT_EQ(pictureChanges, 0);
    EXPECT_TRUE(before->isEqual(blank->getTimelineState()));
    blank->setColor(Color::red());
    EXPECT_EQ(pictureChanges, 1);
    EXPECT_FALSE(before->isEqual(blank->getTimelineState()));

    const QByteArray bytes = sourceArchiveBytes(blank);
    EXPECT_TRUE(bytes.contains("type=\"blank-image-source\""));
    const auto read = std::dynamic_pointer_cast<BlankImageSource>(readSource(bytes));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->uuid(), blank->uuid());
    EXPECT_EQ(read->color(), Color::red());
    EXPECT_NEAR(read->aspectRatio(), 4.0f / 3, 1e-5); // the archive keeps six digits
    // The first archive already rounded the ratio, and the value read from it must be written with
    // the same digits.
    EXPECT_EQ(sourceArchiveBytes(read), bytes);
}

// A 200 x 100 white photo with a green block 40 wide and 30 high whose right end is red; drawn with a
// 50 x 50 frame centred on the block into a 50 x 50 output.
class PhotoDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage photo(200, 100, QImage::Format_ARGB32);
        photo.fill(Qt::white);
        QPainter painter(&photo);
        painter.fillRect(20, 10, 40, 30, Qt::green); // rows from the top: y up 60 to 90
        // Paints over the last five columns of the green block, 55 to 59, so that the direction of
        // a turn can be seen.
        painter.fillRect(55, 10, 5, 30, Qt::red);
        // Ends painting before the image is saved.
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        const URL url = URL::fromEncoded(L"internal:photo-drawing-test");
        m_proxy.reset(
            new Orbel::Imaging::FileImageProxy(Orbel::Foundation::makeData(png), url, Rectangle(0, 0, 200, 100)));
        // Loads the picture now, so that draw can render it without waiting for a loader.
        m_proxy->forceMediaLoad();
        m_entry = std::make_shared<ImageSetEntry>(m_proxy, url);
    }

    // Frame and output are both 50 x 50, so one photo pixel becomes one output pixel and the
    // expected positions can be worked out by subtraction.
    QImage draw(float rotation) const
    {
        // Block centre: x 40, y up 75.
        const auto model = m_entry->imageModel(Rectangle(15, 50, 50, 50), rotation, Size(50, 50));
        return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    }

    boost::shared_ptr<Orbel::Imaging::ImageProxy> m_proxy;
    std::shared_ptr<ImageSetEntry> m_entry;
};

TEST_F(PhotoDrawingTest, TheFrameSelectsTheBlockAndTheRotationTurnsItTheOtherWay)
{
    using Kinemora::Testing::pixelNear;
    const QColor green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
    EXPECT_EQ(m_entry->naturalSize(), Size(200, 100));

    const QImage upright = draw(0);
    ASSERT_EQ(upright.size(), QSize(50, 50));
    // The frame starts at photo column 15 and at the top row, so the block covers output columns 5
    // to 45 and rows 10 to 40, with red from column 40. The white probes at rows 6 and 44 lie just
    // above and below it.
    EXPECT_TRUE(pixelNear(upright, 25, 25, green));
    EXPECT_TRUE(pixelNear(upright, 8, 25, green));
    EXPECT_TRUE(pixelNear(upright, 42, 25, red));
    EXPECT_TRUE(pixelNear(upright, 25, 6, white));
    EXPECT_TRUE(pixelNear(upright, 25, 44, white));

    // The frame turned a quarter counter-clockwise on the photo: the picture turns clockwise, so the
    // red end comes to the bottom.
    const QImage turned = draw(90);
    // A clockwise quarter turn about (25, 25) takes the upright probes along: the green one at (8,
    // 25) moves to (25, 8) and the red one at (42, 25) to (25, 42).
    EXPECT_TRUE(pixelNear(turned, 25, 25, green));
    EXPECT_TRUE(pixelNear(turned, 25, 8, green));
    EXPECT_TRUE(pixelNear(turned, 25, 42, red));
    EXPECT_TRUE(pixelNear(turned, 6, 25, white));
    EXPECT_TRUE(pixelNear(turned, 44, 25, white));
}

TEST_F(PhotoDrawingTest, OrientationCodeTurnsTheStoredPicture)
{
    using Kinemora::Testing::pixelNear;
    // Turned a quarter clockwise the photo is 100 x 200; its stored top-left corner comes to the top
    // right.
    m_entry->setTransposeType(ImageSetEntry::ROTATE_270);
    EXPECT_EQ(m_entry->naturalSize(), Size(100, 200));
    // The frame is given in the turned picture, so it covers 100 x 200 and not the stored 200 x
    // 100.
    const auto model = m_entry->imageModel(Rectangle(0, 0, 100, 200), 0, Size(100, 200));
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    ASSERT_EQ(image.size(), QSize(100, 200));
    // Stored block x 20..60, rows 10..40 from the top: upright columns 60..90, rows 20..60.
    EXPECT_TRUE(pixelNear(image, 75, 30, QColor(0, 255, 0)));
    // Red was stored in columns 55 to 59, which become rows 55 to 59 after the turn.
    EXPECT_TRUE(pixelNear(image, 75, 57, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 20, 30, QColor(255, 255, 255)));
}

TEST_F(PhotoDrawingTest, ALoadedPictureIsReportedOnTheMainThreadWhileTheEntryLives)
{
    const URL url = URL::fromEncoded(L"internal:photo-drawing-test");
    // Fetches the PNG bytes back through the address under which SetUp created its proxy.
    const Data bytes = Orbel::Imaging::DataLoader::instance().dataForURL(url);
    // Makes an entry over a proxy that has not loaded yet. The entry goes out through the
    // parameter so that the caller alone decides how long it lives, while the proxy is returned
    // separately and can outlast it.
    const auto load = [&](std::shared_ptr<ImageSetEntry>& entry, int& reports) {
        boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(new Orbel::Imaging::FileImageProxy(
            bytes, URL::fromEncoded(L"internal:photo-load-report"), Rectangle(0, 0, 200, 100)));
        entry = std::make_shared<ImageSetEntry>(proxy, url);
        // Counts signals sent with false, which is how a finished load is reported here, in
        // contrast to a change of the picture itself.
        entry->changedSignal().connect([&reports](bool changed) { reports += changed ? 0 : 1; });
        entry->imageProxy();
        return proxy;
    };

    int reports = 0;
    std::shared_ptr<ImageSetEntry> entry;
    const auto proxy = load(entry, reports);
    ASSERT_TRUE(proxy->reload(true));
    // The reload is done but nothing has run the main-thread queue yet, so the entry must still be
    // silent.
    EXPECT_EQ(reports, 0);
    // The loader reports just after the picture is there; run the main-thread queue until it did.
    EXPECT_TRUE(waitUntil([&] { return reports >= 1; }, Kinemora::Testing::DefaultWaitLimit,
                          Orbel::Foundation::ExecuteMainThreadFunctions));

    // An entry gone before the main thread runs its report hears nothing and nothing breaks.
    int goneReports = 0;
    std::shared_ptr<ImageSetEntry> gone;
    const auto otherProxy = load(gone, goneReports);
    // Connected after the entry: once this has heard the load, the entry's report is queued.
    std::atomic<bool> heard{false};
    // The flag is atomic because a loader thread may set it. The connection is declared after the
    // flag, so it is cut before the flag goes away.
    boost::signals2::scoped_connection listening(otherProxy->connectLoadStateChangedObserver(
        [&heard](const boost::shared_ptr<Orbel::Imaging::ImageProxy>&) { heard = true; }));
    ASSERT_TRUE(otherProxy->reload(true));
    // This wait does not run the main-thread functions, unlike the one above, so the report stays
    // queued until the entry is gone.
    ASSERT_TRUE(waitUntil([&] { return heard.load(); }));
    // Has to come before the queue runs; otherwise the report would still find a living entry.
    gone.reset();
    Orbel::Foundation::ExecuteMainThreadFunctions();
    EXPECT_EQ(goneReports, 0);
}

TEST(ImageSetEntryTest, AMissingFileShowsAGrayPlaceholderOfItsSize)
{
    const auto entry = entryOfSize(Size(2048, 1536), ImageSetEntry::ROTATE_90);
    ASSERT_FALSE(entry->available());
    // The code turns the stored 2048 x 1536, so the whole photo is 1536 x 2048 and 1/32 of it is
    // 48 x 64.
    const auto model = entry->imageModel(Rectangle(0, 0, 1536, 2048), 0, Size(48, 64));
    ASSERT_NE(model, nullptr);
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    ASSERT_EQ(image.size(), QSize(48, 64));
    // Both probes sit near opposite corners, away from the word written across the middle.
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 1, 1, QColor(128, 128, 128)));
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 46, 62, QColor(128, 128, 128)));
}

TEST(ImageSetEntryTest, AMissingFileShowsItsStoredThumbnailUnderTheWord)
{
    const auto entry = entryOfSize(Size(2048, 1536), ImageSetEntry::ROTATE_0);
    // The thumbnail is 32 x 24, the same 4 : 3 shape as the photo and the output, so it reaches
    // the corners probed below.
    entry->setThumbnailData(Orbel::Foundation::makeData(jpegThumbnail(Qt::blue)));
    const auto model = entry->imageModel(Rectangle(0, 0, 2048, 1536), 0, Size(64, 48));
    ASSERT_NE(model, nullptr);
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 2, 2, QColor(0, 0, 255), 6));
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 61, 45, QColor(0, 0, 255), 6));
    // The word is written in white across the middle.
    bool white = false;
    // Searches the middle third of the 48 rows and stops at the first hit. The blue thumbnail has
    // almost no red, so a high red value can only come from the lettering.
    for (int x = 0; x < image.width() && !white; ++x)
        for (int y = 16; y < 32 && !white; ++y)
            white = image.pixelColor(x, y).red() > 200;
    EXPECT_TRUE(white);
}

TEST(ImageSetEntryTest, AGraphicOfAMissingFileShowsWhatRenderingShowsOfIt)
{
    // The views' picture of a file that is gone is the entry's "Missing" placeholder, not one that waits
    // for a load that never ends.
    const auto entry = entryOfSize(Size(320, 240), ImageSetEntry::ROTATE_0);
    ASSERT_FALSE(entry->available());
    const auto model = entry->imageSetEntryGraphic()->imageModel();
    ASSERT_NE(model, nullptr);
    const QImage shown = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    // Asked without a frame or size, the entry gives its picture at the natural size, which makes
    // the two images directly comparable.
    const QImage missing = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(entry->imageModel()));
    ASSERT_EQ(shown.size(), QSize(320, 240));
    EXPECT_TRUE(shown == missing);
}

// A PNG of one colour, 320 x 240.
QByteArray pngPhoto(const QColor& color)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ImageSetEntryTest, AGraphicOfAPhotoThatDoesNotDecodeShowsWhatRenderingShowsOfItAndLoadsItOnce)
{
    const Kinemora::Testing::TemporaryFolder folder;
    // Serves twice: its first 33 bytes, 8 of signature and 25 of header chunk, make the cut file,
    // and the whole of it becomes the good file later.
    const QByteArray png = pngPhoto(Qt::green);
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        // A JPEG's first bytes, then nothing a decoder reads.
        {"bogus.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(2000, 'x')},
        // The signature and header of a PNG, without its pixels.
        {"cut.png", png.left(33)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = folder.writeFile(file.name, file.bytes);
        const URL url = URL::fromLocalFile(path.toStdWString().c_str());
        const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(
            new Orbel::Imaging::FileImageProxy(url, Rectangle(0, 0, 320, 240)));
        const auto entry = std::make_shared<ImageSetEntry>(proxy, url);
        // The file exists, and that is enough to be available; that it cannot be decoded shows
        // only when it is loaded.
        ASSERT_TRUE(entry->available());
        const auto graphic = entry->imageSetEntryGraphic();
        int changes = 0;
        graphic->changedSignal().connect([&changes] { ++changes; });

        // Connected after the graphic: once this has heard the load end, the graphic's report is queued.
        std::atomic<int> ends{0};
        // Holds the loaders until the observer below is connected, so the end of the load cannot
        // slip past it.
        Kinemora::Testing::BlockedLoaders loaders;
        // Asking for the model starts the load and returns the picture shown while waiting.
        const auto loading = graphic->imageModel();
        boost::signals2::scoped_connection listening(proxy->connectLoadStateChangedObserver(
            [&ends](const boost::shared_ptr<Orbel::Imaging::ImageProxy>&) { ++ends; }));
        loaders.release();
        // Waits for the loader only. The graphic's own report is delivered by the next line, so
        // that exactly one can be counted.
        ASSERT_TRUE(waitUntil([&] { return ends.load() >= 1; }, std::chrono::seconds(30)));
        Orbel::Foundation::ExecuteMainThreadFunctions();
        EXPECT_EQ(changes, 1);
        const auto shownModel = graphic->imageModel();
        ASSERT_NE(shownModel, nullptr);
        // The failed load must replace the waiting picture, even though there is no photo to show.
        EXPECT_NE(shownModel, loading);
        // Not loaded again by this graphic, nor by the next one a view makes when the entry reports.
        EXPECT_TRUE(proxy->loadFailed());
        const auto next = entry->imageSetEntryGraphic();
        const QImage shown = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(shownModel));
        EXPECT_TRUE(Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(next->imageModel())) == shown);
        EXPECT_TRUE(proxy->loadFailed());
        // One load ended in total, although two graphics asked for the picture.
        EXPECT_EQ(ends.load(), 1);

        // What an export draws of it (after trying the file once more).
        const auto session = boost::make_shared<MotionSession>();
        session->setRenderingMode(0);
        // The frame covers the whole photo at its own size, so the result can be compared with the
        // graphic's picture pixel by pixel.
        const auto drawn = entry->imageModel(Rectangle(0, 0, 320, 240), 0, Size(320, 240), session);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(drawn)) == shown);

        // Another file is loaded.
        entry->useNewPath(
            Orbel::Foundation::makeString(folder.writeFile(QStringLiteral("good-%1.png").arg(file.name), png)));
        // Taken after the path has changed, so that it shows the new file and not the failed one.
        const auto renewed = entry->imageSetEntryGraphic();
        int renewals = 0;
        renewed->changedSignal().connect([&renewals] { ++renewals; });
        {
            // Held until the graphic has asked, so that the load cannot end before it listens.
            Kinemora::Testing::BlockedLoaders renewing;
            // The loaders are released when the block ends, right after this request.
            renewed->imageModel();
        }
        // The main-thread functions run inside this wait, on the test's own thread, so a plain
        // counter is enough here.
        ASSERT_TRUE(waitUntil([&] { return renewals >= 1; }, std::chrono::seconds(30),
                              Orbel::Foundation::ExecuteMainThreadFunctions));
        const QImage picture =
            Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(renewed->imageModel()));
        ASSERT_EQ(picture.size(), QSize(320, 240));
        EXPECT_TRUE(Kinemora::Testing::pixelNear(picture, 160, 120, QColor(0, 255, 0)));
    }
}

TEST_F(PhotoDrawingTest, AGraphicShowsAPlaceholderUntilThePhotoHasLoaded)
{
    const URL url = URL::fromEncoded(L"internal:photo-drawing-test");
    const Data bytes = Orbel::Imaging::DataLoader::instance().dataForURL(url);
    // A separate proxy over the same bytes, because the fixture's own proxy is already loaded and
    // would never show a placeholder.
    boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(new Orbel::Imaging::FileImageProxy(
        bytes, URL::fromEncoded(L"internal:graphic-test"), Rectangle(0, 0, 200, 100)));
    const auto entry = std::make_shared<ImageSetEntry>(proxy, url);
    const auto graphic = entry->imageSetEntryGraphic();
    // Every call makes a new graphic, so a view has to keep the one whose signal it listens to.
    EXPECT_NE(graphic, entry->imageSetEntryGraphic());
    int changes = 0;
    graphic->changedSignal().connect([&changes] { ++changes; });

    // The photo cannot load before the placeholder is taken, however fast the loader is.
    Kinemora::Testing::BlockedLoaders loaders;
    const auto placeholder = graphic->imageModel();
    ASSERT_NE(placeholder, nullptr);
    loaders.release();
    // Generous: a loaded machine can hold the loader thread back for seconds.
    ASSERT_TRUE(waitUntil([&] { return changes >= 1; }, std::chrono::seconds(30),
                          Orbel::Foundation::ExecuteMainThreadFunctions));
    const auto picture = graphic->imageModel();
    EXPECT_NE(picture, placeholder);
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(picture));
    ASSERT_EQ(image.size(), QSize(200, 100));
    // (40, 25) is the centre of the block, which covers columns 20 to 60 and rows 10 to 40, and
    // lies left of the red end.
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, 40, 25, QColor(0, 255, 0)));
}

TEST(ImageSetEntryTest, OwnersAreSetOnceAndARepointedReferenceReloads)
{
    // Stands in as an owner; only its address matters to these checks, so it has no specifier to
    // give.
    struct Owner : ImageSourceContainer {
        std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
        objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>&) const override
        {
            return nullptr;
        }
    } first, second;
    // The entry is declared after both owners and is released before them, so the raw owner
    // pointer it holds stays valid.
    const auto entry = entryOfSize(Size(640, 480), ImageSetEntry::ROTATE_0);
    entry->setImageSourceContainer(&first);
    EXPECT_EQ(withoutLine(failedCheckText([&] { entry->setImageSourceContainer(&second); })),
              "MotionFramework/ImageSource: ASSIGN OWNER FAILED container");
    // The refused assignment leaves the first owner in place.
    EXPECT_EQ(entry->imageSourceContainer(), &first);
    // Ownership moves in two steps: clear the old owner, then set the new one.
    entry->setImageSourceContainer(nullptr);
    entry->setImageSourceContainer(&second);
    EXPECT_EQ(entry->imageSourceContainer(), &second);

    // A reference already owned by one entry is refused by another.
    const auto other = std::make_shared<ImageSetEntry>();
    // The other entry has its own reference from construction and keeps it when the owned one is
    // refused, as the next two checks show.
    EXPECT_EQ(withoutLine(failedCheckText([&] { other->initialize(entry->mediaReference(), 4, Data(), Size()); })),
              "MotionFramework/MediaReference: ASSIGN OWNER FAILED container");
    EXPECT_EQ(other->mediaReference()->mediaReferenceContainer(), other.get());
    EXPECT_EQ(entry->mediaReference()->mediaReferenceContainer(), entry.get());

    int reloads = 0;
    // Connected before the thumbnail is set, so the single count expected below also shows that
    // storing a thumbnail does not report a changed picture.
    entry->changedSignal().connect([&reloads](bool changed) { reloads += changed ? 1 : 0; });
    entry->setThumbnailData(Orbel::Foundation::makeData(jpegThumbnail(Qt::blue)));
    ASSERT_FALSE(entry->thumbnailData().isEmpty());
    // The URL is changed on the reference, not on the entry; the entry learns of it as the
    // reference's owner.
    entry->mediaReference()->setURL(URL::fromLocalFile(L"/photos/found/missing.jpg"));
    EXPECT_EQ(reloads, 1);
    // The thumbnail belonged to the old file, so it is dropped together with the old URL.
    EXPECT_TRUE(entry->thumbnailData().isEmpty());
    EXPECT_EQ(entry->URL(), URL::fromLocalFile(L"/photos/found/missing.jpg"));
}
