#pragma once
// Where the tracks of a clip drag across tracks land. Tracks are given by their clip types in the
// document's track order (the top track first); the clicked clip's track is `primary`, the track under
// the pointer `current`. The clicked clip's kind moves by the number of tracks of its kind passed on the
// way to the pointer's track (that track included when it is of the same kind); every other kind moves by
// the tracks of its kind passed before it. Tracks pushed out of the range pile onto the nearest free
// tracks of their kind, and the k-th lowest old track of a kind goes to its k-th lowest new one.
#include <cstddef>
#include <set>
#include <unordered_map>
#include <vector>

// From the index of each track that holds dragged clips to the index of the track they move to, both
// counted in `trackTypes`. All indexes must lie inside `trackTypes`.
std::unordered_map<std::size_t, std::size_t> mapDraggedTracks(const std::vector<int>& trackTypes, std::size_t primary,
                                                              std::size_t current,
                                                              const std::set<std::size_t>& draggedTracks);
