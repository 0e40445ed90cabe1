#pragma once
// The role of a track clip, stored as its clip type.
namespace Orbel::MotionFramework {

enum TrackRole : unsigned int {
    MasterClipRole = 0,
    PhotoTrackRole = 1,
    AudioTrackRole = 2,
    ObjectTrackRole = 3,
};

inline bool isTrackRole(unsigned int clipType)
{
    return clipType <= ObjectTrackRole;
}

} // namespace Orbel::MotionFramework
