// The paths of model objects from the document root, through the movie and its master clip.
#include "MotionModelSupport.h"

#include "Support/FailedCheck.h"

using namespace MotionTest;

// Each case walks one step deeper. The photo is clip 0 of the second group, which is connector 1
// of the photo track, itself layer 0 of the master clip, hence [0], [1], [0] along the longest
// path. A connector's own path ends at its index, and the clip it holds adds ".clip".
TEST(MotionModelSpecifierTest, PathsRunFromTheMovieThroughTheMasterClipDownToAPhotoInAGroup)
{
    const SmallMovie movie = smallMovie();
    const auto photo = movie.secondGroup->clipAtIndex(0);
    const struct {
        std::shared_ptr<Orbel::Foundation::Observable> object;
        const wchar_t* path;
    } cases[] = {
        {movie.model, L"document.motionModel"},
        {movie.model->compositedClip(), L"document.motionModel.compositedClip"},
        {movie.photoTrack, L"document.motionModel.compositedClip.clipCompositors[0].clip"},
        {movie.objectTrack, L"document.motionModel.compositedClip.clipCompositors[2].clip"},
        {movie.photoTrack->clipConnectorAtIndex(1),
         L"document.motionModel.compositedClip.clipCompositors[0].clip.clipConnectors[1]"},
        {photo,
         L"document.motionModel.compositedClip.clipCompositors[0].clip.clipConnectors[1].clip"
         L".clipConnectors[0].clip"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(test.path)));
        const auto specifier = test.object->objectSpecifier();
        // A null specifier ends the whole test here, since the next line dereferences it.
        ASSERT_TRUE(specifier);
        EXPECT_EQ(specifier->description(), String(test.path));
    }
}

TEST(MotionModelSpecifierTest, AMasterClipWithoutAMovieFailsTheCheck)
{
    // Built directly instead of through a movie, so nothing has ever set its movie.
    const auto lone = std::make_shared<NewMasterClip>(4.0f / 3.0f);
    // The full text carries the module prefix, while failedCheck below yields only the part from
    // "ASSERT FAILED" on.
    EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] { lone->objectSpecifier(); })),
              "MotionFramework/MasterClip: ASSERT FAILED motion_model != NULL");

    // A master clip that outlives its movie has lost its name too.
    std::shared_ptr<NewCompositedClip> master;
    {
        const auto model = NewMotionModel::newMotionModel(1.0f, Orbel::Graphics::Color::black());
        // Holding the master does not keep the movie alive: the movie dies with this block.
        master = model->compositedClip();
        EXPECT_EQ(master->objectSpecifier()->description(), String(L"document.motionModel.compositedClip"));
    }
    EXPECT_EQ(failedCheck([&] { master->objectSpecifier(); }), "ASSERT FAILED motion_model != NULL");
    // A copy of a movie's master clip belongs to no movie.
    EXPECT_EQ(failedCheck([&] {
                  // The temporary movie lives until the end of the whole statement, so the check
                  // fails because the copy has no movie, not because the movie is already gone.
                  NewMotionModel::newMotionModel(1.0f, Orbel::Graphics::Color::black())
                      ->compositedClip()
                      ->copy(true)
                      ->objectSpecifier();
              }),
              "ASSERT FAILED motion_model != NULL");
}
