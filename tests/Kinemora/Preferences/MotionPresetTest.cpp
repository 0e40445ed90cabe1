// Motion presets: their settings under the two prefixes, and the two key frames they give a photo's path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <QSettings>

#include "Kinemora/Preferences/MotionPreset.h"
#include "PhotoPathSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::keyFrame;
using Kinemora::Testing::photoPath;
using Orbel::geometry::Rectangle;

namespace {

// Exercises the motion presets for import and for user as thin layers over QSettings, where a
// preset's values lie under its own prefix. Values go in either through a setter or straight into
// the store, and are then checked both as stored and as the getters return them. That keeps the
// two guards apart: setters limit what is written, getters limit what is read without correcting
// the store. One test goes on to a photo's path, to see that a bad stored value does not reach its
// key frames.
class MotionPresetTest : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(MotionPresetTest, NothingStoredGivesTheDefaultsForBothPrefixes)
{
    for (const auto& preset : {MotionPreset::presetForImport(), MotionPreset::presetForUser()}) {
        EXPECT_EQ(preset->type(), 0);
        EXPECT_EQ(preset->zoom(), 0.7f);
        EXPECT_EQ(preset->rotation(), 0.0f);
        EXPECT_FALSE(preset->randomZoomEnabled());
        EXPECT_FALSE(preset->randomRotationEnabled());
        EXPECT_FALSE(preset->keepMotionInsideEnabled());
    }
    // Compares pointers: a prefix has one shared object, and the two prefixes have different ones.
    EXPECT_EQ(MotionPreset::presetForImport(), MotionPreset::presetForImport());
    EXPECT_NE(MotionPreset::presetForImport(), MotionPreset::presetForUser());
}

// A write through a preset (or a value put straight into the store under the preset's key), what the
// store then holds and what the getter reads.
struct PresetCase {
    const char* what;
    // Gets the prefix as well, for writes that go past the preset and must build the full key
    // themselves.
    std::function<void(MotionPreset&, const QString& prefix)> write;
    // Without the prefix, so that one case serves both presets.
    const char* key;
    // Doubles hold the whole-number type as well as the float settings. The numbers in the table
    // are exact in float too, so they can be compared for equality.
    double stored;
    std::function<double(const MotionPreset&)> read;
    double readBack;
};

// Makes a write that leaves the preset out, to put values into the store that a setter would have
// limited. The key is kept as a pointer, so it has to outlive the function; the callers pass
// literals.
std::function<void(MotionPreset&, const QString&)> store(const char* key, const QVariant& value)
{
    return [key, value](MotionPreset&, const QString& prefix) {
        QSettings().setValue(prefix + QLatin1String(key), value);
    };
}

TEST_F(MotionPresetTest, ValuesAreClampedOnWriteAndOnRead)
{
    const auto zoom = [](const MotionPreset& p) { return double(p.zoom()); };
    const auto rotation = [](const MotionPreset& p) { return double(p.rotation()); };
    const auto type = [](const MotionPreset& p) { return double(p.type()); };
    // The limits are 0 to 2 for the zoom, 0 to 90 for the rotation and 0 to 6 for the type. A
    // setter given zoom 3 stores 2, while a 5 already in the store stays 5 and only reads as 2.
    const std::vector<PresetCase> cases = {
        {"zoom 3 stores 2", [](MotionPreset& p, const QString&) { p.setZoom(3); }, "motion-zoom", 2, zoom, 2},
        {"zoom -1 stores 0", [](MotionPreset& p, const QString&) { p.setZoom(-1); }, "motion-zoom", 0, zoom, 0},
        {"zoom 1.25 stays", [](MotionPreset& p, const QString&) { p.setZoom(1.25f); }, "motion-zoom", 1.25, zoom, 1.25},
        {"stored zoom 5 reads 2", store("motion-zoom", 5.0), "motion-zoom", 5, zoom, 2},
        {"rotation 100 stores 90", [](MotionPreset& p, const QString&) { p.setRotation(100); }, "motion-rotation", 90,
         rotation, 90},
        {"rotation -4 stores 0", [](MotionPreset& p, const QString&) { p.setRotation(-4); }, "motion-rotation", 0,
         rotation, 0},
        {"stored rotation 400 reads 90", store("motion-rotation", 400.0), "motion-rotation", 400, rotation, 90},
        {"type 9 stores 6", [](MotionPreset& p, const QString&) { p.setType(9); }, "motion-type", 6, type, 6},
        {"type -2 stores 0", [](MotionPreset& p, const QString&) { p.setType(-2); }, "motion-type", 0, type, 0},
        {"stored type -3 reads 0", store("motion-type", -3), "motion-type", -3, type, 0},
        {"stored type 8 reads 6", store("motion-type", 8), "motion-type", 8, type, 6},
    };
    const std::vector<std::pair<QString, std::shared_ptr<MotionPreset>>> presets = {
        {"import-", MotionPreset::presetForImport()}, {"user-", MotionPreset::presetForUser()}};
    for (const auto& prefixAndPreset : presets) {
        const QString& prefix = prefixAndPreset.first;
        MotionPreset& preset = *prefixAndPreset.second;
        for (const PresetCase& c : cases) {
            SCOPED_TRACE(prefix.toStdString() + c.what);
            // A value left by the case before could otherwise pass for the result of this one.
            QSettings().clear();
            c.write(preset, prefix);
            EXPECT_EQ(QSettings().value(prefix + QLatin1String(c.key)).toDouble(), c.stored);
            EXPECT_EQ(c.read(preset), c.readBack);
        }
    }
}

TEST_F(MotionPresetTest, FlagsAreStoredAsGiven)
{
    auto& preset = *MotionPreset::presetForUser();
    preset.setRandomZoomEnabled(true);
    preset.setRandomRotationEnabled(true);
    preset.setKeepMotionInsideEnabled(true);
    EXPECT_TRUE(QSettings().value("user-motion-randomize-zoom").toBool());
    EXPECT_TRUE(QSettings().value("user-motion-randomize-rotation").toBool());
    // This key has no "motion-" in it, unlike the other preset keys.
    EXPECT_TRUE(QSettings().value("user-inside-key-frames").toBool());
    EXPECT_TRUE(preset.randomZoomEnabled() && preset.randomRotationEnabled() && preset.keepMotionInsideEnabled());
}

TEST_F(MotionPresetTest, ThePresetsDoNotShareValues)
{
    // The user preset gets a zoom and a type, the import preset a rotation, and each is then asked
    // for what only the other was given.
    MotionPreset::presetForUser()->setZoom(1.5f);
    MotionPreset::presetForUser()->setType(MotionPreset::VerticalPan);
    MotionPreset::presetForImport()->setRotation(20);
    EXPECT_EQ(MotionPreset::presetForImport()->zoom(), 0.7f);
    EXPECT_EQ(MotionPreset::presetForImport()->type(), 0);
    EXPECT_EQ(MotionPreset::presetForUser()->rotation(), 0.0f);
    // Another object of the same prefix reads the same store.
    EXPECT_EQ(MotionPreset(L"user-").zoom(), 1.5f);
}

TEST_F(MotionPresetTest, AStoredNaNReadsAsTheDefaultAndIsNeverWritten)
{
    // Comparisons with NaN are false, so limiting by comparison alone could let it through. The
    // getters give the default instead.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* prefix : {"import-", "user-"}) {
        SCOPED_TRACE(prefix);
        QSettings().setValue(QLatin1String(prefix) + "motion-zoom", nan);
        QSettings().setValue(QLatin1String(prefix) + "motion-rotation", nan);
    }
    for (const auto& preset : {MotionPreset::presetForImport(), MotionPreset::presetForUser()}) {
        EXPECT_EQ(preset->zoom(), 0.7f);
        EXPECT_EQ(preset->rotation(), 0.0f);
    }

    // The key frames of such a preset are finite: a NaN would reach the document's archive.
    std::srand(11);
    const auto path = photoPath({keyFrame(true, 1, 4), keyFrame(true, 1, 0)});
    // Runs with the NaN zoom and rotation still stored under the import prefix.
    MotionPreset::presetForImport()->updateMotionPath(path);
    for (const auto& k : path->keyFrames()) {
        const Rectangle frame = k->frameRectangle();
        EXPECT_TRUE(std::isfinite(frame.origin.x()) && std::isfinite(frame.origin.y())
                    && std::isfinite(frame.size.width) && std::isfinite(frame.size.height))
            << frame;
        EXPECT_TRUE(std::isfinite(k->totalRotation()));
    }

    auto& preset = *MotionPreset::presetForUser();
    // Good values first replace the stored NaN, so that the NaN writes after them have something
    // to leave untouched: 1.5 and 30 must remain.
    preset.setZoom(1.5f);
    preset.setRotation(30);
    preset.setZoom(float(nan));
    preset.setRotation(float(nan));
    EXPECT_EQ(QSettings().value("user-motion-zoom").toDouble(), 1.5);
    EXPECT_EQ(QSettings().value("user-motion-rotation").toDouble(), 30.0);
}

} // namespace
