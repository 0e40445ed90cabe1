// The sharedPreferences: defaults, clamps, the typed reads and the values derived from them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include <QSettings>
#include <QStandardPaths>

#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "SettingsTestSupport.h"

using Orbel::Graphics::Color;
using Orbel::MotionFramework::Transition;

namespace {

// Checks the general preferences through the one shared instance: what the getters give on an
// empty store, what the setters let through, and what is made of stored values that are out of
// range or unreadable. Nothing is held to be right on the word of a getter alone where the store
// matters; QSettings is then read directly under the key. The tests start from an empty store, and
// the table test empties it again between its cases. Further tests cover values made from the
// settings, namely the title safe signal and the default transition.
Preferences& sharedPreferences()
{
    return *Preferences::instance();
}

class PreferencesTest : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(PreferencesTest, NothingStoredGivesTheDefaults)
{
    const Preferences& p = sharedPreferences();
    EXPECT_EQ(p.aspectRatio(), 1.7777778f);
    // The default size has the default shape: 1280 / 720 = 1.7777778.
    EXPECT_EQ(p.movieSize().width, 1280.0f);
    EXPECT_EQ(p.movieSize().height, 720.0f);
    EXPECT_EQ(p.frameRate(), 29.97003f);
    EXPECT_EQ(p.backgroundColor(), Color(0.9f, 0.9f, 0.9f, 1.0f));
    EXPECT_EQ(p.transitionDuration(), 1.0f);
    EXPECT_EQ(p.motionDuration(), 5.0f);
    EXPECT_EQ(p.holdDuration(), 1.0f);
    EXPECT_TRUE(p.easeInEnabled());
    EXPECT_TRUE(p.easeOutEnabled());
    EXPECT_EQ(p.easeInPercentage(), 0.2f);
    EXPECT_EQ(p.easeOutPercentage(), 0.8f);
    // The fraction 0.2 of the 5 s motion. The ease out below is compared exactly as well, so its
    // last digit depends on the order of the float operations.
    EXPECT_EQ(p.easeInDuration(), 1.0f);
    // 5 x (1 - 0.8) with 0.8 held as a float.
    EXPECT_EQ(p.easeOutDuration(), 0.99999994f);
    EXPECT_EQ(p.blankImageColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(p.blankImageDuration(), 4.0f);
    EXPECT_EQ(p.titleDuration(), 7.5f);
    EXPECT_EQ(p.titleFadeInTime(), 0.5f);
    EXPECT_EQ(p.titleFadeOutTime(), 0.5f);
    EXPECT_TRUE(p.snapToGrid());
    EXPECT_FALSE(p.titleSafe());
    EXPECT_EQ(p.fullScreenPreviewScreenIndex(), 0u);
    EXPECT_TRUE(p.exportSettings().empty());
    // The expected folders are asked of Qt, since they differ between systems and users. Graphics
    // and import both fall back to the pictures folder.
    EXPECT_EQ(p.musicDirectory(), QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
    EXPECT_EQ(p.picturesDirectory(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(p.graphicsDirectory(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(p.importDirectory(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(p.movieDirectory(), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    EXPECT_EQ(p.documentDirectory(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Comes after the getters, so that it covers the reads above: a default is given out but not
    // stored.
    EXPECT_TRUE(QSettings().allKeys().isEmpty()) << "reading wrote keys";
}

// One write (through a setter, or a value put straight into the store), the value the store then holds
// under the key, and what the getter reads.
struct ClampCase {
    const char* what;
    // Takes the preferences so that setter calls and direct writes fit the same table; the direct
    // ones ignore the argument.
    std::function<void(Preferences&)> write;
    const char* key;
    // Can differ from readBack, because a getter may replace a stored value without rewriting it.
    float stored;
    std::function<float(const Preferences&)> read;
    float readBack;
};

// Puts a value into the store past the setters and their limits. Only the pointer to the key is
// captured, so the key must be a literal or live as long as the case.
std::function<void(Preferences&)> store(const char* key, float value)
{
    return [key, value](Preferences&) { QSettings().setValue(QLatin1String(key), value); };
}

TEST_F(PreferencesTest, ValuesAreClampedOnWriteAndReplacedOnRead)
{
    const auto aspect = [](const Preferences& p) { return p.aspectRatio(); };
    const auto motion = [](const Preferences& p) { return p.motionDuration(); };
    const auto hold = [](const Preferences& p) { return p.holdDuration(); };
    const auto blank = [](const Preferences& p) { return p.blankImageDuration(); };
    const auto title = [](const Preferences& p) { return p.titleDuration(); };
    const auto transition = [](const Preferences& p) { return p.transitionDuration(); };
    // The index is turned into a float to fit the common type of the table.
    const auto screen = [](const Preferences& p) { return float(p.fullScreenPreviewScreenIndex()); };
    // Setters move a value to the nearest limit, but several getters give the default for one out
    // of range: a hold of 40000 is written as 30000, yet a stored 40000 reads as 1. Zero is valid
    // for the hold and not for the motion, so a motion of -1 meets both rules, stored as 0 and
    // read as 5. Blank slides take 0 as it is, while a negative duration becomes 0.1. An aspect
    // ratio of 1.5 or 1.3 turns into 4:3, whereas 1.78 is kept.
    const std::vector<ClampCase> cases = {
        {"aspect 1.5 stores 4:3", [](Preferences& p) { p.setAspectRatio(1.5f); }, "ASPECTRATIOKEY", 1.3333334f, aspect,
         1.3333334f},
        {"aspect 1.3 stores 4:3", [](Preferences& p) { p.setAspectRatio(1.3f); }, "ASPECTRATIOKEY", 1.3333334f, aspect,
         1.3333334f},
        {"aspect 1.78 stays", [](Preferences& p) { p.setAspectRatio(1.78f); }, "ASPECTRATIOKEY", 1.78f, aspect, 1.78f},
        {"width 8 stores 16",
         [](Preferences& p) {
             // Width and height are limited separately, so the call with 8 and 0 raises both to
             // 16; this case looks at the width and the next at the height.
             p.setMovieSize({8, 0});
         },
         "MOVIEWIDTHKEY", 16, [](const Preferences& p) { return p.movieSize().width; }, 16},
        {"height 0 stores 16",
         [](Preferences& p) {
             p.setMovieSize({8, 0});
         },
         "MOVIEHEIGHTKEY", 16, [](const Preferences& p) { return p.movieSize().height; }, 16},
        {"frame rate 0.5 stores 1", [](Preferences& p) { p.setFrameRate(0.5f); }, "FRAMERATEKEY", 1,
         [](const Preferences& p) { return p.frameRate(); }, 1},
        {"stored motion 0 reads 5", store("motion-duration", 0), "motion-duration", 0, motion, 5},
        {"motion 40000 stores 30000", [](Preferences& p) { p.setMotionDuration(40000); }, "motion-duration", 30000,
         motion, 30000},
        {"motion -1 stores 0, read as 5", [](Preferences& p) { p.setMotionDuration(-1); }, "motion-duration", 0, motion,
         5},
        {"stored hold 0 reads 0", store("hold-duration", 0), "hold-duration", 0, hold, 0},
        {"stored hold 40000 reads 1", store("hold-duration", 40000), "hold-duration", 40000, hold, 1},
        {"hold 40000 stores 30000", [](Preferences& p) { p.setHoldDuration(40000); }, "hold-duration", 30000, hold,
         30000},
        {"transition -1 stores 0", [](Preferences& p) { p.setTransitionDuration(-1); }, "transition-duration", 0,
         transition, 0},
        {"transition 40000 stores 30000", [](Preferences& p) { p.setTransitionDuration(40000); }, "transition-duration",
         30000, transition, 30000},
        {"stored ease in 1.5 reads 0.2", store("ease-in", 1.5f), "ease-in", 1.5f,
         [](const Preferences& p) { return p.easeInPercentage(); }, 0.2f},
        {"stored ease out -0.1 reads 0.8", store("ease-out", -0.1f), "ease-out", -0.1f,
         [](const Preferences& p) { return p.easeOutPercentage(); }, 0.8f},
        {"blank -2 stores 0.1", [](Preferences& p) { p.setBlankImageDuration(-2); }, "blank-image-duration", 0.1f,
         blank, 0.1f},
        {"blank 0 stays 0", [](Preferences& p) { p.setBlankImageDuration(0); }, "blank-image-duration", 0, blank, 0},
        {"title -2 stores 0.1", [](Preferences& p) { p.setTitleDuration(-2); }, "title-duration", 0.1f, title, 0.1f},
        {"fade in -1 stores 0", [](Preferences& p) { p.setTitleFadeInTime(-1); }, "title-fade-in-time", 0,
         [](const Preferences& p) { return p.titleFadeInTime(); }, 0},
        {"fade out -1 stores 0", [](Preferences& p) { p.setTitleFadeOutTime(-1); }, "title-fade-out-time", 0,
         [](const Preferences& p) { return p.titleFadeOutTime(); }, 0},
        {"screen 3 stores 1", [](Preferences& p) { p.setFullScreenPreviewScreenIndex(3); }, "FULLSCREEN_SCREEN_INDEX",
         1, screen, 1},
        {"stored screen 5 reads 1", store("FULLSCREEN_SCREEN_INDEX", 5), "FULLSCREEN_SCREEN_INDEX", 5, screen, 1},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for cases that share a key, such as those for the hold duration, so that each
        // sees only its own write.
        QSettings().clear();
        c.write(sharedPreferences());
        // Looks at the store before the getter, which shows a limit applied on writing apart from
        // one applied on reading.
        EXPECT_EQ(QSettings().value(QLatin1String(c.key)).toFloat(), c.stored);
        EXPECT_EQ(c.read(sharedPreferences()), c.readBack);
    }
}

TEST_F(PreferencesTest, FloatReadsFallBackOnlyForAbsentKeysAndNaN)
{
    // Four kinds of entry: a NaN and an absent key give the fallback of 3, a word is present but
    // converts to 0, and a number kept as text is parsed to 2.5.
    QSettings().setValue("a-nan", double(std::numeric_limits<double>::quiet_NaN()));
    QSettings().setValue("a-word", "many");
    QSettings().setValue("a-number", "2.5");
    EXPECT_EQ(sharedPreferences().floatForKey("a-nan", 3), 3.0f);
    EXPECT_EQ(sharedPreferences().floatForKey("absent", 3), 3.0f);
    EXPECT_EQ(sharedPreferences().floatForKey("a-word", 3), 0.0f);
    EXPECT_EQ(sharedPreferences().floatForKey("a-number", 3), 2.5f);
    // A word reads as 0, which the motion duration replaces.
    QSettings().setValue("motion-duration", "many");
    EXPECT_EQ(sharedPreferences().motionDuration(), 5.0f);
}

TEST_F(PreferencesTest, ColoursRoundTripAndUnreadableOnesReadAsTheDefault)
{
    const Color orange(1.0f, 0.6f, 0.2f, 0.8f);
    // The four parts, alpha included, must come back exactly equal, so storing may not round them.
    sharedPreferences().setBackgroundColor(orange);
    EXPECT_EQ(sharedPreferences().backgroundColor(), orange);
    // Text that is no colour gives the default grey, not black or an error.
    QSettings().setValue("blank-image-color", "not a colour");
    EXPECT_EQ(sharedPreferences().blankImageColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(PreferencesTest, FoldersAreKeptInThePathsGroup)
{
    sharedPreferences().setMusicDirectory("/nowhere/music");
    // Import and graphics share a default folder, so the graphics folder is read at the end to
    // show that setting the one leaves the other alone.
    sharedPreferences().setImportDirectory("/nowhere/import");
    EXPECT_EQ(QSettings().value("paths/music").toString(), "/nowhere/music");
    EXPECT_EQ(sharedPreferences().musicDirectory(), "/nowhere/music");
    EXPECT_EQ(sharedPreferences().importDirectory(), "/nowhere/import");
    EXPECT_EQ(sharedPreferences().graphicsDirectory(),
              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

TEST_F(PreferencesTest, TitleSafeEmitsOnEveryCall)
{
    std::vector<bool> emitted;
    // The shared preferences outlive this test and the slot holds a reference to a local vector.
    // The scoped connection ends the link before the vector goes, being declared after it.
    const boost::signals2::scoped_connection connection =
        sharedPreferences().connect([&emitted](bool titleSafe) { emitted.push_back(titleSafe); });
    sharedPreferences().setTitleSafe(true);
    // The same value again still emits, so a listener may not take a signal to mean a change.
    sharedPreferences().setTitleSafe(true);
    EXPECT_EQ(emitted, (std::vector<bool>{true, true}));
    EXPECT_TRUE(sharedPreferences().titleSafe());
}

TEST_F(PreferencesTest, DefaultTransitionIsANewDissolveOfTheTransitionDuration)
{
    const auto first = sharedPreferences().defaultTransition();
    const auto second = sharedPreferences().defaultTransition();
    // Stops here on a null, as both are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The effects are separate objects too, so a change to the effect of one transition does not
    // show in another.
    EXPECT_NE(first->transitionEffect(), second->transitionEffect());
    for (const auto& transition : {first, second}) {
        EXPECT_EQ(transition->duration().seconds(), 1.0f);
        EXPECT_EQ(transition->transitionEffect()->identifier(),
                  Orbel::Foundation::String(Transition::DissolveIdentifier));
        EXPECT_TRUE(transition->transitionEffect()->properties().empty());
    }
    // The duration is read when a transition is asked for: the next one lasts 2.5 s instead of the
    // default 1 s.
    sharedPreferences().setTransitionDuration(2.5f);
    EXPECT_EQ(sharedPreferences().defaultTransition()->duration().seconds(), 2.5f);
}

} // namespace
