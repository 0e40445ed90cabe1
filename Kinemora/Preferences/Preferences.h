#pragma once
// The user's defaults for new documents, photos, blank slides, titles and transitions, the file dialogs'
// folders, the editors' toggles and the render settings last used. Nothing is kept in memory: every read
// and write opens the settings store (QSettings, an INI file under XDG_CONFIG_HOME), so what one
// component writes is what the next read anywhere returns. Out-of-range values are clamped on write
// and, where stated, replaced on read; a NaN is never written.
// The object is itself the title-safe signal, emitted by setTitleSafe with the new value.
// Thread contract: instance() is thread-safe; everything else main thread only.
#include <memory>

#include <boost/signals2/signal.hpp>

#include <QString>

namespace Orbel::Foundation {
class Properties;
}
namespace Orbel::Graphics {
class Color;
}
namespace Orbel::geometry {
struct Size;
}
namespace Orbel::MotionFramework {
class CharacterStyle;
class Transition;
} // namespace Orbel::MotionFramework

class Preferences : public boost::signals2::signal<void(bool)> {
public:
    // The one object, made on the first call and never destroyed.
    static Preferences* instance();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Typed access: the default when the key is absent. A float also reads as the default when the
    // stored value converts to NaN, and a NaN is not written (a debug line says so); a colour reads as
    // the default unless the stored value converts to a valid colour.
    QString stringForKey(const QString& key, const QString& defaultValue) const;
    void setStringForKey(const QString& key, const QString& value);
    bool boolForKey(const QString& key, bool defaultValue) const;
    void setBoolForKey(const QString& key, bool value);
    int integerForKey(const QString& key, int defaultValue) const;
    void setIntegerForKey(const QString& key, int value);
    float floatForKey(const QString& key, float defaultValue) const;
    void setFloatForKey(const QString& key, float value);
    Orbel::Graphics::Color colorForKey(const QString& key, const Orbel::Graphics::Color& defaultValue) const;
    void setColorForKey(const QString& key, const Orbel::Graphics::Color& value);

    // New documents. The aspect ratio is stored as given within 0.01 of 4:3 or 16:9, else as 4:3; width
    // and height are at least 16, the frame rate at least 1.
    float aspectRatio() const;
    void setAspectRatio(float aspectRatio);
    Orbel::geometry::Size movieSize() const;
    void setMovieSize(const Orbel::geometry::Size& size);
    float frameRate() const;
    void setFrameRate(float frameRate);
    Orbel::Graphics::Color backgroundColor() const;
    void setBackgroundColor(const Orbel::Graphics::Color& color);

    // The folders the file dialogs start in; the user's standard folders by default.
    QString musicDirectory() const;
    void setMusicDirectory(const QString& folder);
    QString picturesDirectory() const;
    void setPicturesDirectory(const QString& folder);
    QString graphicsDirectory() const;
    void setGraphicsDirectory(const QString& folder);
    QString importDirectory() const;
    void setImportDirectory(const QString& folder);
    QString movieDirectory() const;
    void setMovieDirectory(const QString& folder);
    QString documentDirectory() const;
    void setDocumentDirectory(const QString& folder);

    // New photos, in seconds; durations are stored within 0 and MAX_UI_DURATION.
    float transitionDuration() const;
    void setTransitionDuration(float seconds);
    // A new transition of transitionDuration() with the dissolve effect; a new object every call.
    std::shared_ptr<Orbel::MotionFramework::Transition> defaultTransition() const;
    // Reads as 5 when not above 0 or above MAX_UI_DURATION.
    float motionDuration() const;
    void setMotionDuration(float seconds);
    // Reads as 1 when below 0 or above MAX_UI_DURATION.
    float holdDuration() const;
    void setHoldDuration(float seconds);

    // Eases of new key frames: the fraction of the motion where easing in ends (a stored value outside
    // 0 to 1 reads as 0.2) and where easing out begins (reads as 0.8).
    bool easeInEnabled() const;
    bool easeOutEnabled() const;
    float easeInPercentage() const;
    float easeOutPercentage() const;
    // The ease points in seconds of the motion duration.
    float easeInDuration() const;
    float easeOutDuration() const;
    // The ease rule: nothing is written when all four equal the stored values; otherwise the ease in is
    // raised to 0 and the ease out lowered to 1, and when they cross, both take the value the caller
    // moved (the ease out when the ease in is the stored one). The other setters go through it.
    void setEaseInEnabled(bool easeInEnabled, float easeIn, bool easeOutEnabled, float easeOut);
    void setEaseInEnabled(bool easeInEnabled);
    void setEaseOutEnabled(bool easeOutEnabled);
    void setEaseInDuration(float seconds);
    void setEaseOutDuration(float seconds);

    // New blank slides; a negative duration is stored as 0.1.
    Orbel::Graphics::Color blankImageColor() const;
    void setBlankImageColor(const Orbel::Graphics::Color& color);
    float blankImageDuration() const;
    void setBlankImageDuration(float seconds);

    // New titles. A stored style is read as written, a malformed one as an empty style; without one the
    // default is bold system font 24 in a light warm colour, aligned left. A negative title duration is
    // stored as 0.1, a negative fade as 0.
    Orbel::MotionFramework::CharacterStyle titleAttributes() const;
    void setTitleAttributes(const Orbel::MotionFramework::CharacterStyle& style);
    float titleDuration() const;
    void setTitleDuration(float seconds);
    float titleFadeInTime() const;
    void setTitleFadeInTime(float seconds);
    float titleFadeOutTime() const;
    void setTitleFadeOutTime(float seconds);

    bool snapToGrid() const;
    void setSnapToGrid(bool snap);
    bool titleSafe() const;
    // Stores the value and emits the title-safe signal with it, changed or not.
    void setTitleSafe(bool titleSafe);
    // 0 the primary display, 1 the secondary one (any other index is stored and read as 1).
    unsigned int fullScreenPreviewScreenIndex() const;
    void setFullScreenPreviewScreenIndex(unsigned int index);

    // The render settings last used; empty when none are stored or the stored text is unreadable.
    Orbel::Foundation::Properties exportSettings() const;
    void setRenderSettings(const Orbel::Foundation::Properties& settings);

private:
    Preferences() = default;
};
