/*
 * Maps dragged tracks to target tracks, treating each clip kind on its own. Tracks are numbered
 * within their kind, the walk from the clicked track to the pointer's track gives each kind a
 * shift, and the shifted numbers are brought back into range and paired in order. Distinct tracks
 * therefore stay distinct, and clips stay on tracks of their kind.
 */
#include "Kinemora/Timeline/Drags/CrossTrackMapping.h"

#include <map>

namespace {

// The new indexes of one kind kept inside its `count` tracks, each still distinct.
void keepInsideTracksOfKind(std::set<long>& indexes, long count)
{
    if (indexes.empty())
        return;
    // A kind has one shift, so its indexes can leave the range at one end only, hence the return
    // below. {-1, 0, 2} becomes {0, 1, 2}: -1 is removed, 0 is taken, 1 is free.
    if (*indexes.begin() < 0) {
        while (*indexes.begin() < 0) {
            const long lowest = *indexes.begin();
            indexes.erase(indexes.begin());
            long free = lowest + 1;
            while (indexes.count(free))
                ++free;
            indexes.insert(free);
        }
        return;
    }
    while (*indexes.rbegin() >= count) {
        const long highest = *indexes.rbegin();
        indexes.erase(std::prev(indexes.end()));
        long free = highest - 1;
        while (indexes.count(free))
            --free;
        indexes.insert(free);
    }
}

} // namespace

std::unordered_map<std::size_t, std::size_t> mapDraggedTracks(const std::vector<int>& trackTypes, std::size_t primary,
                                                              std::size_t current,
                                                              const std::set<std::size_t>& draggedTracks)
{
    std::map<int, std::vector<std::size_t>> tracksOfKind;
    std::vector<long> indexInKind(trackTypes.size());
    for (std::size_t i = 0; i < trackTypes.size(); ++i) {
        auto& tracks = tracksOfKind[trackTypes[i]];
        indexInKind[i] = long(tracks.size());
        tracks.push_back(i);
    }

    const int clickedKind = trackTypes[primary];
    std::map<int, long> shift;
    const long step = primary < current ? 1 : -1;
    const long span = long(current) - long(primary);
    // The clicked kind skips the starting track and other kinds skip the final one. For kinds A B
    // A, going from 0 to 2 shifts A and B by 1 each; going from 0 to 1 shifts nothing.
    for (long k = 0;; k += step) {
        const int kind = trackTypes[std::size_t(long(primary) + k)];
        if (kind == clickedKind ? k != 0 : k != span)
            shift[kind] += step;
        if (k == span)
            break;
    }

    std::map<int, std::set<long>> oldIndexes;
    for (const std::size_t track : draggedTracks)
        oldIndexes[trackTypes[track]].insert(indexInKind[track]);

    std::unordered_map<std::size_t, std::size_t> moves;
    for (const auto& [kind, olds] : oldIndexes) {
        std::set<long> news;
        for (const long index : olds)
            news.insert(index + shift[kind]);
        const auto& tracks = tracksOfKind[kind];
        keepInsideTracksOfKind(news, long(tracks.size()));
        auto to = news.begin();
        // Both sets have the same size, because the indexes stay distinct, so `to` cannot run past
        // the end.
        for (const long from : olds)
            moves[tracks[std::size_t(from)]] = tracks[std::size_t(*to++)];
    }
    return moves;
}
