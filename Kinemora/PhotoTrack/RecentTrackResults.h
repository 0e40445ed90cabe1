#pragma once
// What was worked out from the last few photo tracks asked about (a key-frame numbering, a sequence index),
// each kept with the change count it was made at (the model's structure change count, or a narrower count
// of what the result reads): a kept result is used only while the count is the same and its track lives,
// and holds the track weakly.
// Thread contract: an instance belongs to one thread (its users keep one thread_local).
#include "OrbelFoundation/StructureChanges.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Orbel::MotionFramework {

template <typename Track, typename Result, std::size_t KeptTracks = 4>
class RecentTrackResults {
public:
    using ChangeCount = std::uint64_t (*)();

    explicit RecentTrackResults(ChangeCount changeCount = Foundation::structureChangeCount)
        : m_change_count(changeCount)
    {
    }

    // The result kept for the track, else what make() returns, kept unless the structure changed meanwhile.
    template <typename Make>
    std::shared_ptr<const Result> resultFor(const Track& track, Make make)
    {
        const std::uint64_t now = m_change_count();
        for (const Entry& entry : m_entries)
            if (entry.result && entry.changeCount == now && entry.track.lock().get() == &track)
                return entry.result;
        std::shared_ptr<const Result> result = make();
        // Counted again: a walk changes nothing, but a result made while something did is not kept.
        if (m_change_count() == now)
            replaceable(now) = {track.shared_from_this(), now, result};
        return result;
    }

    // Keeps the result as the track's at the count now, in place of one kept before.
    void keep(const Track& track, std::shared_ptr<const Result> result)
    {
        const std::uint64_t now = m_change_count();
        for (Entry& entry : m_entries)
            if (entry.track.lock().get() == &track) {
                entry = {track.shared_from_this(), now, std::move(result)};
                return;
            }
        replaceable(now) = {track.shared_from_this(), now, std::move(result)};
    }

private:
    struct Entry {
        std::weak_ptr<const Track> track;
        std::uint64_t changeCount = 0;
        std::shared_ptr<const Result> result;
    };

    // A place for a new result: one made before the last structural change or of a track gone, else the
    // places in turn.
    Entry& replaceable(std::uint64_t now)
    {
        for (Entry& entry : m_entries)
            if (entry.changeCount != now || entry.track.expired())
                return entry;
        Entry& entry = m_entries[m_next_replaced];
        m_next_replaced = (m_next_replaced + 1) % KeptTracks;
        return entry;
    }

    ChangeCount m_change_count;
    std::array<Entry, KeptTracks> m_entries;
    std::size_t m_next_replaced = 0; // when every result is of the count now
};

} // namespace Orbel::MotionFramework
