// Files imported through the window or dropped on it: photos in the order of their names (or of the drag,
// from the photo library), folders walked without their hidden entries, protected audio refused, what
// cannot be added listed with its reasons in one box, audio placed after what is there and laid end to
// end, the selection as the kind imported says, and every import one undo step.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DroppedFiles.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include "DocumentWindowCommandSupport.h"
#include "MediaFileSupport.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;

// The helpers write small real media files into a temporary folder, and the tests bring them in by
// a drop, by the window's file list or by the import dialog. The outcome is read from the model's
// tracks, the selection and any message box the window shows.
class MediaImport : public DocumentWindowCommandTest {
protected:
    void TearDown() override
    {
        // Message boxes are windows of their own even when they have a parent, so they appear
        // among the top-level widgets. The list is a copy, so deleting a box does not disturb the
        // loop, and this runs while the document window still exists.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                delete box;
        DocumentWindowCommandTest::TearDown();
    }

    QString picture(const QString& name)
    {
        const QString path = folder.filePath(name);
        // A name may contain folders, such as "Trip/Day 2/a.jpg"; saving an image does not create
        // them.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // An EXPECT is used because the fatal ASSERT form cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(image.save(path, QFileInfo(path).suffix() == "png" ? "PNG" : "JPG")) << path.toStdString();
        return path;
    }

    QString sound(const QString& name)
    {
        // The content is a real sound whatever the suffix says, so "song.m4p" is refused for its
        // name and not for being unreadable.
        const QString path = folder.filePath(name);
        EXPECT_TRUE(Kinemora::Testing::writeSound(path));
        return path;
    }

    // Drops the files (as URLs, with the source list when given) at the clip and time.
    void drop(const QStringList& paths, const QString& sourceList = QString(),
              const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip = nullptr, float time = 0)
    {
        QMimeData data;
        QList<QUrl> urls;
        // Anything with "://" is passed on as the address it is, which lets a test drop a web
        // address; the rest become local file URLs.
        for (const QString& path : paths)
            urls.append(path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
        data.setUrls(urls);
        // A null string leaves the format out of the drop altogether, which is different from a
        // source list that is present but empty.
        if (!sourceList.isNull())
            data.setData("mac-extra/source-list", sourceList.toUtf8());
        // The event only points to the data, so both live in this function until the call is over.
        // The window's handler is called directly, with the clip and time that a real drop would
        // have to work out from the mouse position.
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        window->processMimeData(&event, clip, time);
    }

    // The picture file names of the first photo track's clips, in order.
    QStringList photoNames()
    {
        // Clips between the photos that are not motion paths are passed over, and only the last
        // suffix is cut off, so "a.jpg" gives "a". With no photo track the list is empty.
        QStringList names;
        const auto tracks = model->allPhotoTracks();
        if (tracks.empty())
            return names;
        for (const auto& clip : tracks.front()->sequenceClips())
            if (const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip))
                names.append(QFileInfo(Orbel::Foundation::getQString(path->imageSource()->URL().localFile()))
                                 .completeBaseName());
        return names;
    }

    // Start times of the clips of every audio track, track by track.
    std::vector<std::vector<float>> audioStarts()
    {
        std::vector<std::vector<float>> tracks;
        for (const auto& track : model->allAudioTracks()) {
            tracks.emplace_back();
            for (const auto& clip : track->audioClips())
                tracks.back().push_back(clip->audioClipStartTime().seconds());
        }
        return tracks;
    }

    TemporaryFolder folder;
};

TEST_F(MediaImport, DroppedFilesComeInTheOrderOfTheirNamesUnlessALibraryKeepsTheDragOrder)
{
    struct Case {
        const char* name;
        QString sourceList;
        QStringList expected;
    };
    // In name order, without regard to case, the files are a, B, c; in drag order they stay c, a,
    // B. The last source shows that a list which merely mentions photos does not count as a
    // library.
    const Case cases[] = {
        {"from the file manager", QString(), {"a", "B", "c"}},
        {"from the photo library", "iphoto library", {"c", "a", "B"}},
        {"from the music library", "itunes", {"c", "a", "B"}},
        {"from another source", "gallerist photos", {"a", "B", "c"}},
    };
    const QStringList files = {picture("c.jpg"), picture("a.jpg"), picture("B.jpg")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the photos of the case before would still be in the first track and in the
        // names read from it.
        model->removeAllTracks();
        drop(files, c.sourceList);
        EXPECT_EQ(photoNames(), c.expected);
    }
}

TEST_F(MediaImport, AFolderIsWalkedWithoutItsHiddenEntries)
{
    const QString top = picture("Trip/b.jpg");
    const QString inner = picture("Trip/Day 2/a.jpg");
    picture("Trip/.secret.jpg");
    picture("Trip/.cache/c.jpg");
    const QString hidden = picture(".d.jpg");
    const QString trip = folder.filePath("Trip");

    struct Case {
        const char* name;
        QStringList given;
        QStringList expected;
    };
    // The result holds the subfolder "Day 2" as well as the files, but not the given folder
    // itself. A hidden file is dropped even when it is named directly, and a path that does not
    // exist is left out without an error.
    const Case cases[] = {
        {"a folder", {trip}, {folder.filePath("Trip/Day 2"), inner, top}},
        {"a hidden file given directly", {hidden, top}, {top}},
        {"a missing path", {folder.filePath("missing.jpg"), top}, {top}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are sorted before they are compared, so the test does not depend on the order
        // in which the folder is walked.
        QStringList expanded = expandFiles(c.given);
        expanded.sort();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(expanded, expected);
    }

    // The photos are ordered by file name and not by path, so the order is a, b although a.jpg
    // lies deeper. The subfolder's own entry adds no photo.
    drop({trip});
    EXPECT_EQ(photoNames(), QStringList({"a", "b"}));
}

TEST_F(MediaImport, ProtectedAudioIsRefusedWithAMessageAndTheRestImported)
{
    const QString song = sound("song.m4p");
    const QString upper = sound("SONG.M4P");
    // Three files go in: one refused for its suffix, one photo, and one whose suffix differs only
    // in case.
    drop({song, picture("a.jpg"), upper});
    EXPECT_EQ(photoNames(), QStringList({"a"}));
    // The upper-case suffix is not the protected one: it is tried as audio, and this one is audio.
    ASSERT_EQ(model->allAudioTracks().size(), 1u);
    EXPECT_EQ(model->allAudioTracks().front()->audioClips().size(), 1u);

    // When protected audio is all that is refused, it gets a box with its own title and wording;
    // mixed with other refusals, it becomes a line in the common list, as the next test shows.
    QMessageBox* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Importing Protected Audio");
    EXPECT_EQ(box->text(),
              "This application cannot use protected audio (.m4p) files so the protected audio files "
              "have not been added to your document.");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), "Continue");
    EXPECT_EQ(box->buttons().front()->objectName(), "continue");
    EXPECT_EQ(box->buttonRole(box->buttons().front()), QMessageBox::AcceptRole);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
}

TEST_F(MediaImport, FilesThatCannotBeAddedAreListedWithTheirReasonsInOneBoxAndTheRestAdded)
{
    // The list is deliberately out of name order, because processFiles() keeps the order it is
    // given; sorting belongs to the drop. The lines in the box follow the same order.
    QStringList files = {picture("a.jpg"),
                         folder.writeFile("empty.jpg", ""),
                         folder.writeFile("notes.jpg", "Shopping: bread, milk"),
                         sound("s.wav"),
                         sound("song.m4p"),
                         folder.writeFile("readme.txt", "hello"),
                         picture("b.jpg")};
    QStringList expected = {"empty.jpg: The file is empty.",
                            "notes.jpg: The photo is damaged or not a picture that can be read.",
                            "song.m4p: Protected audio (.m4p) cannot be used.",
                            "readme.txt: Files of this kind cannot be added to a movie."};
    // A movie cut short before its index: the ffmpeg tool writes the index last.
    const QString movie = folder.filePath("cut.mp4");
    // writeMovie() returns an error text, so empty means success. Where no movie can be written,
    // the test goes on without this case.
    if (Kinemora::Testing::writeMovie(movie).isEmpty()) {
        QFile file(movie);
        // ReadWrite keeps the content of an existing file, which WriteOnly would have emptied
        // before the resize.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 3));
        // The movie goes in right after notes.jpg, so its line belongs between those of notes.jpg
        // and song.m4p. Here index 3 counts all the files and index 2 below only the refused ones.
        files.insert(3, movie);
        expected.insert(2, "cut.mp4: The video is damaged or cannot be played.");
    }
    window->processFiles(files, nullptr, 0);
    EXPECT_EQ(photoNames(), QStringList({"a", "b"}));
    // The damaged movie must not stay behind as a promise that could never be kept.
    EXPECT_TRUE(window->videoPromises().empty());
    ASSERT_EQ(model->allAudioTracks().size(), 1u);
    EXPECT_EQ(model->allAudioTracks().front()->audioClips().size(), 1u);

    const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1) << "one box for the whole import, the protected audio's included";
    QMessageBox* box = boxes.front();
    EXPECT_EQ(box->windowTitle(), "Files Not Added");
    // The number is 4, or 5 when the cut movie could be written, so it is taken from the list.
    EXPECT_EQ(box->text(),
              QString("These %1 files could not be added to your document:\n\n").arg(expected.size())
                  + expected.join('\n'));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(box->isVisible());
    // The click closes the box, and the deferred delete that follows has to be carried out before
    // the last check, which counts hidden boxes too.
    box->button(QMessageBox::Ok)->click();

    // One more import with nothing refused shows nothing new.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->processFiles({picture("c.jpg")}, nullptr, 0);
    EXPECT_TRUE(window->findChildren<QMessageBox*>().isEmpty());
}

TEST_F(MediaImport, ARefusalNamesTheFileAndSaysWhenTheListGoesOnInTheDetails)
{
    QStringList files;
    // The index is padded to two digits, "broken 00" to "broken 13", so that the first and last
    // lines are easy to tell.
    for (int index = 0; index < 14; ++index)
        files.append(folder.writeFile(QString("broken %1.png").arg(index, 2, 10, QChar('0')), ""));
    window->processFiles(files, nullptr, 0);
    QMessageBox* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    const QStringList lines = box->text().split('\n');
    // The text has the heading, an empty line, the first 12 files and the closing line: 15 lines
    // for 14 files, with 14 - 12 = 2 left for "and 2 more.". The details hold all 14.
    ASSERT_EQ(lines.size(), 2 + 12 + 1);
    EXPECT_EQ(lines.front(), "These 14 files could not be added to your document:");
    EXPECT_EQ(lines[2], "broken 00.png: The file is empty.");
    EXPECT_EQ(lines.back(), "and 2 more.");
    EXPECT_EQ(box->detailedText().split('\n').size(), 14);
    EXPECT_TRUE(box->detailedText().endsWith("broken 13.png: The file is empty."));

    // findChild() might otherwise return this box again instead of the one for the next import.
    delete box;
    window->processFiles({folder.writeFile("one.jpg", "")}, nullptr, 0);
    box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    // A single file gets the singular wording, and as the text already says everything, there are
    // no details.
    EXPECT_EQ(box->text(), "This file could not be added to your document:\n\none.jpg: The file is empty.");
    EXPECT_TRUE(box->detailedText().isEmpty());
}

TEST_F(MediaImport, AudioStartsWhereTheAudioEndsAtTheLatestAndFilesLieEndToEnd)
{
    struct Case {
        const char* name;
        bool existingAudio;
        float time;
        float start;
    };
    // The start is the earlier of the drop time and the end of the audio already there: 12 becomes
    // 5, 3 stays 3, and END_TIME, used for a drop on the preview, becomes 5. With no audio the end
    // is 0, so even a drop at 12 starts at 0.
    const Case cases[] = {
        {"later than the audio's end", true, 12, 5},
        {"within the audio", true, 3, 3},
        {"on the preview", true, END_TIME, 5},
        {"without audio", false, 12, 0},
    };
    const QStringList files = {sound("1.wav"), sound("2.wav"), sound("3.wav")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->removeAllTracks();
        if (c.existingAudio) {
            const auto existing = std::make_shared<Orbel::MotionFramework::NewAudioClip>(
                Kinemora::Testing::fileURL(sound("existing.wav")));
            model->addAudioTrack()->compositedClip()->addClip(existing, Orbel::geometry::Rectangle(0, 0, 0, 0),
                                                              Orbel::MotionFramework::MEDIA_TIME_ZERO);
            // The clip is moved so that it ends at 5 s whatever its length, which gives the table
            // a fixed figure to work with.
            existing->setAudioClipStartTime(5 - existing->duration().seconds());
            ASSERT_FLOAT_EQ(model->lastAudioTime().seconds(), 5);
        }
        drop(files, QString(), nullptr, c.time);

        // On one track, end to end in drop order: the second starts where the first ends.
        const auto added = shown().selectedAudioClips();
        ASSERT_EQ(added.size(), 3u);
        std::vector<float> starts;
        float duration = 0;
        for (const auto& clip : added) {
            starts.push_back(clip->audioClipStartTime().seconds());
            // The three sounds are written in the same way and so have the same length; the
            // duration of the last one serves for all.
            duration = clip->duration().seconds();
        }
        // The order within the selection is not relied on, only the times.
        std::sort(starts.begin(), starts.end());
        EXPECT_FLOAT_EQ(starts[0], c.start);
        EXPECT_FLOAT_EQ(starts[1], c.start + duration);
        EXPECT_FLOAT_EQ(starts[2], c.start + 2 * duration);
    }
}

TEST_F(MediaImport, PhotosGoAfterTheSelectedPhotoOrAtTheEnd)
{
    const QStringList chosen = {picture("x.jpg"), picture("y.jpg"), picture("z.jpg")};
    // These three photos, p, q and r, are the starting point that the undo at the end of each case
    // returns to.
    window->processFiles({picture("p.jpg"), picture("q.jpg"), picture("r.jpg")}, nullptr, 0);
    const auto track = model->allPhotoTracks().front();
    const auto second = std::dynamic_pointer_cast<NewMotionPath>(track->sequenceClipAtIndex(1));

    struct Case {
        const char* name;
        bool selectSecond;
        QStringList expected;
    };
    // The new photos come in as z, x, y, the order handed over and not that of their names. With q
    // selected they go between q and r, otherwise after r.
    const Case cases[] = {
        {"a key frame of the second photo", true, {"p", "q", "z", "x", "y", "r"}},
        {"nothing", false, {"p", "q", "r", "z", "x", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection decides where the photos go, so one left over from the case before would
        // spoil the case with nothing selected.
        shown().removeAllSelections();
        if (c.selectSecond)
            shown().setSingleSelectedKeyFrame(second->keyFrames()[0]);
        // The dialog hands over its files in the order chosen.
        window->importFilesSelected({chosen[2], chosen[0], chosen[1]});
        EXPECT_EQ(photoNames(), c.expected);
        window->undo();
    }
    // Files dropped on the preview go after everything.
    shown().setSingleSelectedKeyFrame(second->keyFrames()[0]);
    // The second photo is selected again, yet x lands after r: the time END_TIME outweighs the
    // selection.
    drop({chosen[0]}, QString(), nullptr, END_TIME);
    EXPECT_EQ(photoNames(), QStringList({"p", "q", "r", "x"}));
}

TEST_F(MediaImport, TheSelectionFollowsTheKindImportedAndUndoPutsItBack)
{
    window->processFiles({picture("p.jpg")}, nullptr, 0);
    const auto track = model->allPhotoTracks().front();
    const auto first = std::dynamic_pointer_cast<NewMotionPath>(track->firstSequenceClip());
    const QString a = picture("a.jpg");
    const QString b = picture("b.jpg");
    const QString song = sound("s.wav");

    struct Case {
        const char* name;
        QStringList files;
        SelectionKind kind;
        std::size_t selected;
        bool imports;
    };
    // Photos alone select their two new paths and audio alone its one clip. A mixture, or a drop
    // from which nothing comes, leaves the key frame chosen before. The last field says whether
    // there is a step to undo.
    const Case cases[] = {
        {"photos only: their paths", {a, b}, SelectionKind::Paths, 2, true},
        {"audio only: the new clips", {song}, SelectionKind::AudioClips, 1, true},
        {"both: as it was", {a, song}, SelectionKind::KeyFrames, 1, true},
        {"nothing: as it was", {folder.filePath("missing.jpg")}, SelectionKind::KeyFrames, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown().setSingleSelectedKeyFrame(first->keyFrames()[0]);
        const SelectionDescription before = shownDescription();
        // Setting up has left steps behind. With the history emptied, canUndo() afterwards speaks
        // only of the drop.
        model->removeAllUndoItems();
        drop(c.files);
        EXPECT_EQ(shown().selectedKind(), c.kind);
        // Each kind of selection has its own list, so the count is taken from the one that belongs
        // to the expected kind.
        const std::size_t count = c.kind == SelectionKind::Paths ? shown().selectedSegments().size()
            : c.kind == SelectionKind::AudioClips                ? shown().selectedAudioClips().size()
                                                                 : shown().selectedKeyFrames().size();
        EXPECT_EQ(count, c.selected);
        // Every drop that imports something is one undo step; one that imports nothing leaves none.
        if (c.imports) {
            ASSERT_TRUE(model->canUndo());
            window->undo();
        }
        // After at most one undo there must be nothing left, which proves that the import, its new
        // track and its selection change were a single step.
        EXPECT_FALSE(model->canUndo());
        EXPECT_EQ(shownDescription(), before);
        EXPECT_EQ(photoNames(), QStringList({"p"}));
    }

    // A drop of addresses that are no local files is an empty list: no step.
    model->removeAllUndoItems();
    drop({"https://example.org/a.jpg"});
    EXPECT_FALSE(model->canUndo());
}

TEST_F(MediaImport, ASelectedLayoutWhoseTrackIsGoneTakesNoPhotosButTheSound)
{
    auto track = addPhotoTrack("(A4) 1 (B4)");
    shown().setSingleSelectedPhotoLayout(track->layoutAtIndex(1));
    // Once the test lets go of its track, the selected layout no longer leads to one, as the next
    // line checks, although the model still counts one photo track. The photo has no target then
    // and must not fall back to that track.
    track.reset();
    ASSERT_EQ(shown().targetPhotoTrack(), nullptr);
    model->removeAllUndoItems();
    // The count is taken before the drop, so the test can show that the photo was not slipped into
    // the remaining track.
    const std::size_t clips = model->allPhotoTracks().front()->sequenceClipCount();
    drop({picture("p.jpg"), sound("s.wav")});
    EXPECT_EQ(model->allPhotoTracks().size(), 1u);
    EXPECT_EQ(model->allPhotoTracks().front()->sequenceClipCount(), clips);
    ASSERT_EQ(model->allAudioTracks().size(), 1u);
    EXPECT_EQ(model->allAudioTracks().front()->audioClips().size(), 1u);
    // The sound was imported, so the drop still makes an undo step although the photo was refused.
    EXPECT_TRUE(model->canUndo());
    QMessageBox* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().endsWith("p.jpg: The photo track it was meant for is gone.")) << box->text().toStdString();
}

TEST_F(MediaImport, VideosWaitAsPromisesAndLeaveTheSelectionEmpty)
{
    const QString movie = folder.filePath("clip.MOV");
    const QString error = Kinemora::Testing::writeMovie(movie);
    // Writing the movie can fail on a machine that lacks the means, and then the test is skipped
    // instead of failed.
    if (!error.isEmpty())
        GTEST_SKIP() << error.toStdString();
    window->processFiles({picture("p.jpg")}, nullptr, 0);
    // Something is selected first, so that the empty selection at the end is a result of the drop.
    shown().setSingleSelectedSegment(model->allPhotoTracks().front()->segmentAtIndex(0));
    drop({movie});
    // The video is held as a promise at this point. The upper-case suffix "MOV" is taken as a
    // video like the lower-case one, unlike the protected audio suffix.
    EXPECT_EQ(window->videoPromises().size(), 1u);
    EXPECT_EQ(shown().selectedKind(), SelectionKind::None);
}

TEST_F(MediaImport, TheImportDialogOffersTheMediaKindsAndRemembersTheFolderOfTheFirstFile)
{
    window->importMedia();
    QFileDialog* dialog = window->importDialog();
    ASSERT_NE(dialog, nullptr);
    QStringList names;
    // The part before " (" is the name of the kind, without its list of patterns.
    for (const QString& filter : dialog->nameFilters())
        names << filter.section(" (", 0, 0);
    EXPECT_EQ(names, QStringList({"Media files", "Image files", "Audio files", "Video files", "All files"}));
    EXPECT_EQ(dialog->nameFilters().value(2), "Audio files (*.mp3 *.wav *.wma *.aac *.m4a *.aif *.aiff *.caf)");
    EXPECT_EQ(dialog->nameFilters().value(3), "Video files (*.mov *.mp4 *.m4v *.avi)");
    EXPECT_TRUE(dialog->nameFilters().value(0).contains("*.jpeg *.")
                && dialog->nameFilters().value(0).endsWith("*.avi)"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    // The signal is sent by hand in place of a user's choice. The import runs within it, so the
    // dialog is already let go and the photo in place on the next lines.
    emit dialog->filesSelected({picture("Trip/p.jpg")});
    EXPECT_EQ(window->importDialog(), nullptr);
    EXPECT_EQ(photoNames(), QStringList({"p"}));
    // The folder kept is the one that holds the chosen file, not the one the dialog opened in.
    EXPECT_EQ(Preferences::instance()->importDirectory(), folder.filePath("Trip"));
}

TEST(DroppedFileOrder, ComparesFileNamesWithoutCase)
{
    struct Case {
        const char* first;
        const char* second;
        bool less;
    };
    // Only the last part of the path counts, so /z/a.jpg comes before /a/B.jpg. Names that differ
    // only in case are equal and give false, which a sort needs from its comparison. Digits are
    // compared as characters, so "10" comes before "9".
    const Case cases[] = {
        {"/z/a.jpg", "/a/B.jpg", true},
        {"/a/B.jpg", "/z/a.jpg", false},
        {"/x/b.jpg", "/y/B.jpg", false},
        {"/x/10.jpg", "/x/9.jpg", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lastPathComponentCaseInsensitiveLessThan(c.first, c.second), c.less) << c.first << " " << c.second;
}

} // namespace
