#pragma once
// The handle on the titles and graphics of an object track: the layers of a composited track clip, bottom first.
// Thread contract: main thread only.
#include <vector>

#include "Kinemora/Tracks/DocumentTrack.h"

namespace Orbel::MotionFramework {
class NewObjectClip;
class NewCompositedClip;
} // namespace Orbel::MotionFramework

class ObjectDocumentTrack : public DocumentTrack {
public:
    // The clip must not be null.
    explicit ObjectDocumentTrack(const std::shared_ptr<Orbel::MotionFramework::NewCompositedClip>& compositedClip);

    const std::shared_ptr<Orbel::MotionFramework::NewCompositedClip>& compositedClip() const
    {
        return m_composited_clip;
    }
    // Every clip of the track; a clip of another class fails "ASSERT FAILED object_clip != NULL".
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewObjectClip>> objectClips() const;

    // True for the clips the track holds itself (by identity), not for the track clip or other tracks' clips.
    bool containsClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const override;

private:
    const std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> m_composited_clip;
};

// Wrappers of the same track clip are equal, as for the base type (boost's own operator compares addresses).
inline bool operator==(const boost::shared_ptr<ObjectDocumentTrack>& a, const boost::shared_ptr<ObjectDocumentTrack>& b)
{
    return boost::shared_ptr<DocumentTrack>(a) == boost::shared_ptr<DocumentTrack>(b);
}
inline bool operator!=(const boost::shared_ptr<ObjectDocumentTrack>& a, const boost::shared_ptr<ObjectDocumentTrack>& b)
{
    return !(a == b);
}
