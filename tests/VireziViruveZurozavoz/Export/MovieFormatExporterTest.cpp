// The temporary file beside the target: its name, a left-over file of an earlier run, a folder in its
// place, and the results file failures map to.
#include <gtest/gtest.h>

#include <cerrno>

#include <QDir>
#include <QFile>

#include "ExportTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Export/TemporaryFileRemover.h"

namespace {

using namespace ExportTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::getQString;
using Orbel::Foundation::makeString;

TEST(MovieFormatExporter, TheTemporaryFileIsNamedAfterTheTargetInItsFolder)
{
    TemporaryFolder folder;
    for (const auto& [target, temporary] :
         {std::pair{"movie.mov", "movie-temp.mov"}, std::pair{"a.b.mov", "a.b-temp.mov"},
          std::pair{"movie", "movie-temp."}, std::pair{".mov", "-temp.mov"}}) {
        const QString name = getQString(MovieFormatExporter::temporaryFilenameFor(makeString(folder.filePath(target))));
        EXPECT_EQ(name, QDir(folder.path()).absoluteFilePath(temporary)) << target;
    }
}

TEST(MovieFormatExporter, ALeftOverTemporaryFileIsReplacedAndAFolderInItsPlaceStopsTheExport)
{
    TemporaryFolder folder;
    folder.writeFile("movie-temp.mov", "left over");
    const auto exporter = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("movie.mov")));
    EXPECT_EQ(exporter->exportToFile(std::make_shared<ScriptedFrames>(0.1f), nullptr), MovieExportWritten);
    EXPECT_TRUE(QFile::exists(folder.filePath("movie.mov")));
    EXPECT_FALSE(QFile::exists(folder.filePath("movie-temp.mov")));

    ASSERT_TRUE(QDir(folder.path()).mkdir("other-temp.mov"));
    const auto blocked = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("other.mov")));
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { blocked->exportToFile(std::make_shared<ScriptedFrames>(0.1f), nullptr); }),
              "VireziViruveZurozavoz/MovieFormatExporter:34: ASSERT FAILED !temporary_file_info.isDir()");
    EXPECT_TRUE(QDir(folder.filePath("other-temp.mov")).exists());
    EXPECT_FALSE(QFile::exists(folder.filePath("other.mov")));
}

TEST(MovieFormatExporter, AnEmptyTargetIsAFailedCheck)
{
    const auto exporter = smallFormat()->movieFormatExporter(nullptr, Orbel::Foundation::String(L""));
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { exporter->exportToFile(std::make_shared<ScriptedFrames>(0.1f), nullptr); }),
              "VireziViruveZurozavoz/MovieFormatExporter:25: ASSERT FAILED !m_filename.isEmpty()");
}

TEST(MovieFormatExporter, FileFailuresMapToResultsByTheirErrno)
{
    for (const auto& [errorNumber, result] :
         {std::pair{ENOSPC, 2u}, std::pair{EDQUOT, 2u}, std::pair{EIO, 3u}, std::pair{EACCES, 4u}, std::pair{EPERM, 4u},
          std::pair{EROFS, 4u}, std::pair{ENOENT, 5u}, std::pair{ENOTDIR, 5u}, std::pair{EINVAL, 0u}, std::pair{0, 0u}})
        EXPECT_EQ(movieExportResultForErrno(errorNumber), result) << errorNumber;
}

TEST(TemporaryFileRemover, RemovesTheFileWhenItExistsAndNeverAFolder)
{
    TemporaryFolder folder;
    const QString file = folder.writeFile("movie-temp.mov", "partial");
    ASSERT_TRUE(QDir(folder.path()).mkdir("kept"));
    {
        const TemporaryFileRemover remover(makeString(file));
        const TemporaryFileRemover missing(makeString(folder.filePath("missing.mov")));
        const TemporaryFileRemover directory(makeString(folder.filePath("kept")));
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QDir(folder.filePath("kept")).exists());
}

} // namespace
