/*
 * Keeps the user's defaults for films, timing, titles, folders and export in the settings store,
 * behind one object for the process. The typed helpers from stringForKey to setColorForKey do the
 * plain reading and writing, and the named getters and setters add the key, the default and the
 * range. Range helpers let a NaN through because setFloatForKey refuses it at the end of the path.
 * Folders are kept in a settings group of their own, and the title style and export settings are
 * stored as text. The four ease settings depend on one another, so they are written together by
 * the long form of setEaseInEnabled.
 */
#include "Kinemora/Preferences/Preferences.h"

#include <cmath>
#include <mutex>

#include <boost/make_shared.hpp>

#include <QColor>
#include <QDebug>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Preferences/SettingsReading.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverNode.h"

using Orbel::Foundation::Properties;
using Orbel::Graphics::Color;
using Orbel::MotionFramework::CharacterStyle;

namespace Keys = PreferenceKeys;

namespace {

const float DefaultAspectRatio = 16.0f / 9.0f;
const float FourByThree = 4.0f / 3.0f;
const double AspectRatioTolerance = 0.01;
const float DefaultMovieWidth = 1280.0f;
const float DefaultMovieHeight = 720.0f;
const float SmallestMovieSide = 16.0f;
const float DefaultFrameRate = 29.97003f;
const float SlowestFrameRate = 1.0f;
const float DefaultTransitionDuration = 1.0f;
const float DefaultMotionDuration = 5.0f;
const float DefaultHoldDuration = 1.0f;
const float DefaultEaseIn = 0.2f;
const float DefaultEaseOut = 0.8f;
const float DefaultBlankImageDuration = 4.0f;
const float DefaultTitleDuration = 7.5f;
const float DefaultTitleFadeTime = 0.5f;
// What a negative blank-slide or title duration is stored as.
const float ShortestSlideDuration = 0.1f;
const float DefaultTitleFontSize = 24.0f;

// A NaN stays NaN, so that the float setter refuses it.
float atLeast(float value, float lowest)
{
    return value < lowest ? lowest : value;
}

// Like atLeast, it returns a NaN unchanged, since both comparisons fail.
float within(float value, float lowest, float highest)
{
    if (value < lowest)
        return lowest;
    return value > highest ? highest : value;
}

bool isFraction(float value)
{
    // Both ends count, so an ease point may lie right at the start or the end of the motion.
    return value >= 0.0f && value <= 1.0f;
}

QString folderForKey(const char* key, QStandardPaths::StandardLocation location)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::PathsGroup));
    // The system folder is looked up at each call and not written back, so until the user picks a
    // folder the answer follows the system's setting. It replaces only a missing key; a stored
    // empty text comes back empty.
    const QString folder = settings.value(QLatin1String(key), QStandardPaths::writableLocation(location)).toString();
    settings.endGroup();
    return folder;
}

void setFolderForKey(const char* key, const QString& folder)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::PathsGroup));
    settings.setValue(QLatin1String(key), folder);
    settings.endGroup();
}

// Built anew whenever no style is stored, and not saved, so a change to these values reaches users
// who have not set a title style.
CharacterStyle defaultTitleStyle()
{
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::Font::boldSystemFontOfSize(DefaultTitleFontSize);
    attributes.hasFont = true;
    attributes.color = Color(1.0f, 0.93f, 0.81f, 0.9f);
    attributes.hasColor = true;
    attributes.alignment = Qt::AlignLeft;
    attributes.hasAlignment = true;
    return CharacterStyle(Orbel::Graphics::getQTextCharFormat(attributes),
                          Orbel::Graphics::getQTextBlockFormat(attributes));
}

} // namespace

Preferences* Preferences::instance()
{
    // The object is not deleted, so it can still be used by code that runs while the process ends.
    static Preferences* preferences = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { preferences = new Preferences(); });
    return preferences;
}

QString Preferences::stringForKey(const QString& key, const QString& defaultValue) const
{
    return SettingsReader()->value(key, defaultValue).toString();
}

void Preferences::setStringForKey(const QString& key, const QString& value)
{
    // A QSettings made without arguments finds its store by the organization and application names
    // set on QCoreApplication, so these must be set before the first access.
    QSettings().setValue(key, value);
}

bool Preferences::boolForKey(const QString& key, bool defaultValue) const
{
    return SettingsReader()->value(key, defaultValue).toBool();
}

void Preferences::setBoolForKey(const QString& key, bool value)
{
    QSettings().setValue(key, value);
}

int Preferences::integerForKey(const QString& key, int defaultValue) const
{
    // The default covers a missing key only; stored text that is not a number gives 0.
    return SettingsReader()->value(key, defaultValue).toInt();
}

void Preferences::setIntegerForKey(const QString& key, int value)
{
    QSettings().setValue(key, value);
}

float Preferences::floatForKey(const QString& key, float defaultValue) const
{
    const float value = SettingsReader()->value(key, defaultValue).toFloat();
    // A NaN can still come from the store, for instance as text, and would otherwise spread into
    // every sum made with it.
    return std::isnan(value) ? defaultValue : value;
}

void Preferences::setFloatForKey(const QString& key, float value)
{
    // The earlier stored value stays; the log line is the only sign that the call changed nothing.
    if (std::isnan(value)) {
        qDebug() << "Preferences::setFloatForKey" << key << value;
        return;
    }
    QSettings().setValue(key, value);
}

Color Preferences::colorForKey(const QString& key, const Color& defaultValue) const
{
    // A missing key returns the caller's colour as it is, without a trip through QColor.
    if (!SettingsReader()->contains(key))
        return defaultValue;
    QVariant value = SettingsReader()->value(key, Orbel::Graphics::getQColor(defaultValue));
    // The stored value may be of another type, such as text. What does not convert, or converts to
    // an invalid colour, gives the default.
    if (!value.convert(QMetaType::QColor) || !value.value<QColor>().isValid())
        return defaultValue;
    return Orbel::Graphics::makeColor(value.value<QColor>());
}

void Preferences::setColorForKey(const QString& key, const Color& value)
{
    QSettings().setValue(key, Orbel::Graphics::getQColor(value));
}

float Preferences::aspectRatio() const
{
    return floatForKey(Keys::AspectRatio, DefaultAspectRatio);
}

void Preferences::setAspectRatio(float aspectRatio)
{
    // Compared in double with a tolerance, since a float cannot hold either ratio exactly. 1.78
    // lies 0.002 from 16:9 and is stored as 1.78, not rounded to the ratio; 1.85 lies 0.07 away
    // and is stored as 4:3. A NaN fails both comparisons and so becomes 4:3 as well.
    const bool known = std::abs(double(aspectRatio) - 4.0 / 3.0) <= AspectRatioTolerance
        || std::abs(double(aspectRatio) - 16.0 / 9.0) <= AspectRatioTolerance;
    setFloatForKey(Keys::AspectRatio, known ? aspectRatio : FourByThree);
}

Orbel::geometry::Size Preferences::movieSize() const
{
    // The sides are read apart, so a missing one takes its own default beside the stored other.
    return Orbel::geometry::Size(floatForKey(Keys::MovieWidth, DefaultMovieWidth),
                                 floatForKey(Keys::MovieHeight, DefaultMovieHeight));
}

void Preferences::setMovieSize(const Orbel::geometry::Size& size)
{
    // A side of 10 is stored as 16. The sides are written one by one: a NaN width is refused while
    // a good height is still stored.
    setFloatForKey(Keys::MovieWidth, atLeast(size.width, SmallestMovieSide));
    setFloatForKey(Keys::MovieHeight, atLeast(size.height, SmallestMovieSide));
}

float Preferences::frameRate() const
{
    return floatForKey(Keys::FrameRate, DefaultFrameRate);
}

void Preferences::setFrameRate(float frameRate)
{
    // There is a lower bound only: 0 is stored as 1, and a high rate is kept as given.
    setFloatForKey(Keys::FrameRate, atLeast(frameRate, SlowestFrameRate));
}

Color Preferences::backgroundColor() const
{
    return colorForKey(Keys::BackgroundColor, Color(0.9f, 0.9f, 0.9f, 1.0f));
}

void Preferences::setBackgroundColor(const Color& color)
{
    setColorForKey(Keys::BackgroundColor, color);
}

QString Preferences::musicDirectory() const
{
    return folderForKey(Keys::MusicFolder, QStandardPaths::MusicLocation);
}

void Preferences::setMusicDirectory(const QString& folder)
{
    setFolderForKey(Keys::MusicFolder, folder);
}

QString Preferences::picturesDirectory() const
{
    return folderForKey(Keys::PicturesFolder, QStandardPaths::PicturesLocation);
}

void Preferences::setPicturesDirectory(const QString& folder)
{
    setFolderForKey(Keys::PicturesFolder, folder);
}

QString Preferences::graphicsDirectory() const
{
    // The graphics and import folders start at the same system folder as the pictures folder, but
    // have their own keys, so setting one leaves the others alone.
    return folderForKey(Keys::GraphicsFolder, QStandardPaths::PicturesLocation);
}

void Preferences::setGraphicsDirectory(const QString& folder)
{
    setFolderForKey(Keys::GraphicsFolder, folder);
}

QString Preferences::importDirectory() const
{
    return folderForKey(Keys::ImportFolder, QStandardPaths::PicturesLocation);
}

void Preferences::setImportDirectory(const QString& folder)
{
    setFolderForKey(Keys::ImportFolder, folder);
}

QString Preferences::movieDirectory() const
{
    return folderForKey(Keys::MoviesFolder, QStandardPaths::MoviesLocation);
}

void Preferences::setMovieDirectory(const QString& folder)
{
    setFolderForKey(Keys::MoviesFolder, folder);
}

QString Preferences::documentDirectory() const
{
    return folderForKey(Keys::DocumentsFolder, QStandardPaths::DocumentsLocation);
}

void Preferences::setDocumentDirectory(const QString& folder)
{
    setFolderForKey(Keys::DocumentsFolder, folder);
}

float Preferences::transitionDuration() const
{
    return floatForKey(Keys::TransitionDuration, DefaultTransitionDuration);
}

void Preferences::setTransitionDuration(float seconds)
{
    // The setter limits the value and the getter does not repeat it, so a new way of writing this
    // key has to keep the range itself.
    setFloatForKey(Keys::TransitionDuration, within(seconds, 0.0f, MAX_UI_DURATION));
}

std::shared_ptr<Orbel::MotionFramework::Transition> Preferences::defaultTransition() const
{
    // A new object at each call, so a caller may change its transition without touching anyone
    // else's.
    return std::make_shared<Orbel::MotionFramework::Transition>(
        Orbel::MotionFramework::MediaTime(transitionDuration()));
}

float Preferences::motionDuration() const
{
    const float seconds = floatForKey(Keys::MotionDuration, DefaultMotionDuration);
    // The result is above zero for whatever is stored, a rule that setEaseInDuration and
    // setEaseOutDuration need because they divide by it. A stored 0 therefore reads as 5 s.
    return seconds <= 0.0f || seconds > MAX_UI_DURATION ? DefaultMotionDuration : seconds;
}

void Preferences::setMotionDuration(float seconds)
{
    setFloatForKey(Keys::MotionDuration, within(seconds, 0.0f, MAX_UI_DURATION));
}

float Preferences::holdDuration() const
{
    const float seconds = floatForKey(Keys::HoldDuration, DefaultHoldDuration);
    // Zero is a valid hold, unlike a motion of no length, so only negative and too long values
    // give the default.
    return seconds < 0.0f || seconds > MAX_UI_DURATION ? DefaultHoldDuration : seconds;
}

void Preferences::setHoldDuration(float seconds)
{
    setFloatForKey(Keys::HoldDuration, within(seconds, 0.0f, MAX_UI_DURATION));
}

bool Preferences::easeInEnabled() const
{
    return boolForKey(Keys::EaseInEnabled, true);
}

bool Preferences::easeOutEnabled() const
{
    return boolForKey(Keys::EaseOutEnabled, true);
}

float Preferences::easeInPercentage() const
{
    const float fraction = floatForKey(Keys::EaseIn, DefaultEaseIn);
    // A value out of range gives the default and not the nearest bound: a stored 1.5 reads as 0.2.
    return isFraction(fraction) ? fraction : DefaultEaseIn;
}

float Preferences::easeOutPercentage() const
{
    const float fraction = floatForKey(Keys::EaseOut, DefaultEaseOut);
    return isFraction(fraction) ? fraction : DefaultEaseOut;
}

float Preferences::easeInDuration() const
{
    // The ease in runs from the start of the motion to its point: 0.2 of 5 s is 1 s.
    return easeInPercentage() * motionDuration();
}

float Preferences::easeOutDuration() const
{
    // The ease-out point marks where the ease begins, so its length is what remains after it: with
    // 0.8 and 5 s that is 5 * (1 - 0.8) = 1 s.
    return float(double(motionDuration()) * (1.0 - double(easeOutPercentage())));
}

// Writes both switches and both points as one set. The points are fractions of the motion, and the
// ease in must not end after the ease out begins, so no point can be changed without looking at
// the other. The shorter setters come through here with the stored values for what they leave
// alone.
void Preferences::setEaseInEnabled(bool easeInEnabled, float easeIn, bool easeOutEnabled, float easeOut)
{
    // Read before anything is written: the test for a change and the choice between crossed points
    // both need the old values.
    const bool storedEaseInEnabled = this->easeInEnabled();
    const bool storedEaseOutEnabled = this->easeOutEnabled();
    const float storedEaseIn = easeInPercentage();
    const float storedEaseOut = easeOutPercentage();
    // An unchanged set writes nothing, so defaults that were never stored stay unstored.
    if (easeInEnabled == storedEaseInEnabled && easeIn == storedEaseIn && easeOutEnabled == storedEaseOutEnabled
        && easeOut == storedEaseOut)
        return;
    if (easeIn < 0.0f)
        easeIn = 0.0f;
    if (easeOut > 1.0f)
        easeOut = 1.0f;
    // With 0.2 and 0.8 stored, moving the ease in to 0.9 differs from the stored 0.2, so the ease
    // out follows to 0.9. Moving the ease out to 0.1 leaves the ease in at its stored 0.2, so the
    // ease in drops to 0.1. If both were moved, the ease in wins.
    if (easeIn > easeOut) {
        // The points crossed: the one the caller moved wins.
        if (easeIn == storedEaseIn)
            easeIn = easeOut;
        else
            easeOut = easeIn;
    }
    setBoolForKey(Keys::EaseInEnabled, easeInEnabled);
    setBoolForKey(Keys::EaseOutEnabled, easeOutEnabled);
    setFloatForKey(Keys::EaseIn, easeIn);
    setFloatForKey(Keys::EaseOut, easeOut);
}

void Preferences::setEaseInEnabled(bool easeInEnabled)
{
    // The other three values are read and handed back, so only the switch changes.
    setEaseInEnabled(easeInEnabled, easeInPercentage(), easeOutEnabled(), easeOutPercentage());
}

void Preferences::setEaseOutEnabled(bool easeOutEnabled)
{
    setEaseInEnabled(easeInEnabled(), easeInPercentage(), easeOutEnabled, easeOutPercentage());
}

void Preferences::setEaseInDuration(float seconds)
{
    // Stored as a fraction: 1.5 s of a 5 s motion is 0.3. A later change of the motion duration
    // therefore changes the ease's length in seconds too.
    setEaseInEnabled(easeInEnabled(), seconds / motionDuration(), easeOutEnabled(), easeOutPercentage());
}

void Preferences::setEaseOutDuration(float seconds)
{
    // Counted back from the end of the motion: 1.5 s of 5 s puts the point at 1 - 0.3 = 0.7.
    setEaseInEnabled(easeInEnabled(), easeInPercentage(), easeOutEnabled(), 1.0f - seconds / motionDuration());
}

Color Preferences::blankImageColor() const
{
    return colorForKey(Keys::BlankImageColor, Color(0.5f, 0.5f, 0.5f, 1.0f));
}

void Preferences::setBlankImageColor(const Color& color)
{
    setColorForKey(Keys::BlankImageColor, color);
}

float Preferences::blankImageDuration() const
{
    return floatForKey(Keys::BlankImageDuration, DefaultBlankImageDuration);
}

void Preferences::setBlankImageDuration(float seconds)
{
    // Only a negative duration is replaced: -2 is stored as 0.1, while other values go on as
    // given.
    setFloatForKey(Keys::BlankImageDuration, seconds < 0.0f ? ShortestSlideDuration : seconds);
}

CharacterStyle Preferences::titleAttributes() const
{
    // Asks for the key itself, so that the built-in style is used only when none was ever stored.
    if (!SettingsReader()->contains(Keys::TitleStyle))
        return defaultTitleStyle();
    return CharacterStyle(stringForKey(Keys::TitleStyle, QString()));
}

void Preferences::setTitleAttributes(const CharacterStyle& style)
{
    // The text written here is what titleAttributes hands to the CharacterStyle constructor, so
    // the two forms must stay in step.
    setStringForKey(Keys::TitleStyle, style.toXml());
}

float Preferences::titleDuration() const
{
    return floatForKey(Keys::TitleDuration, DefaultTitleDuration);
}

void Preferences::setTitleDuration(float seconds)
{
    setFloatForKey(Keys::TitleDuration, seconds < 0.0f ? ShortestSlideDuration : seconds);
}

float Preferences::titleFadeInTime() const
{
    return floatForKey(Keys::TitleFadeInTime, DefaultTitleFadeTime);
}

void Preferences::setTitleFadeInTime(float seconds)
{
    // A negative time becomes 0, which means no fade. The time is not compared with the title's
    // duration here.
    setFloatForKey(Keys::TitleFadeInTime, atLeast(seconds, 0.0f));
}

float Preferences::titleFadeOutTime() const
{
    return floatForKey(Keys::TitleFadeOutTime, DefaultTitleFadeTime);
}

void Preferences::setTitleFadeOutTime(float seconds)
{
    setFloatForKey(Keys::TitleFadeOutTime, atLeast(seconds, 0.0f));
}

bool Preferences::snapToGrid() const
{
    return boolForKey(Keys::SnapToGrid, true);
}

void Preferences::setSnapToGrid(bool snap)
{
    setBoolForKey(Keys::SnapToGrid, snap);
}

bool Preferences::titleSafe() const
{
    return boolForKey(Keys::TitleSafe, false);
}

void Preferences::setTitleSafe(bool titleSafe)
{
    // Stored before the object's own call operator gets the value, so code reached by that call
    // already reads the new setting from titleSafe(). The call is made even when the value is the
    // same as before.
    setBoolForKey(Keys::TitleSafe, titleSafe);
    (*this)(titleSafe);
}

unsigned int Preferences::fullScreenPreviewScreenIndex() const
{
    // Only two screens are told apart: 0 stays 0 and any other stored number, such as 3 or -1,
    // reads as 1. The setter folds its argument the same way.
    return integerForKey(Keys::FullScreenScreenIndex, 0) != 0 ? 1 : 0;
}

void Preferences::setFullScreenPreviewScreenIndex(unsigned int index)
{
    setIntegerForKey(Keys::FullScreenScreenIndex, index != 0 ? 1 : 0);
}

Properties Preferences::exportSettings() const
{
    const QString text = stringForKey(Keys::ExportSettings, QString());
    // A missing key and a stored empty text both end here, before the unarchiver is given nothing
    // to parse.
    if (text.isEmpty())
        return Properties();
    const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(text.toUtf8()));
    const auto root = unarchiver.root();
    // Exactly one data child is expected, as setRenderSettings writes it; with none or several,
    // empty settings are returned instead of picking one.
    if (root->childCount(Keys::ExportSettingsData) != 1)
        return Properties();
    return root->childValue<Properties>(Keys::ExportSettingsData);
}

void Preferences::setRenderSettings(const Properties& settings)
{
    // The layout must match what exportSettings() reads: a root with a single child under the data
    // key. The archive is stored as text, which the reader turns back into UTF-8 bytes.
    const auto archiver = boost::make_shared<Orbel::Foundation::Archiver>(Keys::ExportSettingsRoot);
    archiver->addChildValue(Keys::ExportSettingsData, settings);
    setStringForKey(Keys::ExportSettings, Orbel::Foundation::getQString(archiver->string()));
}
