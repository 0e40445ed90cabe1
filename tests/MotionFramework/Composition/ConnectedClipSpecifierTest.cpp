// The paths of a photo track's parts inside a movie: connectors, transitions and their effects, layout
// groups with their effects and background photos, and the markers of a photo.
#include "MotionModelSupport.h"

#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"

using namespace MotionTest;

TEST(ConnectedClipSpecifierTest, PartsOfAPhotoTrackAreNamedFromTheMovie)
{
    const SmallMovie movie = smallMovie();
    const auto source = std::make_shared<BlankImageSource>(Orbel::Graphics::Color::red(), 1.0f);
    // The photo becomes the first image source of the second group, which gives it a path of its
    // own beside that group's connectors.
    movie.secondGroup->addImageSource(source);
    const auto marker = std::make_shared<NewMarker>(MediaTime(0.5f));
    // The marker goes to the second photo of the first group, so its path has to pass through two
    // levels of connectors before it reaches the marker list.
    movie.firstGroup->clipAtIndex(1)->insertObjectAtIndex(marker, 0, NewClip::MarkersKey);
    const auto transition = movie.firstGroup->clipConnectorAtIndex(0)->transition();

    const String track = L"document.motionModel.compositedClip.clipCompositors[0].clip";
    const String first = track.wstring() + L".clipConnectors[0].clip";
    const String second = track.wstring() + L".clipConnectors[1].clip";
    const struct {
        std::shared_ptr<Orbel::Foundation::Observable> object;
        String path;
    } cases[] = {
        {movie.photoTrack->clipConnectorAtIndex(0), track.wstring() + L".clipConnectors[0]"},
        {movie.photoTrack->clipConnectorAtIndex(0)->transition(), track.wstring() + L".clipConnectors[0].transition"},
        {movie.firstGroup, first},
        {movie.secondGroup, second},
        {movie.firstGroup->layoutEffect(), first.wstring() + L".layoutEffect"},
        {movie.secondGroup->backgroundEffect(), second.wstring() + L".backgroundEffect"},
        {source, second.wstring() + L".imageSources[0]"},
        {movie.firstGroup->clipConnectorAtIndex(1), first.wstring() + L".clipConnectors[1]"},
        {transition, first.wstring() + L".clipConnectors[0].transition"},
        {transition->transitionEffect(), first.wstring() + L".clipConnectors[0].transition.transitionEffect"},
        {marker, first.wstring() + L".clipConnectors[1].clip.markers[0]"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.path.wstring()));
        // The specifier is worked out from where the object sits in the movie. It is checked
        // before use so that an object without one ends the test instead of being dereferenced.
        const auto specifier = test.object->objectSpecifier();
        ASSERT_TRUE(specifier);
        EXPECT_EQ(specifier->description(), test.path);
    }

    // Moving a group renumbers the paths below it.
    const auto connector = movie.photoTrack->clipConnectorAtIndex(0);
    // The local pointer keeps the connector alive while it is out of the track. Once it is gone
    // the second group moves up to index 0, and inserting at 1 puts the first group behind it.
    movie.photoTrack->uninsertClipConnectorAtIndex(0);
    movie.photoTrack->insertClipConnector(connector, 1);
    // The two groups have changed places, so the first group's effect now answers with the path
    // that began with the second group, and the photo with the other. The specifiers are asked for
    // again because the move changes the answer.
    EXPECT_EQ(movie.firstGroup->layoutEffect()->objectSpecifier()->description(),
              String(second.wstring() + L".layoutEffect"));
    EXPECT_EQ(source->objectSpecifier()->description(), String(first.wstring() + L".imageSources[0]"));
}
