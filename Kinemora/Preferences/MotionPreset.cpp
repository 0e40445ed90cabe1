/*
 * Reads and writes one group of motion settings and lays them on a photo's motion path. The
 * getters read through SettingsReader and the setters write through QSettings, both under names
 * made by key(), so two presets differ only in their prefix. updateMotionPath puts the getters'
 * values in a property bag, has applyBasicMotionPathPreset make key frames from it, brings the
 * path to the same number of key frames and copies the results over. The object holds nothing but
 * the prefix, so a changed setting counts from the next call on.
 */
#include "Kinemora/Preferences/MotionPreset.h"

#include <cmath>
#include <mutex>
#include <vector>

#include <QSettings>
#include <QString>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Preferences/SettingsReading.h"
#include "MotionFramework/PhotoClips/BasicMotionPathPreset.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"

using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;

namespace PresetKeys = MotionPresetKeys;

namespace {

const float DefaultZoom = 0.7f;
const float LargestZoom = 2.0f;
const float DefaultRotation = 0.0f;
const float LargestRotation = 90.0f;

// A NaN fails both comparisons and comes back unchanged, so the callers working with floats test
// for it themselves.
template <typename T>
T within(T value, T lowest, T highest)
{
    if (value < lowest)
        return lowest;
    return value > highest ? highest : value;
}

// A stored real read as a float within its bounds; a NaN reads as the default.
float realSetting(const QString& key, float defaultValue, float highest)
{
    // The default stands in only for a missing key: stored text that is not a number converts to
    // 0. The value is kept as a double and narrowed to float here.
    const float value = float(SettingsReader()->value(key, double(defaultValue)).toDouble());
    return std::isnan(value) ? defaultValue : within(value, 0.0f, highest);
}

void setRealSetting(const QString& key, float value, float highest)
{
    // Leaves the earlier stored value in place.
    if (std::isnan(value))
        return;
    QSettings().setValue(key, double(within(value, 0.0f, highest)));
}

} // namespace

MotionPreset::MotionPreset(const Orbel::Foundation::String& prefix)
    : m_prefix(prefix)
{
}

std::shared_ptr<MotionPreset> MotionPreset::presetForImport()
{
    // The shared pointer is made on the heap and not deleted, so no destructor takes the preset
    // away from code that still runs while the process ends.
    static std::shared_ptr<MotionPreset>* preset = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        preset = new std::shared_ptr<MotionPreset>(
            std::make_shared<MotionPreset>(Orbel::Foundation::makeString(QLatin1String(PresetKeys::ImportPrefix))));
    });
    return *preset;
}

std::shared_ptr<MotionPreset> MotionPreset::presetForUser()
{
    static std::shared_ptr<MotionPreset>* preset = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        preset = new std::shared_ptr<MotionPreset>(
            std::make_shared<MotionPreset>(Orbel::Foundation::makeString(QLatin1String(PresetKeys::UserPrefix))));
    });
    return *preset;
}

QString MotionPreset::key(const char* name) const
{
    // Nothing is put between prefix and name, so the prefix has to bring its own separator.
    return Orbel::Foundation::getQString(m_prefix) + QLatin1String(name);
}

int MotionPreset::type() const
{
    // A stored 9 reads as 6 and a stored -1 as 0, so callers get a value of the enum. Text that is
    // not a number converts to 0, which is also the default.
    return within(SettingsReader()->value(key(PresetKeys::Type), int(ZoomAndPan)).toInt(), int(ZoomAndPan),
                  int(RandomChoice));
}

void MotionPreset::setType(int type)
{
    QSettings().setValue(key(PresetKeys::Type), within(type, int(ZoomAndPan), int(RandomChoice)));
}

float MotionPreset::zoom() const
{
    return realSetting(key(PresetKeys::Zoom), DefaultZoom, LargestZoom);
}

void MotionPreset::setZoom(float zoom)
{
    setRealSetting(key(PresetKeys::Zoom), zoom, LargestZoom);
}

bool MotionPreset::randomZoomEnabled() const
{
    return SettingsReader()->value(key(PresetKeys::RandomizeZoom), false).toBool();
}

void MotionPreset::setRandomZoomEnabled(bool enabled)
{
    QSettings().setValue(key(PresetKeys::RandomizeZoom), enabled);
}

float MotionPreset::rotation() const
{
    return realSetting(key(PresetKeys::Rotation), DefaultRotation, LargestRotation);
}

void MotionPreset::setRotation(float degrees)
{
    setRealSetting(key(PresetKeys::Rotation), degrees, LargestRotation);
}

bool MotionPreset::randomRotationEnabled() const
{
    return SettingsReader()->value(key(PresetKeys::RandomizeRotation), false).toBool();
}

void MotionPreset::setRandomRotationEnabled(bool enabled)
{
    QSettings().setValue(key(PresetKeys::RandomizeRotation), enabled);
}

bool MotionPreset::keepMotionInsideEnabled() const
{
    return SettingsReader()->value(key(PresetKeys::KeepMotionInside), false).toBool();
}

void MotionPreset::setKeepMotionInsideEnabled(bool enabled)
{
    QSettings().setValue(key(PresetKeys::KeepMotionInside), enabled);
}

void MotionPreset::updateMotionPath(const std::shared_ptr<NewMotionPath>& motion_path) const
{
    const auto photo = motion_path->imageSetEntryX();
    if (!photo)
        return;

    namespace BagKeys = Orbel::MotionFramework::BasicMotionPathPresetKeys;
    // Filled through the getters, so the values are already within their bounds.
    Orbel::Foundation::Properties settings;
    settings.setPropertyForKey(type(), BagKeys::MotionType);
    settings.setPropertyForKey(zoom(), BagKeys::Zoom);
    settings.setPropertyForKey(randomZoomEnabled(), BagKeys::RandomizeZoom);
    settings.setPropertyForKey(rotation(), BagKeys::Rotation);
    settings.setPropertyForKey(randomRotationEnabled(), BagKeys::RandomizeRotation);
    settings.setPropertyForKey(keepMotionInsideEnabled(), BagKeys::ConstrainMotion);

    const float aspectRatio = motion_path->aspectRatio();
    // The base is the whole photo at its natural size, with its corner at the origin.
    const Orbel::geometry::Rectangle base(Orbel::geometry::Point(0.0f, 0.0f), photo->naturalSize());
    std::vector<std::shared_ptr<KeyFrame>> presetKeyFrames;
    Orbel::MotionFramework::applyBasicMotionPathPreset(settings, aspectRatio, base, presetKeyFrames);

    // Tested before the first change to the path, so that a failure leaves the path as it was.
    DoThrowCheck(motion_path->keyFrameCount() > 0);
    // Key frames go from the end, so the first ones stay: a path of 5 and a preset of 2 takes
    // three removals.
    while (motion_path->keyFrameCount() > presetKeyFrames.size())
        motion_path->removeKeyFrame(motion_path->lastKeyFrame(), true);
    // The full-height frame given here is only a start value; the loop below replaces it with the
    // preset's frame.
    while (motion_path->keyFrameCount() < presetKeyFrames.size())
        motion_path->insertKeyFrame(
            DocumentModel::defaultKeyFrameWithFrame(Orbel::geometry::Rectangle(0.0f, 0.0f, aspectRatio, 1.0f)),
            nullptr);

    const Preferences& preferences = *Preferences::instance();
    // Both lists have the same length by now, so index i names a key frame in each.
    for (unsigned int i = 0; i < presetKeyFrames.size(); ++i) {
        const auto& preset = presetKeyFrames[i];
        const auto keyFrame = motion_path->keyFrameAtIndex(i);
        // Eases are set only where the preset marks a motion endpoint; other key frames keep the
        // eases they have.
        if (preset->isMotionEndpoint())
            keyFrame->setEaseInEnabled(preferences.easeInEnabled(), preferences.easeInPercentage(),
                                       preferences.easeOutEnabled(), preferences.easeOutPercentage(), true);
        keyFrame->setFrameRectangle(preset->frameRectangle());
        keyFrame->setIsStraight(preset->isStraight());
        keyFrame->setTotalRotation(preset->totalRotation());
    }
}
