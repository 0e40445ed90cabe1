/*
 * Checks that sharedDecodedPhoto gives every caller the same bitmap while somebody holds it and
 * the file is unchanged, and decodes again otherwise. CountingDecoder supplies the decode callback
 * and counts its runs, so the tests can tell a shared photo from a fresh one by the pointer and
 * the count. The shared pointers held by a test matter: dropping them is what lets a photo go.
 */
#include "Imaging/Loading/SharedDecodedPhotos.h"
#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Loading/DataLoader.h"
#include "ImagingTestSupport.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QImage>

using namespace Orbel::Imaging;
using Kinemora::Testing::TemporaryFolder;

namespace {

// The width tells two pictures apart after decoding, when only the bitmap's size is checked.
QByteArray pngOf(const QColor& colour, int width)
{
    QImage image(width, 4, QImage::Format_RGB32);
    image.fill(colour);
    return Kinemora::Testing::encodedImage(image, "PNG");
}

// A decoder that counts its calls and gives a bitmap of the file as it is now.
struct CountingDecoder {
    QString path;
    int calls = 0;

    boost::shared_ptr<BitmapSource> operator()()
    {
        ++calls;
        const QImage image(path);
        // A missing or undecodable file gives a null pointer, which stands for a failed decode.
        if (image.isNull())
            return {};
        return boost::make_shared<ImageBitmapSource>(makeImage(image));
    }
    // Goes through the shared store with this object as the decoder, so `calls` rises only when
    // the store has no usable photo.
    boost::shared_ptr<BitmapSource> load()
    {
        return sharedDecodedPhoto(path, [this] { return (*this)(); });
    }
};

TEST(SharedDecodedPhotos, OneDecodedPhotoServesEveryHolderOfAnUnchangedFile)
{
    TemporaryFolder folder;
    CountingDecoder decoder{folder.writeFile("red.png", pngOf(Qt::red, 6))};

    const boost::shared_ptr<BitmapSource> first = decoder.load();
    ASSERT_TRUE(first);
    // `first` is still held here, which keeps the photo available; the same pointer comes back and
    // the count stays at 1.
    EXPECT_EQ(decoder.load(), first);
    EXPECT_EQ(decoder.calls, 1);

    // Through the loader every photo proxy uses, too.
    const Orbel::Foundation::URL url =
        Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(decoder.path));
    const boost::shared_ptr<BitmapSource> viaLoader = DataLoader::instance().bitmapSourceForURL(url);
    EXPECT_EQ(DataLoader::instance().bitmapSourceForURL(url), viaLoader);
}

TEST(SharedDecodedPhotos, AChangedOrReleasedPhotoIsDecodedAgain)
{
    TemporaryFolder folder;
    CountingDecoder decoder{folder.writeFile("photo.png", pngOf(Qt::red, 6))};

    boost::shared_ptr<BitmapSource> held = decoder.load();
    ASSERT_TRUE(held);
    // Rewritten with another picture: the holder keeps the old one, a new caller gets the new one.
    folder.writeFile("photo.png", pngOf(Qt::blue, 9));
    boost::shared_ptr<BitmapSource> changed = decoder.load();
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, held);
    EXPECT_EQ(changed->pixelsWide(), 9);
    // The old holder still sees 6 pixels, so the new decode made a second bitmap and did not
    // overwrite the first.
    EXPECT_EQ(held->pixelsWide(), 6);
    EXPECT_EQ(decoder.calls, 2);

    // Nobody holds it any more: decoded anew.
    held.reset();
    // Both pointers have to go, or the current photo would still have a holder and the next load
    // would not decode.
    changed.reset();
    EXPECT_TRUE(decoder.load());
    EXPECT_EQ(decoder.calls, 3);
}

TEST(SharedDecodedPhotos, MissingAndUndecodableFilesAreNeverKept)
{
    TemporaryFolder folder;
    CountingDecoder missing{folder.filePath("missing.png")};
    EXPECT_FALSE(missing.load());
    EXPECT_FALSE(missing.load());
    // A remembered failure would have left the count at 1.
    EXPECT_EQ(missing.calls, 2);

    CountingDecoder broken{folder.writeFile("broken.png", "not a picture")};
    EXPECT_FALSE(broken.load());
    EXPECT_FALSE(broken.load());
    EXPECT_EQ(broken.calls, 2);
}

} // namespace
