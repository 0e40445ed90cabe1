// The presets controller: labels and entry indexes with and without "Most Recent Settings", private
// copies of the presets' formats, customization switching the selection, and the render-settings keys
// with their round trip, precedence and separation by aspect ratio.
#include <gtest/gtest.h>

#include <boost/any.hpp>

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatPreset.h"

namespace {

using Orbel::Foundation::Data;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::MotionFramework::AspectRatio;
using namespace Orbel::Rendering;

// The ratios reappear in the settings keys as "16x9" and "4x3", which is how the tests below tell
// stored entries apart.
const AspectRatio Wide(16, 9);
const AspectRatio Standard(4, 3);

// Identifier and name are kept apart because selection and the stored settings go by the
// identifier, while the labels show the name. The height is what tells one preset's format from
// another's when a test reads it back through height().
std::shared_ptr<MovieFormatPreset> preset(const wchar_t* identifier, const wchar_t* name, unsigned int height,
                                          const AspectRatio& ratio = Wide)
{
    const boost::shared_ptr<MovieFormat> format(
        new AVMovieFormat(identifier, ratio, height, 1, 30, L"h264", 0, L"aac", AudioFormat::defaultAudioFormat()));
    return std::make_shared<MovieFormatPreset>(format, name);
}

// Presets go in as small, medium, large with heights 180, 360 and 720, and the tests rely on that
// order. In presets() they have indexes 0 to 2; as entries they have 1 to 3 when "Most Recent
// Settings" takes entry 0, and 0 to 2 otherwise. The ratio goes to both the formats and the
// controller, so the two agree.
std::shared_ptr<MovieFormatController>
controllerWithThreePresets(bool mostRecent = true, const AspectRatio& ratio = Wide, const wchar_t* prefix = L"av")
{
    auto controller = std::make_shared<MovieFormatController>(L"QuickTime Movie", mostRecent, prefix, ratio);
    controller->addMovieFormatPreset(preset(L"small", L"Small", 180, ratio));
    // Adding a list continues after the preset added singly, so both ways of adding feed one
    // sequence.
    controller->addMovieFormatPresets(
        {preset(L"medium", L"Medium", 360, ratio), preset(L"large", L"Large", 720, ratio)});
    return controller;
}

// Reads the controller's current format, not the preset's own one, so a customized height shows
// here. Callers select a preset first.
int height(const std::shared_ptr<MovieFormatController>& controller)
{
    int width = 0;
    int pixels = 0;
    controller->currentMovieFormat()->getPixelDimensions(width, pixels);
    return pixels;
}

TEST(MovieFormatController, LabelsAndEntriesWithAndWithoutMostRecentSettings)
{
    const auto withRecent = controllerWithThreePresets(true);
    EXPECT_EQ(withRecent->movieFormatPresetLabels(), (QStringList{"Most Recent Settings", "Small", "Medium", "Large"}));
    // Entry 2 is medium here, since entry 0 is "Most Recent Settings" and small is entry 1.
    withRecent->setSelectedPresetIndex(2);
    EXPECT_EQ(withRecent->selectedPresetIdentifier(), String(L"medium"));
    EXPECT_EQ(height(withRecent), 360);
    // Entry 0 keeps the current format and has no preset of its own.
    withRecent->setSelectedPresetIndex(0);
    EXPECT_EQ(height(withRecent), 360);
    EXPECT_THROW(withRecent->selectedMovieFormatPreset(), std::out_of_range);

    const auto without = controllerWithThreePresets(false);
    EXPECT_EQ(without->movieFormatPresetLabels(), (QStringList{"Small", "Medium", "Large"}));
    // The same index now means large, because no extra entry shifts the presets.
    without->setSelectedPresetIndex(2);
    EXPECT_EQ(without->selectedPresetIdentifier(), String(L"large"));
    // Three presets alone give entries 0 to 2, so 3 is the first index out of range.
    EXPECT_THROW(without->setSelectedPresetIndex(3), std::out_of_range);
}

TEST(MovieFormatController, CustomizingAPrivateCopySelectsMostRecentSettingsAndLeavesThePresetAlone)
{
    const auto controller = controllerWithThreePresets(true);
    controller->setSelectionByIdentifier(L"medium");
    // Holding this pointer keeps the first copy alive, so the second one cannot reuse its address
    // and the comparison below really proves a new object.
    const auto first = controller->currentMovieFormat();
    controller->setSelectionByIdentifier(L"medium");
    EXPECT_NE(controller->currentMovieFormat(), first);
    // presets() does not count "Most Recent Settings", so medium is at 1 here although its entry
    // index is 2.
    EXPECT_NE(controller->currentMovieFormat(), controller->presets()[1]->movieFormat);

    int changes = 0;
    // Connected after the selections, so the count covers only what the height change causes.
    controller->changed.connect([&] { ++changes; });
    controller->currentMovieFormat()->setPixelHeight(480);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller->selectedPresetIndex(), 0);
    EXPECT_TRUE(controller->selectedPresetIdentifier().isEmpty());
    EXPECT_EQ(height(controller), 480);
    int width = 0;
    int presetHeight = 0;
    // Reads the preset's own format: had the controller handed it out instead of a copy, this
    // would give 480.
    controller->presets()[1]->movieFormat->getPixelDimensions(width, presetHeight);
    EXPECT_EQ(presetHeight, 360);

    // Without "Most Recent Settings" the preset stays selected.
    const auto plain = controllerWithThreePresets(false);
    plain->setSelectedPresetIndex(1);
    plain->currentMovieFormat()->setPixelHeight(480);
    EXPECT_EQ(plain->selectedPresetIndex(), 1);
    EXPECT_EQ(plain->selectedPresetIdentifier(), String(L"medium"));
}

TEST(MovieFormatController, UnknownIdentifierChangesNothing)
{
    const auto controller = controllerWithThreePresets(true);
    controller->setSelectionByIdentifier(L"large");
    const auto current = controller->currentMovieFormat();
    // Identifiers are compared with their case, so "LARGE" is as unknown as "huge".
    controller->setSelectionByIdentifier(L"LARGE");
    controller->setSelectionByIdentifier(L"huge");
    EXPECT_EQ(controller->selectedPresetIndex(), 3);
    EXPECT_EQ(controller->selectedPresetIdentifier(), String(L"large"));
    // The same object is still current: an unknown identifier does not even make a new copy,
    // whereas selecting a known one again does.
    EXPECT_EQ(controller->currentMovieFormat(), current);
}

TEST(MovieFormatController, CustomSettingsRoundTripAndAStoredIdentifierWins)
{
    const auto saved = controllerWithThreePresets(true);
    saved->setSelectionByIdentifier(L"large");
    Properties settings;
    saved->saveToMovieFormatSettings(settings);
    EXPECT_EQ(boost::any_cast<String>(settings.propertyForKey(L"av-16x9-selected-preset-identifier")),
              String(L"large"));

    // Customizing moves the selection to entry 0, so the second save into the same settings has to
    // remove the identifier written by the first. Left there, it would win over the data on
    // loading and bring back large at 720 instead of 600.
    saved->currentMovieFormat()->setPixelHeight(600);
    saved->saveToMovieFormatSettings(settings);
    EXPECT_FALSE(settings.containsPropertyForKey(L"av-16x9-selected-preset-identifier"));
    const Data stored = boost::any_cast<Data>(settings.propertyForKey(L"av-16x9-settings-data"));
    EXPECT_TRUE(stored.isEqual(saved->currentMovieFormat()->getSettingsData()));

    const auto loaded = controllerWithThreePresets(true);
    // Starting from small, entry 1, makes the move to entry 0 visible after loading.
    loaded->setSelectionByIdentifier(L"small");
    int changes = 0;
    loaded->changed.connect([&] { ++changes; });
    loaded->loadFromMovieFormatSettings(settings);
    // Loading replaces the format and the selection but is announced just once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loaded->selectedPresetIndex(), 0);
    EXPECT_TRUE(loaded->currentMovieFormat()->getSettingsData().isEqual(stored));

    // With an identifier of a preset as well, the preset is selected and the data is not used.
    settings.setPropertyForKey(String(L"medium"), L"av-16x9-selected-preset-identifier");
    const auto byIdentifier = controllerWithThreePresets(true);
    byIdentifier->setSelectionByIdentifier(L"small");
    byIdentifier->loadFromMovieFormatSettings(settings);
    EXPECT_EQ(byIdentifier->selectedPresetIdentifier(), String(L"medium"));
    EXPECT_EQ(height(byIdentifier), 360);

    // An identifier no preset has falls back to the data; a value of the wrong type counts as absent.
    settings.setPropertyForKey(String(L"gone"), L"av-16x9-selected-preset-identifier");
    // An int where Data is expected leaves neither key usable, and the earlier selection of small
    // stays as it was.
    settings.setPropertyForKey(42, L"av-16x9-settings-data");
    const auto wrongType = controllerWithThreePresets(true);
    wrongType->setSelectionByIdentifier(L"small");
    wrongType->loadFromMovieFormatSettings(settings);
    EXPECT_EQ(wrongType->selectedPresetIdentifier(), String(L"small"));
}

TEST(MovieFormatController, KeysFollowThePrefixAndTheAspectRatio)
{
    const auto wide = controllerWithThreePresets(true, Wide);
    wide->setSelectionByIdentifier(L"large");
    Properties settings;
    wide->saveToMovieFormatSettings(settings);
    EXPECT_EQ(wide->settingsDataKey(), String(L"av-16x9-settings-data"));

    // This controller looks under "av-4x3-" keys, so the large stored for 16x9 is not found and
    // small survives the load.
    const auto standard = controllerWithThreePresets(true, Standard);
    standard->setSelectionByIdentifier(L"small");
    EXPECT_EQ(standard->selectedPresetIdentifierKey(), String(L"av-4x3-selected-preset-identifier"));
    standard->loadFromMovieFormatSettings(settings);
    EXPECT_EQ(standard->selectedPresetIdentifier(), String(L"small"));
    // Saving into the shared settings adds the 4x3 identifier beside the 16x9 one; neither
    // overwrites the other.
    standard->saveToMovieFormatSettings(settings);
    EXPECT_EQ(boost::any_cast<String>(settings.propertyForKey(L"av-4x3-selected-preset-identifier")), String(L"small"));
    EXPECT_EQ(boost::any_cast<String>(settings.propertyForKey(L"av-16x9-selected-preset-identifier")),
              String(L"large"));

    // Without a prefix nothing is written or read.
    const auto unnamed = controllerWithThreePresets(true, Wide, L"");
    // The settings hold large for this same ratio, so small still being selected after the load
    // shows that they were not read.
    unnamed->setSelectionByIdentifier(L"small");
    Properties untouched;
    unnamed->saveToMovieFormatSettings(untouched);
    EXPECT_TRUE(untouched.empty());
    unnamed->loadFromMovieFormatSettings(settings);
    EXPECT_EQ(unnamed->selectedPresetIdentifier(), String(L"small"));
}

// A current format reports its changes to the controller, yet callers may keep it longer than the
// controller. The link must therefore end with the controller, or the height change after the
// block would call into a destroyed object.
TEST(MovieFormatController, AFormatThatOutlivesItsControllerNoLongerCallsIt)
{
    boost::shared_ptr<MovieFormat> format;
    {
        const auto controller = controllerWithThreePresets(true);
        controller->setSelectionByIdentifier(L"small");
        format = controller->currentMovieFormat();
    }
    // The height goes from 180 to 720, so reading 720 back shows that the format itself still
    // works on its own.
    format->setPixelHeight(720);
    int width = 0;
    int pixels = 0;
    format->getPixelDimensions(width, pixels);
    EXPECT_EQ(pixels, 720);
}

} // namespace
