#pragma once
// The clips, key frames and composition of version-4 documents, read from their keyed archive and
// converted into the current model. Every time, duration, frame, control point, rotation, ratio and volume
// is repaired on its way into the model, so nothing non-finite or negative reaches it. A connector or
// compositor whose clip converts to nothing is left out of its converted clip, with a warning.
// Thread contract: one thread at a time.
#include "Kinemora/LegacyImport/EffectReadersV4.h"
#include "Kinemora/LegacyImport/ImageSourceReadersV4.h"
#include "Kinemora/LegacyImport/OldSoundFields.h"
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace Orbel::MotionFramework {
class ClipCompositor;
class ClipConnector;
class KeyFrame;
class NewClip;
class NewCompositedClip;
} // namespace Orbel::MotionFramework

namespace Kinemora::Platform {
class KeyedUnarchiver;
}

// A clip of a kind without counterpart converts to nothing.
class BaseClipV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit BaseClipV4(Kinemora::Platform::KeyedUnarchiver& coder);
    virtual std::shared_ptr<Orbel::MotionFramework::NewClip> clip() const;

    const std::shared_ptr<Kinemora::Platform::KeyedDictionary>& clipAttributes() const { return m_clip_attributes; }

private:
    std::shared_ptr<Kinemora::Platform::KeyedDictionary> m_clip_attributes;
};

class ClipConnectorV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit ClipConnectorV4(Kinemora::Platform::KeyedUnarchiver& coder);
    std::shared_ptr<Orbel::MotionFramework::ClipConnector> clipConnector() const;

    const std::shared_ptr<BaseClipV4>& clip() const { return m_clip; }
    const std::shared_ptr<TransitionV4>& transition() const { return m_transition; }

private:
    std::shared_ptr<BaseClipV4> m_clip;
    std::shared_ptr<TransitionV4> m_transition;
};

class ConnectedClipV4 : public BaseClipV4 {
public:
    explicit ConnectedClipV4(Kinemora::Platform::KeyedUnarchiver& coder);
    std::shared_ptr<Orbel::MotionFramework::NewClip> clip() const override;

    const std::vector<std::shared_ptr<ClipConnectorV4>>& clipConnectors() const { return m_clip_connectors; }
    float aspectRatio() const { return m_aspect_ratio; }
    int clipType() const { return m_clip_type; }

private:
    std::vector<std::shared_ptr<ClipConnectorV4>> m_clip_connectors;
    float m_aspect_ratio = 0;
    int m_clip_type = 0;
};

class ClipCompositorV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit ClipCompositorV4(Kinemora::Platform::KeyedUnarchiver& coder);
    std::shared_ptr<Orbel::MotionFramework::ClipCompositor> clipCompositor() const;

    const std::shared_ptr<BaseClipV4>& clip() const { return m_clip; }
    float startTime() const { return m_start_time; }
    QRectF frame() const { return m_frame; }

private:
    std::shared_ptr<BaseClipV4> m_clip;
    float m_start_time = 0;
    QRectF m_frame;
};

class CompositedClipV4 : public BaseClipV4 {
public:
    explicit CompositedClipV4(Kinemora::Platform::KeyedUnarchiver& coder);
    std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> compositedClip() const;
    std::shared_ptr<Orbel::MotionFramework::NewClip> clip() const override;

    const std::vector<std::shared_ptr<ClipCompositorV4>>& clipCompositors() const { return m_clip_compositors; }
    float aspectRatio() const { return m_aspect_ratio; }
    int clipType() const { return m_clip_type; }

private:
    std::vector<std::shared_ptr<ClipCompositorV4>> m_clip_compositors;
    float m_aspect_ratio = 0;
    int m_clip_type = 0;
};

class GroupClipV4 : public CompositedClipV4 {
public:
    using CompositedClipV4::CompositedClipV4;
};

class MasterClipV4 : public GroupClipV4 {
public:
    using GroupClipV4::GroupClipV4;
};

class AudioClipV4 : public BaseClipV4, public OldSoundFields {
public:
    explicit AudioClipV4(Kinemora::Platform::KeyedUnarchiver& coder);
    // A clip with a URL and no media reference references that file in the audio role.
    std::shared_ptr<Orbel::MotionFramework::NewClip> clip() const override;

    const std::shared_ptr<MediaReferenceV4>& mediaReference() const { return m_media_reference; }
    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& URL() const { return m_url; }
    float duration() const { return m_duration; }

private:
    std::shared_ptr<MediaReferenceV4> m_media_reference;
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_url;
    float m_duration = 0;
};

// A plain object clip converts to nothing; titles convert through their own reader.
class ObjectClipV4 : public BaseClipV4 {
public:
    explicit ObjectClipV4(Kinemora::Platform::KeyedUnarchiver& coder);

    const QString& name() const { return m_name; }
    float duration() const { return m_duration; }
    float aspectRatio() const { return m_aspect_ratio; }

private:
    QString m_name;
    float m_duration = 0;
    float m_aspect_ratio = 0;
};

// No conversion: the loader reads the same keys at the archive's top level.
class MotionModelV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit MotionModelV4(Kinemora::Platform::KeyedUnarchiver& coder);

    const QString& displayName() const { return m_display_name; }
    const std::shared_ptr<CompositedClipV4>& compositedClip() const { return m_composited_clip; }
    float aspectRatio() const { return m_aspect_ratio; }
    const std::shared_ptr<Kinemora::Platform::KeyedColor>& backgroundColor() const { return m_background_color; }

private:
    float m_aspect_ratio = 0;
    std::shared_ptr<Kinemora::Platform::KeyedColor> m_background_color;
    QString m_display_name;
    std::shared_ptr<CompositedClipV4> m_composited_clip;
};

// Not-finite times and eases read as the defaults hold 1, motion 5, ease-in 0.2 and ease-out 0.8.
class KeyFrameV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit KeyFrameV4(Kinemora::Platform::KeyedUnarchiver& coder);
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> keyFrame() const;

    bool isMotionEndpoint() const { return m_is_motion_endpoint; }
    float holdDuration() const { return m_hold_duration; }
    float motionDuration() const { return m_motion_duration; }
    bool easeInEnabled() const { return m_ease_in_enabled; }
    float easeIn() const { return m_ease_in; }
    bool easeOutEnabled() const { return m_ease_out_enabled; }
    float easeOut() const { return m_ease_out; }
    QRectF frame() const { return m_frame; }
    bool isStraight() const { return m_is_straight; }
    QPointF controlIn() const { return m_control_in; }
    QPointF controlOut() const { return m_control_out; }
    bool isSmooth() const { return m_is_smooth; }
    float totalRotation() const { return m_total_rotation; }

private:
    bool m_is_motion_endpoint = false;
    float m_hold_duration = 0;
    float m_motion_duration = 0;
    bool m_ease_in_enabled = false;
    float m_ease_in = 0;
    bool m_ease_out_enabled = false;
    float m_ease_out = 0;
    QRectF m_frame;
    bool m_is_straight = false;
    QPointF m_control_in;
    QPointF m_control_out;
    bool m_is_smooth = false;
    float m_total_rotation = 0;
};

class MotionPathV4 : public BaseClipV4 {
public:
    explicit MotionPathV4(Kinemora::Platform::KeyedUnarchiver& coder);
    // A source that converts to nothing (a panorama, a plain image source) or is missing becomes a blank
    // slide of the path's aspect ratio in the preferences' blank colour, with a warning.
    std::shared_ptr<Orbel::MotionFramework::NewClip> clip() const override;

    const std::vector<std::shared_ptr<KeyFrameV4>>& keyFrames() const { return m_key_frames; }
    const std::shared_ptr<ImageSourceV4>& imageSource() const { return m_image_source; }
    float aspectRatio() const { return m_aspect_ratio; }

private:
    float m_aspect_ratio = 0;
    std::vector<std::shared_ptr<KeyFrameV4>> m_key_frames;
    std::shared_ptr<ImageSourceV4> m_image_source;
};
