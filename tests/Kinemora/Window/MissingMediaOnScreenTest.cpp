// Missing media and gathering on the X display as a user meets them: a saved document opened after its
// photos moved asks to locate them, naming them, the Missing Media Manager shows a found and a missing row,
// the preview shows the located photo again and Ctrl+Z makes it missing again; Replace Missing Photo's
// sheet names the file it looks for; the question waits for the crash report of a start and for another
// window's question; File > Check Media... and File > Gather Media... from the program's menu. The
// screen's pixels are kept in <build>/test-artifacts/missing-media/.
#include "Kinemora/Dialogs/CheckMediaDialog.h"
#include "Kinemora/Dialogs/MissingMediaModel.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Unarchiver.h"
#include "Platform/CrashLog/CrashLogWriter.h"

#include "MediaFileSupport.h"
#include "ShellTestSupport.h"
#include "StartUpAnswerer.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

using Kinemora::Testing::coloursIn;
using Kinemora::Testing::fileURL;
using Kinemora::Testing::grabbedScreen;
using Kinemora::Testing::grabbedWindow;
using Kinemora::Testing::keptAsArtifact;
using Kinemora::Testing::runsOnXDisplay;
using Kinemora::Testing::screenArea;
using Kinemora::Testing::showsColour;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using Kinemora::Testing::writePicture;

namespace {

// savedDocument paints lake.png in this colour and any other photo dark green, so finding it in
// the preview shows that the lake is being drawn and not the hill.
const QColor MissingMediaLakeColour(30, 80, 200);

// Meant for polling from the moment a window is asked for: a null widget, or one whose native
// window is not made yet, simply counts as not exposed. Exposure is asked for rather than
// isVisible(), which can already be true before the window system shows anything to grab.
bool missingMediaWindowExposed(QWidget* widget)
{
    return widget && widget->windowHandle() && widget->windowHandle()->isExposed();
}

// Grabs every progress dialog as it shows, before the gather thread starts.
class ProgressDialogGrabber : public QObject {
public:
    // The progress dialog is created inside the gather, where a test has no pointer to it, so the
    // filter sits on the application and sees the events of every widget.
    ProgressDialogGrabber() { qApp->installEventFilter(this); }
    ~ProgressDialogGrabber() override { qApp->removeEventFilter(this); }
    QImage grabbed;

protected:
    // Takes the first progress dialog that shows; once `grabbed` holds a picture, later ones are
    // passed over. grab() renders the widget itself rather than the screen, so it works although
    // the dialog has not been painted there yet. Returning false lets the Show event go on to the
    // dialog.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* progress = qobject_cast<QProgressDialog*>(watched);
        if (progress && event->type() == QEvent::Show && grabbed.isNull()) {
            // The filter runs before the dialog handles its own Show event, so it is given the
            // size of its contents first and the picture does not depend on a size still to be
            // settled.
            progress->adjustSize();
            grabbed = progress->grab().toImage();
        }
        return false;
    }
};

// The tests share one course: savedDocument writes photos and a document and closes its window,
// the test moves or removes photos on disk, and openDocument reads the document into a fresh
// window that has to notice. Without an X display a test returns at once and counts as passed.
class MissingMediaOnScreen : public ApplicationTest::WindowTest {
protected:
    // A new shown window that reads the file, as the program opens a document.
    DocumentWindow* openDocument(const QString& path)
    {
        auto* window = new DocumentWindow(nullptr);
        window->resize(1280, 800);
        window->show();
        QFile file(path);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one. After a failure here the code goes on with
        // whatever could be read.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::shared_ptr<DocumentModel> model = window->documentModel();
        // Undo stays off while the archive is read and the path is told to the model, and comes
        // back before documentDidChange(), so that loading is not recorded as a step the user
        // could undo.
        model->disableUndo();
        const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(file.readAll()));
        model->unarchive(unarchiver.root());
        model->motionModel()->didLoadFromPath(Orbel::Foundation::makeString(path));
        model->enableUndo();
        model->documentDidChange();
        window->setFilePath(path);
        window->cleanDocument();
        return window;
    }
    // A saved document of two photos, lake first, in Trip/; or of the named photos in the named folder.
    QString savedDocument(const QString& trip = QStringLiteral("Trip"),
                          const QStringList& photos = {QStringLiteral("lake.png"), QStringLiteral("hill.png")})
    {
        QDir().mkpath(folder.filePath(trip));
        auto* window = new DocumentWindow(nullptr);
        // The photo track is added just when the new document has none, so the photos go onto the
        // first track, which is also the one firstPhotoPath and the tests read.
        const auto model = window->documentModel();
        if (!model->firstPhotoTrack())
            model->addPhotoTrack();
        // The order of the names becomes the order of the clips: with the default list clip 0 is
        // lake.png and clip 1 is hill.png, and tests rely on these indexes.
        for (const QString& name : photos) {
            const QString photo = folder.filePath(trip + '/' + name);
            const QColor colour = name == "lake.png" ? MissingMediaLakeColour : QColor(Qt::darkGreen);
            EXPECT_TRUE(writePicture(photo, {320, 240}, colour));
            model->receiveImage(nullptr, fileURL(photo), model->firstPhotoTrack(), nullptr, true);
        }
        // The document lies beside its photos under a fixed name, so two documents of one test
        // need different folders: "Trip" and "Walk" give Trip/trip.knm53 and Walk/trip.knm53.
        const QString path = folder.filePath(trip + "/trip.knm53");
        EXPECT_TRUE(window->saveFile(path));
        window->cleanDocument();
        window->close();
        // The window that wrote the file is gone before the path is handed back, so what a test
        // sees afterwards comes from the saved file and not from the model that made it.
        ApplicationTest::deleteClosedWidgets();
        return path;
    }
    // Needs a photo track with at least one clip. A first clip that is not a NewMotionPath gives
    // an empty string, which then fails the caller's comparison instead of crashing.
    static QString firstPhotoPath(const DocumentWindow& window)
    {
        const auto photo = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
            window.documentModel()->firstPhotoTrack()->sequenceClipAtIndex(0));
        return photo ? Orbel::Foundation::getQString(photo->imageSource()->URL().localFile()) : QString();
    }
    // The screen while the dialog is the question on show, once the checks it waits for have come.
    QString grabWhileAsked(QDialog* dialog, const std::function<bool()>& checked, const QString& name)
    {
        QImage shot;
        // The result of the wait is ignored on purpose of the picture: after a timeout the last
        // grab is still kept for the caller's failure message. The colours are counted in the very
        // grab that is kept, and more than 8 of them are taken as the sign that the dialog's
        // contents are painted, not just an empty frame.
        waitUntil([&] {
            shot = grabbedScreen();
            return checked() && missingMediaWindowExposed(dialog) && coloursIn(shot, screenArea(*dialog)) > 8;
        });
        return keptAsArtifact(shot, "missing-media", name);
    }
    // Cuts the window's grab down to the preview, whose corner mapTo() turns into window
    // coordinates. Without the cut, white or the lake's blue elsewhere in the window would satisfy
    // the colour checks.
    QImage previewPixels(DocumentWindow& window)
    {
        QImage shown = grabbedWindow(window);
        const QRect area(window.preview()->mapTo(&window, QPoint(0, 0)), window.preview()->size());
        return shown.copy(area);
    }

    // gtest builds a new fixture for each test, so folder names such as Trip can be used again
    // from test to test.
    TemporaryFolder folder;
};

// The hill stays lost throughout, which gives the manager one found and one missing row and makes
// the question return after OK.
TEST_F(MissingMediaOnScreen, AMovedPhotoIsAskedForLocatedAndShownAgainAndUndoMakesItMissingAgain)
{
    if (!runsOnXDisplay())
        return;
    const QString path = savedDocument();
    // Both photos move away; only the lake is found again, in Moved/.
    QDir().mkpath(folder.filePath("Moved"));
    ASSERT_TRUE(QFile::rename(folder.filePath("Trip/lake.png"), folder.filePath("Moved/lake.png")));
    ASSERT_TRUE(QFile::remove(folder.filePath("Trip/hill.png")));

    DocumentWindow* window = openDocument(path);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(window); }));
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Missing Media");
    ApplicationTest::click(box, QMessageBox::Yes);
    CheckMediaDialog* manager = window->findChild<CheckMediaDialog*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(manager); }));
    ASSERT_EQ(manager->missingMediaModel()->rowCount(), 2);

    // Locate the lake: click its row, then Locate..., and choose the file.
    int lakeRow = 0;
    // The order of the rows is not taken for granted: the lake is looked up by the path in column
    // 2, the column the click below aims at too.
    for (int row = 0; row < 2; ++row)
        if (manager->missingMediaModel()
                ->data(manager->missingMediaModel()->index(row, 2))
                .toString()
                .endsWith("lake.png"))
            lakeRow = row;
    QTreeView* list = manager->dataView();
    // visualRect() answers in the coordinates of the viewport, so the click has to go to the
    // viewport and not to the tree view. The selected row is what Locate... then works on.
    const QRect rowArea = list->visualRect(manager->missingMediaModel()->index(lakeRow, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowArea.center());
    QTest::mouseClick(manager->locateButton(), Qt::LeftButton);
    QFileDialog* files = manager->fileDialog();
    ASSERT_TRUE(waitUntil([&] { return files->isVisible(); }));
    // The signal stands in for the user's choice. Emitting it does not close the file dialog, so
    // that is done by hand in the next step.
    emit files->fileSelected(folder.filePath("Moved/lake.png"));
    files->close();
    // Unselected, so that both status colours show.
    list->clearSelection();
    list->header()->resizeSections(QHeaderView::ResizeToContents);
    manager->resize(760, 260);

    QImage shown;
    const QRect listArea = screenArea(*list->viewport());
    // Both colours must be in the same grab: pure green for the found row and pure red for the
    // missing one. The wait is not asserted; the checks below repeat it on the last grab, after it
    // is stored, so that a failure can name its picture.
    waitUntil([&] {
        shown = grabbedScreen();
        return showsColour(shown.copy(listArea), QColor(0, 255, 0))
            && showsColour(shown.copy(listArea), QColor(255, 0, 0));
    });
    const QString file = keptAsArtifact(shown, "missing-media", "manager-found-and-missing.png");
    EXPECT_TRUE(showsColour(shown.copy(listArea), QColor(0, 255, 0))) << file.toStdString();
    EXPECT_TRUE(showsColour(shown.copy(listArea), QColor(255, 0, 0))) << file.toStdString();

    // OK: the preview shows the lake again; the hill is still missing, so the question comes back.
    QTest::mouseClick(manager->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Answered with No, so that neither the box nor a second manager stands in the way of the
    // preview and the key press to come.
    box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ApplicationTest::click(box, QMessageBox::No);
    window->setViewTab(2);
    QImage preview;
    waitUntil([&] {
        preview = previewPixels(*window);
        return showsColour(preview, MissingMediaLakeColour);
    });
    const QString previewFile = keptAsArtifact(preview, "missing-media", "preview-located.png");
    // The path and the pixels are checked apart: the model could hold the new path while the
    // preview still draws the old state.
    EXPECT_EQ(firstPhotoPath(*window), folder.filePath("Moved/lake.png"));
    EXPECT_TRUE(showsColour(preview, MissingMediaLakeColour)) << previewFile.toStdString();

    // Ctrl+Z: the lake's file is the missing one again, and the preview says "Missing" in white over the
    // picture it last had.
    ASSERT_TRUE(ShellTest::activate(window));
    // Qt matches a shortcut against the active window, hence the activation just before. A single
    // Ctrl+Z has to bring the old path back, so locating a file must be one undo step.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(firstPhotoPath(*window), folder.filePath("Trip/lake.png"));
    waitUntil([&] {
        preview = previewPixels(*window);
        return showsColour(preview, Qt::white);
    });
    const QString undoneFile = keptAsArtifact(preview, "missing-media", "preview-undone.png");
    EXPECT_TRUE(showsColour(preview, Qt::white)) << undoneFile.toStdString();
    window->cleanDocument();
}

TEST_F(MissingMediaOnScreen, TheQuestionNamesTheMissingFilesAndOnlyTheFirstFewOfALongList)
{
    if (!runsOnXDisplay())
        return;
    struct Case {
        const char* trip;
        int photos;
        QString names;
        int detailLines;
    };
    // Two names fit in the text, so there are no details. Of seven, the first five are listed and
    // the rest counted, 7 - 5 = 2, while the details hold all seven paths.
    const Case cases[] = {
        {"Two", 2, "photo-1.png\nphoto-2.png", 0},
        {"Seven", 7, "photo-1.png\nphoto-2.png\nphoto-3.png\nphoto-4.png\nphoto-5.png\nand 2 more", 7},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.trip);
        QStringList photos;
        for (int number = 1; number <= row.photos; ++number)
            photos.append(QStringLiteral("photo-%1.png").arg(number));
        const QString path = savedDocument(row.trip, photos);
        for (const QString& photo : photos)
            ASSERT_TRUE(QFile::remove(folder.filePath(QString(row.trip) + '/' + photo)));

        DocumentWindow* window = openDocument(path);
        QMessageBox* box = ApplicationTest::waitForMessageBox();
        ASSERT_NE(box, nullptr);
        QImage shown;
        waitUntil([&] {
            shown = grabbedScreen();
            return missingMediaWindowExposed(box) && coloursIn(shown, screenArea(*box)) > 8;
        });
        const QString file =
            keptAsArtifact(shown, "missing-media", QStringLiteral("question-naming-%1.png").arg(row.photos));
        EXPECT_EQ(box->windowTitle(), "Missing Media") << file.toStdString();
        EXPECT_EQ(box->informativeText(), row.names) << file.toStdString();
        // Splitting an empty text would give one empty part, so a box without details would count
        // as 1 line; skipping empty parts makes it the 0 of the first row.
        const QStringList details = box->detailedText().split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(details.size(), row.detailLines) << file.toStdString();
        // The guard is needed because last() must not be called on an empty list, which is what
        // the row of two photos gives.
        if (row.detailLines > 0)
            EXPECT_EQ(details.last(), folder.filePath(QString(row.trip) + "/photo-7.png"));
        ApplicationTest::click(box, QMessageBox::No);
        window->cleanDocument();
        // Each row ends with its window closed and deleted, so the next waitForMessageBox() cannot
        // meet a box of the row before.
        window->close();
        ApplicationTest::deleteClosedWidgets();
    }
}

TEST_F(MissingMediaOnScreen, ReplaceMissingPhotosSheetIsTitledWithTheFileItLooksFor)
{
    if (!runsOnXDisplay())
        return;
    struct Case {
        const char* action;
        // The clip's index in the track: 0 is the lake, whose file is removed below, and 1 is the
        // hill, whose file is still there.
        int photo;
        QString title;
    };
    // Replace Photo... asks for any picture: its sheet has the toolkit's own title.
    const Case cases[] = {{"replaceMissingPhoto", 0, "Please select photo to replace \"lake.png\""},
                          {"replacePhoto", 1, "Open"}};
    const QString path = savedDocument();
    ASSERT_TRUE(QFile::remove(folder.filePath("Trip/lake.png")));
    DocumentWindow* window = openDocument(path);
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ApplicationTest::click(box, QMessageBox::No);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.action);
        ASSERT_TRUE(ShellTest::activate(window));
        // Which photo is replaced follows from the selection, so it is set before the action is
        // looked at. The action may become enabled a little later, and triggering a disabled
        // QAction does nothing, hence the wait.
        window->selection()->setSingleSelectedSegment(
            window->documentModel()->firstPhotoTrack()->sequenceClipAtIndex(row.photo)->firstSegment());
        QAction* action = ShellTest::programActions().action(row.action);
        ASSERT_TRUE(waitUntil([&] { return action->isEnabled(); }));
        action->trigger();
        QFileDialog* sheet = window->importDialog();
        ASSERT_NE(sheet, nullptr);
        QImage shown;
        waitUntil([&] {
            shown = grabbedScreen();
            return missingMediaWindowExposed(sheet) && coloursIn(shown, screenArea(*sheet)) > 8;
        });
        const QString file = keptAsArtifact(shown, "missing-media", QStringLiteral("%1-sheet.png").arg(row.action));
        EXPECT_EQ(sheet->windowTitle(), row.title) << file.toStdString();
        // What the window manager draws in the title bar (this display has none, so the grab cannot show it).
        EXPECT_EQ(sheet->windowHandle()->title(), row.title);
        sheet->reject();
        // Both rows get their sheet from importDialog(), so the first must be off the screen
        // before the second is asked for.
        ASSERT_TRUE(waitUntil([&] { return !sheet->isVisible(); }));
    }
    window->cleanDocument();
}

// The start after a crash, with a document whose photo is gone: the crash report is asked first.
class MissingMediaAfterACrash : public MissingMediaOnScreen {
protected:
    // The crash logs and the settings lie outside the temporary folder and outlast a test, so they
    // are cleared before it as well as after it.
    void SetUp() override
    {
        MissingMediaOnScreen::SetUp();
        clear();
    }
    void TearDown() override
    {
        clear();
        application().validateApplication(nullptr, nullptr, nullptr);
        MissingMediaOnScreen::TearDown();
    }
    static void clear()
    {
        QDir(Kinemora::Platform::crashLogFolder()).removeRecursively();
        QSettings settings;
        // Removing a group's name from QSettings removes the keys below it too, the launch count
        // among them.
        settings.remove(QString::fromLatin1(Orbel::Application::MetricKeys::Group));
        settings.remove(QStringLiteral("info"));
    }
    // The second launch, after a crash of the first.
    void leaveACrash()
    {
        // The count and the log's name belong together: a stored launch count of 1 goes with a log
        // ending in "_1.crash", so the start that follows finds a log for the launch before it.
        QSettings().setValue(QStringLiteral("%1/%2").arg(Orbel::Application::MetricKeys::Group,
                                                         Orbel::Application::MetricKeys::LaunchCount),
                             1);
        QDir().mkpath(Kinemora::Platform::crashLogFolder());
        QFile log(
            QDir(Kinemora::Platform::crashLogFolder()).filePath(application().applicationFullName() + "_1.crash"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        // The file is flushed and closed when `log` goes out of scope at the end of the method,
        // before the application looks for it.
        log.write("crashed");
    }
};

TEST_F(MissingMediaAfterACrash, TheCrashReportAsksFirstAndTheWindowsQuestionOnceItIsAnswered)
{
    if (!runsOnXDisplay())
        return;
    const QString path = savedDocument();
    ASSERT_TRUE(QFile::remove(folder.filePath("Trip/hill.png")));
    leaveACrash();
    // As the program starts: its documents' windows first, then the checks of the start.
    DocumentWindow* window = openDocument(path);
    QStringList files;
    // In place before validateApplication() is called, so that it meets the first dialog of the
    // start.
    ApplicationTest::StartUpAnswerer answerer([&](QDialog* dialog) {
        // Until the window's check after loading has come: its question then waits, or shows.
        const QString file = grabWhileAsked(
            dialog,
            [&] { return window->missingMediaQuestionWaits() || !ApplicationTest::visibleMessageBoxes().isEmpty(); },
            QStringLiteral("after-crash-%1.png").arg(files.size() + 1));
        // Appended after the picture is named, so the size plus one numbers them after-crash-1.png
        // and after-crash-2.png.
        files.append(file);
        EXPECT_EQ(ApplicationTest::visibleDialogs().size(), 1) << file.toStdString();
    });
    auto reporter = std::make_shared<Orbel::Application::CrashReporter>(QString(), nullptr);
    application().validateApplication(nullptr, reporter, std::make_shared<Orbel::Application::Metrics>());
    // Two dialogs seen is not enough, since the second may still be open; the checks start once
    // none is left.
    ASSERT_TRUE(waitUntil([&] { return answerer.seen.size() >= 2 && ApplicationTest::visibleDialogs().isEmpty(); }));
    EXPECT_EQ(answerer.seen, QStringList({"Crash Report", "Missing Media"}));
    EXPECT_TRUE(answerer.together.isEmpty()) << answerer.together.join(", ").toStdString();
    EXPECT_EQ(files.size(), 2);
    window->cleanDocument();
}

TEST_F(MissingMediaOnScreen, TwoWindowsAskOneAfterTheOther)
{
    if (!runsOnXDisplay())
        return;
    const QString first = savedDocument(QStringLiteral("Trip"));
    const QString second = savedDocument(QStringLiteral("Walk"));
    ASSERT_TRUE(QFile::remove(folder.filePath("Trip/hill.png")));
    ASSERT_TRUE(QFile::remove(folder.filePath("Walk/lake.png")));
    // Both documents are open before either question is answered, as braces are evaluated from
    // left to right and the answerer is made afterwards.
    DocumentWindow* windows[] = {openDocument(first), openDocument(second)};
    QStringList files;
    QList<QWidget*> askedOver;
    ApplicationTest::StartUpAnswerer answerer([&](QDialog* dialog) {
        // The box's parent tells which window is asking; the other one is the window whose
        // question should be held back.
        DocumentWindow* other = dialog->parentWidget() == windows[0] ? windows[1] : windows[0];
        const QString file = grabWhileAsked(
            dialog,
            [&] {
                // During the first question the list is empty, so the grab waits until the other
                // window's question is held back. During the second it has one entry and nobody is
                // left to wait for. More than one box is the failure itself, and ends the wait
                // early.
                return askedOver.size() == 1 || other->missingMediaQuestionWaits()
                    || ApplicationTest::visibleMessageBoxes().size() > 1;
            },
            QStringLiteral("two-windows-%1.png").arg(files.size() + 1));
        files.append(file);
        // Added after the grab: added before it, the list would already have one entry during the
        // first question and the wait would end without checking the other window.
        askedOver.append(dialog->parentWidget());
        EXPECT_EQ(ApplicationTest::visibleDialogs().size(), 1) << file.toStdString();
    });
    ASSERT_TRUE(waitUntil([&] { return answerer.seen.size() >= 2 && ApplicationTest::visibleDialogs().isEmpty(); }));
    EXPECT_EQ(answerer.seen, QStringList({"Missing Media", "Missing Media"}));
    EXPECT_TRUE(answerer.together.isEmpty()) << answerer.together.join(", ").toStdString();
    ASSERT_EQ(askedOver.size(), 2);
    // Either window may come first; what matters is that the two questions belong to different
    // windows.
    EXPECT_NE(askedOver[0], askedOver[1]);
    for (DocumentWindow* window : windows)
        window->cleanDocument();
}

TEST_F(MissingMediaOnScreen, CheckMediaAndGatherMediaFromTheFileMenu)
{
    if (!runsOnXDisplay())
        return;
    const QString path = savedDocument();
    DocumentWindow* window = openDocument(path);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(window); }));
    ASSERT_TRUE(ShellTest::activate(window));

    ShellTest::programActions().action("checkMedia")->trigger();
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ApplicationTest::describe(box), "All Media Found|All media referenced by this document was found.");
    ApplicationTest::click(box, QMessageBox::Ok);

    ASSERT_TRUE(ShellTest::activate(window));
    // Has to exist before the folder is chosen, because the progress dialog shows while that
    // choice is being handled.
    ProgressDialogGrabber progress;
    ShellTest::programActions().action("gatherMedia")->trigger();
    QFileDialog* chooser = window->gatherDialog();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(chooser); }));
    const QString target = folder.filePath("Gathered");
    QDir().mkpath(target);
    emit chooser->fileSelected(target);
    // The offer to save comes after the copying, so from here on the folder's contents can be
    // checked.
    ASSERT_TRUE(waitUntil([&] { return window->saveDialog() && window->saveDialog()->isVisible(); }));
    EXPECT_EQ(window->saveDialog()->directory().absolutePath(), target);
    EXPECT_EQ(QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Photos"}));
    // Sorted by name, so the hill comes before the lake although the lake is the first clip. Names
    // that do not clash are kept as they are.
    EXPECT_EQ(QDir(target + "/Photos").entryList(QDir::Files, QDir::Name), QStringList({"hill.png", "lake.png"}));
    ASSERT_FALSE(progress.grabbed.isNull());
    const QString file = keptAsArtifact(progress.grabbed, "missing-media", "gather-progress.png");
    EXPECT_GT(coloursIn(progress.grabbed, progress.grabbed.rect()), 8) << file.toStdString();

    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(window->saveDialog()); }));
    // Kept for looking at; nothing is asserted about its pixels.
    const QImage saving = grabbedScreen();
    keptAsArtifact(saving, "missing-media", "gather-save-dialog.png");
    window->saveDialog()->reject();
    window->cleanDocument();
}

} // namespace
