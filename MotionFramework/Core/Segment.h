#pragma once
// A piece of a clip's timeline: the whole clip for most clips, one stretch between key frames for a
// motion path. Segments are handles made on request; compare them with isEqual, never by identity.
// Thread contract: main thread only.
#include <cstddef>
#include <memory>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

class NewClip;

class Segment {
public:
    explicit Segment(const std::shared_ptr<NewClip>& clip)
        : m_segment_clip(clip)
    {
    }
    virtual ~Segment() = default;

    const std::shared_ptr<NewClip>& clip() const { return m_segment_clip; }

    virtual bool isEqual(const std::shared_ptr<Segment>& other) const = 0;
    virtual MediaTime duration() const = 0;
    virtual bool isLast() const = 0;

private:
    std::shared_ptr<NewClip> m_segment_clip;
};

// The left segment must be set.
bool operator==(const std::shared_ptr<Segment>& left, const std::shared_ptr<Segment>& right);
// Every segment hashes to 1: equality is by isEqual, which no hash could follow.
std::size_t hash_value(const std::shared_ptr<Segment>& segment);

} // namespace Orbel::MotionFramework
