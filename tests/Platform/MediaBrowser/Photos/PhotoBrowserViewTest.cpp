/*
 * Tests a photo browser view over a folder with good, turned, broken and unrelated files. The
 * fixture fills that folder and makes it the user's Pictures location before a test builds its
 * view. Listing and decoding both finish later, so the tests first wait for the row count and
 * then, where pictures matter, for the loader's pending count to reach zero. Rows are looked up by
 * name under the list view's root index. The last test also puts the music browser view through
 * the same size limits.
 */
#include "Platform/MediaBrowser/Photos/PhotoBrowserView.h"

#include "Platform/MediaBrowser/Music/MusicBrowserView.h"
#include "Platform/MediaBrowser/Photos/GenericIcons.h"
#include "Platform/MediaBrowser/Photos/PhotoListModel.h"
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

#include "PhotoFixtures.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UserFolders.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

using State = PhotoListModel::ThumbnailState;

// Gives each test a fresh folder in which six of the eight files are to be shown; the text file
// and the picture in the subfolder stay out.
class PhotoBrowserViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"img1.png", "img2.png", "img3.png"}) {
            QImage image(64, 48, QImage::Format_RGB32);
            // The product is taken before the remainder, so red stays within 0 to 254: a path of
            // 20 characters gives 800 % 255 = 35. The three pictures share one colour.
            image.fill(QColor(40 * pictures.path().size() % 255, 90, 160));
            // A fatal failure in SetUp() makes googletest skip the test body, so no test runs on a
            // half-filled folder.
            ASSERT_TRUE(image.save(pictures.filePath(QString::fromLatin1(name))));
        }
        // 40 × 20, left half red and right half blue, stored turned a quarter to the left.
        writeTaggedJpeg(pictures, QStringLiteral("turned.jpg"), PhotoTags{6, {}, {}});
        // The name promises a picture but the content is text, so the file is listed and its
        // decoding fails.
        pictures.writeFile(QStringLiteral("broken.jpg"), "not a picture at all");
        pictures.writeFile(QStringLiteral("clip.mp4"), "not read for a thumbnail");
        pictures.writeFile(QStringLiteral("notes.txt"), "not shown");
        pictures.writeFile(QStringLiteral("subfolder/deep.png"), "not shown");
        ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));
    }

    // Rows are counted under the list view's root index, because that is the folder on show, and
    // come back in shown order.
    static QStringList shownNames(const PhotoBrowserView& view)
    {
        QStringList names;
        const QModelIndex root = view.listView()->rootIndex();
        for (int row = 0; row < view.model()->rowCount(root); ++row)
            names << view.model()->index(row, 0, root).data().toString();
        return names;
    }

    // Serves as a wait condition, since the rows may arrive after the folder was set. It compares
    // the count alone, so names need a check of their own.
    static bool listsAll(const PhotoBrowserView& view, int count)
    {
        return view.model()->rowCount(view.listView()->rootIndex()) == count;
    }

    // Returns an invalid index when the name is not shown. An index may go stale when the model
    // changes, so look it up again after a wait instead of keeping it.
    static QModelIndex rowNamed(const PhotoBrowserView& view, const QString& name)
    {
        const QModelIndex root = view.listView()->rootIndex();
        for (int row = 0; row < view.model()->rowCount(root); ++row) {
            const QModelIndex index = view.model()->index(row, 0, root);
            if (index.data().toString() == name)
                return index;
        }
        return {};
    }

    TemporaryFolder pictures;
    TemporaryFolder music;
};

// An invalid index gives 0 here, which is then cast like a real state, so make sure that the row
// exists first.
State stateOf(const QModelIndex& index)
{
    return static_cast<State>(index.data(PhotoListModel::ThumbnailStateRole).toInt());
}

TEST_F(PhotoBrowserViewTest, ListsPicturesWithPlaceholdersFirstThenUprightThumbnails)
{
    PhotoBrowserView view(Qt::Vertical);
    EXPECT_EQ(view.folder(), pictures.path());
    EXPECT_EQ(view.listView()->flow(), QListView::LeftToRight);
    EXPECT_EQ(view.listView()->viewMode(), QListView::IconMode);
    ASSERT_TRUE(waitUntil([&] { return listsAll(view, 6); }));
    EXPECT_EQ(shownNames(view),
              (QStringList{"broken.jpg", "clip.mp4", "img1.png", "img2.png", "img3.png", "turned.jpg"}));

    // Nothing is decoded before the view asks; the first answer is the placeholder, at once.
    const qint64 placeholder = genericPhotoIcon(view.model()->thumbnails().edge()).cacheKey();
    // The view is never shown in this test, so asking for DecorationRole here is what starts the
    // decoding that is awaited below. Equal cache keys mean the same pixmap, so genericPhotoIcon()
    // has to return one shared pixmap for a given edge.
    for (const char* name : {"broken.jpg", "img1.png", "img2.png", "img3.png", "turned.jpg"}) {
        const QModelIndex index = rowNamed(view, name);
        EXPECT_EQ(stateOf(index), State::Waiting) << name;
        EXPECT_EQ(index.data(Qt::DecorationRole).value<QPixmap>().cacheKey(), placeholder) << name;
    }
    // A video gets its own state and icon at once and does not pass through Waiting.
    EXPECT_EQ(stateOf(rowNamed(view, "clip.mp4")), State::Video);
    EXPECT_EQ(rowNamed(view, "clip.mp4").data(Qt::DecorationRole).value<QPixmap>().cacheKey(),
              genericVideoIcon(view.model()->thumbnails().edge()).cacheKey());

    ASSERT_TRUE(waitUntil([&] { return view.model()->thumbnails().pendingCount() == 0; }));
    for (const char* name : {"img1.png", "img2.png", "img3.png", "turned.jpg"})
        EXPECT_EQ(stateOf(rowNamed(view, name)), State::Ready) << name;

    const QImage turned = rowNamed(view, "turned.jpg").data(Qt::DecorationRole).value<QPixmap>().toImage();
    // The stored 40 × 20 picture becomes 20 × 40 when turned, and it is not enlarged to the
    // thumbnail edge.
    ASSERT_EQ(turned.size(), QSize(20, 40));
    // The turn to the right brings the red left half to the top. Rows 8 and 31 lie well away from
    // the colour border at row 20, where JPEG blends the two, and the limits of 200 and 60 leave
    // room for its losses.
    const QColor top = turned.pixelColor(10, 8);
    const QColor bottom = turned.pixelColor(10, 31);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 60);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_LT(bottom.red(), 60);

    // The broken file stays a plain entry: its name and the placeholder.
    const QModelIndex broken = rowNamed(view, "broken.jpg");
    EXPECT_EQ(stateOf(broken), State::Failed);
    EXPECT_EQ(broken.data(Qt::DecorationRole).value<QPixmap>().cacheKey(), placeholder);
    // The decoration was just asked for again, so a count of 0 shows that a failed file is not
    // queued a second time.
    EXPECT_EQ(view.model()->thumbnails().pendingCount(), 0);
}

TEST_F(PhotoBrowserViewTest, SelectionDragsUrlsInViewOrderAndNameFilterHidesOthers)
{
    PhotoBrowserView view(Qt::Vertical);
    ASSERT_TRUE(waitUntil([&] { return listsAll(view, 6); }));
    QItemSelectionModel* selection = view.listView()->selectionModel();
    // The order of selecting differs from the order of the rows, and the URLs must follow the
    // rows: clip, img1, turned.
    for (const char* name : {"turned.jpg", "img1.png", "clip.mp4"})
        selection->select(rowNamed(view, name), QItemSelectionModel::Select);
    const std::unique_ptr<QMimeData> data(view.model()->mimeData(selection->selectedIndexes()));
    ASSERT_TRUE(data->hasUrls());
    EXPECT_EQ(data->urls(),
              (QList<QUrl>{QUrl::fromLocalFile(pictures.filePath("clip.mp4")),
                           QUrl::fromLocalFile(pictures.filePath("img1.png")),
                           QUrl::fromLocalFile(pictures.filePath("turned.jpg"))}));
    EXPECT_FALSE(data->hasFormat(QStringLiteral("mac-extra/source-list")));

    // The filter ignores case, as "IMG" finds img1.png, and matches inside a name, as "urn" finds
    // turned.jpg. The names are compared without a wait, so it must take effect at once.
    view.nameFilter()->setText(QStringLiteral("IMG"));
    EXPECT_EQ(shownNames(view), (QStringList{"img1.png", "img2.png", "img3.png"}));
    view.nameFilter()->setText(QStringLiteral("urn"));
    EXPECT_EQ(shownNames(view), (QStringList{"turned.jpg"}));
    view.nameFilter()->clear();
    EXPECT_TRUE(listsAll(view, 6));
}

TEST_F(PhotoBrowserViewTest, ChosenFolderIsOfferedAgainByANewView)
{
    TemporaryFolder chosen;
    writeTaggedJpeg(chosen, QStringLiteral("other.jpg"), PhotoTags{});
    {
        // The first view lives only in this block, so the second one can know the chosen folder
        // only from what was kept outside the view.
        PhotoBrowserView view(Qt::Vertical);
        view.chooseFolder(chosen.path());
        EXPECT_EQ(view.folder(), chosen.path());
        EXPECT_EQ(view.sourceMenu()->currentData().toString(), chosen.path());
        ASSERT_TRUE(waitUntil([&] { return listsAll(view, 1); }));
    }
    PhotoBrowserView again(Qt::Horizontal);
    // A new view starts at Pictures again; the chosen folder is offered in its menu but not
    // opened.
    EXPECT_EQ(again.folder(), pictures.path());
    EXPECT_EQ(again.sourceMenu()->currentIndex(), 0);
    EXPECT_EQ(again.sourceMenu()->itemText(0), QStringLiteral("Pictures"));
    const int offered = again.sourceMenu()->findData(chosen.path());
    // Above 0, because findData() gives -1 for a missing entry and entry 0 is Pictures.
    ASSERT_GT(offered, 0);
    EXPECT_EQ(again.sourceMenu()->itemText(again.sourceMenu()->count() - 1), QStringLiteral("Choose Folder..."));

    again.sourceMenu()->setCurrentIndex(offered);
    // setCurrentIndex() alone does not emit activated(), so the user's choice is completed by
    // hand.
    emit again.sourceMenu()->activated(offered);
    EXPECT_EQ(again.folder(), chosen.path());
    ASSERT_TRUE(waitUntil([&] { return listsAll(again, 1); }));
}

TEST_F(PhotoBrowserViewTest, FilesAreInNameOrderWithNumbersByValueAndCaseTiesFixed)
{
    TemporaryFolder numbered;
    // Written in mixed order, so the expected order cannot come from the order of creation.
    const QStringList names = {"img10.png", "Img3.png", "img1.png", "IMG1.png", "img2.png", "a 100.png", "a 20.png"};
    for (const QString& name : names)
        writeTaggedJpeg(numbered, name, PhotoTags{});
    PhotoBrowserView view(Qt::Vertical);
    view.chooseFolder(numbered.path());
    ASSERT_TRUE(waitUntil([&] { return listsAll(view, names.size()); }));
    // Numbers compare by value, so 20 comes before 100 and img2 before img10. Case counts only
    // between equal names: IMG1 goes before img1, while Img3 still stands between img2 and img10.
    const QStringList ordered = {"a 20.png", "a 100.png", "IMG1.png", "img1.png", "img2.png", "Img3.png", "img10.png"};
    EXPECT_EQ(shownNames(view), ordered);
    // A file that arrives later takes its place in the order.
    writeTaggedJpeg(numbered, QStringLiteral("img9.png"), PhotoTags{});
    // The folder is not chosen again, so the view has to notice the new file by itself.
    ASSERT_TRUE(waitUntil([&] { return listsAll(view, names.size() + 1); }));
    EXPECT_EQ(shownNames(view),
              (QStringList{"a 20.png", "a 100.png", "IMG1.png", "img1.png", "img2.png", "Img3.png", "img9.png",
                           "img10.png"}));
    // Filtering keeps the order; img10.png stays because the text matches the start of its name as
    // well.
    view.nameFilter()->setText(QStringLiteral("img1"));
    EXPECT_EQ(shownNames(view), (QStringList{"IMG1.png", "img1.png", "img10.png"}));
}

TEST_F(PhotoBrowserViewTest, MissingFolderShowsNothingAndTheViewGoesOn)
{
    PhotoBrowserView view(Qt::Vertical);
    // The path is never created, so the view is given a folder that does not exist.
    view.chooseFolder(pictures.filePath(QStringLiteral("gone")));
    EXPECT_EQ(view.model()->rowCount(view.listView()->rootIndex()), 0);
    const int first = view.sourceMenu()->findData(pictures.path());
    ASSERT_GE(first, 0);
    // The menu's current entry is left as it is; the index sent with the signal names the folder
    // to open.
    emit view.sourceMenu()->activated(first);
    ASSERT_TRUE(waitUntil([&] { return listsAll(view, 6); }));
}

TEST_F(PhotoBrowserViewTest, BothViewsTakeTheWindowsSizePolicyAndNarrowestMinimum)
{
    std::unique_ptr<QWidget> views[] = {std::make_unique<PhotoBrowserView>(Qt::Vertical),
                                        std::make_unique<MusicBrowserView>()};
    for (const auto& widget : views) {
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        widget->setMinimumSize(240, 240);
        // An explicit minimum size overrides the layout's own, so the view could be made 240 wide
        // even if its contents needed more. The hints are therefore checked separately.
        EXPECT_LE(widget->minimumSizeHint().width(), 240);
        EXPECT_LE(widget->minimumSizeHint().height(), 240);
        widget->resize(240, 240);
        widget->show();
        // Checked after show(), because showing activates the layout, which could still change the
        // size.
        EXPECT_EQ(widget->size(), QSize(240, 240));
        widget->hide();
    }
}

} // namespace
