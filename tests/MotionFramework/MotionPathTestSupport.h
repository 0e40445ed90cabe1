#pragma once
// Motion paths for tests: key frames from short descriptions, and a container that records the
// duration reports of the clip it holds.
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

#include "OrbelFoundation/NamedSpecifier.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include <QString>

#include <utility>
#include <vector>

namespace Kinemora::Testing {

using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;

inline std::shared_ptr<KeyFrame> keyFrame(bool endpoint, float hold, float motion,
                                          const Orbel::geometry::Rectangle& frame = Orbel::geometry::Rectangle())
{
    return std::make_shared<KeyFrame>(endpoint, MediaTime(hold), MediaTime(motion), false, 0.2f, false, 0.8f, frame,
                                      true, Orbel::geometry::Point(), Orbel::geometry::Point(), true, 0.0f);
}

inline std::shared_ptr<NewMotionPath> motionPath(const std::vector<std::shared_ptr<KeyFrame>>& keyFrames,
                                                 float aspectRatio = 4.0f / 3.0f)
{
    return NewMotionPath::newMotionPath(keyFrames, nullptr, aspectRatio);
}

// A motion path over the photo file at `path`, upright, of the given stored size.
inline std::shared_ptr<NewMotionPath> motionPathOfPhotoFile(const QString& path, const Orbel::geometry::Size& size,
                                                            const std::vector<std::shared_ptr<KeyFrame>>& keyFrames,
                                                            float aspectRatio)
{
    using Orbel::MotionFramework::ImageSetEntry;
    using Orbel::MotionFramework::MediaReference;
    auto entry = std::make_shared<ImageSetEntry>();
    entry->initialize(
        std::make_shared<MediaReference>(Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str()),
                                         MediaReference::MEDIA_ROLE_IMAGE),
        ImageSetEntry::ROTATE_0, Orbel::Foundation::Data(), size);
    return NewMotionPath::newMotionPath(keyFrames, entry, aspectRatio);
}

// Holds one clip at time 0 and gives it the specifier "document.clip".
class RecordingClipContainer : public Orbel::MotionFramework::NewClipContainer {
public:
    using Clip = Orbel::MotionFramework::NewClip;
    using Time = Orbel::MotionFramework::MediaTime;

    void hold(const std::shared_ptr<Clip>& clip)
    {
        m_clip = clip;
        clip->setClipContainer(std::static_pointer_cast<NewClipContainer>(shared_from_this()));
    }

    unsigned int clipCount() const override { return m_clip ? 1 : 0; }
    std::shared_ptr<Clip> clipAtIndex(unsigned int) const override { return m_clip; }
    unsigned int indexOfClip(const std::shared_ptr<Clip>& clip) const override
    {
        return clip == m_clip ? 0 : Orbel::MotionFramework::NOT_FOUND;
    }
    std::list<std::shared_ptr<Clip>> clips() const override { return {m_clip}; }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<Clip>&) const override
    {
        return std::make_shared<Orbel::Foundation::PropertySpecifier>(
            std::make_shared<Kinemora::Testing::NamedSpecifier>(L"document"), L"clip");
    }
    void containedClipDurationChanged(const std::shared_ptr<Clip>&, const Time& oldDuration,
                                      const Time& newDuration) override
    {
        reports.emplace_back(oldDuration.seconds(), newDuration.seconds());
    }
    Time startTimeForClip(const std::shared_ptr<Clip>&) const override { return Time(); }
    Time endTimeForClip(const std::shared_ptr<Clip>& clip) const override { return clip->duration(); }
    int clipType() const override { return 1; }

    std::shared_ptr<Clip> copy(bool) const override { return nullptr; }
    int clipMediaType() const override { return 1; }
    void calculateEndTime(Time& first, Time& second) const override { first = second = duration(); }
    Time duration() const override { return m_clip ? m_clip->duration() : Time(); }
    float aspectRatio() const override { return 4.0f / 3.0f; }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override { return nullptr; }

    std::vector<std::pair<float, float>> reports;

private:
    std::shared_ptr<Clip> m_clip;
};

} // namespace Kinemora::Testing
