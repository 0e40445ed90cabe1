#pragma once
// How a photo's motion path is laid out: the kind of movement, the zoom, the turn, whether zoom and turn
// are drawn at random for each photo and whether the camera stays inside the photo. A preset is a group
// of settings keys under a prefix; nothing is cached, every getter and setter opens the settings store.
// Values are clamped on write and on read; a NaN is never written and reads as the default.
// Thread contract: main thread only (the settings store, and the C library's random generator).
#include <memory>

#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {
class NewMotionPath;
}

class MotionPreset {
public:
    // The kinds of movement, in the order of the dialogs' menus.
    enum MotionType {
        ZoomAndPan = 0,
        ZoomOnly = 1,
        PanOnly = 2,
        HorizontalPan = 3,
        VerticalPan = 4,
        NoMotion = 5,
        RandomChoice = 6
    };

    explicit MotionPreset(const Orbel::Foundation::String& prefix);

    // The preset applied to received photos ("import-") and the one of the motion templates ("user-"):
    // one object each, made on the first call and kept until the process ends.
    static std::shared_ptr<MotionPreset> presetForImport();
    static std::shared_ptr<MotionPreset> presetForUser();

    // 0 to 6 (MotionType); ZoomAndPan by default.
    int type() const;
    void setType(int type);
    // 0 to 2, the zoomed frame's share of the base; 0.7 by default.
    float zoom() const;
    void setZoom(float zoom);
    bool randomZoomEnabled() const;
    void setRandomZoomEnabled(bool enabled);
    // 0 to 90 degrees; 0 by default.
    float rotation() const;
    void setRotation(float degrees);
    bool randomRotationEnabled() const;
    void setRandomRotationEnabled(bool enabled);
    // The frames stay inside the photo; off by default.
    bool keepMotionInsideEnabled() const;
    void setKeepMotionInsideEnabled(bool enabled);

    // Gives a photo's path the preset's two key frames: extra key frames are removed keeping the path's
    // timing, a single one gets a second; eases come from the preferences, frames, straightness and
    // rotations from the preset, and hold, travel and handles stay. A path whose picture is not a photo
    // file is left alone; a path without key frames is a failed check that changes nothing (the random
    // generator has advanced).
    void updateMotionPath(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motion_path) const;

private:
    QString key(const char* name) const;

    Orbel::Foundation::String m_prefix;
};
