// Show Media File and Open Media File: the selected photo's file or the single selected audio clip's
// file goes to the file manager or the desktop's handler; a blank slide, a recorded sound and a
// selection of two audio clips give nothing; a file the desktop could not show or open gets a warning
// naming it; the commands are offered as the selection allows.
#include "Timeline/AudioTrack/AudioTimelineSupport.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Window/MediaFileHandOff.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using Orbel::Foundation::makeString;
using Orbel::MotionFramework::NewAudioClip;

// The window's two hand-off hooks are replaced by recorders, so a test starts no program of the
// desktop. What the commands pass on is logged in handed, as "reveal" with a path or "open" with a
// URL, and desktopTakesIt is the answer given back. The document holds a photo A, a blank slide S
// and one audio clip that refers to a file.
class MediaFileCommandsTest : public AudioTimelineTest {
protected:
    void SetUp() override
    {
        AudioTimelineTest::SetUp();
        showWindow();
        addPhotoTrack("(A10 1 _S4)");
        audio = model->addAudioTrack();
        // The tests need no file at this place: the commands hand over the address the clip holds,
        // and the recorders never touch it.
        song = std::make_shared<NewAudioClip>(
            Orbel::Foundation::URL::fromLocalFile(makeString(QStringLiteral("/nowhere/Song.mp3"))));
        audio->compositedClip()->addClip(song, Orbel::geometry::Rectangle(0, 0, 0, 0), MediaTime(0));
        layOut();
        MediaFileHandOff& handOff = window->mediaFileHandOff();
        // This hook reports through a callback. Calling it at once means that any warning is
        // already up when the command returns, so the tests need not wait for it.
        handOff.revealFile = [this](const QString& path, const std::function<void(bool)>& shown) {
            handed << "reveal " + path;
            shown(desktopTakesIt);
        };
        // Opening takes a URL instead of a path and reports through its return value.
        handOff.openUrl = [this](const QUrl& url) {
            handed << "open " + url.toString();
            return desktopTakesIt;
        };
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion may leave a warning open, and warnings() needs
        // the window, so the boxes are closed before the base class tears down.
        for (QMessageBox* box : warnings())
            box->done(0);
        AudioTimelineTest::TearDown();
    }

    // The shown warnings of the desktop's refusal over the window.
    QList<QMessageBox*> warnings() const
    {
        QList<QMessageBox*> shown;
        // A box that has been closed can still be a child of the window for a while, so only
        // visible ones count.
        for (QMessageBox* box : window->findChildren<QMessageBox*>(DesktopHandOffMessageName))
            if (box->isVisible())
                shown << box;
        return shown;
    }

    Selection& chosen() { return *window->selection(); }
    // The blank slide is a motion path too, so it is selected just as a photo is, through its
    // first path.
    void selectSlide(const char* name)
    {
        const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(fixture[name]);
        chosen().setSingleSelectedSegment(path->paths().front());
    }
    // The list is asked for anew on each call, so it reflects the selection of that moment.
    bool offered(const char* name) { return window->actionsToEnable().contains(QLatin1String(name)); }

    boost::shared_ptr<AudioDocumentTrack> audio;
    std::shared_ptr<NewAudioClip> song;
    QStringList handed;
    // Set to false, this makes both hooks report a refusal.
    bool desktopTakesIt = true;
};

// Both commands run on each slide. The expected strings show the difference between the hooks: a
// plain path to reveal, a file URL to open.
TEST_F(MediaFileCommandsTest, APhotoIsRevealedOrOpenedAndABlankSlideGivesNothing)
{
    selectSlide("A");
    // The commands work on the one clip that the selection has in common, so a null here would
    // make the rest of the test meaningless.
    ASSERT_NE(chosen().commonSequenceClip(), nullptr);
    window->showMediaFile();
    window->openMediaFile();
    EXPECT_EQ(handed, QStringList({"reveal /nowhere/A.jpg", "open file:///nowhere/A.jpg"}));
    EXPECT_TRUE(offered("showMediaFile"));
    // Handing a file over does not touch the document, so it leaves no undo step.
    EXPECT_FALSE(model->canUndo());

    // The log is emptied so that an entry made for the blank slide could not hide behind the
    // photo's two.
    handed.clear();
    selectSlide("S");
    window->showMediaFile();
    window->openMediaFile();
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(MediaFileCommandsTest, OneAudioClipIsRevealedOrOpenedTwoOrARecordedOneGiveNothing)
{
    chosen().setSingleSelectedAudioClip(song);
    window->showMediaFile();
    window->openMediaFile();
    EXPECT_EQ(handed, QStringList({"reveal /nowhere/Song.mp3", "open file:///nowhere/Song.mp3"}));

    handed.clear();
    const auto second = putPlaceholder(audio, 30, 5);
    // This adds the second clip to the selection instead of replacing the first, as the count on
    // the next line confirms.
    chosen().adjustSelectionUsingAudioClip(second, true, false);
    ASSERT_EQ(chosen().selectedAudioClips().size(), 2u);
    window->showMediaFile();
    window->openMediaFile();
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_FALSE(offered("showMediaFile"));

    // This clip is built from a name, sound data and a type, with no URL, so there is no file to
    // hand over even though a single clip is selected.
    const auto recorded = std::make_shared<NewAudioClip>(
        makeString(QStringLiteral("Recorded")), Orbel::Foundation::Data(), makeString(QStringLiteral("audio/x-wav")));
    audio->compositedClip()->addClip(recorded, Orbel::geometry::Rectangle(0, 0, 0, 0), MediaTime(40));
    chosen().setSingleSelectedAudioClip(recorded);
    window->showMediaFile();
    window->openMediaFile();
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(MediaFileCommandsTest, AFileTheDesktopCannotShowOrOpenGetsAWarningThatNamesIt)
{
    // The command is kept as a member function pointer, so one loop can put both through the same
    // steps.
    struct Case {
        const char* command;
        void (DocumentWindow::*run)();
        const char* text;
    };
    const Case cases[] = {
        {"Show Media File", &DocumentWindow::showMediaFile, "No file manager was found to show \"/nowhere/A.jpg\"."},
        {"Open Media File", &DocumentWindow::openMediaFile, "No program was found to open \"/nowhere/A.jpg\"."},
    };
    selectSlide("A");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The accepting run comes first, to show that the warning in the second run is caused by
        // the refusal and not by the command itself.
        desktopTakesIt = true;
        (window->*c.run)();
        EXPECT_TRUE(warnings().isEmpty());

        desktopTakesIt = false;
        (window->*c.run)();
        const QList<QMessageBox*> shown = warnings();
        // The checks below index the list, so the test stops here unless there is exactly one
        // warning.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0]->windowTitle(), c.command);
        EXPECT_EQ(shown[0]->text(), c.text);
        EXPECT_EQ(shown[0]->icon(), QMessageBox::Warning);
        EXPECT_EQ(shown[0]->windowModality(), Qt::WindowModal);
        EXPECT_FALSE(shown[0]->informativeText().isEmpty());
        // The next case begins by expecting no visible warning, so this one has to be closed
        // first.
        shown[0]->done(0);
    }
    EXPECT_FALSE(model->canUndo());
}

TEST_F(MediaFileCommandsTest, TheWindowRunsBothCommandsOfTheActionTable)
{
    ActionManager* actions = window->actionManager();
    ASSERT_NE(actions, nullptr);
    // A command goes to the active document window.
    answerMissingMediaQuestion();
    selectSlide("A");
    // The enabled state of the actions is brought in line with the selection here, so this has to
    // follow selectSlide() and come before the checks below.
    window->adjustActions(actions);
    for (const char* name : {"showMediaFile", "openMediaFile"}) {
        SCOPED_TRACE(name);
        QAction* action = actions->action(QLatin1String(name));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
    }
    // Both actions are checked for being enabled, but only this one is triggered, hence the single
    // entry in the log.
    actions->action(QStringLiteral("showMediaFile"))->trigger();
    EXPECT_EQ(handed, QStringList({"reveal /nowhere/A.jpg"}));
}

} // namespace
