// The document window over a document with photos: the view tab follows the selected key frame or path,
// the view actions pick what to edit, and the actions the window asks to enable follow the selection.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Preferences/SettingsKeys.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "Selection/SelectionSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

using Orbel::MotionFramework::NewMotionPath;

namespace {

class DocumentWindowSelection : public Kinemora::Testing::SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        first = photoWithKeyFrames("A", 3);
        second = photoWithKeyFrames("B", 2);
        track = addPhotoTrack("(A) 1 (B)");
        window = new DocumentWindow(model);
    }

    void TearDown() override
    {
        delete window;
        SelectionTest::TearDown();
    }

    Selection& shown() { return *window->selection(); }

    std::shared_ptr<NewMotionPath> first;
    std::shared_ptr<NewMotionPath> second;
    boost::shared_ptr<PhotoDocumentTrack> track;
    DocumentWindow* window = nullptr;
};

TEST_F(DocumentWindowSelection, KeyFramesOfOnePhotoOfferItsPhotoCommandsButNotTheGroupingOnes)
{
    window->show();
    shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
    shown().toggleSelectionOfKeyFrame(first->keyFrames()[2]);
    const QStringList keyFrames = window->actionsToEnable();
    for (const char* name : {"replacePhoto", "showMediaFile", "openMediaFile", "alignCenters", "alignSizes",
                             "openPhotoOrganizer", "replaceMissingPhoto"})
        EXPECT_TRUE(keyFrames.contains(name)) << name;
    for (const char* name : {"groupPhotos", "labelPhotos", "applyEffect", "replaceMissingVideo", "bold"})
        EXPECT_FALSE(keyFrames.contains(name)) << name;

    // A key frame of each photo: no common photo, and no alignment across paths.
    shown().toggleSelectionOfKeyFrame(second->keyFrames()[0]);
    const QStringList twoPhotos = window->actionsToEnable();
    for (const char* name : {"replacePhoto", "showMediaFile", "alignCenters", "alignSizes"})
        EXPECT_FALSE(twoPhotos.contains(name)) << name;

    // Path segments count their photos.
    shown().setSingleSelectedSegment(track->segmentAtIndex(0));
    const QStringList segment = window->actionsToEnable();
    for (const char* name : {"groupPhotos", "labelPhotos", "applyEffect", "replacePhoto"})
        EXPECT_TRUE(segment.contains(name)) << name;
}

TEST_F(DocumentWindowSelection, TheSingleViewShowsTheFocusedEditorOfTheSelectedKeyFrame)
{
    window->show();
    shown().setSingleSelectedKeyFrame(second->keyFrames()[1]);
    window->setViewTab(0);
    EXPECT_EQ(window->viewTab(), 0);
    EXPECT_TRUE(window->isFocusedEditorShown());
    EXPECT_EQ(window->selectedViewTabIdentifier(), "ImageSetEntry_focused");
    EXPECT_EQ(window->actionsToEnable().contains("zoomIn"), false);
    // The preview keeps the editor page behind it.
    window->setViewTab(2);
    EXPECT_FALSE(window->isFocusedEditorShown());
    EXPECT_EQ(window->selectedViewTabIdentifier(), "ImageSetEntry_focused");
    EXPECT_TRUE(QSettings().contains(QLatin1String(PreferenceKeys::MultiView)));
    EXPECT_FALSE(QSettings().value(QLatin1String(PreferenceKeys::MultiView)).toBool());
}

TEST_F(DocumentWindowSelection, TheFirstShowSelectsTheFirstPathAndEndsOnThePreview)
{
    window->show();
    // Validation picked the first segment; the single view then finds no single key frame.
    ASSERT_EQ(shown().selectedSegments().size(), 1u);
    EXPECT_EQ(shown().commonMotionPath(), first);
    EXPECT_EQ(window->viewTab(), 2);
}

TEST_F(DocumentWindowSelection, TheViewActionsPickWhatTheyEdit)
{
    window->show();
    // From the multiple view with a path segment, the single view edits the segment's start key frame.
    shown().setSingleSelectedSegment(track->segmentAtIndex(1));
    window->setViewTab(1);
    ASSERT_EQ(window->viewTab(), 1);
    window->singleFrameView();
    EXPECT_EQ(window->viewTab(), 0);
    ASSERT_NE(shown().singleSelectedKeyFrame(), nullptr);
    EXPECT_EQ(shown().singleSelectedKeyFrame(), first->keyFrames()[1]);

    // Key frames of two photos: the multiple view starts again from the first path of the track.
    shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
    shown().toggleSelectionOfKeyFrame(second->keyFrames()[0]);
    window->multipleFrameView();
    EXPECT_EQ(window->viewTab(), 1);
    EXPECT_EQ(window->selectedViewTabIdentifier(), "ImageSetEntry_wide");
    EXPECT_TRUE(shown().selectedKeyFrames().empty());
    EXPECT_EQ(shown().commonMotionPath(), first);
    EXPECT_TRUE(window->actionsToEnable().contains("zoomIn"));
}

TEST_F(DocumentWindowSelection, SelectAllExtendsOnePathToEveryPathOfTheTrackWithoutAnUndoStep)
{
    window->show();
    shown().setSingleSelectedSegment(track->segmentAtIndex(1));
    const bool couldUndo = model->canUndo();
    window->selectAll();
    EXPECT_EQ(shown().selectedSegments().size(), 3u);
    for (unsigned int index = 0; index < 3; ++index)
        EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(index))) << index;
    EXPECT_EQ(model->canUndo(), couldUndo);

    // With nothing selected there is nothing to extend.
    shown().removeAllSelections();
    window->selectAll();
    EXPECT_TRUE(shown().selectedSegments().empty());
}

} // namespace
