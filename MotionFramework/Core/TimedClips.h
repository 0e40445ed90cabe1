#pragma once
// The clips of one timing report, in order: a list given whole, or a run of a container's clips that is
// taken from the container at its first reading. A report of every clip after an edit in a long track then
// costs nothing while no listener reads its clips.
// Thread contract: main thread only, read while the report is delivered (the run is read from the model).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Orbel::MotionFramework {

class NewClip;

class TimedClips {
public:
    using ClipList = std::vector<std::shared_ptr<NewClip>>;

    TimedClips() = default;
    // The given clips.
    TimedClips(ClipList clips)
        : m_count(clips.size())
        , m_clips(std::move(clips))
    {
    }
    // `count` clips that `read` lists when they are first asked for.
    TimedClips(std::size_t count, std::function<ClipList()> read)
        : m_count(count)
        , m_read(std::move(read))
    {
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // The clips, read once and kept for the other listeners of the same report.
    const ClipList& list() const
    {
        if (!m_clips)
            m_clips = m_read ? m_read() : ClipList();
        return *m_clips;
    }

private:
    std::size_t m_count = 0;
    std::function<ClipList()> m_read;
    mutable std::optional<ClipList> m_clips;
};

} // namespace Orbel::MotionFramework
