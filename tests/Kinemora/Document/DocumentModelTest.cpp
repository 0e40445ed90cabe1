// A document's own settings: what a new document takes from the preferences, the movie size that follows
// the aspect ratio, key-value coding, and what the model tells its window while it lives.
#include <boost/make_shared.hpp>

#include "DocumentSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Observer.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::newDocument;
using Kinemora::Testing::RecordingDocumentWindow;
using Orbel::Foundation::Properties;
using Orbel::geometry::Size;

namespace {

// Documents are made inside the tests and not in the fixture, because the preferences must be
// stored before newDocument() is called to show in the new document.
class DocumentModelTest : public Kinemora::Testing::EmptySettingsTest {};

// Counts the change notifications of a model while it lives.
class ChangeCounter {
public:
    // Only changes made after construction are counted, so a test creates the counter once the
    // model is set up. The slot captures this, so the counter has to stay at its address; the
    // scoped connection member already rules out copying.
    explicit ChangeCounter(const std::shared_ptr<DocumentModel>& model)
        : m_model(model)
    {
        m_observer.beginObserving(model);
        m_connection = m_observer.changeSignal().connect([this] { ++changes; });
    }
    // The body runs before the members are destroyed, so the observer is still whole and the
    // pointer still valid when observing ends.
    ~ChangeCounter() { m_observer.endObserving(m_model.get()); }

    int changes = 0;

private:
    // Shared ownership keeps the model alive until the destructor has passed its raw pointer to
    // endObserving().
    std::shared_ptr<DocumentModel> m_model;
    Orbel::Foundation::Observer m_observer;
    // Declared last and therefore destroyed first: the slot is disconnected before the observer
    // that owns the signal goes.
    boost::signals2::scoped_connection m_connection;
};

TEST_F(DocumentModelTest, ANewDocumentTakesTheStoredPreferences)
{
    const auto model = newDocument();
    EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 1.7777778f);
    EXPECT_EQ(model->movieSize(), Size(1280, 720));
    EXPECT_EQ(model->motionModel()->movieSize(), Size(1280, 720));
    EXPECT_FLOAT_EQ(model->frameRate(), 29.97003f);
    // Only the number of export settings is compared, not their keys or values.
    EXPECT_EQ(model->exportSettings().size(), Preferences::instance()->exportSettings().size());
    EXPECT_TRUE(model->allTracks().empty());
    EXPECT_TRUE(model->isEmpty());
    EXPECT_EQ(model->firstPhotoTrack(), nullptr);

    // An unknown ratio becomes 4:3; a stored height of 0 gives the 640 x 480 fallback's height.
    struct Case {
        float aspectRatio;
        float storedHeight;
        float expectedRatio;
        Size expectedSize;
    };
    // Widths come from the height: 480 * 16/9 = 853.3333, 720 * 4/3 = 960 once 2.35 is replaced,
    // and 480 * 1.34 = 643.2. The last case also shows that a negative height is treated like 0,
    // and that 1.34 is kept as it is and not rounded to the nearby 4:3.
    for (const auto& test :
         {Case{16.0f / 9.0f, 0, 16.0f / 9.0f, Size(853.3333f, 480)}, Case{2.35f, 720, 4.0f / 3.0f, Size(960, 720)},
          Case{1.34f, -5, 1.34f, Size(643.2f, 480)}}) {
        SCOPED_TRACE(test.aspectRatio);
        Preferences::instance()->setFloatForKey(PreferenceKeys::AspectRatio, test.aspectRatio);
        Preferences::instance()->setFloatForKey(PreferenceKeys::MovieHeight, test.storedHeight);
        const auto made = newDocument();
        EXPECT_FLOAT_EQ(made->motionModel()->aspectRatio(), test.expectedRatio);
        EXPECT_FLOAT_EQ(made->movieSize().width, test.expectedSize.width);
        EXPECT_FLOAT_EQ(made->movieSize().height, test.expectedSize.height);
    }
}

TEST_F(DocumentModelTest, TheMovieSizeFollowsTheAspectRatioAndIsAnnouncedOnEveryCall)
{
    // The expected widths belong to a height of 500: 500 * 16/9 = 888.8889 and 500 * 4/3 =
    // 666.6667.
    for (const auto& [ratio, width] : {std::pair{16.0f / 9.0f, 888.8889f}, std::pair{4.0f / 3.0f, 666.6667f}}) {
        SCOPED_TRACE(ratio);
        Preferences::instance()->setAspectRatio(ratio);
        const auto model = newDocument();
        ChangeCounter counter(model);
        // Only the height of the request counts. The width of 1000 fits neither ratio and is
        // replaced by the one computed from the height.
        model->setMovieSize(Size(1000, 500));
        EXPECT_FLOAT_EQ(model->movieSize().width, width);
        EXPECT_EQ(model->movieSize().height, 500);
        EXPECT_EQ(model->motionModel()->movieSize(), model->movieSize());
        EXPECT_EQ(counter.changes, 1);
        // Neither call changes a value, yet both notify: one change from before plus these two
        // makes 3. Observers can't take a notification as proof that something differs.
        model->setMovieSize(Size(1000, 500));
        model->setFrameRate(model->frameRate());
        EXPECT_EQ(counter.changes, 3);
    }
}

TEST_F(DocumentModelTest, KeyValueCodingReachesTheSettingsAndTheMovie)
{
    const auto model = newDocument();
    // Lists are compared, so the order of the keys is checked as well as their names.
    EXPECT_EQ(model->allAttributeKeys(),
              (std::list<Orbel::Foundation::String>{L"movieSize", L"frameRate", L"exportSettings"}));
    EXPECT_EQ(model->toOneKeys(), std::list<Orbel::Foundation::String>{L"motionModel"});
    EXPECT_TRUE(model->toManyKeys().empty());
    EXPECT_EQ(model->objectForKey(L"motionModel"), model->motionModel());
    EXPECT_EQ(model->objectForKey(L"other"), nullptr);
    EXPECT_EQ(model->objectSpecifier()->description(), Orbel::Foundation::String(L"document"));

    // An int is accepted here and a double below, but the value always reads back as a float. Both
    // 25 and 12.5 are exact in a float, so plain equality holds.
    model->setValueForKey(25, L"frameRate");
    EXPECT_EQ(boost::any_cast<float>(model->valueForKey(L"frameRate")), 25.0f);
    model->setValueForKey(12.5, L"frameRate");
    EXPECT_EQ(model->frameRate(), 12.5f);
    // Setting through the key follows the ratio just as setMovieSize() does: the width of 1 is
    // dropped and 360 * 16/9 gives 640.
    model->setValueForKey(Size(1, 360), L"movieSize");
    EXPECT_EQ(boost::any_cast<Size>(model->valueForKey(L"movieSize")), Size(640, 360));
    Properties settings;
    settings.setPropertyForKey(3, L"quality");
    model->setValueForKey(settings, L"exportSettings");
    // boost::any_cast needs the exact stored type, so this also shows that the nested value is
    // still an int after the round trip.
    EXPECT_EQ(boost::any_cast<int>(
                  boost::any_cast<Properties>(model->valueForKey(L"exportSettings")).propertyForKey(L"quality")),
              3);
    // A known key with a value of the wrong type throws, while an unknown key is ignored on
    // writing and gives an empty value on reading.
    EXPECT_THROW(model->setValueForKey(3, L"movieSize"), boost::bad_any_cast);
    model->setValueForKey(3, L"unknown");
    EXPECT_TRUE(model->valueForKey(L"unknown").empty());
}

TEST_F(DocumentModelTest, TheWindowHearsOfTracksAndPicturesOnlyWhileTheModelLives)
{
    // Declared before the model, which gets its plain address, so the window is destroyed after
    // it.
    RecordingDocumentWindow window;
    auto model = newDocument(&window);
    const auto photoTrack = model->addPhotoTrack();
    model->addAudioTrack();
    EXPECT_EQ(window.heard, (std::vector<std::string>{"tracks", "tracks"}));

    const auto trackClip = photoTrack->clipContainer();
    model->motionModel()->compositedClip()->containedClipImageSourceChanged(trackClip, true);
    // A call with a null clip and false adds no entry, so the list below still ends with the one
    // picture.
    model->motionModel()->compositedClip()->containedClipImageSourceChanged(nullptr, false);
    EXPECT_EQ(window.heard, (std::vector<std::string>{"tracks", "tracks", "picture true"}));
    EXPECT_EQ(window.pictureClips, std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>{trackClip});

    // The movie lives on without the model: its notifications reach nobody.
    const auto movie = model->motionModel();
    model.reset();
    // Cleared after the reset, so only what arrives once the test has let go of the model is
    // judged.
    window.heard.clear();
    movie->compositedClip()->removeClip(trackClip);
    movie->compositedClip()->containedClipImageSourceChanged(trackClip, true);
    movie->compositedClip()->containedClipTimingChanged(trackClip);
    // With the photo track's clip removed above, index 0 is the audio track's clip.
    movie->compositedClip()->containedClipSlipMedia(
        movie->compositedClip()->clipAtIndex(0), Orbel::MotionFramework::MediaTime(1),
        Orbel::MotionFramework::MediaTime(0), Orbel::MotionFramework::MEDIA_TIME_ENDLESS);
    EXPECT_TRUE(window.heard.empty());
}

} // namespace

namespace {

// The size's undo item comes after the ratio's, so it is undone while the new ratio still holds.
TEST_F(DocumentModelTest, UndoingARatioAndSizeChangeGivesBackBothAsTheyWere)
{
    Preferences::instance()->setAspectRatio(4.0f / 3.0f);
    const auto model = newDocument();
    // Set outside the undo group, so this is the state that a single undo() has to reach.
    model->setMovieSize(Size(640, 480));
    model->beginObserving();
    model->inUndoGroup([&] {
        // The ratio has to change first: a height of 720 gives 1280 under 16:9 but would give 960
        // under 4:3.
        model->setAspectRatio(16.0f / 9.0f);
        model->setMovieSize(Size(1280, 720));
    });
    // Undo runs backwards, so the size returns while the ratio is still 16:9. Working out the
    // width from the height at that moment would give 480 * 16/9 = 853.3333, so the old width of
    // 640 has to be back once the ratio is restored too.
    model->undo();
    EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 4.0f / 3.0f);
    EXPECT_EQ(model->movieSize(), Size(640, 480));
    EXPECT_EQ(model->motionModel()->movieSize(), Size(640, 480));
    model->redo();
    EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 16.0f / 9.0f);
    EXPECT_EQ(model->movieSize(), Size(1280, 720));
    model->endObserving();
}

} // namespace
