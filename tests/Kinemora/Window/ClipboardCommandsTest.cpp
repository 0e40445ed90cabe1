// Cut, Copy and Paste in the document window over the system clipboard: copy changes no document, paste
// inserts copies after the selection and selects them in one undo step that gives the selection back,
// what is no timeline data pastes nothing, and a cut in one window pastes into another.
#include "Kinemora/Window/DocumentWindow.h"
#include "Selection/PasteboardSupport.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Used both to check what copy wrote and to store broken data under the format that paste looks
// for.
const QString TimelineData = QLatin1String(PasteboardArchiveNames::TimelineDataMimeType);

// The debug and warning lines written while it lives.
class ClipboardMessages {
public:
    ClipboardMessages()
    {
        // The list is static and outlives each object, so what an earlier table row left in it is
        // emptied before the handler starts to add lines.
        lines().clear();
        // Qt hands back the handler that was active until now, and the destructor must put it
        // back. Objects of this class therefore have to end in reverse order of their start.
        m_previous = qInstallMessageHandler(&ClipboardMessages::keep);
    }
    ~ClipboardMessages() { qInstallMessageHandler(m_previous); }
    ClipboardMessages(const ClipboardMessages&) = delete;
    ClipboardMessages& operator=(const ClipboardMessages&) = delete;

    // Qt takes a plain function as message handler, which has no object to write to, so the lines
    // sit in one list shared by the whole class. It is made on first use.
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    // Keeps the text only. The message type is dropped and nothing is passed on to the previous
    // handler.
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler m_previous = nullptr;
};

// Three photos of 4 s joined by 1 s transitions in a shown window, with an empty undo history.
class ClipboardCommands : public Kinemora::Testing::PasteboardTest {
protected:
    // The undo history is emptied after the track and the window exist, so canUndo() later speaks
    // only of the commands a test runs. The clipboard outlives a test, so what the last one left
    // there is cleared too.
    void SetUp() override
    {
        PasteboardTest::SetUp();
        track = addPhotoTrack("(A4 1 B4 1 C4)");
        window = new DocumentWindow(model);
        window->show();
        model->removeAllUndoItems();
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        // The window works on the model it was given, so it goes before the base class takes its
        // fixture down.
        delete window;
        PasteboardTest::TearDown();
    }

    Selection& shown() { return *window->selection(); }
    // The index counts photos from 0 and skips transitions: in (A4 1 B4 1 C4) index 1 is B. It is
    // looked up at each call, so after an insertion the same index can mean another photo.
    void selectPhoto(unsigned int index) { shown().setSingleSelectedSegment(track->segmentAtIndex(index)); }
    std::string photos() const { return describe(track); }
    // Asked for anew each time, because the data belongs to the clipboard and the pointer goes
    // stale once the contents change.
    static const QMimeData* clipboard() { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); }

    boost::shared_ptr<PhotoDocumentTrack> track;
    DocumentWindow* window = nullptr;
};

TEST_F(ClipboardCommands, CopyChangesNothingAndPasteInsertsACopyAfterTheSelectionInOneUndoStep)
{
    const std::string whole = "(A4 1 B4 1 C4)";
    selectPhoto(1);
    window->copy();
    EXPECT_EQ(photos(), whole);
    EXPECT_FALSE(model->canUndo());
    ASSERT_NE(clipboard(), nullptr);
    EXPECT_TRUE(clipboard()->hasFormat(TimelineData));

    // The selection moves from B to A, so the place of the copy must come from the selection at
    // paste time and not from where B was copied.
    selectPhoto(0);
    window->paste();
    EXPECT_EQ(photos(), "(A4 1 B4 1 B4 1 C4)");
    ASSERT_EQ(shown().selectedSegments().size(), 1u);
    // The text reads the same whether the copy stands before or after the old B. That index 1 is
    // selected and is not the fixture's own B shows that the copy went in directly after A.
    const auto pasted = track->sequenceClipAtIndex(1);
    EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(1)));
    EXPECT_NE(pasted, fixture["B"]);

    ASSERT_TRUE(model->canUndo());
    window->undo();
    EXPECT_EQ(photos(), whole);
    // A single undo empties the history, so the insertion, its transitions and the new selection
    // were one step.
    EXPECT_FALSE(model->canUndo());
    ASSERT_EQ(shown().selectedSegments().size(), 1u);
    EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(0)));
    window->redo();
    EXPECT_EQ(photos(), "(A4 1 B4 1 B4 1 C4)");
    EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(1)));
}

TEST_F(ClipboardCommands, CopyWithNothingSelectedReplacesTheClipboardWithDataThatPastesNothing)
{
    // Foreign text goes in first, so that its absence after the copy shows the clipboard was
    // replaced and not left alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("words of another program"));
    shown().removeAllSelections();
    window->copy();
    ASSERT_NE(clipboard(), nullptr);
    EXPECT_FALSE(clipboard()->hasText());
    EXPECT_TRUE(clipboard()->hasFormat(TimelineData));
    EXPECT_FALSE(model->canUndo());

    // With a photo selected the paste has a place to insert, so an unchanged track is due to the
    // empty data alone.
    selectPhoto(1);
    window->paste();
    EXPECT_EQ(photos(), "(A4 1 B4 1 C4)");
    EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(1)));
    EXPECT_FALSE(model->canUndo()) << "nothing pasted, no undo step";
}

TEST_F(ClipboardCommands, WhatIsNoTimelineDataPastesNothingTellsTheReadersErrorAndLeavesNoUndoStep)
{
    struct Case {
        const char* what;
        std::function<void()> put;
    };
    const Case cases[] = {
        {"plain text of another program", [] { QGuiApplication::clipboard()->setText(QStringLiteral("<b>bold</b>")); }},
        {"timeline data that is no archive",
         [] {
             auto* mime = new QMimeData;
             // The format is the right one but the tags are never closed, so it is the parsing
             // that fails.
             mime->setData(TimelineData, QByteArray("<pasteboard><key-frames>"));
             QGuiApplication::clipboard()->setMimeData(mime);
         }},
        {"an empty clipboard", [] { QGuiApplication::clipboard()->clear(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.put();
        selectPhoto(2);
        {
            const ClipboardMessages messages;
            window->paste();
            // The same error is expected for all three rows, also for those where the clipboard
            // lacks the timeline format.
            EXPECT_TRUE(messages.lines().join(QLatin1Char('\n')).contains(QLatin1String("Unarchiver xml error")))
                << messages.lines().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(photos(), "(A4 1 B4 1 C4)");
        EXPECT_TRUE(shown().selectionContainsSegment(track->segmentAtIndex(2)));
        EXPECT_FALSE(model->canUndo());
    }
}

TEST_F(ClipboardCommands, ACutInOneWindowPastesIntoAnotherAndItsUndoStepStaysWithTheFirst)
{
    Kinemora::Testing::PhotoTrackFixture otherPhotos;
    const auto otherModel = Kinemora::Testing::newDocument();
    otherModel->insertTrack(otherPhotos.track("(Z4)"), Unit(0, 0, 1, 1), 0, nullptr);
    const auto otherTrack = otherModel->allPhotoTracks().back();
    auto* other = new DocumentWindow(otherModel);
    other->show();
    otherModel->removeAllUndoItems();
    // Reads the track at each call, so one lambda serves before and after the undo.
    const auto otherPhotosText = [&] {
        return otherPhotos.describe(
            std::dynamic_pointer_cast<Kinemora::Testing::PhotoTrackFixture::Group>(otherTrack->clipContainer()));
    };

    selectPhoto(1);
    window->cut();
    EXPECT_EQ(photos(), "(A4 1 C4)");
    other->selection()->setSingleSelectedSegment(otherTrack->segmentAtIndex(0));
    // Z stood alone without a transition, yet the pasted B is joined to it by one of 1 s.
    other->paste();
    EXPECT_EQ(otherPhotosText(), "(Z4 1 B4)");
    EXPECT_TRUE(other->selection()->selectionContainsSegment(otherTrack->segmentAtIndex(1)));

    // Each document undoes its own step only.
    ASSERT_TRUE(otherModel->canUndo());
    other->undo();
    EXPECT_EQ(otherPhotosText(), "(Z4)");
    EXPECT_FALSE(otherModel->canUndo());
    // The undo in the other window must not bring B back here: the cut is still in place and still
    // waits in this model's own history.
    EXPECT_EQ(photos(), "(A4 1 C4)");
    ASSERT_TRUE(model->canUndo());
    window->undo();
    EXPECT_EQ(photos(), "(A4 1 B4 1 C4)");
    EXPECT_FALSE(model->canUndo());
    // Deleted while otherModel, which the window was built on, is still in scope.
    delete other;
}

TEST_F(ClipboardCommands, TheEditMenusCutCopyAndPasteAreEnabledAndReachTheWindow)
{
    ActionManager* actions = window->actionManager();
    ASSERT_NE(actions, nullptr);
    // At this point the test has selected nothing and the clipboard was cleared in SetUp, and
    // still all three actions are expected to be enabled.
    window->adjustActions(actions);
    QAction* cut = actions->action(QStringLiteral("cut"));
    QAction* copy = actions->action(QStringLiteral("copy"));
    QAction* paste = actions->action(QStringLiteral("paste"));
    ASSERT_TRUE(cut && copy && paste);
    EXPECT_TRUE(cut->isEnabled());
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(paste->isEnabled());

    selectPhoto(2);
    copy->trigger();
    selectPhoto(0);
    paste->trigger();
    EXPECT_EQ(photos(), "(A4 1 C4 1 B4 1 C4)");
    // Index 1 is now the pasted C, so cutting it brings back the row the test began with.
    selectPhoto(1);
    cut->trigger();
    EXPECT_EQ(photos(), "(A4 1 B4 1 C4)");
}

// A title and a sound that start before the movie paste back at their own starts.
TEST_F(ClipboardCommands, ClipsThatStartBeforeTheMoviePasteAtTheirStarts)
{
    const auto title = std::make_shared<Orbel::MotionFramework::NewShapeClip>();
    model->addObjectTrack()->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1),
                                                       Orbel::MotionFramework::MediaTime(1));
    // Added at 1 s and then moved to -2 s, while the sound below is placed at its negative start
    // directly.
    title->setObjectClipStartTime(Orbel::MotionFramework::MediaTime(-2));
    const auto sound =
        std::make_shared<Orbel::MotionFramework::NewPlaceholderAudioClip>(Orbel::MotionFramework::MediaTime(3));
    model->addAudioTrack()->compositedClip()->addClip(sound, Orbel::geometry::Rectangle(0, 0, 0, 0),
                                                      Orbel::MotionFramework::MediaTime(-1.5f));
    struct Case {
        std::function<void()> select;
        // Reads the clip selected at the time of the call, which after a paste is the pasted one.
        std::function<float()> pastedStart;
        float expected;
    };
    const Case cases[] = {
        {[&] { shown().setSingleSelectedObjectClip(title); },
         [&] { return shown().singleSelectedObjectClip()->objectClipStartTime().seconds(); }, -2.0f},
        {[&] { shown().setSingleSelectedAudioClip(sound); },
         [&] { return shown().singleSelectedAudioClip()->audioClipStartTime().seconds(); }, -1.5f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.expected);
        row.select();
        window->copy();
        window->paste();
        // Exact comparison works here because -2 and -1.5 have exact float values.
        EXPECT_EQ(row.pastedStart(), row.expected);
    }
}

} // namespace
