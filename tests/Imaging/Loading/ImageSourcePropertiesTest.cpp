/*
 * Writes small JPEGs with chosen tags into a temporary folder and checks what
 * ImageSourceProperties reports for them: validity, orientation, unrotated size and the date
 * taken. An object is built from a path through propertiesOf, and its answers are compared with
 * the tags or, where those are of no use, with the fallbacks. The fallbacks are orientation 1,
 * size 0 by 0 and the file's modification date. One test swaps the file beneath a living object to
 * show that the orientation is remembered.
 */
#include "Imaging/Loading/ImageSourceProperties.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Platform/PhotoMetadata/PhotoFixtures.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

using Kinemora::Testing::PhotoTags;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::writeTaggedJpeg;
using Orbel::Foundation::getQDateTime;
using Orbel::Foundation::makeString;
using Orbel::Imaging::ImageSourceProperties;

namespace {

ImageSourceProperties propertiesOf(const QString& path)
{
    return ImageSourceProperties(makeString(path));
}

struct OrientationCase {
    const char* name;
    PhotoTags tags;
    int expected;
};

TEST(ImageSourcePropertiesTest, OrientationFromTheTagsWithUprightAsFallback)
{
    // EXIF orientations run from 1 to 8, so 0 and 9 on either side of that range must count as
    // upright, like no tag at all. The XMP value, a string, counts when EXIF gives none.
    const OrientationCase cases[] = {
        {"exif6", {6, std::nullopt, std::nullopt}, 6},
        {"exif8", {8, std::nullopt, std::nullopt}, 8},
        {"untagged", {}, 1},
        {"exif0", {0, std::nullopt, std::nullopt}, 1},
        {"exif9", {9, std::nullopt, std::nullopt}, 1},
        {"xmpOnly", {std::nullopt, std::string("3"), std::nullopt}, 3},
    };
    TemporaryFolder folder;
    for (const OrientationCase& c : cases) {
        const ImageSourceProperties properties =
            propertiesOf(writeTaggedJpeg(folder, QString::fromLatin1(c.name) + ".jpg", c.tags));
        EXPECT_TRUE(properties.valid()) << c.name;
        EXPECT_EQ(c.expected, properties.orientation()) << c.name;
        // Asked twice, because the second answer may come from the remembered value.
        EXPECT_EQ(c.expected, properties.orientation()) << c.name;
    }
}

TEST(ImageSourcePropertiesTest, OrientationIsReadOnceAndSizeStaysUnrotated)
{
    TemporaryFolder folder;
    // Orientation 6 is a quarter turn: a size that followed it would come out as 20 by 40.
    const QString path = writeTaggedJpeg(folder, "turned.jpg", {6, std::nullopt, std::nullopt}, QSize(40, 20));
    const ImageSourceProperties properties = propertiesOf(path);
    EXPECT_EQ(Orbel::geometry::Size(40, 20), properties.naturalSize());
    ASSERT_EQ(6, properties.orientation());

    // The file now records no orientation: only a new object sees it.
    ASSERT_TRUE(QFile::remove(path));
    writeTaggedJpeg(folder, "turned.jpg", {});
    EXPECT_EQ(6, properties.orientation());
    // The 1 proves that the file under the same path really changed, so the 6 above came from
    // memory.
    EXPECT_EQ(1, propertiesOf(path).orientation());
}

TEST(ImageSourcePropertiesTest, FilesThatAreNoImages)
{
    TemporaryFolder folder;
    for (const QString& path : {folder.writeFile("notes.txt", "just some words\n"), folder.filePath("missing.jpg")}) {
        const ImageSourceProperties properties = propertiesOf(path);
        EXPECT_FALSE(properties.valid()) << path.toStdString();
        EXPECT_EQ(1, properties.orientation());
        EXPECT_EQ(Orbel::geometry::Size(0, 0), properties.naturalSize());
    }
}

TEST(ImageSourcePropertiesTest, DateTakenIsLocalTimeElseTheModificationDate)
{
    struct DateCase {
        const char* name;
        std::optional<std::string> tag;
        bool fromTag;
    };
    const DateCase cases[] = {
        {"taken", std::string("2019:07:04 15:30:45"), true},  {"absent", std::nullopt, false},
        {"blank", std::string("                   "), false}, {"zeros", std::string("0000:00:00 00:00:00"), false},
        {"garbage", std::string("yesterday at noon"), false}, {"year -1", std::string("-001:07:04 15:30:45"), false},
    };
    const QDateTime taken(QDate(2019, 7, 4), QTime(15, 30, 45), Qt::LocalTime);
    // The 700 ms show that the fraction is cut off, not rounded: 10:20:30.700 must come back as
    // 10:20:30, not 10:20:31.
    const QDateTime modified(QDate(2015, 3, 1), QTime(10, 20, 30, 700), Qt::LocalTime);

    TemporaryFolder folder;
    for (const DateCase& c : cases) {
        const QString path = writeTaggedJpeg(folder, QString::fromLatin1(c.name) + ".jpg", {1, std::nullopt, c.tag});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set after the JPEG is written, since writing stamps the file with the current time.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();

        const QDateTime date = getQDateTime(propertiesOf(path).dateTimeOriginal());
        // Whole seconds in either case.
        EXPECT_EQ(c.fromTag ? taken : modified.addMSecs(-700), date) << c.name;
        // QDateTime compares instants, so equality alone would also accept the same moment in UTC.
        EXPECT_EQ(Qt::LocalTime, date.timeSpec()) << c.name;
    }
}

} // namespace
