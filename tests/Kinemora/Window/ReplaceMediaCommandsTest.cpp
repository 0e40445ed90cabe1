// Replace Photo, Replace Missing Photo, Video and Audio through the window's open-file sheet, chosen in the
// dialog as a user does: the selected slide or clip takes the chosen file; after a missing file, the
// other missing files of the kind found under their names in that folder follow, in the same undo step;
// a cancelled sheet changes nothing.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/URL.h"

#include "DocumentSupport.h"
#include "MediaFileSupport.h"
#include "ShellTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Kinemora::Testing::documentText;
using Kinemora::Testing::fileURL;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::VideoClip;

// Where a test sets every key frame, so that the import preset's frames stand out.
const Rectangle ChosenFrame(0.1f, 0.1f, 0.8f, 0.45f);

// A test here works with two documents. It fills built through picture() and photo() while the
// files exist, takes its text, then moves or removes files; model is read back from that text and
// is what the window shows. The helpers from track() on look at model and window, so they need
// openWindowOverBuiltDocument() first: before it both pointers are null.
class ReplaceMediaCommands : public ApplicationTest::WindowTest {
protected:
    void SetUp() override
    {
        ApplicationTest::WindowTest::SetUp();
        // The folder of the last chosen file is kept in QSettings. Clearing before and after each
        // test lets a test check that a key was not written, and keeps its folders out of the next
        // test.
        QSettings().clear();
        // photo() and movie() append to the first photo track, so there has to be one.
        built->addPhotoTrack();
    }

    void TearDown() override
    {
        // The window goes before the settings are cleared, so nothing stored while it closes
        // outlives the test. Where no window was opened the pointer is null and the delete does
        // nothing.
        delete window;
        QSettings().clear();
        ApplicationTest::WindowTest::TearDown();
    }

    // Writes a picture under the test's folder and returns its path, even when the writing fails,
    // which is recorded as a failure. The default size has the 16:9 shape that ChosenFrame has too
    // (0.8 by 0.45).
    QString picture(const QString& name, QSize size = {160, 90})
    {
        const QString path = folder.filePath(name);
        // The name may hold a folder, as "found/same.png" does, and that folder must exist before
        // the file is written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(Kinemora::Testing::writePicture(path, size)) << path.toStdString();
        return path;
    }
    // Made from the name alone, whether or not a file is there, so it also gives the place a
    // missing file had.
    URL url(const QString& name) const { return fileURL(folder.filePath(name)); }

    // A photo of the file at the end of the built document's track, every key frame at ChosenFrame.
    std::shared_ptr<NewMotionPath> photo(const URL& file, boost::shared_ptr<PhotoDocumentTrack> track = nullptr)
    {
        const auto path = built->receiveImage(nullptr, file, track ? track : built->firstPhotoTrack(), nullptr, true);
        // The frames set by the import are overwritten, so a replacement that frames the photo
        // again shows up as frames other than ChosenFrame.
        for (const auto& keyFrame : path->keyFrames())
            keyFrame->setFrameRectangle(ChosenFrame);
        return path;
    }
    // A single key frame elsewhere makes this false; a path without key frames counts as kept.
    static bool keepsChosenFrames(const NewMotionPath& path)
    {
        for (const auto& keyFrame : path.keyFrames())
            if (keyFrame->frameRectangle() != ChosenFrame)
                return false;
        return true;
    }

    // The built document read back from its file text, as opening it after its files moved does, in a
    // shown window.
    void openWindowOverBuiltDocument(const QByteArray& text)
    {
        // Reading the text makes new clips. Pointers returned by photo() or movie() belong to
        // built and are not in the window's document; use pathAt() or videoAt() after this.
        model = Kinemora::Testing::readDocument(text);
        // The pointer to an earlier window is overwritten here, so a test that opens several must
        // delete the one before first.
        window = new DocumentWindow(model);
        window->show();
    }
    // The index is not checked: it must be below the number of photo tracks.
    boost::shared_ptr<PhotoDocumentTrack> track(unsigned int index = 0) const { return model->allPhotoTracks()[index]; }
    // Null when the clip at the index is of another kind, such as a video. photoURL() uses the
    // result unchecked, so its index must be that of a photo.
    std::shared_ptr<NewMotionPath> pathAt(unsigned int index, unsigned int trackIndex = 0) const
    {
        return std::dynamic_pointer_cast<NewMotionPath>(track(trackIndex)->sequenceClipAtIndex(index));
    }
    URL photoURL(unsigned int index, unsigned int trackIndex = 0) const
    {
        return pathAt(index, trackIndex)->imageSource()->URL();
    }
    void selectClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip)
    {
        window->selection()->setSingleSelectedSegment(clip->firstSegment());
    }

    // Types the path into the pending sheet's file name field and presses Return, as a user chooses a file.
    void choose(const QString& path)
    {
        // The ASSERTs of this helper leave the helper, not the test: after a failure here the test
        // goes on, with its own expectations about the outcome.
        QFileDialog* dialog = window->importDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        // This is the object name Qt gives the field in its own file dialog; a native dialog of
        // the platform has no such child widget.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        // An accepted sheet is no longer the window's pending one. If it still is, the dialog did
        // not take the path.
        EXPECT_EQ(window->importDialog(), nullptr);
    }

    // The document's text lines without the photos' thumbnails, which are made from the files in the
    // background whenever a view asks, and dropped when a photo changes its file.
    static QStringList linesWithoutThumbnails(const QByteArray& text)
    {
        // The data may run over several lines, so the dot matches line breaks too. The lazy match
        // ends at the first closing tag, which keeps what stands between two thumbnails. The
        // leading white space goes with the element: "a", an indented thumbnail and "b" on lines
        // of their own become the two lines "a" and "b".
        static const QRegularExpression thumbnail(QStringLiteral("\\s*<thumbnail type=\"data\">.*?</thumbnail>"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        return QString::fromUtf8(text).remove(thumbnail).split('\n');
    }
    // The first line where the document's text differs from the expected one; empty when they are equal.
    std::string firstDifference(const QByteArray& expected) const
    {
        const QStringList want = linesWithoutThumbnails(expected);
        const QStringList have = linesWithoutThumbnails(documentText(model));
        for (int line = 0; line < std::max(want.size(), have.size()); ++line)
            if (want.value(line) != have.value(line))
                return "line " + std::to_string(line + 1) + ": " + have.value(line).trimmed().toStdString()
                    + " instead of " + want.value(line).trimmed().toStdString();
        return std::string();
    }

    // The edit is one undo step: undone, the document's text is as before and nothing is left to undo;
    // redone, it is as after.
    void expectOneUndoStep(const QByteArray& before)
    {
        // The edit must be the first one since the window was opened: with an older step on the
        // stack, canUndo() would still be true after the undo. The document is left redone, so a
        // caller that wants to look at the undone state has to undo once more.
        ASSERT_TRUE(model->canUndo());
        const QByteArray after = documentText(model);
        window->undo();
        EXPECT_EQ(firstDifference(before), "");
        EXPECT_FALSE(model->canUndo());
        window->redo();
        EXPECT_EQ(firstDifference(after), "");
    }

    // Declared before the documents and therefore destroyed after them.
    Kinemora::Testing::TemporaryFolder folder;
    std::shared_ptr<DocumentModel> built = Kinemora::Testing::newDocument();
    std::shared_ptr<DocumentModel> model;
    // Owned by the fixture and deleted in TearDown(), or by a test before it opens another.
    DocumentWindow* window = nullptr;
};

// Slide 0 is replaced in both rows, slide 1 is missing and must stay so. lake.png is 160 by 90: a
// chosen picture of that size keeps the key frames, while one of 90 by 160 gets new ones.
TEST_F(ReplaceMediaCommands, ReplacePhotoKeepsTheFramesOfAPictureOfTheSameSizeAndNeverRelinksOtherSlides)
{
    struct Case {
        const char* chosen;
        QSize size;
        bool framedAnew;
    };
    const Case cases[] = {{"found/same.png", {160, 90}, false}, {"found/tall.png", {90, 160}, true}};
    picture("lake.png");
    picture("gone.png");
    photo(url("lake.png"));
    photo(url("gone.png"));
    const QByteArray saved = documentText(built);
    // Removed after the text was taken, so the text still names the file and the slide is missing
    // when the document is read back.
    ASSERT_TRUE(QFile::remove(folder.filePath("gone.png")));
    // The missing slide's name is a picture in the chosen folder all the same.
    picture("found/gone.png");
    QDir().mkpath(folder.filePath("start"));
    // A folder other than "found", so that the change of the stored folder after the choice can be
    // seen.
    Preferences::instance()->setPicturesDirectory(folder.filePath("start"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.chosen);
        delete window;
        openWindowOverBuiltDocument(saved);
        // Written in each round under a name of its own, before the sheet opens.
        picture(row.chosen, row.size);
        selectClip(pathAt(0));
        const QByteArray start = documentText(model);

        window->replacePhoto();
        QFileDialog* dialog = window->importDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({"Image files (" + DocumentWindow::supportedImageFormats().join(' ') + ")"}));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        // Compared with the preference, not with "start": in the second round the sheet opens in
        // "found", which the choice of the first round stored.
        EXPECT_EQ(dialog->directory().absolutePath(), Preferences::instance()->picturesDirectory());
        choose(folder.filePath(row.chosen));

        EXPECT_EQ(photoURL(0), url(row.chosen));
        EXPECT_EQ(keepsChosenFrames(*pathAt(0)), !row.framedAnew);
        EXPECT_EQ(photoURL(1), url("gone.png"));
        EXPECT_EQ(Preferences::instance()->picturesDirectory(), folder.filePath("found"));
        expectOneUndoStep(start);

        // Undone, the slide no longer keeps the thumbnail made of the chosen picture.
        const auto entry = pathAt(0)->imageSetEntryX();
        ASSERT_TRUE(entry);
        // The slide is in its redone state here, so this is the thumbnail of the chosen picture.
        // It is made in the background and has to be asked for, hence the request in each pass of
        // the wait.
        ASSERT_TRUE(Kinemora::Testing::waitUntil([&] {
            entry->thumbnailImageModel();
            return !entry->thumbnailData().isEmpty();
        }));
        const Orbel::Foundation::Data ofChosen = entry->thumbnailData();
        window->undo();
        // Passes both when the data is empty and when a thumbnail of the old picture has already
        // taken its place.
        EXPECT_FALSE(entry->thumbnailData().isEqual(ofChosen));
    }
}

TEST_F(ReplaceMediaCommands, ReplaceMissingPhotoRelinksTheReadablePicturesOfTheSameNameInEveryTrackInOneStep)
{
    // Each missing photo and what the chosen folder holds under its name.
    enum class InFolder { Picture, Text, Fifo, Nothing };
    // localFile tells a file reference from a web address, and relinked is the outcome expected
    // after chosen.png is picked for the first slide.
    struct Case {
        const char* name;
        unsigned int track;
        InFolder inFolder;
        bool localFile;
        bool relinked;
    };
    // The originals are never written, so each local photo is missing from the start. Of the names
    // not chosen, sibling.png and second.png have a readable picture in the folder and follow. The
    // text, the pipe and the absent file keep their old places, and web.png stays although a
    // picture of that name is there, because its reference is no local file.
    const Case cases[] = {
        {"chosen.png", 0, InFolder::Picture, true, true},     {"sibling.png", 0, InFolder::Picture, true, true},
        {"notes.png", 0, InFolder::Text, true, false},        {"pipe.png", 0, InFolder::Fifo, true, false},
        {"elsewhere.png", 0, InFolder::Nothing, true, false}, {"web.png", 0, InFolder::Picture, false, false},
        {"second.png", 1, InFolder::Picture, true, true},
    };
    built->addPhotoTrack();
    for (const Case& row : cases) {
        const QString name = QString::fromLatin1(row.name);
        const URL reference = row.localFile ? url(name) : URL::fromEncoded(L"https://example.com/web.png");
        photo(reference, built->allPhotoTracks()[row.track]);
        const QString found = folder.filePath("found/" + name);
        if (row.inFolder == InFolder::Picture) {
            picture("found/" + name);
        } else if (row.inFolder == InFolder::Text) {
            folder.writeFile("found/" + name, "no picture here");
        } else if (row.inFolder == InFolder::Fifo) {
            // Opening a pipe for reading waits until somebody writes to it. A search that tried to
            // read this one would hang, not just fail.
            ASSERT_TRUE(Kinemora::Testing::makeFifo(found));
        }
    }
    openWindowOverBuiltDocument(documentText(built));
    selectClip(pathAt(0));
    const QByteArray start = documentText(model);

    window->replaceMissingPhoto();
    choose(folder.filePath("found/chosen.png"));

    // The rows mix tracks, so each track counts its own slides: second.png is the seventh row but
    // slide 0 of track 1.
    unsigned int indexInTrack[2] = {0, 0};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const URL now = photoURL(indexInTrack[row.track]++, row.track);
        const QString name = QString::fromLatin1(row.name);
        const URL before = row.localFile ? url(name) : URL::fromEncoded(L"https://example.com/web.png");
        EXPECT_EQ(now, row.relinked ? url("found/" + name) : before);
    }
    expectOneUndoStep(start);
}

// The selection is emptied while the sheet is open. The slide is therefore looked for when the
// file arrives, and a choice that finds none must leave the document and the undo stack alone.
TEST_F(ReplaceMediaCommands, AChosenPhotoThatFindsNoSelectedSlideChangesNothing)
{
    picture("lake.png");
    photo(url("lake.png"));
    openWindowOverBuiltDocument(documentText(built));
    selectClip(pathAt(0));
    window->replacePhoto();
    window->selection()->removeAllSelections();
    const QByteArray start = documentText(model);
    choose(picture("found/other.png"));
    EXPECT_EQ(firstDifference(start), "");
    EXPECT_FALSE(model->canUndo());
}

// The three commands run one after the other in one window, so each row also checks what became of
// the sheet cancelled in the row before.
TEST_F(ReplaceMediaCommands, ACancelledSheetChangesNothingAndGoesWhenTheNextOpens)
{
    const QString sound = folder.filePath("song.wav");
    ASSERT_TRUE(Kinemora::Testing::writeSound(sound));
    picture("lake.png");
    photo(url("lake.png"));
    const auto audio = std::make_shared<NewAudioClip>(fileURL(sound));
    built->addAudioTrack()->compositedClip()->addClip(audio, Rectangle(0, 0, 0, 0), MediaTime(0));
    const QByteArray saved = documentText(built);
    ASSERT_TRUE(QFile::remove(sound));
    ASSERT_TRUE(QFile::remove(folder.filePath("lake.png")));
    openWindowOverBuiltDocument(saved);
    const auto selectPhoto = [&] { selectClip(pathAt(0)); };
    // Selecting a sound is a toggle on top of what is selected, so the photo of the earlier rows
    // is deselected first.
    const auto selectSound = [&] {
        window->selection()->removeAllSelections();
        window->selection()->toggleSelectionOfAudioClip(model->allAudioTracks().front()->audioClips().front());
    };
    struct Case {
        const char* command;
        std::function<void()> select;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"replacePhoto", selectPhoto, [&] { window->replacePhoto(); }},
        {"replaceMissingPhoto", selectPhoto, [&] { window->replaceMissingPhoto(); }},
        {"replaceMissingAudio", selectSound, [&] { window->replaceMissingAudio(); }},
    };
    // Taken once for all rows, since no row may change the document.
    const QByteArray start = documentText(model);
    // A QPointer turns null when its object is deleted, which is how the test sees that the old
    // sheet is gone.
    QPointer<QFileDialog> cancelled;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.command);
        row.select();
        row.open();
        QPointer<QFileDialog> dialog = window->importDialog();
        ASSERT_TRUE(dialog && dialog->isVisible());
        // The sheet left behind by the cancel before goes once the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Objects given to deleteLater() wait for the event loop, which does not run here, so
        // their deletion is delivered by hand above. In the first round nothing was cancelled yet
        // and the pointer is null anyway.
        EXPECT_TRUE(cancelled.isNull());
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        cancelled = dialog;
        EXPECT_EQ(firstDifference(start), "");
        EXPECT_FALSE(model->canUndo());
    }
    // A cancelled sheet must not store its folder either; the settings were emptied in SetUp(), so
    // a key found here would come from these sheets.
    for (const char* key : {"paths/pictures", "paths/music"})
        EXPECT_FALSE(QSettings().contains(key)) << key;
}

TEST_F(ReplaceMediaCommands, CommandsWithoutTheirKindOfSelectionFailTheirChecks)
{
    const QString sound = folder.filePath("song.wav");
    ASSERT_TRUE(Kinemora::Testing::writeSound(sound));
    picture("lake.png");
    photo(url("lake.png"));
    built->addAudioTrack()->compositedClip()->addClip(std::make_shared<NewAudioClip>(fileURL(sound)),
                                                      Rectangle(0, 0, 0, 0), MediaTime(0));
    openWindowOverBuiltDocument(documentText(built));
    using Kinemora::Testing::failedCheckText;
    using Kinemora::Testing::withoutLine;
    window->selection()->removeAllSelections();
    // The expected texts hold the failed condition word for word, so a variable renamed in such a
    // check has to be renamed here as well.
    const std::string no_path = "Kinemora/DocumentWindow: ASSERT FAILED selected_motion_path != NULL";
    EXPECT_EQ(withoutLine(failedCheckText([&] { window->replacePhoto(); })), no_path);
    EXPECT_EQ(withoutLine(failedCheckText([&] { window->replaceMissingPhoto(); })), no_path);
    EXPECT_EQ(withoutLine(failedCheckText([&] { window->replaceMissingAudio(); })),
              "Kinemora/DocumentWindow: ASSERT FAILED selected_audio_clips.size() == 1");
    // Now something is selected, but a photo: the video commands must check the kind of the clip,
    // not just that there is one.
    selectClip(pathAt(0));
    EXPECT_EQ(withoutLine(failedCheckText([&] { window->replaceMissingVideo(); })),
              "Kinemora/DocumentWindow: ASSERT FAILED video_clip != NULL");
    // Called directly, without a sheet. The file does not exist, but the check on the selection
    // fails before that matters.
    EXPECT_EQ(withoutLine(failedCheckText([&] { window->replaceVideoFileSelected(folder.filePath("walk.avi")); })),
              "Kinemora/DocumentWindow: ASSERT FAILED selected_video_clip != NULL");
    window->selection()->removeAllSelections();
    // This sound exists and is readable, so the part of the check that fails is the one asking for
    // invalid audio.
    window->selection()->toggleSelectionOfAudioClip(model->allAudioTracks().front()->audioClips().front());
    EXPECT_EQ(withoutLine(failedCheckText([&] { window->replaceMissingAudio(); })),
              "Kinemora/DocumentWindow: ASSERT FAILED (selected_audio_clip != NULL) && "
              "!selected_audio_clip->isValidAudio()");
    EXPECT_EQ(window->importDialog(), nullptr);
    EXPECT_FALSE(model->canUndo());
}

// Movies for these tests are written with the ffmpeg tool. Without it the skip in SetUp() keeps
// the test body from running, while TearDown() still runs and finds no window.
class ReplaceMissingVideo : public ReplaceMediaCommands {
protected:
    void SetUp() override
    {
        ReplaceMediaCommands::SetUp();
        if (!Kinemora::Testing::haveFFmpegTool())
            GTEST_SKIP() << "the ffmpeg tool is missing";
    }

    // A movie of the file appended to the built document's track, its whole two seconds.
    std::shared_ptr<VideoClip> movie(const QString& name)
    {
        // The file is written before it is received, and its folder must exist already. A failed
        // import may give null, so the tests check the result before using it.
        const QString path = folder.filePath(name);
        const QString error = Kinemora::Testing::writeMovie(path);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        bool finished = false;
        return built->receiveVideo(fileURL(path), built->firstPhotoTrack(), nullptr)->run(built, finished);
    }
    // Null when the clip at the index is not a video.
    std::shared_ptr<VideoClip> videoAt(unsigned int index) const
    {
        return std::dynamic_pointer_cast<VideoClip>(track()->sequenceClipAtIndex(index));
    }
};

// The track holds lake.png, walk.avi, run.avi and stays.avi at 0 to 3. A photo is pointed at its
// new file, but a video is exchanged for a new clip, so its cut, zoom, volume and aspect ratio
// have to be carried over.
TEST_F(ReplaceMissingVideo, TheNewClipIsCutAndSetAsTheOldAndTheOtherMissingVideosOfTheFolderFollow)
{
    picture("lake.png");
    photo(url("lake.png"));
    const auto walk = movie("walk.avi");
    ASSERT_TRUE(walk);
    // The settings differ from those of a fresh import: one second out of the middle of the two,
    // the zoom flipped, a low volume. A new clip that kept its defaults would fail the comparisons
    // below.
    walk->setInTime(MediaTime(0.5f));
    walk->setOutTime(MediaTime(1.5f));
    walk->setZoom(!walk->zoom());
    walk->setVolume(0.25f);
    walk->changeAspectRatio(16.0f / 9.0f);
    const auto run = movie("run.avi");
    ASSERT_TRUE(run);
    run->setVolume(2.0f);
    ASSERT_TRUE(movie("stays.avi"));
    const QByteArray saved = documentText(built);
    ASSERT_TRUE(QDir(folder.path()).mkdir("moved"));
    for (const char* name : {"walk.avi", "run.avi"})
        ASSERT_TRUE(QFile::rename(folder.filePath(name), folder.filePath(QStringLiteral("moved/") + name)));
    // Not moved but removed: no file of this name is in the chosen folder, so the clip must keep
    // its old place.
    ASSERT_TRUE(QFile::remove(folder.filePath("stays.avi")));
    openWindowOverBuiltDocument(saved);
    // Holding the old clip keeps it alive after it leaves the track, for the comparisons below.
    const auto old = videoAt(1);
    selectClip(old);
    const auto before = window->selection()->selectionDescription();
    const QByteArray start = documentText(model);

    window->replaceMissingVideo();
    QFileDialog* dialog = window->importDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Video files (*.mov *.mp4 *.m4v *.avi)"}));
    EXPECT_EQ(dialog->windowTitle(), "Please select video to replace \"walk.avi\"");
    choose(folder.filePath("moved/walk.avi"));

    // Still four clips: the new one took the place of the old and was not added beside it.
    ASSERT_EQ(track()->sequenceClipCount(), 4u);
    const auto replaced = videoAt(1);
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced, old);
    EXPECT_EQ(replaced->videoSource()->URL(), url("moved/walk.avi"));
    EXPECT_EQ(replaced->inTime(), MediaTime(0.5f));
    EXPECT_EQ(replaced->outTime(), MediaTime(1.5f));
    EXPECT_EQ(replaced->zoom(), old->zoom());
    EXPECT_FLOAT_EQ(replaced->volume(), 0.25f);
    EXPECT_FLOAT_EQ(replaced->aspectRatio(), old->aspectRatio());
    // The selection has to move to the new clip, as the old one is no longer in the document.
    const auto selected = window->selection()->selectedSegments();
    EXPECT_TRUE(selected.size() == 1 && (*selected.begin())->clip() == replaced);
    ASSERT_TRUE(videoAt(2));
    EXPECT_EQ(videoAt(2)->videoSource()->URL(), url("moved/run.avi"));
    EXPECT_FLOAT_EQ(videoAt(2)->volume(), 2.0f);
    EXPECT_EQ(videoAt(3)->videoSource()->URL(), url("stays.avi"));
    EXPECT_EQ(Preferences::instance()->movieDirectory(), folder.filePath("moved"));

    // One undo brings back the old clips and the selection of before.
    expectOneUndoStep(start);
    // expectOneUndoStep() left the replacement redone, so it is undone again to look at the
    // selection.
    window->undo();
    EXPECT_EQ(window->selection()->selectionDescription(), before);
}

// The two outcomes differ in the settings: a cancelled sheet stores no folder, while a chosen file
// that turns out to be no movie still leaves its folder as the one for movies.
TEST_F(ReplaceMissingVideo, ACancelledSheetChangesNothingAndAFileThatIsNoVideoOnlyTheMoviesFolder)
{
    ASSERT_TRUE(movie("walk.avi"));
    const QByteArray saved = documentText(built);
    ASSERT_TRUE(QFile::remove(folder.filePath("walk.avi")));
    openWindowOverBuiltDocument(saved);
    selectClip(videoAt(0));
    const QByteArray start = documentText(model);
    window->replaceMissingVideo();
    ASSERT_NE(window->importDialog(), nullptr);
    QTest::keyClick(window->importDialog(), Qt::Key_Escape);
    EXPECT_EQ(firstDifference(start), "");
    EXPECT_FALSE(QSettings().contains("paths/movies"));

    window->replaceMissingVideo();
    // The name is that of the missing clip, so the refusal has to come from the content.
    choose(folder.writeFile("elsewhere/walk.avi", "no movie here"));
    EXPECT_EQ(firstDifference(start), "");
    EXPECT_FALSE(model->canUndo());
    EXPECT_EQ(Preferences::instance()->movieDirectory(), folder.filePath("elsewhere"));
}

TEST_F(ReplaceMissingVideo, OnlyAMissingVideoOffersItsReplacement)
{
    ASSERT_TRUE(movie("here.avi"));
    ASSERT_TRUE(movie("gone.avi"));
    const QByteArray saved = documentText(built);
    ASSERT_TRUE(QFile::remove(folder.filePath("gone.avi")));
    openWindowOverBuiltDocument(saved);
    BaseActionManager& manager = ShellTest::programActions();
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "present");
        selectClip(videoAt(missing ? 1 : 0));
        // The action manager is shared, so actions enabled in the round before are switched off
        // first; otherwise they could pass for enabled now.
        manager.disableAllActions();
        window->adjustActions(&manager);
        EXPECT_EQ(manager.action("replaceMissingVideo")->isEnabled(), missing);
        EXPECT_FALSE(manager.action("replacePhoto")->isEnabled());
    }
}

TEST_F(ReplaceMediaCommands, ReplaceMissingAudioRelinksTheSoundsFoundInTheFolderInOneStep)
{
    const char* const names[] = {"one.wav", "two.wav", "three.wav", "lost.wav", "pipe.wav"};
    const auto sounds = built->addAudioTrack();
    const auto more = built->addAudioTrack();
    float start_time = 0;
    for (const char* name : names) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(Kinemora::Testing::writeSound(path));
        const auto clip = std::make_shared<NewAudioClip>(fileURL(path));
        (name == names[2] ? more : sounds)->compositedClip()->addClip(clip, Rectangle(0, 0, 0, 0), MediaTime(0));
        // The clips are added at time 0 and then set one second apart, at 0 to 4 seconds over both
        // tracks.
        clip->setAudioClipStartTime(MediaTime(start_time));
        start_time += 1;
    }
    const QByteArray saved = documentText(built);
    ASSERT_TRUE(QDir(folder.path()).mkdir("moved"));
    for (const char* name : {"one.wav", "two.wav", "three.wav"})
        ASSERT_TRUE(QFile::rename(folder.filePath(name), folder.filePath(QStringLiteral("moved/") + name)));
    for (const char* name : {"lost.wav", "pipe.wav"})
        ASSERT_TRUE(QFile::remove(folder.filePath(name)));
    ASSERT_TRUE(Kinemora::Testing::makeFifo(folder.filePath("moved/pipe.wav")));
    openWindowOverBuiltDocument(saved);
    // Finds a clip by its old or its new place, so the same call works before and after the
    // replacement; the caller then checks which of the two it is. Null when no audio track has it.
    const auto clipNamed = [&](const QString& name) -> std::shared_ptr<NewAudioClip> {
        for (const auto& audioTrack : model->allAudioTracks())
            for (const auto& clip : audioTrack->audioClips())
                if (clip->URL() == url(name) || clip->URL() == url("moved/" + name))
                    return clip;
        return nullptr;
    };
    window->selection()->toggleSelectionOfAudioClip(clipNamed("two.wav"));
    const QByteArray begin = documentText(model);

    window->replaceMissingAudio();
    QFileDialog* dialog = window->importDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"Audio files (" + DocumentWindow::supportedAudioFormats().join(' ') + ")"}));
    choose(folder.filePath("moved/two.wav"));

    for (const char* name : {"one.wav", "two.wav", "three.wav"}) {
        ASSERT_TRUE(clipNamed(name)) << name;
        EXPECT_EQ(clipNamed(name)->URL(), url(QStringLiteral("moved/") + name)) << name;
        // The new place alone is not enough: the clip must also have become playable audio again.
        EXPECT_TRUE(clipNamed(name)->isValidAudio()) << name;
    }
    for (const char* name : {"lost.wav", "pipe.wav"}) {
        ASSERT_TRUE(clipNamed(name)) << name;
        EXPECT_EQ(clipNamed(name)->URL(), url(name)) << name;
    }
    EXPECT_EQ(Preferences::instance()->musicDirectory(), folder.filePath("moved"));
    expectOneUndoStep(begin);
}

TEST_F(ReplaceMediaCommands, TheReplaceCommandsAreEnabledForWhatIsSelectedAndMissing)
{
    const QString sound = folder.filePath("song.wav");
    const QString lostSound = folder.filePath("lost.wav");
    ASSERT_TRUE(Kinemora::Testing::writeSound(sound));
    ASSERT_TRUE(Kinemora::Testing::writeSound(lostSound));
    picture("lake.png");
    picture("gone.png");
    photo(url("lake.png"));
    photo(url("gone.png"));
    const auto audio = built->addAudioTrack();
    audio->compositedClip()->addClip(std::make_shared<NewAudioClip>(fileURL(sound)), Rectangle(0, 0, 0, 0),
                                     MediaTime(0));
    audio->compositedClip()->addClip(std::make_shared<NewAudioClip>(fileURL(lostSound)), Rectangle(0, 0, 0, 0),
                                     MediaTime(0));
    const QByteArray saved = documentText(built);
    ASSERT_TRUE(QFile::remove(folder.filePath("gone.png")));
    ASSERT_TRUE(QFile::remove(lostSound));
    openWindowOverBuiltDocument(saved);
    // Looks in the window's document, whose clips are not the ones added to built above.
    const auto audioClip = [&](const QString& path) {
        for (const auto& clip : model->allAudioTracks().front()->audioClips())
            if (clip->URL() == fileURL(path))
                return clip;
        return std::shared_ptr<NewAudioClip>();
    };

    struct Case {
        const char* selected;
        std::function<void()> select;
        // The commands expected to be enabled; those of the list below that are not named here
        // must be disabled.
        QStringList enabled;
    };
    const QStringList commands = {"replacePhoto", "replaceMissingPhoto", "replaceMissingVideo", "replaceMissingAudio"};
    // The rows run in order and the last depends on the one before: it adds the readable sound to
    // the missing one still selected. With two sounds selected no replacement is offered, although
    // one of them is missing.
    const std::vector<Case> cases = {
        {"a present photo", [&] { selectClip(pathAt(0)); }, {"replacePhoto"}},
        {"a missing photo", [&] { selectClip(pathAt(1)); }, {"replacePhoto", "replaceMissingPhoto"}},
        {"key frames of two photos",
         [&] {
             window->selection()->setSingleSelectedKeyFrame(pathAt(0)->keyFrames()[0]);
             // The second key frame belongs to another photo, so there is no single slide to
             // replace, even though one of the two is missing.
             window->selection()->toggleSelectionOfKeyFrame(pathAt(1)->keyFrames()[0]);
         },
         {}},
        {"a readable sound",
         [&] {
             window->selection()->removeAllSelections();
             window->selection()->toggleSelectionOfAudioClip(audioClip(sound));
         },
         {}},
        {"a missing sound",
         [&] {
             window->selection()->removeAllSelections();
             window->selection()->toggleSelectionOfAudioClip(audioClip(lostSound));
         },
         {"replaceMissingAudio"}},
        {"both sounds", [&] { window->selection()->toggleSelectionOfAudioClip(audioClip(sound)); }, {}},
    };
    BaseActionManager& manager = ShellTest::programActions();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.selected);
        row.select();
        manager.disableAllActions();
        window->adjustActions(&manager);
        for (const QString& name : commands)
            EXPECT_EQ(manager.action(name)->isEnabled(), row.enabled.contains(name)) << name.toStdString();
    }
}

} // namespace
