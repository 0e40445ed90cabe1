// The photo organizer: its rows and their numbered thumbnails, the three sorts, the drop position and the
// drop of dragged rows, the drag image, and OK applying the order to the track as one undo step.
#include "Kinemora/Dialogs/ImageListModel.h"
#include "Kinemora/Dialogs/ImageListView.h"
#include "Kinemora/Dialogs/PhotoOrganizerDialog.h"
#include "Kinemora/Dialogs/SequenceClipFacts.h"

#include "DocumentSupport.h"
#include "Selection/SelectionSupport.h"
#include "Support/PixelAssertions.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

#include <boost/make_shared.hpp>

#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <numeric>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;

// The view with its drag start in reach.
class OpenImageListView : public ImageListView {
public:
    using ImageListView::startDrag;
};

// Photos are files in a temporary folder, adopted under a letter that the text given to
// addPhotoTrack then refers to. An underscore in that text makes a blank slide, which has no file
// and so no name. Orders are compared as strings of track indexes counted from 0, while the badges
// count from 1.
class PhotoOrganizerTest : public SelectionTest {
protected:
    // A photo over a file of the folder, its modification time set when a date is given.
    std::shared_ptr<NewMotionPath> photoFile(const std::string& label, const QString& fileName,
                                             const QDateTime& modified = QDateTime())
    {
        const QString path = folder.filePath(fileName);
        QFile file(path);
        // Opening for writing creates an empty file: enough for its name and date, but with no
        // picture in it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        if (modified.isValid()) {
            // QFile sets a file time only while the file is open, so this comes before close.
            EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        file.close();
        return fixture.adopt(label,
                             motionPathOfPhotoFile(path, Orbel::geometry::Size(1600, 900), {keyFrame(true, 2, 0)},
                                                   PhotoTrackFixture::AspectRatio));
    }

    // The names of the rows, with "-" for a row without one.
    static std::string rowNames(const ImageListModel& rows)
    {
        // The dash keeps a nameless row visible in the string, so its position can be checked too.
        std::string names;
        for (const auto& entry : rows.entries())
            names +=
                (names.empty() ? "" : " ") + (entry->name().isEmpty() ? std::string("-") : entry->name().toStdString());
        return names;
    }

    // "A" for the photo over "A.jpg".
    static std::string sequenceClipNameOf(const Orbel::MotionFramework::NewClip& clip)
    {
        return sequenceClipName(clip).left(1).toStdString();
    }

    static std::string numbers(const std::vector<unsigned int>& values)
    {
        // Orders are compared as text, so a failure prints both in full: {0, 2, 1} reads "0 2 1".
        std::string text;
        for (const unsigned int value : values)
            text += (text.empty() ? "" : " ") + std::to_string(value);
        return text;
    }

    // A track of `count` slides of 2 s each, A, B, C and so on: blank slides or photos.
    boost::shared_ptr<PhotoDocumentTrack> slideTrack(int count, bool blank = true)
    {
        // Three blank slides give "(_A2 1 _B2 1 _C2)", and three photos "(A2 1 B2 1 C2)". The
        // letters start at A in each call, so slide i can be told by 'A' + i.
        std::string text = "(";
        for (int i = 0; i < count; ++i)
            text += std::string(i ? " 1 " : "") + (blank ? "_" : "") + char('A' + i) + "2";
        const auto track = addPhotoTrack(text + ")");
        // Each slide's frame the whole picture, so that it has a thumbnail.
        for (const auto& clip : track->sequenceClips()) {
            // The slides made above are all motion paths, so the cast gives a valid pointer.
            const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
            const auto size = path->imageSource()->naturalSize();
            path->keyFrames().front()->setFrameRectangle(Orbel::geometry::Rectangle(0, 0, size.width, size.height));
        }
        return track;
    }

    // The folder is removed together with the fixture, so the photos' files last for the whole
    // test.
    QTemporaryDir folder;
};

TEST_F(PhotoOrganizerTest, RowsAreTheTracksClipsNumberedInTrackOrder)
{
    // The labels differ from the file names on purpose: the rows must show the file's name, not
    // the letter used in the track text.
    photoFile("A", "IMG_2.JPG");
    photoFile("B", "IMG_10.JPG");
    const auto track = addPhotoTrack("(A 1 B 1 _S2)");
    ImageListModel rows;
    rows.setPhotoDocumentTrack(track);
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rowNames(rows), "IMG_2.JPG IMG_10.JPG -");
    EXPECT_EQ(rows.data(rows.index(1, 0), Qt::UserRole).toString(), "IMG_10.JPG");
    EXPECT_FALSE(rows.data(rows.index(1, 0), Qt::ToolTipRole).isValid());
    EXPECT_TRUE(rows.flags(rows.index(0, 0)) & Qt::ItemIsDragEnabled);
    // An invalid index stands for the space between and after the items, and nothing can be
    // dragged from there.
    EXPECT_FALSE(rows.flags(QModelIndex()) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(rows.supportedDropActions(), Qt::MoveAction);
    EXPECT_EQ(rows.mimeTypes(), QStringList{"application/x-knm-po-indexes"});
    // newIndexes lists, row by row, the place the row's clip has in the track, so an untouched
    // model gives 0, 1, 2.
    EXPECT_EQ(numbers(rows.newIndexes()), "0 1 2");
    EXPECT_ANY_THROW(rows.data(rows.index(3, 0), Qt::DisplayRole));
}

TEST_F(PhotoOrganizerTest, SortsKeepEachRowsNumber)
{
    // The time is taken once, so the files' ages differ by whole days and the order cannot depend
    // on how fast the test runs.
    const QDateTime now = QDateTime::currentDateTime();
    photoFile("A", "IMG_2.JPG", now.addDays(-1));
    photoFile("B", "IMG_10.JPG", now.addDays(-30));
    photoFile("C", "img_1.jpg", now.addDays(-10));
    photoFile("D", "Beach.jpg", now.addDays(-20));
    // The places in the track are 0 for IMG_2, 1 for the blank slide, 2 for IMG_10, 3 for img_1
    // and 4 for Beach. Sorted by date, the oldest photo IMG_10 comes first, so the indexes begin
    // with 2.
    const auto track = addPhotoTrack("(A 1 _S2 1 B 1 C 1 D)");
    struct Case {
        const char* sort;
        void (ImageListModel::*run)();
        const char* names;
        const char* indexes;
    };
    const Case cases[] = {
        // Code units: upper case first, IMG_10 before IMG_2; a blank slide has no name and comes first.
        {"by name", &ImageListModel::sortByName, "- Beach.jpg IMG_10.JPG IMG_2.JPG img_1.jpg", "1 4 2 0 3"},
        // The blank slide counts as dated now: after every photo of the past.
        {"by date", &ImageListModel::sortByDate, "IMG_10.JPG Beach.jpg img_1.jpg IMG_2.JPG -", "2 4 3 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        // A new model for each case, so the second sort starts from track order and not from the
        // result of the first.
        ImageListModel rows;
        rows.setPhotoDocumentTrack(track);
        (rows.*c.run)();
        EXPECT_EQ(rowNames(rows), c.names);
        EXPECT_EQ(numbers(rows.newIndexes()), c.indexes);
        // Each row still shows its clip's place in the track.
        const auto clips = track->sequenceClips();
        // Numbers count from 1, so a row's number less 1 must equal its clip's position in the
        // track wherever the sort has put the row. A clip not found would give the track's length
        // and fail.
        for (const auto& entry : rows.entries())
            EXPECT_EQ(entry->number() - 1,
                      unsigned(std::distance(clips.begin(), std::find(clips.begin(), clips.end(), entry->clip()))));
    }
}

TEST_F(PhotoOrganizerTest, RandomSortSwapsByTheProcessGenerator)
{
    const auto track = slideTrack(5);
    ImageListModel rows;
    rows.setPhotoDocumentTrack(track);
    std::srand(7);
    // The expected order is worked out by the same shuffle: for i from 1, row i changes places
    // with a row from 0 to i, picked by rand() % (i + 1). Five rows take four draws.
    std::vector<unsigned int> expected(5);
    std::iota(expected.begin(), expected.end(), 0u);
    std::srand(7);
    for (std::size_t i = 1; i < expected.size(); ++i)
        std::swap(expected[i], expected[std::size_t(std::rand()) % (i + 1)]);
    // Seeding again makes the model draw the very numbers the loop above used. One draw more or
    // less before or during the sort would shift the sequence and give another order.
    std::srand(7);
    rows.sortRandomly();
    EXPECT_EQ(numbers(rows.newIndexes()), numbers(expected));
}

TEST_F(PhotoOrganizerTest, DroppedRowsMoveTogetherInTheirOldOrder)
{
    // The drop position counts rows before the dragged ones are taken out. Rows 1 and 3 dropped
    // before row 3 give position 3; taking out row 1 moves that to 2, so the result is 0 2, then 1
    // 3, then 4. The dragged rows are listed backwards in two cases to show that they still land
    // in their old order.
    struct Case {
        const char* what;
        int rows;
        std::vector<int> dragged;
        // The item the drop is on, and where on it: 0 its left half, 1 its right half; -1 the empty area.
        int onto;
        int half;
        const char* order;
    };
    const Case cases[] = {
        {"one row onto the left half of row 2: before it", 5, {4}, 2, 0, "0 1 4 2 3"},
        {"one row onto the right half of row 2: after it", 5, {0}, 2, 1, "1 2 0 3 4"},
        {"one row onto the empty area: at the end", 5, {1}, -1, 0, "0 2 3 4 1"},
        {"rows 5 and 7 onto row 2's left half", 10, {7, 5}, 2, 0, "0 1 5 7 2 3 4 6 8 9"},
        {"rows 1 and 3 onto row 3's left half", 5, {3, 1}, 3, 0, "0 2 1 3 4"},
        {"onto its own left half: no change", 5, {2}, 2, 0, "0 1 2 3 4"},
        {"onto its right neighbour's left half: no change", 5, {2}, 3, 0, "0 1 2 3 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases need tracks of different lengths, and slideTrack starts its letters at A
        // again, so document and fixture are made anew.
        model = newDocument();
        fixture = PhotoTrackFixture();
        const auto track = slideTrack(c.rows);
        ImageListModel list;
        list.setPhotoDocumentTrack(track);
        ImageListView view;
        view.setModel(&list);
        view.resize(800, 600);
        view.show();
        // Item rectangles are needed below, so the view must be on screen and laid out before it
        // is asked for them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QRect item = c.onto < 0 ? QRect() : view.visualRect(list.index(c.onto, 0));
        // A quarter and three quarters of the width lie well clear of the middle, where the side
        // changes. The empty area is tried 3 pixels from the viewport's far corner, past the last
        // item.
        const QPoint point = c.onto < 0
            ? QPoint(view.viewport()->width() - 3, view.viewport()->height() - 3)
            : QPoint(item.left() + (c.half ? item.width() * 3 / 4 : item.width() / 4), item.center().y());
        // Set to a value the call must overwrite, so an output left untouched shows up.
        int indicator = -1;
        ImageListView::IndicatorSide side = ImageListView::Before;
        const int row = view.getDropPosition(point, indicator, side);
        // The left half of item 2 gives row 2 and the right half row 3. The empty area of a
        // five-row list gives row 5, with the indicator after item 4, the last one there is.
        EXPECT_EQ(row, c.onto < 0 ? c.rows : c.onto + c.half);
        EXPECT_EQ(indicator, c.onto < 0 ? c.rows - 1 : c.onto);
        EXPECT_EQ(side, c.onto >= 0 && c.half == 0 ? ImageListView::Before : ImageListView::After);

        QMimeData data;
        data.setData(ImageListModel::IndexesMimeType, ImageListModel::encodeRows(c.dragged));
        // The drop is run from the payload and the point alone, so no real drag or drop event is
        // needed.
        EXPECT_TRUE(view.dropRowsAt(&data, point));
        EXPECT_EQ(numbers(list.newIndexes()), c.order);
    }
}

TEST_F(PhotoOrganizerTest, ThePayloadIsBigEndianRowsAndAForeignOneIsRefused)
{
    const auto track = slideTrack(3);
    ImageListModel list;
    list.setPhotoDocumentTrack(track);
    // The caller owns what mimeData returns. The rows are asked for as 2, 0 and must be written in
    // that order, four bytes to a row with the highest byte first.
    std::unique_ptr<QMimeData> data(list.mimeData({list.index(2, 0), list.index(0, 0)}));
    EXPECT_EQ(data->data("application/x-knm-po-indexes").toHex().toStdString(), "0000000200000000");

    QMimeData wrongType;
    wrongType.setText("0");
    QMimeData outside;
    // Row 1 exists and row 3 does not; the payload is refused as a whole, and row 1 is not moved
    // on its own.
    outside.setData(ImageListModel::IndexesMimeType, ImageListModel::encodeRows({1, 3}));
    QMimeData twice;
    twice.setData(ImageListModel::IndexesMimeType, ImageListModel::encodeRows({1, 1}));
    // The link case carries a good payload, so the action alone is the reason for its refusal. The
    // cases share one model, and its order is checked after each one.
    const struct {
        const char* what;
        const QMimeData* data;
        Qt::DropAction action;
    } refused[] = {{"no payload", nullptr, Qt::MoveAction},
                   {"a link", data.get(), Qt::LinkAction},
                   {"another type", &wrongType, Qt::MoveAction},
                   {"a row outside the model", &outside, Qt::MoveAction},
                   {"a row twice", &twice, Qt::MoveAction}};
    for (const auto& r : refused) {
        EXPECT_FALSE(list.dropMimeData(r.data, r.action, 0, 0, QModelIndex())) << r.what;
        EXPECT_EQ(numbers(list.newIndexes()), "0 1 2") << r.what;
    }
    // A row past the end counts as the end.
    EXPECT_TRUE(list.dropMimeData(data.get(), Qt::MoveAction, 9, 0, QModelIndex()));
    // The payload holds rows 2 and 0. Both go to the end in their old order, which leaves 1 first,
    // then 0 and 2.
    EXPECT_EQ(numbers(list.newIndexes()), "1 0 2");
}

TEST_F(PhotoOrganizerTest, ARowsPictureIsItsThumbnailNumberedAndDrawnOnce)
{
    const auto track = slideTrack(2);
    ImageListModel list;
    list.setPhotoDocumentTrack(track);
    // Copies of one QPixmap share a cacheKey and a newly drawn one gets another, so equal keys
    // below mean that the row was not drawn again.
    const QPixmap first = list.data(list.index(1, 0), Qt::DecorationRole).value<QPixmap>();
    ASSERT_EQ(first.size(), QSize(112, 84));
    // Drawn once: every later request gets the same pixmap.
    EXPECT_EQ(list.data(list.index(1, 0), Qt::DecorationRole).value<QPixmap>().cacheKey(), first.cacheKey());
    const QImage image = first.toImage();
    // A black 16:9 thumbnail 112 x 63, centred: transparent above and below it.
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 112, 10)));
    // The height left over is 84 - 63 = 21, or 10.5 above and below. Rows 0 to 9 and 74 to 83 are
    // clear whichever way the half is rounded.
    EXPECT_TRUE(transparentIn(image, QRect(0, 74, 112, 10)));
    EXPECT_TRUE(pixelNear(image, 100, 60, Qt::black));
    // The gray badge of number 2, with its white figure, at the thumbnail's top-left corner only.
    const auto countNear = [&image](const QRect& area, const QColor& colour) {
        // Pixels are counted, not compared one by one, because the edges of the badge and its
        // figure are smoothed and depend on the font. QRect's right and bottom are inclusive,
        // hence the <= in the loops.
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += pixelNear(image, x, y, colour, 8) ? 1 : 0;
        return count;
    };
    EXPECT_GT(countNear(QRect(0, 10, 24, 26), QColor(Qt::gray)), 100);
    EXPECT_GT(countNear(QRect(0, 10, 24, 26), Qt::white), 5);
    // The slide itself is black, so gray this far to the right could come only from a badge that
    // is too wide or in the wrong place.
    EXPECT_EQ(countNear(QRect(40, 10, 72, 63), QColor(Qt::gray)), 0);

    // A photo whose file shows nothing yet: the red placeholder, drawn again until a thumbnail comes.
    photoFile("P", "missing.jpg");
    // The clip is made while its file exists; then the file goes, so no thumbnail can be read from
    // it.
    QFile::remove(folder.filePath("missing.jpg"));
    ImageListModel photos;
    photos.setPhotoDocumentTrack(addPhotoTrack("(P)"));
    const QImage placeholder = photos.data(photos.index(0, 0), Qt::DecorationRole).value<QPixmap>().toImage();
    // Both points lie on the outer edge, in the last column and the last row. The placeholder
    // fills the whole 112 x 84 cell, where a 16:9 thumbnail would leave row 83 transparent.
    EXPECT_TRUE(pixelNear(placeholder, 111, 42, Qt::red, 8));
    EXPECT_TRUE(pixelNear(placeholder, 56, 83, Qt::red, 8));
}

TEST_F(PhotoOrganizerTest, TheDragImageIsThePressedItemWithTheCountInARedBadge)
{
    const auto track = slideTrack(4);
    ImageListModel list;
    list.setPhotoDocumentTrack(track);
    OpenImageListView view;
    view.setModel(&list);
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QPixmap pixmap;
    QByteArray payload;
    QPoint hotSpot;
    // The runner takes the place of the real drag, which would wait for the mouse. It owns the
    // QDrag, so it copies what the test needs before deleting it.
    const auto previous = ImageListView::setDragRunner([&](QDrag* drag, Qt::DropActions) {
        pixmap = drag->pixmap();
        payload = drag->mimeData()->data(ImageListModel::IndexesMimeType);
        hotSpot = drag->hotSpot();
        delete drag;
    });
    const auto redPixels = [](const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += pixelNear(image, x, y, Qt::red, 10) ? 1 : 0;
        return count;
    };
    for (const int selected : {1, 3}) {
        SCOPED_TRACE(selected);
        // The rows selected in the last round must go, or they would count in this round's badge
        // and payload.
        view.selectionModel()->clear();
        // Selection starts at row 0, so the item pressed below belongs to it in both rounds.
        for (int row = 0; row < selected; ++row)
            view.selectionModel()->select(list.index(row, 0), QItemSelectionModel::Select);
        const QRect pressed = view.visualRect(list.index(0, 0));
        // A press on a selected item keeps the selection for the drag.
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, pressed.topLeft() + QPoint(5, 7));
        // startDrag is given no position; the hot spot comes from the press before it, which was
        // 5, 7 inside the item.
        view.startDrag(Qt::MoveAction);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, pressed.topLeft() + QPoint(5, 7));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(hotSpot, QPoint(5, 7));
        // Four bytes to a row: 4 for one selected row, 12 for three.
        EXPECT_EQ(payload.size(), 4 * selected);
        const QImage image = pixmap.toImage();
        const QRect bottomRight(image.width() / 2, image.height() / 2, image.width() / 2, image.height() / 2);
        if (selected == 1) {
            EXPECT_EQ(redPixels(image, image.rect()), 0);
        } else {
            EXPECT_GT(redPixels(image, bottomRight), 40);
            // The red in the whole image equals the red in its bottom-right quarter, so the badge
            // does not reach outside that quarter.
            EXPECT_EQ(redPixels(image, image.rect()), redPixels(image, bottomRight));
        }
        // Emptied so that the null check in the next round proves the runner was called again.
        pixmap = QPixmap();
    }
    // The runner holds references to this test's local variables, so the previous one must be back
    // before they go out of scope.
    ImageListView::setDragRunner(previous);
}

TEST_F(PhotoOrganizerTest, OkReordersTheTrackInOneUndoStepAndCancelChangesNothing)
{
    // Photos instead of blank slides: OK replaces the clips by copies, so they can be recognised
    // only by their file names.
    const auto track = slideTrack(6, false);
    model->beginObserving();
    const auto names = [&track] {
        std::string text;
        for (const auto& clip : track->sequenceClips())
            text += sequenceClipNameOf(*clip);
        return text;
    };
    // The whole document is compared as text, so a change anywhere in it is noticed, not just one
    // in the order of the clips.
    const QByteArray before = documentText(model);
    {
        PhotoOrganizerDialog dialog(nullptr, model, track);
        dialog.sortRandomly();
        dialog.reject();
    }
    EXPECT_EQ(documentText(model), before);

    PhotoOrganizerDialog dialog(nullptr, model, track);
    EXPECT_EQ(dialog.windowTitle(), "Photo Organizer");
    // A fixed seed makes the shuffle the same in each run of a given C library.
    std::srand(11);
    // The button is found by its text and clicked, which also tests that it is connected to the
    // sort.
    const auto buttons = dialog.findChildren<QPushButton*>();
    const auto random =
        std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == "Sort Randomly"; });
    ASSERT_NE(random, buttons.end());
    (*random)->click();
    // Worked out before accept, while the indexes still refer to the old track: 2, 0, 1 would
    // become "CAB".
    std::string expected;
    for (const unsigned int index : dialog.listModel()->newIndexes())
        expected += char('A' + index);
    // Were the shuffle to leave the order as it was, the checks below would pass without OK having
    // done anything.
    ASSERT_NE(expected, "ABCDEF");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The clips are copies now, read back by their files' names.
    EXPECT_EQ(names(), expected);
    model->undo();
    // A single undo brings back the exact text, so the reordering was one step and left nothing
    // else behind.
    EXPECT_EQ(documentText(model), before);
    model->endObserving();
}

TEST_F(PhotoOrganizerTest, ARowIsDrawnAnewWhenItsClipsPictureChanges)
{
    const auto track = slideTrack(3);
    PhotoOrganizerDialog dialog(nullptr, model, track);
    ImageListModel& rows = *dialog.listModel();
    rows.sortByName();
    const auto keyOf = [&rows](int row) {
        return rows.data(rows.index(row, 0), Qt::DecorationRole).value<QPixmap>().cacheKey();
    };
    // Asking for the three pixmaps also draws them, so the rows have kept pictures before the
    // change is announced.
    const qint64 kept[] = {keyOf(0), keyOf(1), keyOf(2)};
    std::vector<int> changedRows;
    QObject::connect(
        &rows, &QAbstractItemModel::dataChanged,
        [&changedRows](const QModelIndex& from, const QModelIndex&) { changedRows.push_back(from.row()); });
    // As when a thumbnail arrives: the slide's picture source announces a change.
    const auto changed = std::dynamic_pointer_cast<NewMotionPath>(rows.entries()[1]->clip());
    changed->imageSource()->changedSignal()(true);
    // One signal, for the changed clip's row alone; the pixmap keys below show that the other two
    // rows keep their pictures.
    EXPECT_EQ(changedRows, std::vector<int>{1});
    EXPECT_EQ(keyOf(0), kept[0]);
    EXPECT_NE(keyOf(1), kept[1]);
    EXPECT_EQ(keyOf(2), kept[2]);
}

TEST_F(PhotoOrganizerTest, AnEmptyTrackShowsAnEmptyGridAndOkChangesNothing)
{
    const auto track = boost::make_shared<PhotoDocumentTrack>(PhotoTrackFixture::emptyTrack());
    PhotoOrganizerDialog dialog(nullptr, model, track);
    EXPECT_EQ(dialog.listModel()->rowCount(), 0);
    EXPECT_TRUE(dialog.listModel()->newIndexes().empty());
    // Both outputs start at values other than the expected ones, so the call has to set them. With
    // no rows there is no last item to point after, so the indicator is 0 with side Before, not -1
    // with After.
    int indicator = -1;
    ImageListView::IndicatorSide side = ImageListView::After;
    EXPECT_EQ(dialog.listView()->getDropPosition(QPoint(10, 10), indicator, side), 0);
    EXPECT_EQ(indicator, 0);
    EXPECT_EQ(side, ImageListView::Before);
    // OK must get through a reordering with nothing to reorder and still close the dialog as
    // accepted.
    EXPECT_NO_THROW(dialog.accept());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
