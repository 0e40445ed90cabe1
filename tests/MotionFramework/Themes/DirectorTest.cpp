// The theme director: the tracks it makes and their order, the music laid end to end with its credits
// and cut at one day, the credits that need a first group with photos, and the calls it makes of the
// theme. Music comes from stand-in audio movies, so no sound file is read.
#include "AudioTestSupport.h"
#include "MotionTestSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Slides/AudioEntry.h"
#include "MotionFramework/Slides/SlideEntry.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "MotionFramework/Themes/Director.h"
#include "MotionFramework/Themes/ThemeBuilding.h"
#include "MotionFramework/Themes/ThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "MotionFramework/Themes/ThemeTiming.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/URL.h"

#include <deque>
#include <string>

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;
using Orbel::geometry::Point;

namespace {

// The one key that joins both sides: SetUp registers the theme under it, and the effects given to
// the director name it. If the two differed, the lookup would not find this theme.
const wchar_t RecordingIdentifier[] = L"com.orbelworks.test.theme.Recording";

// A theme that makes one layout group per slide group, a blank slide for each credit, the titles it is
// given, and logs its calls.
class RecordingTheme final : public ThemePlugIn {
public:
    RecordingTheme()
        : ThemePlugIn(RecordingIdentifier, L"Recording")
    {
    }

    std::list<Properties> parameterDescriptions() const override { return {}; }
    // Pushes one entry to each vector per slide group, so index i in both speaks of the same
    // group. Two groups give two clips and the transitions 0.5 s and null. A slide group without
    // photos still gets a layout group, since only the number of groups is looked at.
    void buildGroups(const EffectPtr&, const SlideGroups& groups, float aspectRatio,
                     std::vector<std::shared_ptr<DecoratorClip>>& decoratedClips,
                     std::vector<std::shared_ptr<Transition>>& transitions, const TimingPtr&) override
    {
        calls.push_back("groups " + std::to_string(groups.size()));
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const auto group = std::make_shared<NewConnectedClip>(aspectRatio);
            // The layer test expects type 1 from each clip of the photo track, so the theme has to
            // set it on the groups it makes itself.
            group->setClipType(1);
            // A single blank path of 5 seconds with no transition after it, because nothing
            // follows it inside the group.
            addClipConnector(group, createBlankMotionPath(MediaTime(5.0f), aspectRatio, Orbel::Graphics::Color()),
                             nullptr);
            decoratedClips.push_back(group);
            // The last group is followed by nothing.
            transitions.push_back(i + 1 < groups.size() ? std::make_shared<Transition>(MediaTime(0.5f)) : nullptr);
        }
    }
    // Fills the group that the caller made instead of returning one. The text goes only into the
    // log, which lets a test check both that the call came and which title it carried.
    void buildOpeningCredits(const EffectPtr&, const std::shared_ptr<NewConnectedClip>& credits, const String& text,
                             const TimingPtr&) override
    {
        calls.push_back("opening " + getQString(text).toStdString());
        addClipConnector(credits, createBlankMotionPath(MediaTime(5.0f), 1.5f, Orbel::Graphics::Color()), nullptr);
    }
    void buildClosingCredits(const EffectPtr&, const std::shared_ptr<NewConnectedClip>& credits, const String& text,
                             const TimingPtr&) override
    {
        calls.push_back("closing " + getQString(text).toStdString());
        addClipConnector(credits, createBlankMotionPath(MediaTime(5.0f), 1.5f, Orbel::Graphics::Color()), nullptr);
    }
    // Hands back whatever the test put in titles, without looking at the groups or texts. The log
    // entry is made even when the list is empty.
    std::list<Properties> titlePropertiesList(const EffectPtr&, const SlideGroups&, const String&, const String&,
                                              const TimingPtr&) override
    {
        calls.push_back("titles");
        return titles;
    }
    bool audioEntry(const EffectPtr&, String&, String&, String&) override { return false; }
    // Notes the music length of each request before answering, so a test can see how much music
    // was laid at each step. The slide durations are constants and do not stretch to the music.
    // The 1-second transition differs on purpose from the 0.5 seconds used in buildGroups: a
    // duration found on the photo track then shows which of the two it came from.
    TimingPtr makeThemeTiming(const EffectPtr&, const MediaTime& musicDuration, const SlideGroups&) override
    {
        musicDurations.push_back(musicDuration.seconds());
        ThemeTiming::Durations durations;
        durations.slide = 5.0f;
        durations.transition = 1.0f;
        durations.title = 4.0f;
        durations.opening = 5.0f;
        durations.closing = 5.0f;
        durations.music = musicDuration;
        return std::make_shared<ThemeTiming>(std::vector<bool>(), durations, 0u, 0u);
    }

    // Kept by the registered theme object, which outlives a single test, so SetUp has to clear
    // these three members.
    std::vector<std::string> calls;
    std::vector<float> musicDurations;
    std::list<Properties> titles;
};

// Audio movies handed out in turn, one per audio clip made: a negative length is a file that is not
// sound.
class InvalidAudioMovie : public AudioTest::FakeAudioMovie {
public:
    InvalidAudioMovie()
        : FakeAudioMovie(0.0f)
    {
    }
    bool isValidAudio() const override { return false; }
};

// A mix that lasts until the end of what was added to it.
class LengthMix : public AudioTest::RecordingMix {
public:
    // The latest end among the added sounds, not the sum of their lengths, so overlapping sounds
    // are not counted twice. A sound with start 10, in 2 and length 5 ends at 17. With nothing
    // added the mix lasts 0 seconds.
    MediaTime duration() const override
    {
        float end = 0;
        for (const auto& a : added)
            end = std::max(end, a.start + a.in + a.length);
        return MediaTime(end);
    }
};

// Gives -1 for a null clip or one that is not a container, so a wrong clip shows up as a failed
// comparison instead of a crash.
int clipType(const std::shared_ptr<NewClip>& clip)
{
    const auto container = std::dynamic_pointer_cast<NewClipContainer>(clip);
    return container ? container->clipType() : -1;
}

// Only the text and start vary. The 2-second duration and the centre location are filler that
// these tests do not check.
Properties title(const wchar_t* text, double start)
{
    Properties properties;
    properties.setPropertyForKey(String(text), TitleTextKey);
    properties.setPropertyForKey(start, TitleStartTimeKey);
    properties.setPropertyForKey(2.0, TitleDurationKey);
    properties.setPropertyForKey(Point(0.5f, 0.5f), TitleLocationKey);
    return properties;
}

// Index i equals the number of entries already in the group, so each insertion appends. A count of
// 0 gives a group with no photos, which is the case the credits test needs.
std::shared_ptr<SlideGroup> groupOfPhotos(int count)
{
    const auto group = std::make_shared<SlideGroup>();
    for (int i = 0; i < count; ++i)
        group->insertSlideEntry(
            std::make_shared<SlideEntry>(std::make_shared<BlankImageSource>(Orbel::Graphics::Color(), 1.5f)),
            static_cast<unsigned int>(i));
    return group;
}

// A null credit leaves its attribute unset, so a test can give an entry the name, the artist, both
// or neither. The path only has to form a URL, since the movies come from the test maker.
std::shared_ptr<AudioEntry> music(const wchar_t* file, const wchar_t* creditName = nullptr,
                                  const wchar_t* creditArtist = nullptr)
{
    const auto entry = std::make_shared<AudioEntry>(URL::fromLocalFile(String(L"/music/").append(file)), Properties());
    if (creditName)
        entry->setValueForAttribute(String(creditName), L"creditName");
    if (creditArtist)
        entry->setValueForAttribute(String(creditArtist), L"creditArtist");
    return entry;
}

// Each test sets up the director's inputs, calls build and then reads the model through the
// helpers below. The theme is shared between tests through the manager, while the model and
// director are new for each one.
class DirectorBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager is one shared instance, so the theme may still be registered from an earlier
        // test. Registering only when it is absent keeps one object in use, and the lookup
        // afterwards returns that same object.
        auto* manager = ThemePlugInManager::instance();
        if (!manager->themePlugInForIdentifier(RecordingIdentifier))
            manager->registerThemePlugIn(std::make_shared<RecordingTheme>());
        theme = std::dynamic_pointer_cast<RecordingTheme>(manager->themePlugInForIdentifier(RecordingIdentifier));
        // Logs and titles left by an earlier test would otherwise be compared with this test's
        // expectations.
        theme->calls.clear();
        theme->musicDurations.clear();
        theme->titles.clear();
        model = NewMotionModel::newMotionModel(1.5f, Orbel::Graphics::Color::black());
        director =
            std::make_unique<Director>(model, std::make_shared<ConfigurableEffect>(RecordingIdentifier, Properties()));
        // Gives the mix a length that follows from the clips added to it, so durations can be read
        // without real sound.
        MixedAudioMovieFactory::setTestMaker([] { return std::make_shared<LengthMix>(); });
    }
    // The makers are set on the factories and not on the fixture, so they would stay in force for
    // later tests. An empty function takes them away again.
    void TearDown() override
    {
        AudioMovieFactory::setTestMaker({});
        MixedAudioMovieFactory::setTestMaker({});
    }

    // The music the next audio clips hear, in order; a negative length is not sound.
    void musicLengths(std::deque<float> lengths)
    {
        // The factory hands out copies of the maker, so the lengths left are shared.
        const auto remaining = std::make_shared<std::deque<float>>(std::move(lengths));
        AudioMovieFactory::setTestMaker([remaining]() -> std::shared_ptr<AudioMovie> {
            // Once the list is used up, further movies last 1 second. With lengths {30} the first
            // movie gets 30 and the second gets 1.
            const float seconds = remaining->empty() ? 1.0f : remaining->front();
            if (!remaining->empty())
                remaining->pop_front();
            // The sign is only a marker: the length itself is dropped and the movie reports that
            // it is not valid audio.
            if (seconds < 0)
                return std::make_shared<InvalidAudioMovie>();
            return std::make_shared<AudioTest::FakeAudioMovie>(seconds);
        });
    }
    // Null if the clip at that index is not a composited clip. Index 0 is the photo track and 1
    // the audio track. Index 2 holds the titles, or the music credits when there are no titles,
    // because an empty title layer is left out.
    std::shared_ptr<NewCompositedClip> layer(unsigned int index) const
    {
        return std::dynamic_pointer_cast<NewCompositedClip>(model->compositedClip()->clipAtIndex(index));
    }
    // The types in the order of the compositors: 1 for photos and 2 for audio. Titles and music
    // credits both have type 3, so the types alone do not tell those two apart.
    std::vector<int> layerTypes() const
    {
        std::vector<int> types;
        for (const auto& compositor : model->compositedClip()->clipCompositors())
            types.push_back(clipType(compositor->clip()));
        return types;
    }
    // Start and heard length of each audio clip of the audio track.
    std::vector<std::pair<float, float>> audioTimes() const
    {
        // Start is the place in the movie, while length is out minus in. A clip that starts at
        // 86000 and plays from 0 to 400 gives {86000, 400}. Call it after build, because it reads
        // layer 1.
        std::vector<std::pair<float, float>> times;
        const auto track = layer(1);
        for (unsigned int i = 0; i < track->clipCount(); ++i) {
            const auto clip = std::dynamic_pointer_cast<NewAudioClip>(track->clipAtIndex(i));
            times.emplace_back(clip->audioClipStartTime().seconds(),
                               clip->outTime().seconds() - clip->inTime().seconds());
        }
        return times;
    }

    std::shared_ptr<RecordingTheme> theme;
    std::shared_ptr<NewMotionModel> model;
    std::unique_ptr<Director> director;
};

using Times = std::vector<std::pair<float, float>>;

} // namespace

TEST_F(DirectorBuild, LayersArePhotoAudioTitlesCredits)
{
    // One length for the one music entry. At 100 seconds there is ample room for its credit.
    musicLengths({100.0f});
    director->setSlideGroups({groupOfPhotos(2), groupOfPhotos(1)});
    director->setAudioEntries({music(L"a.mp3", L"Song", L"Band")});
    director->setOpeningTitle(L"Holiday");
    director->setClosingTitle(L"The end");
    // The middle title has no text. Three titles go in and two clips are expected in the title
    // layer, so the empty one must be dropped.
    theme->titles = {title(L"Holiday", 0.0), title(L"", 3.0), title(L"The end", 20.0)};
    director->build();

    EXPECT_EQ(layerTypes(), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(model->compositedClip()->clipAtIndex(0), director->photoTrack());
    EXPECT_EQ(layer(2)->clipCount(), 2u);
    const auto credit = std::dynamic_pointer_cast<NewTitleClip>(layer(3)->clipAtIndex(0));
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->title().string(), String(L"Music:\nSong\nBand"));
    // The order matters as well as the content: opening, groups and closing are built first, and
    // titles are asked for last.
    EXPECT_EQ(theme->calls, (std::vector<std::string>{"opening Holiday", "groups 2", "closing The end", "titles"}));
    // Each step's timing hears the music laid so far.
    EXPECT_EQ(theme->musicDurations, (std::vector<float>{100.0f, 100.0f, 100.0f, 100.0f}));

    // Photo track: opening, the theme's groups, closing; the last group now leads into the closing.
    const auto track = director->photoTrack();
    // An assertion that stops the test, since the checks below index clips 0 to 3 and would reach
    // past a shorter track.
    ASSERT_EQ(track->clipCount(), 4u);
    EXPECT_EQ(track->clipAtIndex(0), director->openingGroup());
    EXPECT_EQ(track->clipAtIndex(3), director->closingGroup());
    // The outer two are the timing's 1 second, the middle one is the theme's own 0.5. The theme
    // gave null after its last group, so the director has to supply the third for the step into
    // the closing.
    const float transitions[] = {1.0f, 0.5f, 1.0f};
    for (unsigned int i = 0; i < 3; ++i) {
        ASSERT_NE(track->clipConnectorAtIndex(i)->transition(), nullptr) << i;
        EXPECT_EQ(track->clipConnectorAtIndex(i)->transition()->duration().seconds(), transitions[i]) << i;
    }
    EXPECT_EQ(track->clipConnectorAtIndex(3)->transition(), nullptr);
    // The recording theme sets type 1 only on its layout groups, so for the opening and closing
    // groups the type must come from the director.
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(clipType(track->clipAtIndex(i)), 1) << i;

    // Building again starts from an empty master clip.
    musicLengths({100.0f});
    // The first build used up the only length, which is why the list is filled again just above.
    // If old layers were kept, the second build would show eight types instead of four.
    director->build();
    EXPECT_EQ(layerTypes(), (std::vector<int>{1, 2, 3, 3}));
}

TEST_F(DirectorBuild, MusicIsLaidEndToEndWithACreditWhereBothCreditTextsAreGiven)
{
    // Equal lengths make each start a multiple of 100, so a gap or overlap is easy to spot. Only
    // the second entry has both credit texts, so one credit is expected out of four entries.
    musicLengths({100.0f, 100.0f, 100.0f, 100.0f});
    director->setAudioEntries({music(L"a.mp3"), music(L"b.mp3", L"Song", L"Band"), music(L"c.mp3", L"Only name"),
                               music(L"d.mp3", nullptr, L"Only artist")});
    director->build();

    EXPECT_EQ(audioTimes(), (Times{{0.0f, 100.0f}, {100.0f, 100.0f}, {200.0f, 100.0f}, {300.0f, 100.0f}}));
    ASSERT_EQ(layerTypes(), (std::vector<int>{1, 2, 3}));
    const auto credits = layer(2);
    ASSERT_EQ(credits->clipCount(), 1u);
    const auto credit = std::dynamic_pointer_cast<NewTitleClip>(credits->clipAtIndex(0));
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->title().string(), String(L"Music:\nSong\nBand"));
    // The second song starts at 100 and its credit comes one second later, at 101. The credit
    // therefore follows its own song and not the start of the movie.
    EXPECT_EQ(credit->objectClipStartTime().seconds(), 101.0f);
    EXPECT_EQ(credit->duration().seconds(), 3.5f);
    EXPECT_EQ(credit->location(), Point(0.3f, 0.2f));
    // No groups: no credits groups, and the theme's titles for no groups (none here).
    EXPECT_EQ(director->photoTrack()->clipCount(), 0u);
    EXPECT_EQ(director->openingGroup(), nullptr);
}

TEST_F(DirectorBuild, MusicStopsAtOneDay)
{
    // One day is 86400 seconds. The first song ends at 86000, so of the next 1000 seconds only 400
    // fit, and the third song finds no room.
    musicLengths({86000.0f, 1000.0f, 100.0f});
    director->setAudioEntries({music(L"a.mp3"), music(L"b.mp3"), music(L"c.mp3", L"Song", L"Band")});
    director->build();

    EXPECT_EQ(audioTimes(), (Times{{0.0f, 86000.0f}, {86000.0f, 400.0f}}));
    const auto cut = std::dynamic_pointer_cast<NewAudioClip>(layer(1)->clipAtIndex(1));
    // The cut is made by moving the out time. The clip still starts from its own beginning, and it
    // fades out over 3 seconds instead of breaking off.
    EXPECT_EQ(cut->outTime().seconds(), 400.0f);
    EXPECT_EQ(cut->fadeOutTime().seconds(), 3.0f);
    // The skipped entry brings no credit either.
    EXPECT_EQ(layerTypes(), (std::vector<int>{1, 2}));
}

TEST_F(DirectorBuild, EntryThatIsNotSoundLeavesNoGap)
{
    // The middle entry is not sound, so the third must start at 30, where the first one ended. Its
    // credit texts are both given, yet no credit layer may appear.
    musicLengths({30.0f, -1.0f, 40.0f});
    director->setAudioEntries({music(L"a.mp3"), music(L"notes.txt", L"Song", L"Band"), music(L"c.mp3")});
    director->build();
    EXPECT_EQ(audioTimes(), (Times{{0.0f, 30.0f}, {30.0f, 40.0f}}));
    EXPECT_EQ(layerTypes(), (std::vector<int>{1, 2}));
}

TEST_F(DirectorBuild, CreditsNeedAFirstGroupWithPhotos)
{
    // The second group has three photos, which shows that only the first group decides. The theme
    // is still passed both groups, including the empty one.
    director->setSlideGroups({groupOfPhotos(0), groupOfPhotos(3)});
    theme->titles = {title(L"Later", 2.0)};
    director->build();
    EXPECT_EQ(director->openingGroup(), nullptr);
    EXPECT_EQ(director->closingGroup(), nullptr);
    EXPECT_EQ(theme->calls, (std::vector<std::string>{"groups 2", "titles"}));
    EXPECT_EQ(director->photoTrack()->clipCount(), 2u);
    // Without music the audio track stays empty; the titles still come.
    EXPECT_EQ(layerTypes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(layer(1)->clipCount(), 0u);
    // The timing is still requested without music, with a length of 0. Reading front also relies
    // on at least one request having been made.
    EXPECT_EQ(theme->musicDurations.front(), 0.0f);
}

TEST_F(DirectorBuild, BuildNeedsAModelAndATheme)
{
    Director without_model(nullptr, std::make_shared<ConfigurableEffect>(RecordingIdentifier, Properties()));
    EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] { without_model.build(); })),
              "MotionFramework/Director: ASSERT FAILED m_model != NULL");

    // An unregistered theme fails before the model changes.
    director->setSlideGroups({groupOfPhotos(1)});
    // A successful build first, so that the model holds layers to lose. Had the unknown theme been
    // noticed only after the master clip was emptied, the count compared below would differ.
    director->build();
    const auto layers = model->compositedClip()->clipCount();
    // Shares the model with the fixture's director, so any change it made would show in the layer
    // count.
    Director unknown(model, std::make_shared<ConfigurableEffect>(L"com.orbelworks.test.theme.Missing", Properties()));
    EXPECT_NE(Kinemora::Testing::failedCheck([&] { unknown.build(); }), "no failed check");
    EXPECT_EQ(model->compositedClip()->clipCount(), layers);
}

TEST_F(DirectorBuild, BasicThemeGroupsThePhotosAndSplitsCreditLines)
{
    // The manager must know the Basic identifier already, since the fixture registers only the
    // recording theme. This director uses the fixture's model.
    Director basic(model, std::make_shared<ConfigurableEffect>(L"com.orbelworks.motion.theme.Basic", Properties()));
    basic.setSlideGroups({groupOfPhotos(13)});
    basic.setOpeningTitle(L"Our summer\nBy the sea");
    basic.build();

    const auto track = basic.photoTrack();
    // Thirteen photos make four layout groups, and the opening and closing groups bring the track
    // to six clips. The closing group is there even though no closing title was set.
    ASSERT_EQ(track->clipCount(), 6u);
    EXPECT_EQ(track->clipAtIndex(0), basic.openingGroup());
    EXPECT_EQ(track->clipAtIndex(5), basic.closingGroup());
    std::vector<unsigned int> photos;
    // Starts at 1 and stops before 5 to pass over the two credits groups. The sizes add up to 4 +
    // 6 + 2 + 1 = 13, so no photo is lost or repeated.
    for (unsigned int i = 1; i < 5; ++i)
        photos.push_back(std::dynamic_pointer_cast<NewConnectedClip>(track->clipAtIndex(i))->clipCount());
    EXPECT_EQ(photos, (std::vector<unsigned int>{4, 6, 2, 1}));

    // Each line of the opening text is a title of its own; an empty closing text makes none.
    ASSERT_EQ(layerTypes(), (std::vector<int>{1, 2, 3}));
    // Layer 2 holds the titles here. The missing music leaves the audio layer in place but adds no
    // credits.
    std::vector<std::string> texts;
    for (unsigned int i = 0; i < layer(2)->clipCount(); ++i)
        texts.push_back(getQString(std::dynamic_pointer_cast<NewTitleClip>(layer(2)->clipAtIndex(i))->title().string())
                            .toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Our summer", "By the sea"}));
}
