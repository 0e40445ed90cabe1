// Pointing a document's clips at other media files: a photo given another picture, and a document opened
// after its files moved, repaired from the map of missing files to the files found in their place. Each
// repair is one undo step.
#include <QDir>
#include <QFile>

#include <iterator>
#include <utility>

#include "DocumentSupport.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MediaFileSupport.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "SettingsTestSupport.h"
#include "Support/TemporaryFolder.h"

using Kinemora::Testing::documentText;
using Kinemora::Testing::fileURL;
using Kinemora::Testing::readDocument;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::MediaReference;
using Orbel::MotionFramework::MediaReferences;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::VideoClip;

namespace {

// Where a test sets every key frame, so that the import preset's frames stand out.
const Rectangle Chosen(0.1f, 0.1f, 0.8f, 0.45f);

// Gives each test a folder for media and a document with one photo track. The usual path is to
// write files, build clips from them, take the document's text, move or delete the files and
// reopen() that text, so that the clips come up with their files missing. repair() then points
// them elsewhere and expectOneUndoStep() compares texts around undo and redo. Building is done
// before watch() or reopen(), so that only the edit under test lands on the undo stack.
class ReplacingMediaTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        // track() returns the first photo track and photo() appends to it, so the document needs
        // one before a test begins.
        model->addPhotoTrack();
    }
    void TearDown() override
    {
        // Some tests stop early, by a skip or a failed assertion, before they watch the document;
        // observing is ended only if it was begun.
        if (m_observing)
            model->endObserving();
        EmptySettingsTest::TearDown();
    }

    // The default size has the 16:9 shape of the photos' clips. Tests that want the preset to step
    // in pass a portrait size instead.
    QString picture(const QString& name, QSize size = {160, 90})
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(Kinemora::Testing::writePicture(path, size));
        return path;
    }
    // Only builds the URL; the file need not exist, which lets a test name a missing one.
    URL url(const QString& name) const { return fileURL(folder.filePath(name)); }
    // Looked up on each call, because reopen() swaps the whole document and a stored track would
    // belong to the old one.
    boost::shared_ptr<PhotoDocumentTrack> track() const { return model->firstPhotoTrack(); }

    // A photo of the file appended to the track, every key frame at Chosen.
    std::shared_ptr<NewMotionPath> photo(const QString& name)
    {
        // The import preset frames the photo first; the loop then overwrites each frame with
        // Chosen.
        const auto path = model->receiveImage(nullptr, url(name), track(), nullptr, true);
        for (const auto& keyFrame : path->keyFrames())
            keyFrame->setFrameRectangle(Chosen);
        return path;
    }
    static bool keepsChosenFrames(const NewMotionPath& path)
    {
        // The comparison is exact, so it also requires that the numbers come through the
        // document's text unchanged. A path without key frames counts as kept, so a test that
        // depends on there being some has to count them itself.
        for (const auto& keyFrame : path.keyFrames()) {
            if (keyFrame->frameRectangle() != Chosen)
                return false;
        }
        return true;
    }

    // The document read back from its file text, as opening it does, and watched for undo from then on.
    void reopen(const QByteArray& text)
    {
        // Observing must end on the old document while the member still points to it; after the
        // assignment TearDown would only reach the new one.
        if (m_observing)
            model->endObserving();
        model = readDocument(text);
        watch();
    }
    void watch()
    {
        // To be called once for a document: the flag has room for one open observation, and
        // TearDown ends just one.
        model->beginObserving();
        m_observing = true;
    }
    std::shared_ptr<Orbel::MotionFramework::Transition> transitionAfterClip(unsigned int index) const
    {
        const auto transitions = track()->transitions();
        // An index past the end and an entry without a transition both give nullptr, so callers
        // test the result before they read its duration.
        return index < transitions.size() ? *std::next(transitions.begin(), index) : nullptr;
    }
    std::shared_ptr<NewMotionPath> pathAt(unsigned int index) const
    {
        // Gives nullptr when the clip at the index is not a photo, so callers assert the result
        // before they use it.
        return std::dynamic_pointer_cast<NewMotionPath>(track()->sequenceClipAtIndex(index));
    }
    // A set of two references, ordered as given: a set orders its references by address, and the members
    // of one object lie in the order of their declaration.
    using Reference = std::pair<URL, MediaReference::MediaRole>;
    static std::shared_ptr<MediaReferences> referencesInOrder(const Reference& first, const Reference& second)
    {
        // Two separately allocated references could lie in either order in memory. As members of
        // one struct, first has the lower address by the language's rules.
        struct Both {
            Both(const Reference& one, const Reference& two)
                : first(one.first, one.second)
                , second(two.first, two.second)
            {
            }
            MediaReference first;
            MediaReference second;
        };
        const auto both = std::make_shared<Both>(first, second);
        const auto references = std::make_shared<MediaReferences>();
        // Each pointer shares ownership of the whole struct but points at one member, so both
        // references live as long as either pointer does. They are added second before first, so
        // that the order of insertion can't pass for the order by address.
        references->addMediaReference(std::shared_ptr<MediaReference>(both, &both->second));
        references->addMediaReference(std::shared_ptr<MediaReference>(both, &both->first));
        const auto ordered = references->vector();
        // Confirms that the set really orders as the test needs. Only the roles are compared, so
        // the two references must have different ones to be told apart.
        EXPECT_EQ(ordered.front()->mediaRole(), first.second);
        EXPECT_EQ(ordered.back()->mediaRole(), second.second);
        return references;
    }
    // The repair of the document's missing files, as the missing-media dialog asks for it.
    void repair(const DocumentModel::ReplacedFiles& replacements)
    {
        // Gathered afresh from the document as it stands, so the set names the files that the
        // clips refer to at the time of the repair.
        const auto references = std::make_shared<MediaReferences>();
        model->motionModel()->buildMediaReferences(references);
        model->updateMediaReferences(references, replacements);
    }
    // The edit is one undo step: undone, the document's text is as before and nothing is left to undo.
    void expectOneUndoStep(const QByteArray& before)
    {
        // Expects that nothing was on the undo stack before the edit. The edit is in force again
        // at the end, since the last action is a redo; a test that goes on from the old state has
        // to undo once more.
        ASSERT_TRUE(model->canUndo());
        const QByteArray after = documentText(model);
        model->undo();
        EXPECT_EQ(documentText(model).toStdString(), before.toStdString());
        EXPECT_FALSE(model->canUndo());
        model->redo();
        EXPECT_EQ(documentText(model).toStdString(), after.toStdString());
    }

    Kinemora::Testing::TemporaryFolder folder;
    std::shared_ptr<DocumentModel> model = Kinemora::Testing::newDocument();

private:
    // True while the current document is being observed; it follows the model member, not any
    // particular document.
    bool m_observing = false;
};

TEST_F(ReplacingMediaTest, AnotherPictureOfTheSameSizeKeepsTheKeyFramesAndOneOfAnotherSizeIsFramedAnew)
{
    picture("lake.png");
    picture("same.png");
    // Same pixel count as the others but portrait, so a frame chosen for the landscape picture no
    // longer suits it.
    picture("tall.png", {90, 160});
    const auto path = photo("lake.png");
    watch();

    const QByteArray start = documentText(model);
    model->changeMotionPath(path, url("same.png"));
    EXPECT_EQ(path->imageSource()->URL(), url("same.png"));
    EXPECT_TRUE(keepsChosenFrames(*path));
    expectOneUndoStep(start);

    // expectOneUndoStep() left the document with same.png; this brings lake.png back, so that the
    // next change starts from the same text as the first.
    model->undo();
    model->changeMotionPath(path, url("tall.png"));
    EXPECT_EQ(path->imageSource()->URL(), url("tall.png"));
    EXPECT_TRUE(path->imageSource()->naturalSize() == Size(90, 160));
    // Makes sure that the loop below has key frames to look at.
    ASSERT_EQ(path->keyFrameCount(), 2u);
    for (const auto& keyFrame : path->keyFrames()) {
        const Rectangle frame = keyFrame->frameRectangle();
        EXPECT_NE(frame, Chosen);
        // The new frames keep the clip's 16:9, although the picture is now 9:16: replacing a
        // picture does not reshape its clip.
        EXPECT_NEAR(frame.size.width / frame.size.height, 16.0f / 9.0f, 1e-3);
    }
    expectOneUndoStep(start);

    // A URL that is no local file changes nothing.
    model->undo();
    model->changeMotionPath(path, URL::fromEncoded(L"https://example.com/tall.png"));
    EXPECT_EQ(path->imageSource()->URL(), url("lake.png"));
    EXPECT_TRUE(keepsChosenFrames(*path));
}

TEST_F(ReplacingMediaTest, PhotosOfAMovedFolderAreRepairedByTheirRoleOrByTheWholeMap)
{
    // Each photo's file and what the map offers for it.
    struct Case {
        // The row's photo is made from this file; the file is deleted before the reopening when
        // missing is set. A null replacement leaves the file out of the map.
        const char* file;
        bool missing;
        const char* replacement;
        QSize replacementSize; // empty: not a picture
        bool framedAnew;
    };
    // The photos are appended in this order, so a row's index is also the index of its clip. Only
    // other.png meets all the conditions for new frames: its file is missing, and its replacement
    // is a picture of another size.
    const Case cases[] = {
        {"same.png", true, "found-same.png", {160, 90}, false},
        {"other.png", true, "found-other.png", {90, 160}, true},
        // Not handled by the photo step, the photo still follows the map.
        {"text.png", true, "found-text.png", {}, false},
        // A photo whose file is there is re-pointed without the import preset.
        {"present.png", false, "found-present.png", {90, 160}, false},
        // A missing photo the map does not name stays as it is.
        {"unmapped.png", true, nullptr, {}, false},
    };
    DocumentModel::ReplacedFiles replacements;
    for (const Case& row : cases) {
        picture(row.file);
        photo(row.file);
        if (!row.replacement)
            continue;
        replacements[url(row.file)] = url(row.replacement);
        // A QSize made from {} is -1 x -1, which counts as empty; such a row gets a text file
        // under a picture's name.
        if (row.replacementSize.isEmpty())
            ASSERT_FALSE(folder.writeFile(row.replacement, "no picture here").isEmpty());
        else
            picture(row.replacement, row.replacementSize);
    }
    // The text is taken while all the files are there, and the files go only afterwards, so the
    // document is missing them when it is opened and not when it is made.
    const QByteArray saved = documentText(model);
    for (const Case& row : cases) {
        if (row.missing) {
            ASSERT_TRUE(QFile::remove(folder.filePath(row.file)));
        }
    }
    reopen(saved);

    const QByteArray start = documentText(model);
    repair(replacements);

    for (unsigned int index = 0; index < std::size(cases); ++index) {
        const Case& row = cases[index];
        SCOPED_TRACE(row.file);
        const auto path = pathAt(index);
        ASSERT_TRUE(path);
        // The unmapped photo must still name its own missing file.
        EXPECT_EQ(path->imageSource()->URL(), url(row.replacement ? row.replacement : row.file));
        EXPECT_EQ(keepsChosenFrames(*path), !row.framedAnew);
    }
    // Four photos were pointed elsewhere, yet a single undo takes them all back.
    expectOneUndoStep(start);
}

TEST_F(ReplacingMediaTest, AMissingVideoIsReplacedInItsPlaceCutAndSetAlike)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    const QString movie = folder.filePath("walk.avi");
    // The result is an error message, empty when the movie was written.
    const QString error = Kinemora::Testing::writeMovie(movie);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    picture("before.png");
    picture("after.png");
    photo("before.png");
    // A video arrives in two steps: the document returns a promise, and running it puts the clip
    // on the track. It is run before after.png is added, which leaves the movie between the
    // photos, at index 1.
    const auto promise = model->receiveVideo(fileURL(movie), track(), nullptr);
    bool finished = false;
    const auto video = promise->run(model, finished);
    ASSERT_TRUE(video);
    photo("after.png");
    // Cuts the two seconds down to the one from 0.5 to 1.5. With the flipped zoom and the changed
    // volume, these are the settings that the replacement has to take over.
    video->setInTime(MediaTime(0.5f));
    video->setOutTime(MediaTime(1.5f));
    video->setZoom(!video->zoom());
    video->setVolume(0.25f);
    // The transition after the movie was made while it lasted its whole two seconds.
    ASSERT_TRUE(transitionAfterClip(1));
    // One second, half of the movie's two. The cut above came later and did not shorten it.
    ASSERT_EQ(transitionAfterClip(1)->duration(), MediaTime(1.0f));
    const QByteArray saved = documentText(model);
    ASSERT_TRUE(QDir(folder.path()).mkdir("moved"));
    ASSERT_TRUE(QFile::rename(movie, folder.filePath("moved/walk.avi")));
    reopen(saved);
    // Holding the old clip keeps its address in use, so the comparison of pointers below can't be
    // misled by a new clip placed at the same address.
    const auto missing = track()->sequenceClipAtIndex(1);

    const QByteArray start = documentText(model);
    repair({{fileURL(movie), url("moved/walk.avi")}});

    // Still three: the new clip took the old one's place and was not added beside it.
    ASSERT_EQ(track()->sequenceClipCount(), 3u);
    const auto replaced = std::dynamic_pointer_cast<VideoClip>(track()->sequenceClipAtIndex(1));
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced.get(), missing.get());
    EXPECT_EQ(replaced->videoSource()->URL(), url("moved/walk.avi"));
    EXPECT_TRUE(replaced->videoSource()->available());
    EXPECT_EQ(replaced->inTime(), MediaTime(0.5f));
    EXPECT_EQ(replaced->outTime(), MediaTime(1.5f));
    // The clip of the first document is still held by the test, and its zoom was set before the
    // text was saved, so it serves as the expected value.
    EXPECT_EQ(replaced->zoom(), video->zoom());
    EXPECT_FLOAT_EQ(replaced->volume(), 0.25f);
    // The new clip takes the transition as far as its one second allows: half of it.
    ASSERT_TRUE(transitionAfterClip(1));
    EXPECT_EQ(transitionAfterClip(1)->duration(), MediaTime(0.5f));
    expectOneUndoStep(start);
}

TEST_F(ReplacingMediaTest, AMissingPhotoAndVideoAreRepairedAlikeWhicheverRoleTheSetOrdersFirst)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    const QString movie = folder.filePath("walk.avi");
    const QString error = Kinemora::Testing::writeMovie(movie);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    picture("lake.png");
    // Portrait against the 160 x 90 original, so a repair through the photo step shows in the key
    // frames.
    picture("found-lake.png", {90, 160});
    photo("lake.png");
    bool finished = false;
    ASSERT_TRUE(model->receiveVideo(fileURL(movie), track(), nullptr)->run(model, finished));
    const QByteArray saved = documentText(model);
    ASSERT_TRUE(QFile::remove(folder.filePath("lake.png")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("moved"));
    ASSERT_TRUE(QFile::rename(movie, folder.filePath("moved/walk.avi")));
    const DocumentModel::ReplacedFiles replacements = {{url("lake.png"), url("found-lake.png")},
                                                       {fileURL(movie), url("moved/walk.avi")}};

    for (const bool photoFirst : {true, false}) {
        SCOPED_TRACE(photoFirst ? "photo first" : "video first");
        // Each pass opens the saved text again, because the one before has already repaired its
        // document.
        reopen(saved);
        const auto missing = track()->sequenceClipAtIndex(1);
        const auto photoReference = std::make_pair(url("lake.png"), MediaReference::MEDIA_ROLE_IMAGE);
        const auto videoReference = std::make_pair(fileURL(movie), MediaReference::MEDIA_ROLE_VIDEO);
        const auto references = photoFirst ? referencesInOrder(photoReference, videoReference)
                                           : referencesInOrder(videoReference, photoReference);
        // Called directly and not through repair(), which would gather a set of its own with no
        // say over the order.
        model->updateMediaReferences(references, replacements);

        const auto path = pathAt(0);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->imageSource()->URL(), url("found-lake.png"));
        // New frames show that the photo was handled as a missing picture and not merely pointed
        // at the new file.
        EXPECT_FALSE(keepsChosenFrames(*path));
        const auto replaced = std::dynamic_pointer_cast<VideoClip>(track()->sequenceClipAtIndex(1));
        ASSERT_TRUE(replaced);
        // A different clip object shows that the video was replaced, in either order of the roles.
        EXPECT_NE(replaced.get(), missing.get());
        EXPECT_EQ(replaced->videoSource()->URL(), url("moved/walk.avi"));
    }
}

TEST_F(ReplacingMediaTest, MissingSoundsAndGraphicsFollowTheMap)
{
    const QString sound = folder.filePath("song.wav");
    ASSERT_TRUE(Kinemora::Testing::writeSound(sound));
    model->addAudioTrack()->compositedClip()->addClip(
        std::make_shared<Orbel::MotionFramework::NewAudioClip>(fileURL(sound)), Rectangle(0, 0, 1, 1), MediaTime(0));
    // logo.png is never written, so the graphic's file is missing from the start and only the
    // sound has to be moved away.
    model->addObjectTrack()->compositedClip()->addClip(
        std::make_shared<Orbel::MotionFramework::GraphicClip>(Orbel::Foundation::String(L"logo"), url("logo.png"),
                                                              Orbel::geometry::Point(0.5f, 0.5f), 1.0f, MediaTime(3)),
        Rectangle(0, 0, 1, 1), MediaTime(0));
    const QByteArray saved = documentText(model);
    ASSERT_TRUE(QFile::rename(sound, folder.filePath("found.wav")));
    reopen(saved);
    picture("found-logo.png");

    const QByteArray start = documentText(model);
    // One map serves both roles, and the keys are the old URLs as the clips hold them.
    repair({{fileURL(sound), url("found.wav")}, {url("logo.png"), url("found-logo.png")}});

    const auto sounds = model->allAudioTracks().front()->audioClips();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.front()->URL(), url("found.wav"));
    // Shows that the clip can use the file it found and has not just taken over its URL.
    EXPECT_TRUE(sounds.front()->isValidAudio());
    const auto graphics = model->allObjectTracks().front()->objectClips();
    ASSERT_EQ(graphics.size(), 1u);
    const auto graphic = std::dynamic_pointer_cast<Orbel::MotionFramework::GraphicClip>(graphics.front());
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->URL(), url("found-logo.png"));
    // Sound and graphic lie on different tracks, and still one undo covers both.
    expectOneUndoStep(start);
}

TEST_F(ReplacingMediaTest, NothingToRepairChangesNothing)
{
    picture("lake.png");
    photo("lake.png");
    const QByteArray saved = documentText(model);
    ASSERT_TRUE(QFile::remove(folder.filePath("lake.png")));
    reopen(saved);
    const QByteArray start = documentText(model);

    // Three ways of having nothing to do: a map with an empty set of references, a map with no set
    // at all, and the document's own references with an empty map.
    model->updateMediaReferences(std::make_shared<MediaReferences>(), {{url("lake.png"), url("elsewhere.png")}});
    model->updateMediaReferences(nullptr, {{url("lake.png"), url("elsewhere.png")}});
    repair({});

    EXPECT_EQ(documentText(model), start);
    // An edit that changes nothing must not leave an empty step behind for the user to undo.
    EXPECT_FALSE(model->canUndo());
}

} // namespace
