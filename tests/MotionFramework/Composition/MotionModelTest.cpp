// The movie root: cached durations and when they go stale, the aspect ratio and background colour,
// the markers handed to a render session, deep copies and the timeline memento.
#include "MotionModelSupport.h"

#include "MotionFramework/Composition/MotionModelTimelineState.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/Marker.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::Color;

namespace {

// A clip whose duration changes without any announcement, to tell cached from fresh durations.
class SilentClip : public TimedClip {
public:
    // Reads the public field directly, so assigning to it changes the answer while no observer
    // hears of it.
    MediaTime duration() const override { return MediaTime(seconds); }
    float seconds = 12.0f;
};

// Counts the change notifications of everything below the object.
struct ChangeCounter {
    // Starts watching at construction, so changes made to the object earlier are not counted. The
    // connected slot captures this, so a counter has to stay where it was built.
    explicit ChangeCounter(const std::shared_ptr<Orbel::Foundation::Observable>& object)
        : m_object(object)
    {
        observer.beginObserving(object);
        observer.changeSignal().connect([this] { ++changes; });
    }
    // The destructor body runs before the members go, so m_object still holds the object while the
    // observer lets go of it.
    ~ChangeCounter() { observer.endObserving(m_object.get()); }

    // Also records the changes it sees, which lets a test call undo() on it.
    Orbel::Foundation::Observer observer;
    int changes = 0;

private:
    std::shared_ptr<Orbel::Foundation::Observable> m_object;
};

std::shared_ptr<NewMarker> markerAt(float seconds)
{
    return std::make_shared<NewMarker>(MediaTime(seconds));
}

} // namespace

// The total is the end of the longest layer. The photo track gives 10 s, so the silent clip rules
// at 12 s and stops mattering once it is 8 s. After that every step changes the photo track
// through an announced change, and each expected total shows that the cached value was dropped.
TEST(MotionModelTest, DurationsAreCachedUntilAChangeAnywhereInTheMovie)
{
    const SmallMovie movie = smallMovie();
    const auto silent = std::make_shared<SilentClip>();
    movie.objectTrack->addClip(silent, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 12.0f);

    // Unannounced: the cache still answers.
    silent->seconds = 8.0f;
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 12.0f);
    // Announces a change without making one, which is enough to drop the cache: the longer of 10 s
    // and 8 s is now 10 s.
    movie.model->beginChanges();
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 10.0f);

    // A transition deep in the photo track.
    movie.firstGroup->clipConnectorAtIndex(0)->transition()->setDuration(MediaTime(0.5f));
    // Neighbouring photos overlap during a transition, so cutting it from 1 s to 0.5 s makes the
    // track 0.5 s longer.
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 10.5f);
    EXPECT_FLOAT_EQ(movie.model->totalExportDuration().seconds(), 10.5f);

    // A photo inserted into a group, then removed again.
    movie.secondGroup->insertClipConnector(connected(photoPath(1, 1, 1)), 1);
    // The inserted photo adds its full 3 s: 10.5 + 3 = 13.5.
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 13.5f);
    movie.secondGroup->uninsertClipConnectorAtIndex(1);
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 10.5f);

    // A layer moved in time on the master clip.
    movie.model->compositedClip()->setStartTimeForClip(movie.photoTrack, MediaTime(2.0f));
    // The track keeps its 10.5 s length and now ends at 2 + 10.5 = 12.5.
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 12.5f);

    // A track removed: it is no longer watched, and its changes no longer count.
    movie.model->compositedClip()->removeClip(movie.photoTrack);
    // Only the silent clip's 8 s are left to count.
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 8.0f);
    // A long photo on purpose: if the removed track still counted, the total would rise well above
    // 8 s.
    movie.secondGroup->insertClipConnector(connected(photoPath(5, 5, 5)), 1);
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 8.0f);
}

// The setter passes the ratio down the whole tree, and each clip gets the ratio of its own
// rectangle. It has no shortcut for an equal value, unlike the setters of colour and name.
TEST(MotionModelTest, SetAspectRatioReshapesTheClipsAndAnnouncesEveryCall)
{
    const SmallMovie movie = smallMovie();
    const auto layer = std::make_shared<LayerClip>();
    movie.objectTrack->addClip(layer, Rectangle(0, 0, 0.5f, 1), MEDIA_TIME_ZERO);
    ChangeCounter counter(movie.model);

    movie.model->setAspectRatio(16.0f / 9.0f);
    EXPECT_FLOAT_EQ(movie.model->aspectRatio(), 16.0f / 9.0f);
    EXPECT_TRUE(movie.model->isWidescreen());
    EXPECT_FALSE(movie.model->isStandard());
    EXPECT_FLOAT_EQ(movie.model->compositedClip()->aspectRatio(), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(movie.photoTrack->aspectRatio(), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(movie.firstGroup->clipAtIndex(1)->aspectRatio(), 16.0f / 9.0f);
    ASSERT_FALSE(layer->toldAspectRatios.empty());
    // The layer fills half the width at full height, so it is told 16/9 * 0.5 = 8/9.
    EXPECT_FLOAT_EQ(layer->toldAspectRatios.back(), 8.0f / 9.0f);

    const int before = counter.changes;
    const auto told = layer->toldAspectRatios.size();
    // The same ratio again still notifies observers and tells the layer once more.
    movie.model->setAspectRatio(16.0f / 9.0f);
    EXPECT_GT(counter.changes, before);
    EXPECT_GT(layer->toldAspectRatios.size(), told);
}

// Writing through the key changes the movie's own number and leaves the clips at 4/3. Undo
// restores the old number, so clips and movie agree again afterwards.
TEST(MotionModelTest, AKeyValueWriteOfTheAspectRatioIsUndoneWithoutReshapingTheClips)
{
    const SmallMovie movie = smallMovie();
    // Stands in for the document: it records changes from here on, and undo() reverts the latest
    // one.
    Orbel::Foundation::Observer document;
    document.beginObserving(movie.model);

    movie.model->setValueForKey(1.5f, NewMotionModel::AspectRatioKey);
    EXPECT_FLOAT_EQ(movie.model->aspectRatio(), 1.5f);
    EXPECT_FLOAT_EQ(boost::any_cast<float>(movie.model->valueForKey(NewMotionModel::AspectRatioKey)), 1.5f);
    EXPECT_FLOAT_EQ(movie.model->compositedClip()->aspectRatio(), 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(movie.firstGroup->clipAtIndex(0)->aspectRatio(), 4.0f / 3.0f);

    document.undo();
    EXPECT_FLOAT_EQ(movie.model->aspectRatio(), 4.0f / 3.0f);
    EXPECT_TRUE(movie.model->isStandard());
    // Observing is ended by hand while the movie still exists, as no ChangeCounter does it here.
    document.endObserving(movie.model.get());
}

TEST(MotionModelTest, SettersOfColourAndNameAreSilentForEqualValues)
{
    const SmallMovie movie = smallMovie();
    ChangeCounter counter(movie.model);

    // Black and the empty name are what the small movie starts with, so neither call may notify.
    movie.model->setBackgroundColor(Color::black());
    movie.model->setDisplayName(String());
    EXPECT_EQ(counter.changes, 0);

    movie.model->setBackgroundColor(Color::white());
    movie.model->setDisplayName(L"Trip");
    // One notification for each setter that really changed something.
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(movie.model->backgroundColor(), Color::white());

    // Key-value coding reaches the same setters, as undo does.
    counter.observer.undo();
    EXPECT_EQ(movie.model->displayName(), String());
    counter.observer.undo();
    EXPECT_EQ(movie.model->backgroundColor(), Color::black());
    movie.model->setValueForKey(Color::red(), NewMotionModel::BackgroundColorKey);
    EXPECT_EQ(boost::any_cast<Color>(movie.model->valueForKey(NewMotionModel::BackgroundColorKey)), Color::red());
}

// The key can be read but a write to it is dropped without an error, so the movie keeps the master
// clip it was built with.
TEST(MotionModelTest, TheMasterClipCannotBeReplacedThroughKeyValueCoding)
{
    const SmallMovie movie = smallMovie();
    const auto master = movie.model->compositedClip();
    EXPECT_EQ(movie.model->objectForKey(NewMotionModel::CompositedClipKey), master);
    movie.model->setObjectForKey(std::make_shared<NewMasterClip>(), NewMotionModel::CompositedClipKey);
    EXPECT_EQ(movie.model->compositedClip(), master);
}

// A marker's movie time is the start of the audio track plus the start of its clip plus its own
// time. The late one gives 2 + 1.5 + 2 = 5.5, the early one 2 + 1.5 + 0.25 = 3.75 and the other 2
// + 0.5 + 1 = 3.5.
TEST(MotionModelTest, UpdateMarkersCollectsOnlyTheMarkersOfAudioTrackClipsAtMovieTimes)
{
    const SmallMovie movie = smallMovie();
    const auto master = movie.model->compositedClip();
    master->setStartTimeForClip(movie.audioTrack, MediaTime(2.0f));
    const auto first = std::make_shared<TimedClip>(4.0f);
    const auto second = std::make_shared<TimedClip>(4.0f);
    movie.audioTrack->addClip(first, Rectangle(0, 0, 1, 1), MediaTime(1.5f));
    movie.audioTrack->addClip(second, Rectangle(0, 0, 1, 1), MediaTime(0.5f));
    const auto late = markerAt(2.0f);
    const auto early = markerAt(0.25f);
    // The later marker goes in first, and its clip was added before the one that starts sooner, so
    // insertion order cannot pass for time order.
    first->insertObjectAtIndex(late, 0, NewClip::MarkersKey);
    first->insertObjectAtIndex(early, 1, NewClip::MarkersKey);
    const auto other = markerAt(1.0f);
    second->insertObjectAtIndex(other, 0, NewClip::MarkersKey);
    // Photos and objects apply their own markers while they draw.
    movie.firstGroup->clipAtIndex(0)->insertObjectAtIndex(markerAt(1.0f), 0, NewClip::MarkersKey);
    const auto object = std::make_shared<TimedClip>(2.0f);
    movie.objectTrack->addClip(object, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    object->insertObjectAtIndex(markerAt(0.5f), 0, NewClip::MarkersKey);

    const auto session = boost::shared_ptr<MotionSession>(new MotionSession);
    // A leftover at 99 s that must be gone afterwards: collecting replaces the session's markers
    // instead of adding to them.
    session->addMarker(MediaTime(99.0f), std::make_shared<NewMarker>(MediaTime(1.0f)));
    movie.model->updateMarkers(session);

    // Pairs hold raw pointers so the comparison also shows that the session received the clips'
    // own markers, not copies.
    std::vector<std::pair<float, NewMarker*>> collected;
    for (const auto& entry : session->markers)
        collected.emplace_back(entry.first.seconds(), entry.second.get());
    const std::vector<std::pair<float, NewMarker*>> expected = {
        {3.5f, other.get()}, {3.75f, early.get()}, {5.5f, late.get()}};
    EXPECT_EQ(collected, expected);
}

TEST(MotionModelTest, ACopyIsDeepAndKeepsIdentitiesOnlyWhenAsked)
{
    const SmallMovie movie = smallMovie();
    movie.model->setDisplayName(L"Trip");
    movie.model->setMovieSize(Orbel::geometry::Size(1280, 960));

    // Both passes copy the same source. Changes are made to the copy only, so the second pass
    // still starts from a 10 s movie.
    for (const bool keepIdentity : {false, true}) {
        SCOPED_TRACE(keepIdentity);
        const auto copy = movie.model->copy(keepIdentity);
        EXPECT_EQ(copy->displayName(), String(L"Trip"));
        EXPECT_EQ(copy->movieSize().width, 1280.0f);
        EXPECT_EQ(copy->backgroundColor(), Color::black());
        const auto master = std::dynamic_pointer_cast<NewMasterClip>(copy->compositedClip());
        ASSERT_TRUE(master);
        EXPECT_NE(master, movie.model->compositedClip());
        // The copied master has to point at the new movie, or its object path and changes would
        // lead to the wrong one.
        EXPECT_EQ(master->motionModel(), copy);
        ASSERT_EQ(master->clipCount(), 3u);
        const auto track = std::dynamic_pointer_cast<NewConnectedClip>(master->clipAtIndex(0));
        EXPECT_NE(track, movie.photoTrack);
        const auto group = std::dynamic_pointer_cast<NewConnectedClip>(track->clipAtIndex(0));
        EXPECT_NE(group, movie.firstGroup);
        EXPECT_NE(group->clipAtIndex(0), movie.firstGroup->clipAtIndex(0));
        // The photo is a new object either way; its uuid matches the source exactly when
        // identities are kept.
        EXPECT_EQ(group->clipAtIndex(0)->uuid() == movie.firstGroup->clipAtIndex(0)->uuid(), keepIdentity);
        EXPECT_FLOAT_EQ(copy->totalDuration(), 10.0f);

        // The copy watches its own tree only.
        group->clipConnectorAtIndex(0)->transition()->setDuration(MediaTime(0.5f));
        // Shortening the copied transition by 0.5 s lengthens the copy and leaves the source at 10
        // s, so no transition is shared between the trees.
        EXPECT_FLOAT_EQ(copy->totalDuration(), 10.5f);
        EXPECT_FLOAT_EQ(movie.model->totalDuration(), 10.0f);
        EXPECT_EQ(copy->objectSpecifier()->description(), String(L"document.motionModel"));
    }
    const auto same = movie.model->copy(true);
    // Equal archives with identities kept also cover the archived values that are not compared one
    // by one above.
    EXPECT_EQ(documentBytes(same), documentBytes(movie.model));
}

// The state is a snapshot of values: two taken without a change between them are equal, and later
// edits do not reach into one already taken. A null state or the state of another kind of object
// compares unequal instead of failing.
TEST(MotionModelTest, TheTimelineStateRestoresTheTimingOfTheWholeMovie)
{
    const SmallMovie movie = smallMovie();
    const auto state = movie.model->getTimelineState();
    EXPECT_TRUE(state->isEqual(movie.model->getTimelineState()));
    EXPECT_FALSE(state->isEqual(nullptr));
    EXPECT_FALSE(state->isEqual(movie.model->compositedClip()->getTimelineState()));

    const auto transition = movie.firstGroup->clipConnectorAtIndex(0)->transition();
    transition->setDuration(MediaTime(0.5f));
    movie.model->compositedClip()->setStartTimeForClip(movie.photoTrack, MediaTime(1.0f));
    // 1 s for the later start and 0.5 s for the shorter transition: 10 + 1.5 = 11.5.
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 11.5f);
    EXPECT_FALSE(state->isEqual(movie.model->getTimelineState()));

    movie.model->setTimelineState(state);
    // The transition fetched before the restore has its old length back, so timing is written into
    // the existing objects rather than into new ones.
    EXPECT_EQ(transition->duration(), MediaTime(1.0f));
    EXPECT_FLOAT_EQ(movie.model->totalDuration(), 10.0f);
    EXPECT_TRUE(state->isEqual(movie.model->getTimelineState()));
}
