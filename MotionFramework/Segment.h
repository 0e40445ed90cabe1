#pragma once
// The base of the timeline's segments: a piece of one clip that the timeline lays out as a unit (a whole
// clip, or the stretch of a motion path between two motion endpoints). Segments are handles made on
// request, so they are compared with isEqual, never by identity.
// Thread contract: main thread only.
#include <cstddef>
#include <memory>

#include "MotionFramework/MediaTime.h"

namespace Orbel::MotionFramework {

class NewClip;

class Segment {
public:
    explicit Segment(const std::shared_ptr<NewClip>& clip)
        : m_clip(clip)
    {
    }
    virtual ~Segment() = default;

    virtual bool isEqual(const std::shared_ptr<Segment>& other) const = 0;
    virtual MediaTime duration() const = 0;
    // The last segment of its clip.
    virtual bool isLast() const = 0;

    const std::shared_ptr<NewClip>& clip() const { return m_clip; }

private:
    std::shared_ptr<NewClip> m_clip;
};

// Segments are equal when the left one says so; it must be set.
inline bool operator==(const std::shared_ptr<Segment>& left, const std::shared_ptr<Segment>& right)
{
    return left->isEqual(right);
}

// Every segment hashes to 1, so hashed sets compare them with isEqual.
inline std::size_t hash_value(const std::shared_ptr<Segment>&)
{
    return 1;
}

} // namespace Orbel::MotionFramework
