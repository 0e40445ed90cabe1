#pragma once
// How the camera moves over one slide of a theme build, in relative terms: the zoom and the place of
// the start and end frames inside the picture, each as a fraction, and the rotations at both ends. The
// slide entry that owns it turns it into the two end frames of the slide's motion path. Archive type
// "motion-description". Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/ArchiveNames.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class SlideEntry;

// A snapshot of every value of a description, compared and restored as one.
struct MotionDescriptionState {
    unsigned int motionType = 0;
    float startZoom = 0;
    float startX = 0;
    float startY = 0;
    float startRotationRadians = 0;
    float endZoom = 0;
    float endX = 0;
    float endY = 0;
    float endRotationRadians = 0;
    bool sameZoom = false;

    // Equal types and flags, and every real closer than 0.0001.
    bool isEqual(const MotionDescriptionState& other) const;
};

class MotionDescription : public Foundation::Observable,
                          public Foundation::Unarchivable,
                          public Foundation::Archivable {
public:
    // Key-value coding keys, also the names of the archive's children.
    static constexpr const wchar_t* MotionTypeKey = ArchiveNames::Slides::MotionType;
    static constexpr const wchar_t* StartZoomKey = ArchiveNames::Slides::StartZoom;
    static constexpr const wchar_t* StartXKey = ArchiveNames::Slides::StartX;
    static constexpr const wchar_t* StartYKey = ArchiveNames::Slides::StartY;
    static constexpr const wchar_t* StartRotationKey = ArchiveNames::Slides::StartRotationRadians;
    static constexpr const wchar_t* EndZoomKey = ArchiveNames::Slides::EndZoom;
    static constexpr const wchar_t* EndXKey = ArchiveNames::Slides::EndX;
    static constexpr const wchar_t* EndYKey = ArchiveNames::Slides::EndY;
    static constexpr const wchar_t* EndRotationKey = ArchiveNames::Slides::EndRotationRadians;
    static constexpr const wchar_t* SameZoomKey = ArchiveNames::Slides::SameZoom;

    // Type 6, centred frames, zooming in from 1 to 0.7 or, with a chance of one half (rand()), out
    // from 0.7 to 1.
    MotionDescription();
    // The values as they are; no owner.
    explicit MotionDescription(const std::shared_ptr<const MotionDescription>& other);
    ~MotionDescription() override;

    SlideEntry* slideEntry() const { return m_slide_entry; }
    // Set by the entry that makes the description.
    void setSlideEntry(SlideEntry* entry) { m_slide_entry = entry; }

    unsigned int motionType() const { return m_motion_type; }
    float startZoom() const { return m_start_zoom; }
    float startX() const { return m_start_x; }
    float startY() const { return m_start_y; }
    float startRotationInRadians() const { return m_start_rotation; }
    float endZoom() const { return m_end_zoom; }
    float endX() const { return m_end_x; }
    float endY() const { return m_end_y; }
    float endRotationInRadians() const { return m_end_rotation; }
    bool sameZoom() const { return m_same_zoom; }

    // Each announces its key, even for an unchanged value, and stores the value unchecked.
    void setMotionType(unsigned int motionType);
    void setStartZoom(float zoom);
    void setStartX(float x);
    void setStartY(float y);
    void setStartRotationInRadians(float radians);
    void setEndZoom(float zoom);
    void setEndX(float x);
    void setEndY(float y);
    void setEndRotationInRadians(float radians);
    void setSameZoom(bool sameZoom);

    // The start and end frames inside the master frame for frames of the aspect ratio (width over
    // height). Zooms above 1 give frames larger than the master frame; nothing is clamped.
    void calculateFramesWithMasterFrame(const geometry::Rectangle& masterFrame, float aspectRatio,
                                        geometry::Rectangle& startFrame, geometry::Rectangle& endFrame) const;
    // The reverse for one end: its place (limited to 0..1) and zoom, set in the order x, y, zoom.
    void setStartFrame(const geometry::Rectangle& masterFrame, float aspectRatio, const geometry::Rectangle& frame);
    void setEndFrame(const geometry::Rectangle& masterFrame, float aspectRatio, const geometry::Rectangle& frame);

    std::shared_ptr<MotionDescriptionState> getState() const;
    // Through the setters, in the order of the values.
    void setState(const std::shared_ptr<const MotionDescriptionState>& state);

    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    // "<entry>.motionDescription"; null without an owner that has a specifier.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // One child per value, named by its key.
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // The children present are stored without announcement; absent ones leave the value.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    template <typename T>
    void change(T& member, T value, const Foundation::String& key);
    // The zoom and the fractions of one end from a frame.
    void setEndFrom(const geometry::Rectangle& masterFrame, float aspectRatio, const geometry::Rectangle& frame,
                    bool start);
    // The value of the real of that key; null for another key.
    float* realForKey(const Foundation::String& key);

    SlideEntry* m_slide_entry = nullptr;
    unsigned int m_motion_type = 6;
    float m_start_zoom = 1.0f;
    float m_start_x = 0.5f;
    float m_start_y = 0.5f;
    float m_start_rotation = 0;
    float m_end_zoom = 0.7f;
    float m_end_x = 0.5f;
    float m_end_y = 0.5f;
    float m_end_rotation = 0;
    bool m_same_zoom = false;
};

} // namespace Orbel::MotionFramework
