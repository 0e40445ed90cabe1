// The document dialogs the window opens: each press makes a new dialog over the window's document, shown
// window-modal; once it has finished it is deleted on the next pass of the event loop.
#include "Kinemora/Dialogs/DocumentInfoDialog.h"
#include "Kinemora/Dialogs/MotionTemplatesDialog.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include "DocumentWindowCommandSupport.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;

using DocumentDialogCommands = DocumentWindowCommandTest;

// Searches all descendants of the window and keeps the visible ones. A finished dialog is hidden
// but remains a child until its deferred delete is delivered, so without the visibility test it
// would still be counted as open.
template <typename Dialog>
QList<Dialog*> openDialogs(QWidget* window)
{
    QList<Dialog*> shown;
    for (Dialog* dialog : window->findChildren<Dialog*>())
        if (dialog->isVisible())
            shown << dialog;
    return shown;
}

// Delivers the pending deleteLater calls by hand, for every object, since no event loop is running
// in these tests to do it.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Accepting and rejecting go through the same checks on the same window. The second round finds
// exactly one dialog only if the first one is out of the way.
TEST_F(DocumentDialogCommands, DocumentInfoOpensWindowModalAndIsDeletedWhenDone)
{
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "OK" : "Cancel");
        window->documentInfoPressed();
        const QList<DocumentInfoDialog*> shown = openDialogs<DocumentInfoDialog>(window);
        ASSERT_EQ(shown.size(), 1);
        // A QPointer turns null when its object is destroyed, so it can be tested after the
        // deletion, where a plain pointer would dangle.
        const QPointer<DocumentInfoDialog> dialog = shown.front();
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->parentWidget(), window);
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
        // Destroying the dialog inside accept or reject would pull it away while its own member
        // function is still running.
        EXPECT_TRUE(dialog) << "deleted later, not at once";
        runDeferredDeletes();
        EXPECT_FALSE(dialog);
    }
}

// Neither dialog is finished before the count, so a press that reused the open one would give 1
// instead of 2.
TEST_F(DocumentDialogCommands, EachPressMakesANewDocumentInfoDialog)
{
    window->documentInfoPressed();
    window->documentInfoPressed();
    EXPECT_EQ(openDialogs<DocumentInfoDialog>(window).size(), 2);
    // Rejecting only hides a dialog, so the pointers in the list stay valid until the loop is
    // over. The deletion must come after it.
    for (DocumentInfoDialog* dialog : openDialogs<DocumentInfoDialog>(window))
        dialog->reject();
    runDeferredDeletes();
    // Asks for children directly, without the visibility test, because a dialog that was merely
    // hidden must fail here.
    EXPECT_TRUE(window->findChildren<DocumentInfoDialog*>().isEmpty());
}

} // namespace

namespace {

// Three photos; the paths of the first two are selected, so their photos take the user's template.
class MotionTemplatesCommand : public DocumentWindowCommandTest {
protected:
    // The photos start with three key frames and the template gives two, so a rebuilt photo is
    // told from an untouched one by its count. The history is emptied last, after the edits of the
    // set-up, so that canUndo speaks only of what the test does.
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        first = photoWithKeyFrames("P", 3);
        second = photoWithKeyFrames("Q", 3);
        third = photoWithKeyFrames("R", 3);
        addPhotoTrack("(P) 1 (Q) 1 (R)");
        MotionPreset::presetForUser()->setType(MotionPreset::NoMotion);
        model->removeAllUndoItems();
    }

    // Returns null unless exactly one dialog is visible. Callers must check the result before
    // using it, and must have finished an earlier dialog first.
    MotionTemplatesDialog* openTemplates()
    {
        window->motionTemplatesPressed();
        const QList<MotionTemplatesDialog*> shown = openDialogs<MotionTemplatesDialog>(window);
        return shown.size() == 1 ? shown.front() : nullptr;
    }

    // Taken by value and moved on, which lets a test pass a braced list.
    void selectPaths(std::vector<std::shared_ptr<Orbel::MotionFramework::Segment>> paths)
    {
        shown().setSelectedSegments(std::move(paths));
    }

    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> first, second, third;
};

// Three paths are selected but they belong to two photos, the first photo giving both its first
// and its last path. The third photo has none selected and must keep its three key frames.
TEST_F(MotionTemplatesCommand, AcceptedItRebuildsThePhotosOfTheSelectedPathsInOneUndoStep)
{
    const auto firstPaths = first->segments();
    selectPaths({firstPaths.front(), firstPaths.back(), second->segments().front()});
    // The text of the whole document is kept, so the undo is checked against everything written in
    // it and not just the key-frame counts.
    const QByteArray before = Kinemora::Testing::documentText(model);
    MotionTemplatesDialog* dialog = openTemplates();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->accept();
    // The template's two key frames, once per photo.
    EXPECT_EQ(first->keyFrames().size(), 2u);
    EXPECT_EQ(second->keyFrames().size(), 2u);
    EXPECT_EQ(third->keyFrames().size(), 3u);
    ASSERT_TRUE(model->canUndo());
    // A single undo has to restore the text and also leave the history empty. If each photo were a
    // step of its own, one would still be waiting.
    window->undo();
    EXPECT_EQ(Kinemora::Testing::documentText(model), before);
    EXPECT_FALSE(model->canUndo());
    runDeferredDeletes();
    EXPECT_TRUE(window->findChildren<MotionTemplatesDialog*>().isEmpty());
}

// Covers two ways to end without an edit: a path is selected but the dialog is cancelled, then the
// dialog is accepted while only a key frame is selected. One snapshot serves for both.
TEST_F(MotionTemplatesCommand, CancelledOrWithoutSelectedPathsItChangesNothing)
{
    const QByteArray before = Kinemora::Testing::documentText(model);
    selectPaths({first->segments().front()});
    MotionTemplatesDialog* cancelled = openTemplates();
    ASSERT_TRUE(cancelled);
    cancelled->reject();
    // Replaces the selected path by a key frame. The dialog still opens in this state, but
    // accepting it finds no photo to rebuild. The cancelled dialog still exists at this point and
    // is passed over because it is hidden.
    shown().setSingleSelectedKeyFrame(first->keyFrames()[1]);
    MotionTemplatesDialog* accepted = openTemplates();
    ASSERT_TRUE(accepted);
    accepted->accept();
    EXPECT_EQ(Kinemora::Testing::documentText(model), before);
    EXPECT_FALSE(model->canUndo());
    runDeferredDeletes();
    EXPECT_TRUE(window->findChildren<MotionTemplatesDialog*>().isEmpty());
}

} // namespace
