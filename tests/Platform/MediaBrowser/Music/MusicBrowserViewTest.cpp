/*
 * Drives a music browser view over temporary folders. The folders are filled and made the user's
 * Music location before a view is built, because the view starts from that location. Its files are
 * read while the test goes on, so the tests wait for isReading() to turn false before they look at
 * rows. The dialog helper and the source menu then switch the folder of a living view, and a
 * second view shows what outlasts the first.
 */
#include "Platform/MediaBrowser/Music/MusicBrowserView.h"

#include "Platform/MediaBrowser/Music/MusicListModel.h"

#include "MediaFixtures.h"
#include "Support/FileDialogChoice.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UserFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QMimeData>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

// Goes through QVariant::toString(), so a missing value and an empty text both come back as an
// empty string.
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
    // The picture must not be listed: four files are written below the folder, but three rows are
    // expected.
    music.writeFile(QStringLiteral("Album/cover.jpg"), "not audio");
    const QString error = runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-metadata",
                                     "artist=The Testers", "-metadata", "album=Generated", "-c:a", "libmp3lame", song});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString broken = music.writeFile(QStringLiteral("broken.mp3"), QByteArray(4096, 'x'));
    const QString empty = music.writeFile(QStringLiteral("empty.wav"), QByteArray());
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));

    MusicBrowserView view;
    ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
    // song.mp3 lies in the Album subfolder, so three rows also mean that subfolders are searched.
    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Artist"));
    EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Duration"));

    EXPECT_EQ(cell(view, 0, MusicListModel::NameColumn), QStringLiteral("broken.mp3"));
    EXPECT_EQ(cell(view, 1, MusicListModel::NameColumn), QStringLiteral("empty.wav"));
    EXPECT_EQ(cell(view, 2, MusicListModel::NameColumn), QStringLiteral("song.mp3"));
    EXPECT_EQ(cell(view, 2, MusicListModel::ArtistColumn), QStringLiteral("The Testers"));
    EXPECT_EQ(cell(view, 2, MusicListModel::DurationColumn), QStringLiteral("0:03"));
    // MP3 sound is stored in whole frames, so the length may miss 3 seconds by a little; the shown
    // text is still "0:03".
    EXPECT_NEAR(view.model()->index(2, MusicListModel::DurationColumn).data(MusicListModel::SecondsRole).toDouble(),
                3.0, 0.1);
    for (int row : {0, 1}) {
        EXPECT_TRUE(cell(view, row, MusicListModel::ArtistColumn).isEmpty());
        EXPECT_TRUE(cell(view, row, MusicListModel::DurationColumn).isEmpty());
        // The value must be invalid, not 0, so that an unknown length can be told from a length of
        // zero.
        EXPECT_FALSE(
            view.model()->index(row, MusicListModel::DurationColumn).data(MusicListModel::SecondsRole).isValid());
    }

    QItemSelectionModel* selection = view.treeView()->selectionModel();
    // Row 2 is selected before row 0, yet the URLs must come in row order: broken.mp3, then
    // song.mp3. Selecting whole rows gives an index for each column, and each file must still
    // appear once.
    selection->select(view.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(view.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // mimeData() hands a new object to its caller, so the test has to own it.
    const std::unique_ptr<QMimeData> data(view.model()->mimeData(selection->selectedIndexes()));
    EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(broken), QUrl::fromLocalFile(song)}));
    (void)empty;
}

// Gives the names in row order, as they are at this moment; call it after reading has ended, or
// the list may be incomplete.
QStringList listedNames(const MusicBrowserView& view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        names << cell(view, row, MusicListModel::NameColumn);
    return names;
}

// The folder the Music source menu's "Choose Folder..." asks for, chosen in its dialog as a user would.
void chooseInFolderDialog(MusicBrowserView& view, const QString& folder)
{
    bool chosen = false;
    QTimer poll;
    // The dialog is modal and keeps control inside activated() below, so the timer has to be
    // running before the signal is emitted. Each tick that finds no visible file dialog returns
    // and leaves the work to the next one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        chooseInFileDialog(*dialog, folder);
        chosen = true;
        poll.stop();
        // Queued, so the dialog closes after this callback has returned and not in the middle of
        // it. Calling by name also reaches accept(), which is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll.start(20);
    QComboBox* menu = view.sourceMenu();
    const int last = menu->count() - 1;
    // A failure here leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_EQ(menu->itemText(last), QStringLiteral("Choose Folder..."));
    menu->setCurrentIndex(last);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by the
    // user, so the test emits it itself.
    emit menu->activated(last);
    EXPECT_TRUE(chosen);
}

TEST(MusicBrowserView, SourceMenuChoosesAnotherFolderAndOffersItAgain)
{
    TemporaryFolder pictures;
    TemporaryFolder music;
    TemporaryFolder chosen;
    music.writeFile(QStringLiteral("home tune.mp3"), QByteArray(512, 'x'));
    // The names check the order: 9 comes before 10 by value, although "1" sorts before "9" as
    // text, and the subfolder plays no part in it.
    chosen.writeFile(QStringLiteral("Album/track 10.mp3"), QByteArray(512, 'x'));
    chosen.writeFile(QStringLiteral("track 9.wav"), QByteArray(512, 'x'));
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));
    {
        // This view is destroyed at the end of the block, so the folder offered to the next view
        // must have been kept outside it.
        MusicBrowserView view;
        EXPECT_EQ(view.folder(), music.path());
        EXPECT_EQ(view.sourceMenu()->currentIndex(), 0);
        EXPECT_EQ(view.sourceMenu()->itemText(0), QStringLiteral("Music"));
        ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
        // The file holds no real audio, but it is still listed by name, so this test can do
        // without the ffmpeg tool.
        EXPECT_EQ(listedNames(view), QStringList{"home tune.mp3"});

        ASSERT_NO_FATAL_FAILURE(chooseInFolderDialog(view, chosen.path()));
        EXPECT_EQ(view.folder(), chosen.path());
        EXPECT_EQ(view.sourceMenu()->currentData().toString(), chosen.path());
        ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
        EXPECT_EQ(listedNames(view), (QStringList{"track 9.wav", "track 10.mp3"}));
    }
    MusicBrowserView again;
    EXPECT_EQ(again.folder(), music.path());
    const int offered = again.sourceMenu()->findData(chosen.path());
    // findData() gives -1 for a missing entry, and 0 is the Music entry, so a remembered folder
    // must be above 0.
    ASSERT_GT(offered, 0);
    again.sourceMenu()->setCurrentIndex(offered);
    emit again.sourceMenu()->activated(offered);
    EXPECT_EQ(again.folder(), chosen.path());
    // The first folder may still be being read when the choice is made. The row count keeps the
    // wait from ending on that folder's single row.
    ASSERT_TRUE(waitUntil([&] { return !again.isReading() && again.model()->rowCount() == 2; }));
    emit again.sourceMenu()->activated(0);
    ASSERT_TRUE(waitUntil([&] { return !again.isReading(); }));
    EXPECT_EQ(listedNames(again), QStringList{"home tune.mp3"});
}

TEST(MusicBrowserView, MissingMusicFolderGivesAnEmptyList)
{
    TemporaryFolder pictures;
    TemporaryFolder music;
    // "gone" is only a path here and is never created; reading must still come to an end.
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.filePath(QStringLiteral("gone"))));
    MusicBrowserView view;
    ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
    EXPECT_EQ(view.model()->rowCount(), 0);
}

} // namespace
