// Make Movie from the document window: the render dialog it opens for a copy of the movie, the settings
// the dialog reports, and what follows the dialog's end (post actions, the movie count, the failure box).
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelFoundation/String.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/IDVDRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"

#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using Kinemora::Testing::waitUntil;
using Orbel::Rendering::RenderDialog;
using Orbel::Rendering::RenderPostAction;

namespace {

// Reads the count through a fresh Metrics object at each call, so a test sees what has been stored
// by that moment. With the metrics group cleared the result is 0, the value the failure tests
// compare with.
int moviesMade()
{
    return Orbel::Application::Metrics()
        .readMetric(QString::fromLatin1(Orbel::Application::MetricKeys::MoviesMade))
        .toInt();
}

// Builds a settings set with a single entry, so that one word tells two sets apart after they have
// travelled through the dialog, the document or the preferences.
Orbel::Foundation::Properties settingsNaming(const char* value)
{
    Orbel::Foundation::Properties settings;
    // The value comes first and the key second; namedValue looks the entry up by that same key.
    settings.setPropertyForKey(Orbel::Foundation::makeString(QString::fromLatin1(value)),
                               Orbel::Foundation::makeString(QStringLiteral("selected-tab")));
    return settings;
}

// Reads back the word settingsNaming stored. A missing key and a value of another type both give a
// null string, so a comparison with a word fails instead of throwing.
QString namedValue(const Orbel::Foundation::Properties& settings)
{
    const auto found = settings.find(Orbel::Foundation::makeString(QStringLiteral("selected-tab")));
    if (found == settings.end())
        return QString();
    // The pointer form of any_cast gives null on a type mismatch, where the reference form would
    // throw.
    const auto* text = boost::any_cast<Orbel::Foundation::String>(&found->second);
    return text ? Orbel::Foundation::getQString(*text) : QString();
}

// Gives each test a window whose calls to the desktop and the crash check are replaced by lambdas
// that write into calls, so order and absence can be compared as a list of strings. The lambdas
// read desktopTakesIt and crashFound when they are called, so a test may change the answers after
// SetUp.
class MakeMovie : public ApplicationTest::WindowTest {
protected:
    void SetUp() override
    {
        ApplicationTest::WindowTest::SetUp();
        // The counts live in QSettings and would outlast a test; the expectations that start from
        // 0 need them gone before the window is used.
        QSettings().remove(QLatin1String(Orbel::Application::MetricKeys::Group));
        window = new DocumentWindow(nullptr);
        // Clears the modified mark, so a test that expects isWindowModified starts from an
        // unmodified document.
        window->cleanDocument();
        // A reference to the window's own hand-off: what is assigned through it is what the window
        // calls later.
        MovieHandOff& handOff = window->movieHandOff();
        // The answer goes through a callback, given here before the call returns, so a warning can
        // be checked right after the dialog's signal.
        handOff.desktop.revealFile = [this](const QString& path, const std::function<void(bool)>& shown) {
            calls << "reveal " + path;
            shown(desktopTakesIt);
        };
        handOff.desktop.openUrl = [this](const QUrl& url) {
            calls << "open " + url.toString();
            return desktopTakesIt;
        };
        handOff.checkForCrash = [this] {
            calls << "crash check";
            return crashFound;
        };
        // A wait of 0 ms still ends in the event loop, not in the reporting call, so tests have to
        // wait for the box but lose no time.
        handOff.failureReportDelayMs = 0;
    }

    void TearDown() override
    {
        // May be null here: a test that deletes the window itself resets the pointer, and deleting
        // null does nothing.
        delete window;
        QSettings().remove(QLatin1String(Orbel::Application::MetricKeys::Group));
        ApplicationTest::WindowTest::TearDown();
    }

    // Starts Make Movie and finds the dialog among the window's children; null when there is none.
    // The last one is taken because an earlier dialog given to deleteLater remains a child until
    // the event loop deletes it.
    RenderDialog* openRenderDialog()
    {
        window->continueMakeMovie();
        const QList<RenderDialog*> dialogs = window->findChildren<RenderDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

    // Finds hidden boxes as well as visible ones, so an empty list means that no box is left under
    // the window at all.
    QList<QMessageBox*> boxes() const { return window->findChildren<QMessageBox*>(); }

    // Waits until a zero-delay timer queued now has run: a timer the window queued before has run too.
    void letQueuedTimersRun()
    {
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        ASSERT_TRUE(waitUntil([&ran] { return ran; }));
    }

    // The texts of the shown warnings that the desktop did not take the movie.
    QStringList handOffWarnings() const
    {
        // A box that was ended can still be a child of the window, so visibility decides whether
        // it counts. Title and text are joined as "title: text", the form the expected warnings
        // use.
        QStringList texts;
        for (QMessageBox* box : window->findChildren<QMessageBox*>(DesktopHandOffMessageName))
            if (box->isVisible())
                texts << box->windowTitle() + ": " + box->text();
        return texts;
    }

    DocumentWindow* window = nullptr;
    QStringList calls;
    bool crashFound = false;
    bool desktopTakesIt = true;
};

TEST_F(MakeMovie, TheDialogOffersTheThreeFormatsAtTheMoviesRatioAndWholeSize)
{
    struct Case {
        float aspectRatio;
        float height;
        Orbel::MotionFramework::AspectRatio ratio;
        float width;
        float wholeHeight;
    };
    // The first two rows expect the ratios 4:3 and 16:9, the other two the whole width and height
    // themselves. In the last row 719.6 / 480.9 times the height 480.9 gives a width of 719.6;
    // both sides are cut, not rounded, to 719 by 480.
    const Case cases[] = {
        {640.0f / 480.0f, 480.0f, {4, 3}, 640, 480},
        {1280.0f / 720.0f, 720.0f, {16, 9}, 1280, 720},
        {1000.0f / 600.0f, 600.0f, {1000, 600}, 1000, 600},
        {719.6f / 480.9f, 480.9f, {719, 480}, 719, 480},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.height);
        const std::shared_ptr<DocumentModel> document = window->documentModel();
        document->setAspectRatio(entry.aspectRatio);
        // Only the height is set; the expected width follows from the ratio, as in 1280 / 720 *
        // 720 = 1280.
        document->setMovieSize(Orbel::geometry::Size(0, entry.height));

        RenderDialog* dialog = openRenderDialog();
        ASSERT_NE(dialog, nullptr);
        const QList<Orbel::Rendering::BaseRenderPanel*> panels = dialog->renderPanels();
        ASSERT_EQ(panels.size(), 3);
        // The order of the panels counts, not just their presence: a dynamic_cast to the wrong
        // panel type gives null.
        EXPECT_NE(dynamic_cast<Orbel::Rendering::AVRenderPanel*>(panels[0]), nullptr);
        EXPECT_NE(dynamic_cast<Orbel::Rendering::IDVDRenderPanel*>(panels[1]), nullptr);
        EXPECT_NE(dynamic_cast<Orbel::Rendering::YouTubeRenderPanel*>(panels[2]), nullptr);
        for (const Orbel::Rendering::BaseRenderPanel* panel : panels) {
            EXPECT_EQ(panel->aspectRatio(), entry.ratio);
            EXPECT_EQ(panel->movieSize().width, entry.width);
            EXPECT_EQ(panel->movieSize().height, entry.wholeHeight);
        }
        // Started, the panel renders a copy: the document stays free for editing meanwhile.
        dialog->makeMovieButton()->click();
        const auto rendered = dialog->currentRenderPanel()->motionModel();
        ASSERT_NE(rendered, nullptr);
        EXPECT_NE(rendered, document->motionModel());
        // The copy is a different object but has to carry the document's ratio.
        EXPECT_EQ(rendered->aspectRatio(), document->motionModel()->aspectRatio());
        // Closed while it waits for the movie's file name.
        dialog->reject();
        // Runs the deletion of the closed dialog before the children are searched; until then it
        // could still be found.
        ApplicationTest::deleteClosedWidgets();
        EXPECT_TRUE(window->findChildren<RenderDialog*>().isEmpty()) << "a closed dialog goes";
    }
}

TEST_F(MakeMovie, TheDialogStartsFromTheDocumentsSettingsAndEveryReportedChangeIsStoredAtOnce)
{
    window->documentModel()->setRenderSettings(settingsNaming("first"));
    RenderDialog* dialog = openRenderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(namedValue(dialog->renderSettings()), "first");

    // The test emits the dialog's signal itself, as if the user had changed a panel. The document
    // and the preferences must both have the new settings when the emit returns.
    emit dialog->renderDialogDidChangeSettings(settingsNaming("second"));
    EXPECT_EQ(namedValue(window->documentModel()->exportSettings()), "second");
    EXPECT_EQ(namedValue(Preferences::instance()->exportSettings()), "second");
    EXPECT_TRUE(window->isWindowModified());

    // Cancelling afterwards takes nothing back.
    dialog->cancelButton()->click();
    EXPECT_EQ(namedValue(window->documentModel()->exportSettings()), "second");
    EXPECT_EQ(namedValue(Preferences::instance()->exportSettings()), "second");
}

TEST_F(MakeMovie, ASuccessPerformsThePostActionAndCountsTheMovieOnce)
{
    struct Case {
        RenderPostAction action;
        QStringList calls;
    };
    const Case cases[] = {
        {RenderPostAction(QStringLiteral("/films/Trip.mov"), RenderPostAction::ShowMovieFile),
         {"reveal /films/Trip.mov"}},
        {RenderPostAction(QStringLiteral("/films/Trip.mov"), RenderPostAction::OpenMovieFile),
         {"open file:///films/Trip.mov"}},
        {RenderPostAction(QUrl(QStringLiteral("https://video.example/watch?v=1")), RenderPostAction::OpenUrl),
         {"open https://video.example/watch?v=1"}},
        {RenderPostAction(QStringLiteral("/films/Trip.mov"), RenderPostAction::DoNothing), {}},
        {RenderPostAction(QStringLiteral("/films/Trip.mov"), 7), {}},
    };
    // Runs on across the rows, as the stored count is cleared in SetUp and not between them: the
    // fifth row expects 5.
    int count = 0;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.action.kind());
        calls.clear();
        RenderDialog* dialog = openRenderDialog();
        ASSERT_NE(dialog, nullptr);
        emit dialog->renderDialogDidFinish(true, QString(), QString(), entry.action);
        EXPECT_EQ(calls, entry.calls);
        EXPECT_TRUE(handOffWarnings().isEmpty());
        EXPECT_EQ(moviesMade(), ++count);

        // The dialog reports once: the window no longer listens to it.
        emit dialog->renderDialogDidFinish(true, QString(), QString(), entry.action);
        emit dialog->renderDialogDidChangeSettings(settingsNaming("late"));
        EXPECT_EQ(calls, entry.calls);
        EXPECT_EQ(moviesMade(), count);
        EXPECT_NE(namedValue(window->documentModel()->exportSettings()), "late");
        // The dialog was ended by its signal alone and never closed, so the test disposes of it
        // before the next row opens another.
        dialog->deleteLater();
    }
}

TEST_F(MakeMovie, APostActionTheDesktopCannotDoSaysSoAndTheMovieStillCounts)
{
    // Takes effect although the lambdas were installed in SetUp, because they read the member at
    // the call.
    desktopTakesIt = false;
    struct Case {
        RenderPostAction action;
        QString warning;
    };
    // The warning for opening a movie names the plain path, not the file URL handed to the
    // desktop.
    const Case cases[] = {
        {RenderPostAction(QStringLiteral("/films/Trip.mov"), RenderPostAction::ShowMovieFile),
         "Make Movie: No file manager was found to show \"/films/Trip.mov\"."},
        {RenderPostAction(QStringLiteral("/films/Trip.mov"), RenderPostAction::OpenMovieFile),
         "Make Movie: No program was found to open \"/films/Trip.mov\"."},
        {RenderPostAction(QUrl(QStringLiteral("https://video.example/watch?v=1")), RenderPostAction::OpenUrl),
         "Make Movie: No web browser was found to open \"https://video.example/watch?v=1\"."},
    };
    int count = 0;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.action.kind());
        RenderDialog* dialog = openRenderDialog();
        ASSERT_NE(dialog, nullptr);
        emit dialog->renderDialogDidFinish(true, QString(), QString(), entry.action);
        EXPECT_EQ(handOffWarnings(), QStringList{entry.warning});
        EXPECT_EQ(moviesMade(), ++count);
        // Ends the warning so that it is no longer visible; otherwise the second row would find
        // two texts where it expects one.
        for (QMessageBox* box : window->findChildren<QMessageBox*>(DesktopHandOffMessageName))
            box->done(0);
        dialog->deleteLater();
    }
}

TEST_F(MakeMovie, AFailureWaitsWithoutBlockingThenChecksForACrashThenShowsTheProblem)
{
    RenderDialog* dialog = openRenderDialog();
    ASSERT_NE(dialog, nullptr);
    // The first text becomes the box's message, the second its details.
    emit dialog->renderDialogDidFinish(false, QStringLiteral("The volume does not have enough space."),
                                       QStringLiteral("Renderer::render / disk full"), RenderPostAction());
    // Nothing yet: the wait runs in the event loop, not in the call.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(boxes().isEmpty());

    ASSERT_TRUE(waitUntil([this] { return !boxes().isEmpty(); }));
    // Exactly one check must have run by the time the box exists.
    EXPECT_EQ(calls, QStringList{"crash check"});
    QMessageBox* box = boxes().first();
    EXPECT_EQ(box->windowTitle(), "Problem Making Movie");
    EXPECT_EQ(box->text(), "The volume does not have enough space.");
    EXPECT_EQ(box->detailedText(), "Renderer::render / disk full");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // Window modal blocks input to this window but leaves other document windows usable.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(moviesMade(), 0);

    ApplicationTest::click(box, QMessageBox::Ok);
    ApplicationTest::deleteClosedWidgets();
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(MakeMovie, AFailureWithoutExceptionTextHasNoDetails)
{
    // Calls the window's slot directly, without a dialog: the report needs nothing but its
    // arguments.
    window->renderDialogDidFinish(false, QStringLiteral("The movie cannot be created."), QString(), RenderPostAction());
    ASSERT_TRUE(waitUntil([this] { return !boxes().isEmpty(); }));
    EXPECT_EQ(boxes().first()->detailedText(), "");
}

TEST_F(MakeMovie, ACrashFoundByTheReporterIsOfferedFirstAndTheProblemIsShownAfterItACancelShowsNothing)
{
    // The crash report only offers the log: the window still says the movie could not be made.
    crashFound = true;
    QStringList seenAtTheCheck;
    // Replaces the lambda from SetUp with one that also notes the boxes present during the check.
    // An empty note proves that the check came before the box, which the list of calls alone could
    // not tell.
    window->movieHandOff().checkForCrash = [this, &seenAtTheCheck] {
        calls << "crash check";
        for (QMessageBox* box : boxes())
            seenAtTheCheck << box->text();
        return crashFound;
    };
    const QString crashed = QStringLiteral("The movie could not be made: the render tool Pressrun crashed.");
    window->renderDialogDidFinish(false, crashed, QString(), RenderPostAction());
    ASSERT_TRUE(waitUntil([this] { return !boxes().isEmpty(); }));
    EXPECT_EQ(calls, QStringList{"crash check"});
    EXPECT_TRUE(seenAtTheCheck.isEmpty());
    EXPECT_EQ(boxes().first()->windowTitle(), "Problem Making Movie");
    EXPECT_EQ(boxes().first()->text(), crashed);
    // The first box has to go before the cancel is tried, or the empty list expected at the end
    // would still hold it.
    ApplicationTest::click(boxes().first(), QMessageBox::Ok);
    ApplicationTest::deleteClosedWidgets();

    // A cancel has no text: no check, no box.
    calls.clear();
    crashFound = false;
    window->renderDialogDidFinish(false, QString(), QString(), RenderPostAction());
    // Without a turn of the event loop the lists would be empty merely because no queued report
    // had had time to run.
    letQueuedTimersRun();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(moviesMade(), 0);
}

TEST_F(MakeMovie, AClosedWindowDropsAPendingFailureReport)
{
    // Long enough for the window to be deleted while the report is still waiting.
    window->movieHandOff().failureReportDelayMs = 50;
    window->renderDialogDidFinish(false, QStringLiteral("The movie cannot be created."), QString(), RenderPostAction());
    delete window;
    // Keeps TearDown from deleting the window a second time.
    window = nullptr;
    bool later = false;
    // Waits 100 ms, past the 50 ms of the report. A check that still ran would be seen, since
    // calls belongs to the fixture and outlives the window.
    QTimer::singleShot(100, [&later] { later = true; });
    ASSERT_TRUE(waitUntil([&later] { return later; }));
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
