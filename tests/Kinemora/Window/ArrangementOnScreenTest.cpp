// The arrangement and photo commands in a document window on the X display, reached as a user reaches
// them: a click on a photo's middle key frame in the key-frame strip, Edit > Split Path and Join Path from
// the menu, each undone by Ctrl+Z; Ctrl+Shift+R turning the picture in the preview; Ctrl+] stepping to the
// next photo; the inspector's "Edit Transition..." selecting the transition after the photo, which the
// dock then shows in its transition pane; and Edit > Align > Align Left Edges on three key frames in the
// photo editor; Split Path at a photo's first key frame and Open Media File with no program for the file,
// each saying why in a message. The screens are kept in <build>/test-artifacts/arrangement/.
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MediaFileHandOff.h"
#include "MotionFramework/Effects/Transition.h"

#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "PlaybackWindowSupport.h"
#include "PreviewTestSupport.h"
#include "ShellTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using Orbel::MotionFramework::NewMotionPath;
using ArrangementOnScreen = ApplicationTest::WindowTest;

void clickOnceIn(MouseTrackerWidget& view, const QPointF& point)
{
    MouseTrackerEventList events;
    events.append({QEvent::MouseButtonPress, point, 0});
    events.append({QEvent::MouseButtonRelease, point, 0});
    events.simulate(view);
}

// Opens the menu under the window as its menu bar would and clicks the action's entry, then gives the
// window back the keyboard; false when the menu never shows or the entry is disabled once it does.
bool chooseFromMenu(QMenu* menu, QAction* action, DocumentWindow& window)
{
    if (!menu || !action)
        return false;
    menu->popup(window.mapToGlobal(QPoint(40, 40)));
    if (!waitUntil([&] { return menu->isVisible() && !menu->actionGeometry(action).isEmpty(); }))
        return false;
    const bool enabled = action->isEnabled();
    if (enabled)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    else
        menu->hide();
    return waitUntil([&] { return !menu->isVisible(); }) && ShellTest::activate(&window) && enabled;
}

// The share of the area's pixels whose grey differs by more than 40 between the two pictures.
// Clicks the action's entry in the menu opened under the window; false when it never shows or the entry
// is disabled. The window's keyboard is left to whatever the command opens.
bool clickInMenu(QMenu* menu, QAction* action, DocumentWindow& window)
{
    menu->popup(window.mapToGlobal(QPoint(40, 40)));
    if (!waitUntil([&] { return menu->isVisible() && !menu->actionGeometry(action).isEmpty(); })
        || !action->isEnabled())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return waitUntil([&] { return !menu->isVisible(); });
}

// Waits for the window's message of that name to show and paint, keeps the screen under the name and closes
// the message with Return; its text, or an empty one when it never showed or stayed open.
QString keptAndClosedMessage(DocumentWindow& window, const char* objectName, const QString& file)
{
    QPointer<QMessageBox> box;
    if (!waitUntil([&] {
            box = window.findChild<QMessageBox*>(QLatin1String(objectName));
            return box && box->windowHandle() && box->windowHandle()->isExposed();
        }))
        return QString();
    QImage screen;
    waitUntil([&] {
        screen = grabbedScreen();
        return coloursIn(screen, screenArea(*box)) > 8;
    });
    keptAsArtifact(screen, QStringLiteral("arrangement"), file);
    const QString text = box->text();
    QTest::keyClick(box, Qt::Key_Return);
    return waitUntil([&] { return !box || !box->isVisible(); }) ? text : QString();
}

double changedShare(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            changed += std::abs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 40 ? 1 : 0;
    return changed / double(((area.width() + 1) / 2) * ((area.height() + 1) / 2));
}

class ArrangementWindow {
public:
    explicit ArrangementWindow(int photos)
        : manager(ShellTest::programActions())
        , model(documentWithPhotos(folder, photos))
        , window(new DocumentWindow(model))
    {
        window->resize(1280, 900);
        window->show();
        window->cleanDocument();
        window->player()->setClock(std::make_shared<StillClock>());
    }
    ~ArrangementWindow() { window->cleanDocument(); }
    ArrangementWindow(const ArrangementWindow&) = delete;
    ArrangementWindow& operator=(const ArrangementWindow&) = delete;

    bool shown() const
    {
        return waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); })
            && ShellTest::activate(window);
    }
    boost::shared_ptr<PhotoDocumentTrack> track() const { return model->firstPhotoTrack(); }
    std::shared_ptr<NewMotionPath> photo(unsigned int index) const
    {
        return std::dynamic_pointer_cast<NewMotionPath>(track()->sequenceClipAtIndex(index));
    }
    QAction* action(const char* name) const { return manager.action(QLatin1String(name)); }
    void pressUndo() const
    {
        ASSERT_TRUE(waitUntil([&] { return action("undo")->isEnabled(); }));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    }
    // The middle quarter of the preview, in window pixels.
    QRect previewMiddle() const
    {
        PreviewView* preview = window->preview();
        const QRect area(preview->mapTo(window, QPoint(0, 0)), preview->size());
        return QRect(area.center() - QPoint(area.width() / 4, area.height() / 4), area.size() / 2);
    }

    ActionManager& manager;
    const TemporaryFolder folder;
    const std::shared_ptr<DocumentModel> model;
    DocumentWindow* window;
};

TEST_F(ArrangementOnScreen, SplitAndJoinFromTheMenuTurnNextPhotoAndTheTransitionJump)
{
    if (!runsOnXWithSoftwareGL())
        return;
    ArrangementWindow shown(2);
    ASSERT_TRUE(shown.shown());
    DocumentWindow* window = shown.window;
    const auto photo = shown.photo(0);
    window->insertKeyFrame(photo->keyFrameAtIndex(0), INSERT_AFTER);
    ASSERT_EQ(photo->keyFrameCount(), 3u);

    // The strip shows the photo; a click on its middle cell selects the middle key frame.
    shown.action("showKeyFrames")->setEnabled(true);
    shown.action("showKeyFrames")->trigger();
    KeyFrameView* strip = window->keyFrameView();
    ASSERT_TRUE(waitUntil([&] { return strip->isVisible() && strip->cellCount() == 3u; }));
    clickOnceIn(*strip, strip->cellRectAtIndex(1).topLeft() + QPointF(50, 32));
    ASSERT_EQ(window->selectedKeyFrame(), photo->keyFrameAtIndex(1));

    // Edit > Split Path: two slides of the photo on the timeline; Join Path makes one again.
    QMenu* edit = shown.manager.menu(QStringLiteral("edit"));
    ASSERT_TRUE(chooseFromMenu(edit, shown.action("splitPath"), *window));
    ASSERT_TRUE(waitUntil([&] { return shown.track()->sequenceClipCount() == 3u; }));
    const auto photoTrack = window->timelineView()->photoTrackView();
    const auto firstHalf = photoTrack->timeRectForSequenceClip(shown.photo(0));
    const auto secondHalf = photoTrack->timeRectForSequenceClip(shown.photo(1));
    EXPECT_GT(firstHalf.size.width, 0);
    EXPECT_GE(secondHalf.origin.x(), firstHalf.origin.x() + firstHalf.size.width - 1);
    EXPECT_EQ(window->selection()->selectedSegments().size(), 2u);
    ASSERT_TRUE(chooseFromMenu(edit, shown.action("joinPath"), *window));
    ASSERT_TRUE(waitUntil([&] { return shown.track()->sequenceClipCount() == 2u; }));
    EXPECT_EQ(shown.photo(0)->keyFrameCount(), 3u);

    // Ctrl+Z undoes the join, then the split.
    shown.pressUndo();
    EXPECT_EQ(shown.track()->sequenceClipCount(), 3u);
    shown.pressUndo();
    EXPECT_EQ(shown.track()->sequenceClipCount(), 2u);
    EXPECT_EQ(shown.photo(0)->keyFrameCount(), 3u);

    // Ctrl+Shift+R turns the photo in the preview, and Ctrl+Shift+L turns it back (the motion laid out
    // anew each time).
    window->selection()->setSingleSelectedSegment(shown.photo(0)->firstSegment());
    window->setPlayTime(0.0f);
    const QRect middle = shown.previewMiddle();
    QImage upright;
    waitUntil([&] {
        upright = grabbedWindow(*window);
        return coloursIn(upright, middle) > 50;
    });
    keptAsArtifact(upright, QStringLiteral("arrangement"), QStringLiteral("preview-before-rotate-right.png"));
    const int uprightType = shown.photo(0)->imageSetEntryX()->transposeType();
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(shown.photo(0)->imageSetEntryX()->transposeType(), uprightType);
    QImage turned;
    waitUntil([&] {
        turned = grabbedWindow(*window);
        return changedShare(upright, turned, middle) > 0.2;
    });
    const QString turnedFile =
        keptAsArtifact(turned, QStringLiteral("arrangement"), QStringLiteral("preview-after-rotate-right.png"));
    EXPECT_GT(changedShare(upright, turned, middle), 0.2) << turnedFile.toStdString();
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown.photo(0)->imageSetEntryX()->transposeType(), uprightType);
    QImage back;
    waitUntil([&] {
        back = grabbedWindow(*window);
        return changedShare(turned, back, middle) > 0.2;
    });
    EXPECT_GT(changedShare(turned, back, middle), 0.2);

    // Ctrl+] moves the selection to the next photo.
    window->multipleFrameView();
    window->selection()->setSingleSelectedSegment(shown.photo(0)->firstSegment());
    QTest::keyClick(window, Qt::Key_BracketRight, Qt::ControlModifier);
    const auto next = shown.photo(1);
    EXPECT_TRUE(waitUntil([&] {
        return window->selection()->selectedSequenceClips()
            == std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>{next};
    }));

    // The inspector's "Edit Transition..." selects the transition after the first photo.
    const auto last = shown.photo(0)->paths().back();
    window->selection()->setSingleSelectedSegment(last);
    QPushButton* button = window->motionPathInspector()->transitionButton();
    ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->isEnabled(); }));
    EXPECT_EQ(button->text(), QStringLiteral("Edit Transition..."));
    QTest::mouseClick(button, Qt::LeftButton);
    const auto transition = shown.track()->transitionForSequenceClip(shown.photo(0));
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(window->selection()->selectedTransitions().size(), 1u);
    EXPECT_TRUE(window->selection()->selectionContainsTransition(transition));
    // The dock shows the transition's pane with its duration and type.
    TransitionInspector* transitions = window->transitionInspector();
    EXPECT_TRUE(waitUntil([&] { return window->inspectorView()->stack()->currentWidget() == transitions; }));
    EXPECT_EQ(transitions->durationField()->text(), secondsString(transition->duration().seconds()));
    EXPECT_EQ(transitions->transitionTypeMenu()->currentText(), QStringLiteral("Crossfade"));
}

TEST_F(ArrangementOnScreen, SplitPathAtAnEndAndOpenMediaFileWithNoProgramSayWhy)
{
    if (!runsOnXWithSoftwareGL())
        return;
    ArrangementWindow shown(2);
    ASSERT_TRUE(shown.shown());
    DocumentWindow* window = shown.window;
    const auto photo = shown.photo(0);

    // The first key frame clicked in the strip: Edit > Split Path cuts nothing and says what it needs.
    shown.action("showKeyFrames")->setEnabled(true);
    shown.action("showKeyFrames")->trigger();
    KeyFrameView* strip = window->keyFrameView();
    ASSERT_TRUE(waitUntil([&] { return strip->isVisible() && strip->cellCount() == 2u; }));
    clickOnceIn(*strip, strip->cellRectAtIndex(0).topLeft() + QPointF(50, 32));
    ASSERT_EQ(window->selectedKeyFrame(), photo->keyFrameAtIndex(0));
    ASSERT_TRUE(clickInMenu(shown.manager.menu(QStringLiteral("edit")), shown.action("splitPath"), *window));
    EXPECT_EQ(keptAndClosedMessage(*window, SplitRefusedMessageName, QStringLiteral("split-path-refused.png")),
              "The selection cannot be split.");
    EXPECT_EQ(shown.track()->sequenceClipCount(), 2u);
    ASSERT_TRUE(ShellTest::activate(window));

    // File > Open Media File on the photo, with a desktop that has no program for it.
    QStringList handed;
    window->mediaFileHandOff().openUrl = [&](const QUrl& url) {
        handed << url.toLocalFile();
        return false;
    };
    window->selection()->setSingleSelectedSegment(photo->firstSegment());
    ASSERT_TRUE(clickInMenu(shown.manager.menu(QStringLiteral("file")), shown.action("openMediaFile"), *window));
    const QString refused =
        keptAndClosedMessage(*window, DesktopHandOffMessageName, QStringLiteral("open-media-file-refused.png"));
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(refused, QStringLiteral("No program was found to open \"%1\".").arg(handed[0]));
}

TEST_F(ArrangementOnScreen, AlignLeftEdgesInThePhotoEditor)
{
    if (!runsOnXDisplay())
        return;
    ArrangementWindow shown(1);
    ASSERT_TRUE(shown.shown());
    DocumentWindow* window = shown.window;
    const auto photo = shown.photo(0);
    window->insertKeyFrame(photo->keyFrameAtIndex(0), INSERT_AFTER);
    ASSERT_EQ(photo->keyFrameCount(), 3u);
    // Three frames across the photo (640 x 360), then all three selected with the first as anchor.
    const Orbel::geometry::Rectangle frames[] = {{40, 30, 240, 135}, {300, 120, 200, 112.5f}, {180, 200, 160, 90}};
    for (unsigned int index = 0; index < 3; ++index)
        photo->keyFrameAtIndex(index)->setFrameRectangle(frames[index]);
    Selection& selection = *window->selection();
    selection.setSingleSelectedKeyFrame(photo->keyFrameAtIndex(0));
    selection.toggleSelectionOfKeyFrame(photo->keyFrameAtIndex(1));
    selection.toggleSelectionOfKeyFrame(photo->keyFrameAtIndex(2));
    window->multipleFrameView();
    ImageWideView* editor = window->imageWideView();
    ASSERT_TRUE(waitUntil([&] { return editor && editor->isVisible(); }));

    QMenu* align = shown.manager.menu(QStringLiteral("alignSubmenu"));
    ASSERT_TRUE(chooseFromMenu(align, shown.action("alignLeft"), *window));
    ASSERT_TRUE(waitUntil([&] { return photo->keyFrameAtIndex(1)->frameRectangle().origin.x() == 40.0f; }));
    for (unsigned int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto frame = photo->keyFrameAtIndex(index)->frameRectangle();
        EXPECT_EQ(frame.origin.x(), 40.0f);
        EXPECT_EQ(frame.origin.y(), frames[index].origin.y());
        EXPECT_EQ(frame.size, frames[index].size);
    }
    const QRect editorArea(editor->mapTo(window, QPoint(0, 0)), editor->size());
    QImage aligned;
    waitUntil([&] {
        aligned = grabbedWindow(*window);
        return coloursIn(aligned, editorArea) > 50;
    });
    const QString file = keptAsArtifact(aligned.copy(editorArea), QStringLiteral("arrangement"),
                                        QStringLiteral("photo-editor-align-left-edges.png"));
    EXPECT_GT(coloursIn(aligned, editorArea), 50) << file.toStdString();
}

} // namespace
