// The image well: files dropped on it, the thumbnail it keeps and where it draws it.
#include "Support/TemporaryFolder.h"

#include "UILibrary/Wells/ImageWell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>

#include <sys/stat.h>

using Kinemora::Testing::TemporaryFolder;

namespace {

QString writeImage(const TemporaryFolder& folder, const QString& name, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Drags the URL over the well and drops it, as the desktop's drag and drop would.
void drop(ImageWell& well, const QUrl& url)
{
    QMimeData data;
    data.setUrls({url});
    const QPoint centre(26, 26);
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&well, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&well, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
}

// The bounding box of the pixels that are clearly red.
QRect redPixels(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 100 && c.blue() < 100)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST(ImageWell, ADroppedPhotoKeepsAThumbnailWithin128AndReportsItsUrl)
{
    TemporaryFolder folder;
    ImageWell well;
    QSignalSpy changed(&well, &ImageWell::imageUrlChanged);
    const QUrl url = QUrl::fromLocalFile(writeImage(folder, "photo.png", QSize(1000, 500), Qt::red));
    drop(well, url);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toUrl(), url);
    EXPECT_EQ(well.imageUrl(), url);
    EXPECT_EQ(well.image().size(), QSize(128, 64));
}

TEST(ImageWell, WhatIsNoReadableImageFileLeavesTheWellEmpty)
{
    TemporaryFolder folder;
    const QString text = folder.writeFile("notes.txt", "not an image\n");
    const QString fifo = folder.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QUrl photo = QUrl::fromLocalFile(writeImage(folder, "photo.png", QSize(20, 10), Qt::red));
    // A pipe nobody writes to would block a reader for ever.
    for (const QUrl& url : {QUrl::fromLocalFile(text), QUrl("https://example.com/photo.png"), QUrl::fromLocalFile(fifo),
                            QUrl::fromLocalFile(folder.path()), QUrl::fromLocalFile(folder.filePath("missing.png"))}) {
        ImageWell well;
        well.setImageUrl(photo);
        QSignalSpy changed(&well, &ImageWell::imageUrlChanged);
        drop(well, url);
        ASSERT_EQ(changed.count(), 1) << url.toString().toStdString();
        EXPECT_TRUE(changed.at(0).at(0).toUrl().isEmpty()) << url.toString().toStdString();
        EXPECT_TRUE(well.imageUrl().isEmpty());
        EXPECT_TRUE(well.image().isNull());
    }
}

TEST(ImageWell, TheThumbnailIsDrawnCentredWithin43By39)
{
    TemporaryFolder folder;
    // A wide and a tall image: each fills the drawing area in one direction and is centred in the other.
    const struct {
        QSize size;
        QSize drawn;
    } cases[] = {{{400, 100}, {43, 11}}, {{100, 400}, {10, 39}}};
    for (const auto& c : cases) {
        ImageWell well;
        ASSERT_EQ(well.size(), QSize(52, 52));
        well.setImageUrl(QUrl::fromLocalFile(writeImage(folder, "image.png", c.size, Qt::red)));
        const QRect box = redPixels(well.grab().toImage());
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(QRect(4, 4, 44, 40).contains(box))
            << box.x() << ", " << box.y() << " " << box.width() << "x" << box.height();
        EXPECT_NEAR(box.width(), c.drawn.width(), 1);
        EXPECT_NEAR(box.height(), c.drawn.height(), 1);
        // Centred in the area at (4.5, 4.5) of 43 x 39.
        EXPECT_NEAR(box.x() + box.width() / 2.0, 4.5 + 43 / 2.0, 1);
        EXPECT_NEAR(box.y() + box.height() / 2.0, 4.5 + 39 / 2.0, 1);
    }
}

} // namespace
