// The temporary file beside the target: its name, what already has that name (never touched), and the
// results file failures map to.
#include <gtest/gtest.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ExportTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Export/TemporaryFileRemover.h"

namespace {

using namespace ExportTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::getQString;
using Orbel::Foundation::makeString;

// Checks where an unfinished movie lives and what happens to files that are already there. The
// temporary name is derived from the target, but the movie is written without any name and
// receives one only when finished, just before it takes the target's place. If the user already
// has something by that name, another name is chosen. The remaining tests cover an empty target,
// the mapping from errno to export results, and the object that removes a file at the end of its
// scope.
TEST(MovieFormatExporter, TheTemporaryFileIsNamedAfterTheTargetInItsFolder)
{
    TemporaryFolder folder;
    // "-temp" goes in before the last dot, so "a.b.mov" becomes "a.b-temp.mov". Without a suffix
    // the dot is still added, giving "movie-temp.", and ".mov" counts as an empty name with a
    // suffix.
    for (const auto& [target, temporary] :
         {std::pair{"movie.mov", "movie-temp.mov"}, std::pair{"a.b.mov", "a.b-temp.mov"},
          std::pair{"movie", "movie-temp."}, std::pair{".mov", "-temp.mov"}}) {
        const QString name = getQString(MovieFormatExporter::temporaryFilenameFor(makeString(folder.filePath(target))));
        EXPECT_EQ(name, QDir(folder.path()).absoluteFilePath(temporary)) << target;
    }
}

TEST(MovieFormatExporter, WhatAlreadyHasTheTemporaryNameIsLeftAloneWhetherTheRenderEndsOrIsCancelled)
{
    enum Kind { File, Folder, Link };
    for (const Kind kind : {File, Folder, Link}) {
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (cancelled ? ", cancelled" : ", finished"));
            TemporaryFolder folder;
            const QString users = folder.filePath("movie-temp.mov");
            // Written for every kind, so the final check on its contents also runs when no link
            // points to it.
            const QString linked = folder.writeFile("linked.txt", "the link's target");
            if (kind == File)
                folder.writeFile("movie-temp.mov", "the user's own file");
            else if (kind == Folder)
                ASSERT_TRUE(QDir(folder.path()).mkdir("movie-temp.mov"));
            else
                ASSERT_TRUE(QFile::link(linked, users));
            const auto exporter = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("movie.mov")));
            auto frames = std::make_shared<ScriptedFrames>(0.1f);
            // 0 means no cancel; 1 cancels on the first request for a frame.
            frames->cancelOnCall = cancelled ? 1 : 0;
            EXPECT_EQ(exporter->exportToFile(frames, nullptr), cancelled ? MovieExportCancelled : MovieExportWritten);

            // A cancelled movie was never named.
            const QString temporary = getQString(exporter->temporaryFilename());
            EXPECT_NE(temporary, users);
            if (cancelled)
                EXPECT_EQ(temporary, "");
            else
                EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith("movie-temp-")) << temporary.toStdString();
            // After a finished run the name is still reported, but the file has moved to the
            // target. After a cancel the name is empty, which also counts as not existing.
            EXPECT_FALSE(QFileInfo::exists(temporary));
            EXPECT_EQ(QFile::exists(folder.filePath("movie.mov")), !cancelled);
            if (kind == File)
                EXPECT_EQ(folder.readFile("movie-temp.mov"), "the user's own file");
            else if (kind == Folder)
                EXPECT_TRUE(QFileInfo(users).isDir());
            else
                EXPECT_EQ(QFileInfo(users).symLinkTarget(), linked);
            EXPECT_EQ(folder.readFile("linked.txt"), "the link's target");
        }
    }
}

TEST(MovieFormatExporter, AFreeTemporaryNameIsUsedAndAFolderThatCannotTakeItIsAResult)
{
    TemporaryFolder folder;
    const auto exporter = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("movie.mov")));
    EXPECT_EQ(exporter->exportToFile(std::make_shared<ScriptedFrames>(0.1f), nullptr), MovieExportWritten);
    EXPECT_EQ(getQString(exporter->temporaryFilename()), QDir(folder.path()).absoluteFilePath("movie-temp.mov"));
    // A listing with the target alone proves that the temporary file was moved and not copied.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"movie.mov"});

    const auto missing = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("gone/movie.mov")));
    EXPECT_EQ(missing->exportToFile(std::make_shared<ScriptedFrames>(0.1f), nullptr), MovieExportFolderMissing);
}

TEST(MovieFormatExporter, WhileTheMovieIsWrittenItHasNoNameSoAKilledRenderLeavesNothing)
{
    // Beside the target: nothing of ours, and a user's file of the temporary name kept.
    for (const bool usersFile : {false, true}) {
        SCOPED_TRACE(usersFile ? "a user's movie-temp.mov" : "an empty folder");
        TemporaryFolder folder;
        if (usersFile)
            folder.writeFile("movie-temp.mov", "the user's own file");
        // Hidden entries and folders are listed too, so a working file under a dotted name would
        // not go unnoticed.
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const auto exporter = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("movie.mov")));
        auto frames = std::make_shared<ScriptedFrames>(0.2f);
        std::vector<QStringList> seen;
        frames->onFrame = [&](int) {
            seen.push_back(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        };
        ASSERT_EQ(exporter->exportToFile(frames, nullptr), MovieExportWritten);
        // 0.2 s at 30 is 6 frames. Without this check an empty list would let the loop below pass
        // without looking at anything.
        ASSERT_EQ(seen.size(), 6u);
        for (const QStringList& entries : seen)
            EXPECT_EQ(entries, before);
        // Appending gives the sorted order of the listing, as the hyphen in "movie-temp.mov" sorts
        // before the dot in "movie.mov".
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (before + QStringList{"movie.mov"}));
        if (usersFile)
            EXPECT_EQ(folder.readFile("movie-temp.mov"), "the user's own file");
    }
}

TEST(MovieFormatExporter, AnEmptyTargetIsAFailedCheck)
{
    // Creating the exporter with an empty name is allowed; the check fires only when the export
    // starts.
    const auto exporter = smallFormat()->movieFormatExporter(nullptr, Orbel::Foundation::String(L""));
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { exporter->exportToFile(std::make_shared<ScriptedFrames>(0.1f), nullptr); }),
              "VireziViruveZurozavoz/MovieFormatExporter:25: ASSERT FAILED !m_filename.isEmpty()");
}

TEST(MovieFormatExporter, FileFailuresMapToResultsByTheirErrno)
{
    // The results are spelled as numbers, so renumbering them would show up here. 0 means that the
    // errno has no result of its own, as with EINVAL, and errno 0 gives the same.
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
        // The removers act when they are destroyed at the end of the block, so they need names: an
        // unnamed temporary would be gone at the end of its own statement.
        const TemporaryFileRemover remover(makeString(file));
        const TemporaryFileRemover missing(makeString(folder.filePath("missing.mov")));
        const TemporaryFileRemover directory(makeString(folder.filePath("kept")));
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QDir(folder.filePath("kept")).exists());
}

} // namespace
