#include "Platform/MediaBrowser/Music/MusicBrowserView.h"

#include "Platform/MediaBrowser/Music/MusicListModel.h"

#include "MediaFixtures.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UserFolders.h"

#include <QItemSelectionModel>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

QString cell(const MusicBrowserView& view, int row, int column, int role = Qt::DisplayRole)
{
    return view.model()->index(row, column).data(role).toString();
}

TEST(MusicBrowserView, ListsAudioFilesWithArtistAndDurationAndBrokenOnesByNameOnly)
{
    if (!haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    TemporaryFolder pictures;
    TemporaryFolder music;
    const QString song = music.filePath(QStringLiteral("Album/song.mp3"));
    music.writeFile(QStringLiteral("Album/cover.jpg"), "not audio");
    const QString error = runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-metadata",
                                     "artist=The Testers", "-metadata", "album=Generated", "-c:a", "libmp3lame", song});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString broken = music.writeFile(QStringLiteral("broken.mp3"), QByteArray(4096, 'x'));
    const QString empty = music.writeFile(QStringLiteral("empty.wav"), QByteArray());
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));

    MusicBrowserView view;
    ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Artist"));
    EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Duration"));

    EXPECT_EQ(cell(view, 0, MusicListModel::NameColumn), QStringLiteral("broken.mp3"));
    EXPECT_EQ(cell(view, 1, MusicListModel::NameColumn), QStringLiteral("empty.wav"));
    EXPECT_EQ(cell(view, 2, MusicListModel::NameColumn), QStringLiteral("song.mp3"));
    EXPECT_EQ(cell(view, 2, MusicListModel::ArtistColumn), QStringLiteral("The Testers"));
    EXPECT_EQ(cell(view, 2, MusicListModel::DurationColumn), QStringLiteral("0:03"));
    EXPECT_NEAR(view.model()->index(2, MusicListModel::DurationColumn).data(MusicListModel::SecondsRole).toDouble(),
                3.0, 0.1);
    for (int row : {0, 1}) {
        EXPECT_TRUE(cell(view, row, MusicListModel::ArtistColumn).isEmpty());
        EXPECT_TRUE(cell(view, row, MusicListModel::DurationColumn).isEmpty());
        EXPECT_FALSE(
            view.model()->index(row, MusicListModel::DurationColumn).data(MusicListModel::SecondsRole).isValid());
    }

    QItemSelectionModel* selection = view.treeView()->selectionModel();
    selection->select(view.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(view.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::unique_ptr<QMimeData> data(view.model()->mimeData(selection->selectedIndexes()));
    EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(broken), QUrl::fromLocalFile(song)}));
    (void)empty;
}

TEST(MusicBrowserView, MissingMusicFolderGivesAnEmptyList)
{
    TemporaryFolder pictures;
    TemporaryFolder music;
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.filePath(QStringLiteral("gone"))));
    MusicBrowserView view;
    ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
    EXPECT_EQ(view.model()->rowCount(), 0);
}

} // namespace
