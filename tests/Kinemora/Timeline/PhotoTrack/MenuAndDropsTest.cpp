// The photo track's context menu (the window's actions for the segments under the pointer) and where
// drops on it go: before a clip dropped on its first half, after it on its second half, at the end past
// the last clip, first before the track's start.
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/PhotoTrack/DropPlace.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "PhotoTrackMouseSupport.h"

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Support/TemporaryFolder.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using namespace Kinemora::Testing;

namespace {

using PhotoTrackMenuAndDrops = PhotoTrackMouseTest;

TEST_F(PhotoTrackMenuAndDrops, ADropGoesBeforeTheClipWhoseFirstHalfItFallsOn)
{
    // A from 0 to 10 s, B from 6 to 16 s, C from 12 to 22 s.
    showTrack("(A10 4 B10 4 C10)");
    struct Case {
        float time;
        const char* before;
    };
    const Case cases[] = {
        {-1, "A"},    {0, "A"},  {4.9f, "A"},      {5.5f, "B"},   {7, "B"},
        {11.5f, "C"}, {13, "C"}, {17.5f, nullptr}, {22, nullptr}, {40, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(sequenceClipBeforeDrop(*track, c.time), c.before ? fixture[c.before] : nullptr);
    }
    const auto emptyTrack = boost::make_shared<PhotoDocumentTrack>(PhotoTrackFixture::emptyTrack());
    EXPECT_EQ(sequenceClipBeforeDrop(*emptyTrack, -1), nullptr);
    EXPECT_EQ(sequenceClipBeforeDrop(*emptyTrack, 3), nullptr);
}

TEST_F(PhotoTrackMenuAndDrops, DroppedPhotoFilesLandWhereTheDropFell)
{
    TemporaryFolder folder;
    const QString file = folder.filePath("New.png");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(file, "PNG"));
    struct Case {
        float time;
        unsigned int index;
    };
    for (const Case& c : {Case{-1, 0}, Case{2, 0}, Case{5.5f, 1}, Case{13, 2}, Case{17.5f, 3}, Case{30, 3}}) {
        SCOPED_TRACE(c.time);
        showTrack("(A10 4 B10 4 C10)");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        EXPECT_TRUE(view->processMimeData(&event, MediaTime(c.time)));
        ASSERT_EQ(track->sequenceClipCount(), 4u);
        const auto dropped = std::dynamic_pointer_cast<NewMotionPath>(track->sequenceClipAtIndex(c.index));
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(QFileInfo(Orbel::Foundation::getQString(dropped->imageSource()->URL().localFile())).fileName(),
                  "New.png");
        closeWindow();
    }
}

TEST_F(PhotoTrackMenuAndDrops, TheMenuOffersTheWindowsActionsForTheSegmentsUnderThePointer)
{
    // D: three key frames, so two paths that share the hold of the middle one (from 2 to 3 s).
    photoWithKeyFrames("D", 3);
    showTrack("(_S4 1 D)");
    // The menu's actions are enabled for the active window.
    answerMissingMediaQuestion();
    const auto menuAt = [this](float seconds, float yFraction) {
        const auto box = view->segmentInfos().back()->rect;
        const float y = box.origin.y() + yFraction * box.size.height - view->frame().origin.y();
        auto menu = std::make_unique<QMenu>();
        view->buildContextMenu(Orbel::geometry::Point(timeline->mapTimeToX(seconds), y), menu.get());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        return std::make_pair(std::move(menu), texts);
    };
    const QStringList photoMissing = {"Replace Missing Photo...", "Show Media File", "Open Media File"};

    // Over the shared hold both paths add their items; an item already there moves to the end, and the
    // last path stays selected.
    const float start = startOf("D");
    auto [menu, texts] = menuAt(start + 2.5f, 0.5f);
    EXPECT_EQ(texts, photoMissing);
    Selection& chosen = *window->selection();
    EXPECT_EQ(chosen.selectedSegments().size(), 1u);
    EXPECT_TRUE(chosen.selectionContainsSegment(std::dynamic_pointer_cast<NewMotionPath>(fixture["D"])->paths().at(1)));
    // The media file commands and the window's command for the missing photo are offered; actions whose commands the window does not
    // have yet stay disabled.
    QApplication::processEvents();
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            const bool offered = action->text() == "Show Media File" || action->text() == "Open Media File"
                || action->text() == "Replace Missing Photo...";
            EXPECT_EQ(action->isEnabled(), offered) << action->text().toStdString();
        }
    }

    // A blank slide is replaced like a photo that is there.
    chosen.removeAllSelections();
    const auto box = view->timeRectForSequenceClip(fixture["S"]);
    auto blankMenu = std::make_unique<QMenu>();
    view->buildContextMenu(Orbel::geometry::Point(box.origin.x() + 5, box.origin.y() + 5 - view->frame().origin.y()),
                           blankMenu.get());
    QStringList blankTexts;
    for (const QAction* action : blankMenu->actions())
        if (!action->isSeparator())
            blankTexts << action->text();
    EXPECT_EQ(blankTexts, QStringList({"Replace Photo...", "Show Media File", "Open Media File"}));

    // Nothing under the pointer: nothing offered.
    auto [none, noTexts] = menuAt(start + 60, 0.5f);
    EXPECT_TRUE(noTexts.isEmpty());
}

} // namespace
