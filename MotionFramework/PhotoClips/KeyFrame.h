#pragma once
// One stop of a motion path: the frame rectangle on the photo (photo pixels of the oriented photo, y up,
// unrotated), its rotation, the hold before and the motion after it, the ease of that motion, and the
// Bezier handles of the path through its centre. Owned by a std::shared_ptr; a motion path holds it and
// is held back weakly.
// Thread contract: main thread only (accelForParam is a pure function, safe anywhere).
#include <memory>

#include <boost/shared_ptr.hpp>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::MotionFramework {

class KeyFrameContainer;
class TimelineState;

class KeyFrame : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    // An endpoint without hold or motion, eases off at 0.2 and 0.8, an empty frame, straight and smooth,
    // handles on the centre, no rotation.
    KeyFrame();
    KeyFrame(bool isMotionEndpoint, MediaTime holdDuration, MediaTime motionDuration, bool easeInEnabled, float easeIn,
             bool easeOutEnabled, float easeOut, const geometry::Rectangle& frame, bool isStraight,
             const geometry::Point& controlIn, const geometry::Point& controlOut, bool isSmooth, float totalRotation);
    // Every attribute of the other key frame; no container.
    explicit KeyFrame(const std::shared_ptr<const KeyFrame>& other);
    ~KeyFrame() override;

    // Stores the values without notification (legacy import, paste).
    void initialize(bool isMotionEndpoint, MediaTime holdDuration, MediaTime motionDuration, bool easeInEnabled,
                    float easeIn, bool easeOutEnabled, float easeOut, const geometry::Rectangle& frame, bool isStraight,
                    const geometry::Point& controlIn, const geometry::Point& controlOut, bool isSmooth,
                    float totalRotation);
    // Every attribute of the other key frame through the observed setters.
    void copyFromKeyFrame(const std::shared_ptr<const KeyFrame>& other);

    static std::shared_ptr<KeyFrame> unarchiveKeyFrame(const boost::shared_ptr<Foundation::UnarchiverNode>& node);
    // Absent children keep their defaults; non-finite or negative durations and non-finite eases,
    // frames, handles and rotations are repaired.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;

    bool isMotionEndpoint() const { return m_is_motion_endpoint; }
    MediaTime holdDuration() const { return m_hold_duration; }
    MediaTime motionDuration() const { return m_motion_duration; }
    bool easeInEnabled() const { return m_ease_in_enabled; }
    // The fraction of the motion at which easing in ends.
    float easeIn() const { return m_ease_in; }
    bool easeOutEnabled() const { return m_ease_out_enabled; }
    // The fraction of the motion at which easing out begins.
    float easeOut() const { return m_ease_out; }
    const geometry::Rectangle& frameRectangle() const { return m_frame; }
    bool isStraight() const { return m_is_straight; }
    // Offsets from the frame's centre, photo pixels.
    const geometry::Point& controlIn() const { return m_control_in; }
    const geometry::Point& controlOut() const { return m_control_out; }
    bool isSmooth() const { return m_is_smooth; }
    // Degrees, unbounded.
    float totalRotation() const { return m_total_rotation; }
    // The total rotation brought into [0, 360).
    float rotation() const;

    // The timing setters also report the change to the container; none of them clamps.
    void setIsMotionEndpoint(bool isMotionEndpoint);
    void setHoldDuration(MediaTime holdDuration);
    void setMotionDuration(MediaTime motionDuration);
    void setEaseInEnabled(bool easeInEnabled);
    void setEaseIn(float easeIn);
    void setEaseOutEnabled(bool easeOutEnabled);
    void setEaseOut(float easeOut);
    // All four ease values at once: the ease in is raised to at least 0 and the ease out lowered to at
    // most 1; when they cross, both take the ease in's value when it wins, else the ease out's.
    void setEaseInEnabled(bool easeInEnabled, float easeIn, bool easeOutEnabled, float easeOut, bool easeInWins);
    // Also drops the cached thumbnail.
    void setFrameRectangle(const geometry::Rectangle& frame);
    void setTotalRotation(float totalRotation);
    void setIsStraight(bool isStraight);
    void setControlIn(const geometry::Point& controlIn);
    void setControlOut(const geometry::Point& controlOut);
    // On a smooth key frame the other handle turns to point the opposite way, taking this handle's
    // length when `sameLength`, else keeping its own.
    void setControlIn(const geometry::Point& controlIn, bool sameLength);
    void setControlOut(const geometry::Point& controlOut, bool sameLength);
    void setControlInOrOut(bool isIn, const geometry::Point& point, bool sameLength);
    // Turning smoothness on or off points the outgoing handle opposite the incoming one.
    void setIsSmoothAndModifyControlPointsIfDifferent(bool isSmooth);

    // The eased progress through a motion for the linear progress p, given the end a of the easing in
    // and the start b of the easing out (fractions of the motion). A result outside [-1e-4, 1 + 1e-4]
    // is a failed check.
    static float accelForParam(float p, float a, float b);

    // Null when in no container or the container is gone.
    std::shared_ptr<KeyFrameContainer> keyFrameContainer() const;
    // Called by the container's list operations only. A key frame whose container is still alive
    // refuses another one; null is always accepted.
    void setKeyFrameContainer(const std::shared_ptr<KeyFrameContainer>& container);

    // The picture of this key frame's frame, cached by the motion path.
    boost::shared_ptr<Imaging::ImageModel> cachedThumbnail() const { return m_cached_thumbnail; }
    void setCachedThumbnail(const boost::shared_ptr<Imaging::ImageModel>& thumbnail) const;
    void releaseCachedThumbnail() const;

    std::shared_ptr<TimelineState> getTimelineState() const;
    void setTimelineState(const std::shared_ptr<TimelineState>& state);

    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

private:
    // The observed change of one attribute: nothing when equal. Timing changes are also reported to
    // the container between the announcements.
    template <typename T>
    void changeAttribute(T& member, const T& value, const wchar_t* key, bool isTiming = false);

    bool m_is_motion_endpoint = true;
    MediaTime m_hold_duration;
    MediaTime m_motion_duration;
    bool m_ease_in_enabled = false;
    float m_ease_in = 0.2f;
    bool m_ease_out_enabled = false;
    float m_ease_out = 0.8f;
    geometry::Rectangle m_frame;
    bool m_is_straight = true;
    geometry::Point m_control_in;
    geometry::Point m_control_out;
    bool m_is_smooth = true;
    float m_total_rotation = 0.0f;
    std::weak_ptr<KeyFrameContainer> m_motion_path;
    mutable boost::shared_ptr<Imaging::ImageModel> m_cached_thumbnail;
};

} // namespace Orbel::MotionFramework
