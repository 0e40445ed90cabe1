// The movie's archive form: a whole movie written as child "motion-model" of a root "document" reads
// back with its durations, tracks and settings, and reading stores the aspect ratio without reshaping
// the clips.
#include "MotionModelSupport.h"

#include "MotionFramework/Core/ArchiveNames.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Graphics::Color;

TEST(MotionModelArchiveTest, AWholeMovieReadsBackWithTheSameDurationsAndTracks)
{
    const SmallMovie movie = smallMovie();
    movie.model->setDisplayName(L"Holiday");
    movie.model->setBackgroundColor(Color(0.2f, 0.4f, 0.6f, 1));
    // Fixes the starting durations, so the 10 seconds expected after reading are known to be those
    // of the movie that was written.
    ASSERT_FLOAT_EQ(movie.model->totalDuration(), 10.0f);
    ASSERT_FLOAT_EQ(movie.model->totalExportDuration().seconds(), 10.0f);

    const QByteArray written = documentBytes(movie.model);
    // Parses the bytes apart from the model's reader, so a writer and a reader that share the same
    // mistake in the names would still be noticed.
    const auto root = Kinemora::Testing::parseRoot(written);
    ASSERT_TRUE(root->child(L"motion-model"));
    EXPECT_EQ(root->child(L"motion-model")->attribute(L"type"), String(L"motion-model"));

    const auto model = readDocument(written);
    EXPECT_FLOAT_EQ(model->totalDuration(), 10.0f);
    EXPECT_FLOAT_EQ(model->totalExportDuration().seconds(), 10.0f);
    // Archived floats keep six significant digits.
    EXPECT_NEAR(model->aspectRatio(), 4.0f / 3.0f, 1e-5);
    // These components have short decimal forms, so they survive six significant digits and can be
    // compared exactly, unlike a ratio such as 4/3.
    EXPECT_EQ(model->backgroundColor(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(model->displayName(), String(L"Holiday"));

    const auto master = std::dynamic_pointer_cast<NewMasterClip>(model->compositedClip());
    ASSERT_TRUE(master);
    // The link from the master clip back to its movie has to name the new model.
    EXPECT_EQ(master->motionModel(), model);
    EXPECT_EQ(master->clipType(), 0);
    ASSERT_EQ(master->clipCount(), 3u);
    const auto track = std::dynamic_pointer_cast<NewConnectedClip>(master->clipAtIndex(0));
    ASSERT_TRUE(track);
    EXPECT_EQ(track->clipCount(), 2u);
    EXPECT_EQ(track->clipConnectorAtIndex(0)->transition()->duration(), MediaTime(1.0f));
    EXPECT_EQ(std::dynamic_pointer_cast<NewClipContainer>(master->clipAtIndex(1))->clipType(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<NewClipContainer>(master->clipAtIndex(2))->clipType(), 3);

    // Nothing is lost or changed: the movie read back writes the same document.
    EXPECT_EQ(documentBytes(model), written);
}

TEST(MotionModelArchiveTest, ANodelessReadGivesAnEmptyGreySquareMovie)
{
    // The static reader accepts a null node and falls back to defaults, while the member function
    // called below requires a node and fails its check.
    const auto model = NewMotionModel::unarchiveMotionModel(nullptr);
    EXPECT_FLOAT_EQ(model->aspectRatio(), 1.0f);
    EXPECT_EQ(model->backgroundColor(), Color::gray());
    EXPECT_TRUE(model->isEmpty());
    EXPECT_FLOAT_EQ(model->totalDuration(), 0.0f);
    EXPECT_EQ(failedCheck([&] { model->unarchive(nullptr); }), "ASSERT FAILED node != NULL");
}

TEST(MotionModelArchiveTest, ReadingStoresTheAspectRatioWithoutReshapingTheClips)
{
    const SmallMovie movie = smallMovie();
    // A key-value write (as undo and replay make) does not reshape the clips either.
    movie.model->setValueForKey(16.0f / 9.0f, NewMotionModel::AspectRatioKey);
    const auto photo = movie.firstGroup->clipAtIndex(0);
    // Confirms the mismatch the test depends on: the movie now says 16:9 while its clips are still
    // 4:3.
    ASSERT_FLOAT_EQ(photo->aspectRatio(), 4.0f / 3.0f);

    const auto model = readDocument(documentBytes(movie.model));
    // 16/9 is written as 1.77778, about 0.000002 away from the exact value, hence the tolerance.
    EXPECT_NEAR(model->aspectRatio(), 16.0f / 9.0f, 1e-5);
    // The old ratio is checked at the master clip, and below at a photo inside a group, so
    // reshaping at either depth would show.
    EXPECT_NEAR(model->compositedClip()->aspectRatio(), 4.0f / 3.0f, 1e-5);
    const auto track = std::dynamic_pointer_cast<NewConnectedClip>(model->compositedClip()->clipAtIndex(0));
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(track->clipAtIndex(0));
    EXPECT_NEAR(group->clipAtIndex(0)->aspectRatio(), 4.0f / 3.0f, 1e-5);
}

TEST(MotionModelArchiveTest, ReadingIntoAnObservedMovieKeepsItsObserverAndTheNewTracksAreObserved)
{
    const SmallMovie source = smallMovie();
    const QByteArray written = documentBytes(source.model);

    // The target starts with another ratio, another colour and one track of its own. Reading must
    // replace that track: the count below is 3, not 4.
    const auto model = NewMotionModel::newMotionModel(1.0f, Color::white());
    const auto master = model->compositedClip();
    master->addClip(std::make_shared<NewCompositedClip>(), Orbel::geometry::Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    Orbel::Foundation::Observer document;
    document.beginObserving(model);

    // Keeps the load out of the undo history, so the single undo further down takes back the later
    // edit and not part of the reading.
    document.disableUndoRegistration();
    model->unarchive(Kinemora::Testing::parseRoot(written)->child(L"motion-model"));
    document.enableUndoRegistration();

    // Reading fills the existing master clip and does not swap in a new one, so pointers taken
    // before the load stay valid.
    EXPECT_EQ(model->compositedClip(), master);
    ASSERT_EQ(master->clipCount(), 3u);
    EXPECT_FLOAT_EQ(model->totalDuration(), 10.0f);

    // An edit deep in the tree after loading is recorded, undone, and the durations follow.
    const auto track = std::dynamic_pointer_cast<NewConnectedClip>(master->clipAtIndex(0));
    // The two clips overlap during the transition, so cutting it from 1.0 to 0.5 seconds makes the
    // movie half a second longer, 10.5. That the step can be undone shows the newly read
    // transition is being observed.
    track->clipConnectorAtIndex(0)->transition()->setDuration(MediaTime(0.5f));
    EXPECT_FLOAT_EQ(model->totalDuration(), 10.5f);
    ASSERT_TRUE(document.canUndo());
    document.undo();
    EXPECT_FLOAT_EQ(model->totalDuration(), 10.0f);
    document.endObserving(model.get());
}
