/*
 * Tests what readPhotoMetadata() makes of orientation, date and status for photos, damaged files,
 * movies and special files. Most tests run a table of cases: each case gets its own small file, is
 * read once and is compared with the expected result, and SCOPED_TRACE names the case in a
 * failure. An unusable tag leaves the status at Read and gives the default value, while a file
 * that cannot be read gives another status and a reason. The other tests cover the time zone,
 * Exiv2's messages and reading from several threads.
 */
#include "PhotoFixtures.h"

#include "Platform/PhotoMetadata/Exiv2Guard.h"
#include "Platform/PhotoMetadata/PhotoMetadata.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <exiv2/error.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

namespace Kinemora::Platform {
namespace {

using Testing::PhotoTags;
using Testing::TemporaryFolder;
using Testing::writeTaggedJpeg;

// Exif wins over XMP when both are present, and a value outside 1 to 8 or without a number falls
// back to 1.
TEST(PhotoMetadata, ReadsTheOrientationFromExifThenXmpAndOnlyWithinOneToEight)
{
    struct Case {
        const char* name;
        PhotoTags tags;
        int orientation;
    };
    // 0 and 9 are the nearest values outside the range on either side. In the last case 3 and 6
    // are both usable, so the result shows which source comes first.
    const Case cases[] = {
        {"no tag", {}, 1},
        {"exif 6", {6, std::nullopt, std::nullopt}, 6},
        {"exif 8", {8, std::nullopt, std::nullopt}, 8},
        {"exif 9", {9, std::nullopt, std::nullopt}, 1},
        {"exif 0", {0, std::nullopt, std::nullopt}, 1},
        {"xmp only 6", {std::nullopt, "6", std::nullopt}, 6},
        {"xmp only 12", {std::nullopt, "12", std::nullopt}, 1},
        {"xmp only, no number", {std::nullopt, "upright", std::nullopt}, 1},
        {"exif 3 before xmp 6", {3, "6", std::nullopt}, 3},
    };
    TemporaryFolder folder;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The running index gives each case a file of its own, so no tag is left over from the
        // case before.
        const QString path = writeTaggedJpeg(folder, QString("photo%1.jpg").arg(index++), c.tags);
        const PhotoMetadata metadata = readPhotoMetadata(path);
        // A tag with a useless value is not a failure to read the file.
        EXPECT_EQ(metadata.status, PhotoMetadataStatus::Read) << metadata.error.toStdString();
        EXPECT_EQ(metadata.orientation, c.orientation);
        EXPECT_FALSE(metadata.dateTaken.isValid());
    }
}

TEST(PhotoMetadata, ReadsTheDateTakenAsLocalTimeAndOnlyWhenUsable)
{
    struct Case {
        const char* name;
        std::optional<std::string> dateTimeOriginal;
        QDateTime dateTaken; // invalid: none
    };
    // The month in QDate counts from 1, so this is 4 July.
    const QDateTime taken(QDate(2019, 7, 4), QTime(13, 5, 9), Qt::LocalTime);
    // Blanks around a date are dropped, but the rest must fit the pattern exactly. The signs and
    // the letter stand where a digit belongs, so the length and the colons look right and only a
    // strict check of the digits refuses them. The years 1825 and 1826 mark the two sides of the
    // lower limit, and 9999 is the highest year that four digits allow.
    const Case cases[] = {
        {"present", "2019:07:04 13:05:09", taken},
        {"present, padded with blanks", " 2019:07:04 13:05:09 ", taken},
        {"absent", std::nullopt, {}},
        {"empty", "", {}},
        {"blanks", "                   ", {}},
        {"unknown", "0000:00:00 00:00:00", {}},
        {"unknown with blanks", "    :  :     :  :  ", {}},
        {"month 13", "2019:13:04 13:05:09", {}},
        {"hour 24", "2019:07:04 24:05:09", {}},
        {"dashes", "2019-07-04 13:05:09", {}},
        {"no time", "2019:07:04", {}},
        {"year 0", "0000:07:04 13:05:09", {}},
        {"year -1", "-001:07:04 13:05:09", {}},
        {"year before photography", "1825:12:31 23:59:59", {}},
        {"earliest year", "1826:01:01 00:00:00", QDateTime(QDate(1826, 1, 1), QTime(0, 0), Qt::LocalTime)},
        {"latest year", "9999:12:31 23:59:59", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::LocalTime)},
        {"month 0", "2019:00:04 13:05:09", {}},
        {"day 32", "2019:07:32 13:05:09", {}},
        {"February 30", "2019:02:30 13:05:09", {}},
        {"negative month", "2019:-7:04 13:05:09", {}},
        {"negative second", "2019:07:04 13:05:-9", {}},
        {"letter in the year", "20l9:07:04 13:05:09", {}},
        {"plus sign", "+019:07:04 13:05:09", {}},
    };
    TemporaryFolder folder;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeTaggedJpeg(folder, QString("photo%1.jpg").arg(index++),
                                             {std::nullopt, std::nullopt, c.dateTimeOriginal});
        const PhotoMetadata metadata = readPhotoMetadata(path);
        EXPECT_EQ(metadata.status, PhotoMetadataStatus::Read) << metadata.error.toStdString();
        // Compared for every case, so a date that should have been refused fails here even though
        // the block below is skipped.
        EXPECT_EQ(metadata.dateTaken.isValid(), c.dateTaken.isValid());
        if (c.dateTaken.isValid()) {
            EXPECT_EQ(metadata.dateTaken, c.dateTaken);
            // QDateTime compares points in time, so equal values could still differ in their time
            // specification; it needs its own check.
            EXPECT_EQ(metadata.dateTaken.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(metadata.dateTaken.toSecsSinceEpoch(), c.dateTaken.toSecsSinceEpoch());
        }
    }
}

// Sets the process's time zone for its lifetime.
class TimeZoneScope {
public:
    // Both members are filled before the body overwrites the variable, so they hold the state to
    // go back to. The environment belongs to the whole process, so no other thread should depend
    // on the time zone meanwhile.
    explicit TimeZoneScope(const char* zone)
        : m_previous(qgetenv("TZ"))
        , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library takes over a changed TZ reliably only after this call.
        tzset();
    }
    ~TimeZoneScope()
    {
        // An unset variable must be unset again and not set to an empty text, which is a different
        // setting for the C library.
        if (m_hadPrevious)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        // Needed once more, or the C library could go on with the zone of the test.
        tzset();
    }

private:
    QByteArray m_previous;
    // qgetenv() gives an empty array both for an unset and for an empty variable; this flag tells
    // them apart.
    bool m_hadPrevious;
};

TEST(PhotoMetadata, TheDateTakenIsTheLocalWallTimeOfTheTimeZone)
{
    // Lives until the end of the test, so reading and converting both happen in this zone.
    TimeZoneScope berlin("Europe/Berlin");
    struct Case {
        const char* text;
        const char* utc;
    };
    // Berlin is two hours ahead of UTC in July and one in January, so 13:05:09 becomes 11:05:09 or
    // 12:05:09. On 31 March 2019 the clocks went from 02:00 to 03:00, so 02:30 did not exist; it
    // is taken with the winter offset of one hour, which gives 01:30 UTC.
    const Case cases[] = {
        {"2019:07:04 13:05:09", "2019-07-04T11:05:09Z"}, // summer time
        {"2019:01:04 13:05:09", "2019-01-04T12:05:09Z"}, // winter time
        {"2019:03:31 02:30:00", "2019-03-31T01:30:00Z"}, // skipped when the clocks went forward
    };
    TemporaryFolder folder;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = writeTaggedJpeg(folder, QString("photo%1.jpg").arg(index++),
                                             {std::nullopt, std::nullopt, std::string(c.text)});
        const QDateTime dateTaken = readPhotoMetadata(path).dateTaken;
        EXPECT_EQ(dateTaken.timeSpec(), Qt::LocalTime);
        // Compared in UTC, because the expected local time would pass through the same zone rules
        // as the result.
        EXPECT_EQ(dateTaken.toUTC(), QDateTime::fromString(c.utc, Qt::ISODate));
    }
}

TEST(PhotoMetadata, ReadsOrientationAndDateOfOnePhotoTogether)
{
    TemporaryFolder folder;
    // The other tests read one tag at a time; here neither value may get in the way of the other.
    const QString path = writeTaggedJpeg(folder, "photo.jpg", {6, std::nullopt, "2021:12:31 23:59:58"});
    const PhotoMetadata metadata = readPhotoMetadata(path);
    EXPECT_EQ(metadata.status, PhotoMetadataStatus::Read);
    EXPECT_EQ(metadata.orientation, 6);
    EXPECT_EQ(metadata.dateTaken, QDateTime(QDate(2021, 12, 31), QTime(23, 59, 58), Qt::LocalTime));
}

TEST(PhotoMetadata, FilesThatCannotBeReadGiveTheDefaultsAndAReason)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // none: the file does not exist
        PhotoMetadataStatus status;
    };
    // Readable content that is no image gives NotAnImage. An empty or missing file gives
    // Unreadable, and so does a JPEG that is recognised but breaks off.
    const Case cases[] = {
        {"text file", QByteArray("These are notes, not a photo.\n"), PhotoMetadataStatus::NotAnImage},
        {"empty file", QByteArray(), PhotoMetadataStatus::Unreadable},
        {"missing file", std::nullopt, PhotoMetadataStatus::Unreadable},
        {"JPEG cut after its start", QByteArray::fromHex("ffd8ffe1004045786966000049492a00"),
         PhotoMetadataStatus::Unreadable},
    };
    TemporaryFolder folder;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString("file%1.jpg").arg(index++);
        // Without bytes the path is only put together and no file is written; an empty array does
        // write a file.
        const QString path = c.bytes ? folder.writeFile(name, *c.bytes) : folder.filePath(name);
        const PhotoMetadata metadata = readPhotoMetadata(path);
        EXPECT_EQ(metadata.status, c.status) << metadata.error.toStdString();
        // A failure must bring a reason, and the other fields must hold the same defaults as for a
        // photo without tags, so a caller can use them without looking at the status.
        EXPECT_FALSE(metadata.error.isEmpty());
        EXPECT_EQ(metadata.orientation, 1);
        EXPECT_FALSE(metadata.dateTaken.isValid());
    }
}

// The metadata reader's movie parsers are never run: on damaged movies they abort the process or run for
// minutes. Each file starts as its format does and is damaged after that.
TEST(PhotoMetadata, MovieFilesAreNotImages)
{
    const struct {
        const char* name;
        QByteArray start;
    } cases[] = {
        {"clip.mkv", QByteArray::fromHex("1a45dfa3")},
        {"clip.mov", QByteArray::fromHex("000000086d6f6f76")},
        {"clip.mp4", QByteArray::fromHex("0000001866747970") + "isom" + QByteArray::fromHex("00000200") + "isomiso2"},
        {"clip.avi", QByteArray("RIFF") + QByteArray::fromHex("ffff0000") + "AVI LIST"},
        {"clip.wmv", QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c")},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhotoMetadata metadata = readPhotoMetadata(folder.writeFile(c.name, c.start + QByteArray(64, '\0')));
        // NotAnImage and not Unreadable: the file is turned away for its kind, before its damage
        // matters.
        EXPECT_EQ(metadata.status, PhotoMetadataStatus::NotAnImage) << metadata.error.toStdString();
        EXPECT_FALSE(metadata.dateTaken.isValid());
    }
}

TEST(PhotoMetadata, SpecialFilesAreUnreadableWithoutBeingOpened)
{
    TemporaryFolder folder;
    // Opening a pipe for reading waits until somebody writes to it, so a reader that just opens
    // the file would hang.
    const QString fifo = folder.filePath("pipe.jpg");
    ASSERT_TRUE(Testing::makeFifo(fifo));
    const QString device = folder.filePath("zero.jpg");
    // The link ends in .jpg but leads to a device that delivers bytes without end, so the kind of
    // file has to be checked behind the link.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString& path : {fifo, device, folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        // Declared outside the lambda, which can hand its result over only by reference.
        PhotoMetadata metadata;
        EXPECT_TRUE(Testing::endsWithoutBlocking(fifo, [&] { metadata = readPhotoMetadata(path); }));
        EXPECT_EQ(metadata.status, PhotoMetadataStatus::Unreadable);
        EXPECT_FALSE(metadata.error.isEmpty());
        EXPECT_EQ(metadata.orientation, 1);
        EXPECT_FALSE(metadata.dateTaken.isValid());
    }
}

TEST(PhotoMetadata, ADashIsAFileNotStandardInput)
{
    TemporaryFolder folder;
    const QString previousFolder = QDir::currentPath();
    // The name "-" is relative, so the folder has to be the current one for the file to be found.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Exiv2 takes a path of "-" for standard input. Orientation 6 can come only from this file, so
    // it shows which of the two was read.
    QFile::rename(writeTaggedJpeg(folder, "photo.jpg", {6, std::nullopt, std::nullopt}), folder.filePath("-"));
    const PhotoMetadata metadata = readPhotoMetadata("-");
    // The current folder belongs to the whole process, so it is set back before the checks and
    // before the temporary folder goes.
    QDir::setCurrent(previousFolder);
    EXPECT_EQ(metadata.status, PhotoMetadataStatus::Read) << metadata.error.toStdString();
    EXPECT_EQ(metadata.orientation, 6);
}

TEST(PhotoMetadata, Exiv2MessagesGoToStandardErrorWithOurPrefix)
{
    // Capturing starts before the guard exists, so anything it prints itself would show up in the
    // comparison too.
    testing::internal::CaptureStderr();
    {
        Exiv2Guard guard;
        // Each LogMsg is a temporary that passes on its text when it is destroyed at the end of
        // the statement, so the messages arrive one by one and in this order.
        Exiv2::LogMsg(Exiv2::LogMsg::warn).os() << "probe warning\n";
        Exiv2::LogMsg(Exiv2::LogMsg::error).os() << "probe error";
        Exiv2::LogMsg(Exiv2::LogMsg::info).os() << "probe information\n";
    }
    // The error was sent without a line break and gets one, while the warning keeps its single
    // one. The information does not appear at all.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "PhotoMetadata: exiv2 warning: probe warning\n"
              "PhotoMetadata: exiv2 error: probe error\n");
}

// Exiv2 leaves some of the locking to its user, notably for XMP, so Exif, XMP and a refused file
// are read side by side.
TEST(PhotoMetadata, ReadsFromSeveralThreadsAtOnce)
{
    TemporaryFolder folder;
    const QString exifPhoto = writeTaggedJpeg(folder, "exif.jpg", {6, std::nullopt, "2019:07:04 13:05:09"});
    const QString xmpPhoto = writeTaggedJpeg(folder, "xmp.jpg", {std::nullopt, "8", std::nullopt});
    const QString textFile = folder.writeFile("notes.txt", "These are notes, not a photo.\n");

    // Shared by all threads, so it has to be atomic; they only count, and the check comes after
    // they have ended.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Captures the paths and the counter by reference, so the threads must be joined before
        // these go out of scope.
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                // The first mismatch ends the condition, so a round adds at most 1: four threads
                // with 25 rounds make 300 reads when all is well, and a count of at most 100.
                if (readPhotoMetadata(exifPhoto).orientation != 6 || readPhotoMetadata(xmpPhoto).orientation != 8
                    || readPhotoMetadata(textFile).status != PhotoMetadataStatus::NotAnImage)
                    ++wrong;
            }
        });
    }
    // Needed before the count is read, and also because destroying a thread that is still joinable
    // ends the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace Kinemora::Platform
