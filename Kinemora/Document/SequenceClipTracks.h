#pragma once
// Which photo track holds each sequence clip: one walk of every photo track, kept until the model's
// structure changes (OrbelFoundation's structure change count) or the tracks asked about are others. Clips
// are keys by address only and the tracks are held weakly, so it keeps no model object alive.
// Thread contract: main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orbel::MotionFramework {
class NewClip;
class NewConnectedClip;
} // namespace Orbel::MotionFramework

class SequenceClipTracks {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // The index in `tracks` of the first one whose sequence holds the clip; None when no track does.
    std::size_t indexOf(const Orbel::MotionFramework::NewClip* clip,
                        const std::vector<std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>>& tracks);
    // How many times the tracks were walked.
    unsigned int walks() const { return m_walks; }

private:
    bool isKeptFor(const std::vector<std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>>& tracks) const;

    bool m_kept = false;
    std::uint64_t m_change_count = 0;
    std::vector<std::weak_ptr<Orbel::MotionFramework::NewConnectedClip>> m_tracks;
    std::unordered_map<const Orbel::MotionFramework::NewClip*, std::size_t> m_track_of_clip;
    unsigned int m_walks = 0;
};
