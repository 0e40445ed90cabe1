/*
 * Keeps a list of movie format presets, the selected entry and a working copy of its format, and
 * moves that state to and from a Properties store. Selecting a preset copies its format and
 * watches the copy's dirtyChanged signal; an edit comes back through that signal and turns the
 * selection into a custom one. Entry indices and positions in m_presets differ by one when the
 * most recent settings are offered, so code converting between them must look at
 * m_has_most_recent_settings. With a settings prefix, a format has to be current before saving.
 */
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"

#include <boost/any.hpp>

#include <cstdint>

#include <QCoreApplication>
#include <QString>

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatPreset.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"

namespace Orbel::Rendering {

using Foundation::String;

namespace {

// The stored value of the key when it has the type T.
template <typename T>
const T* storedValue(const Foundation::Properties& settings, const String& key)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so callers
    // treat a missing and a mistyped value alike. The result points into the settings and lasts no
    // longer than that entry.
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : boost::any_cast<T>(&found->second);
}

} // namespace

MovieFormatController::MovieFormatController(const String& name, bool hasMostRecentSettings,
                                             const String& settingsPrefix,
                                             const MotionFramework::AspectRatio& aspectRatio)
    : m_name(name)
    , m_has_most_recent_settings(hasMostRecentSettings)
    , m_settings_prefix(settingsPrefix)
    , m_aspect_ratio(aspectRatio)
{
}

MovieFormatController::~MovieFormatController() = default;

void MovieFormatController::addMovieFormatPreset(const std::shared_ptr<MovieFormatPreset>& preset)
{
    m_presets.push_back(preset);
}

void MovieFormatController::addMovieFormatPresets(const std::vector<std::shared_ptr<MovieFormatPreset>>& presets)
{
    m_presets.insert(m_presets.end(), presets.begin(), presets.end());
}

std::shared_ptr<MovieFormatPreset> MovieFormatController::selectedMovieFormatPreset() const
{
    // With the extra entry, entry 3 is preset 2 and entry 0 becomes -1. The unsigned cast turns -1
    // into 4294967295, which at() rejects like any other index past the end.
    const int position = m_has_most_recent_settings ? m_selected_preset_index - 1 : m_selected_preset_index;
    return m_presets.at(static_cast<std::uint32_t>(position));
}

void MovieFormatController::setSelectedPresetIndex(int index)
{
    m_selected_preset_index = index;
    // Entry 0 has no preset to look up. movieFormatDirtyChanged relies on this return: going on
    // would replace the format that was just customized.
    if (index <= 0 && m_has_most_recent_settings)
        return;
    const std::shared_ptr<MovieFormatPreset> preset = selectedMovieFormatPreset();
    setCurrentMovieFormat(preset->movieFormat);
    m_selected_preset_identifier = preset->movieFormat->identifier;
}

void MovieFormatController::setCurrentMovieFormat(const boost::shared_ptr<MovieFormat>& format)
{
    m_dirty_connection.disconnect();
    if (!format)
        return;
    // The signal watched is the copy's, so the copy has to exist before the connection is made.
    m_current_movie_format = format->copy();
    m_dirty_connection = m_current_movie_format->dirtyChanged.connect([this] { movieFormatDirtyChanged(); });
}

void MovieFormatController::movieFormatDirtyChanged()
{
    if (m_has_most_recent_settings) {
        // This takes the early return in setSelectedPresetIndex, which leaves the identifier of
        // the preset last chosen in place; it is therefore cleared separately.
        setSelectedPresetIndex(0);
        m_selected_preset_identifier = String();
    }
    changed();
}

void MovieFormatController::setSelectionByIdentifier(const String& identifier)
{
    for (std::size_t position = 0; position < m_presets.size(); ++position) {
        if (m_presets[position]->movieFormat->identifier == identifier) {
            setSelectedPresetIndex(int(position) + (m_has_most_recent_settings ? 1 : 0));
            return;
        }
    }
}

bool MovieFormatController::hasPresetWithIdentifier(const String& identifier) const
{
    for (const auto& preset : m_presets) {
        if (preset->movieFormat->identifier == identifier)
            return true;
    }
    return false;
}

QStringList MovieFormatController::movieFormatPresetLabels() const
{
    QStringList labels;
    if (m_has_most_recent_settings)
        labels << QCoreApplication::translate("MovieFormatController", "Most Recent Settings");
    for (const auto& preset : m_presets)
        labels << Foundation::getQString(preset->name);
    return labels;
}

String MovieFormatController::selectedPresetIdentifierKey() const
{
    // One arg call fills in both texts, so a "%2" inside the prefix stays as it is instead of
    // being replaced by the aspect ratio.
    return Foundation::makeString(QString(RenderSettingsKeys::SelectedPresetIdentifier)
                                      .arg(Foundation::getQString(m_settings_prefix),
                                           QString::fromStdString(m_aspect_ratio.aspectRatioString())));
}

String MovieFormatController::settingsDataKey() const
{
    return Foundation::makeString(QString(RenderSettingsKeys::MovieSettingsData)
                                      .arg(Foundation::getQString(m_settings_prefix),
                                           QString::fromStdString(m_aspect_ratio.aspectRatioString())));
}

void MovieFormatController::saveToMovieFormatSettings(Foundation::Properties& settings) const
{
    if (m_settings_prefix.isEmpty())
        return;
    // A stale identifier in the store would win over the settings data on the next load, so an
    // empty one removes its key.
    if (m_selected_preset_identifier.isEmpty())
        settings.removePropertyForKey(selectedPresetIdentifierKey());
    else
        settings.setPropertyForKey(m_selected_preset_identifier, selectedPresetIdentifierKey());
    settings.setPropertyForKey(m_current_movie_format->getSettingsData(), settingsDataKey());
}

void MovieFormatController::loadFromMovieFormatSettings(const Foundation::Properties& settings)
{
    if (m_settings_prefix.isEmpty())
        return;
    const String* identifier = storedValue<String>(settings, selectedPresetIdentifierKey());
    // setSelectionByIdentifier is silent about an unknown identifier. Without this check, a stored
    // identifier whose preset is gone would end the load here and the settings data would be
    // skipped.
    if (identifier && hasPresetWithIdentifier(*identifier)) {
        setSelectionByIdentifier(*identifier);
        return;
    }
    const Foundation::Data* data = storedValue<Foundation::Data>(settings, settingsDataKey());
    if (m_has_most_recent_settings && data && m_current_movie_format) {
        m_current_movie_format->setSettingsData(*data, true);
        // Loaded data counts as a customization: entry 0 is selected, the identifier is cleared
        // and changed is emitted.
        movieFormatDirtyChanged();
    }
}

} // namespace Orbel::Rendering
