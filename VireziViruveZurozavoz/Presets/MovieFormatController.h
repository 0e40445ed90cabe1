#pragma once
// The presets of one kind of movie file, the selected entry and the current format: always a private
// copy of the selected preset's format, so customizing it never changes the preset. With "Most Recent
// Settings" (entry 0, presets from entry 1 on) a customization selects that entry. The selection and
// the customized settings are kept in the render settings under keys of the settings prefix and the
// aspect ratio.
// Thread contract: main thread only.
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <QStringList>

#include <memory>
#include <vector>

#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {
class Properties;
}

namespace Orbel::Rendering {

class MovieFormat;
struct MovieFormatPreset;

class MovieFormatController {
public:
    // Emitted when the current format was customized and when stored custom settings were loaded.
    boost::signals2::signal<void()> changed;

    MovieFormatController(const Foundation::String& name, bool hasMostRecentSettings,
                          const Foundation::String& settingsPrefix, const MotionFramework::AspectRatio& aspectRatio);
    ~MovieFormatController();
    MovieFormatController(const MovieFormatController&) = delete;
    MovieFormatController& operator=(const MovieFormatController&) = delete;

    void addMovieFormatPreset(const std::shared_ptr<MovieFormatPreset>& preset);
    void addMovieFormatPresets(const std::vector<std::shared_ptr<MovieFormatPreset>>& presets);

    // The preset of the selected entry; std::out_of_range for "Most Recent Settings" or a bad index.
    std::shared_ptr<MovieFormatPreset> selectedMovieFormatPreset() const;
    // Entry 0 with "Most Recent Settings" keeps the current format; any other makes a fresh copy of its
    // preset's format current.
    void setSelectedPresetIndex(int index);
    // A copy of the format becomes current; null only ends the watch of the current one.
    void setCurrentMovieFormat(const boost::shared_ptr<MovieFormat>& format);
    // The first preset with that identifier; an unknown one changes nothing.
    void setSelectionByIdentifier(const Foundation::String& identifier);
    // "Most Recent Settings" first when offered, then the presets' names: a label's position is its
    // entry index.
    QStringList movieFormatPresetLabels() const;

    // Nothing without a settings prefix; otherwise needs a current format.
    void saveToMovieFormatSettings(Foundation::Properties& settings) const;
    // A stored identifier of a preset wins over stored settings data; the data is applied only with
    // "Most Recent Settings". A stored value of another type counts as absent.
    void loadFromMovieFormatSettings(const Foundation::Properties& settings);

    const Foundation::String& name() const { return m_name; }
    const std::vector<std::shared_ptr<MovieFormatPreset>>& presets() const { return m_presets; }
    const boost::shared_ptr<MovieFormat>& currentMovieFormat() const { return m_current_movie_format; }
    int selectedPresetIndex() const { return m_selected_preset_index; }
    const Foundation::String& selectedPresetIdentifier() const { return m_selected_preset_identifier; }
    bool hasMostRecentSettings() const { return m_has_most_recent_settings; }
    const Foundation::String& settingsPrefix() const { return m_settings_prefix; }
    const MotionFramework::AspectRatio& aspectRatio() const { return m_aspect_ratio; }

    // The render-settings key of the selected preset's identifier and of the settings data.
    Foundation::String selectedPresetIdentifierKey() const;
    Foundation::String settingsDataKey() const;

private:
    void movieFormatDirtyChanged();
    bool hasPresetWithIdentifier(const Foundation::String& identifier) const;

    // Ends with the controller, so a format that outlives it never calls into it.
    boost::signals2::scoped_connection m_dirty_connection;
    Foundation::String m_name;
    std::vector<std::shared_ptr<MovieFormatPreset>> m_presets;
    boost::shared_ptr<MovieFormat> m_current_movie_format;
    int m_selected_preset_index = 0;
    Foundation::String m_selected_preset_identifier;
    bool m_has_most_recent_settings;
    Foundation::String m_settings_prefix;
    MotionFramework::AspectRatio m_aspect_ratio;
};

} // namespace Orbel::Rendering
