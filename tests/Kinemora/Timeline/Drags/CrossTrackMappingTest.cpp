// Where the tracks of a cross-track clip drag land: the clicked kind moves by the tracks of its kind
// passed on the way to the pointer's track; tracks pushed out of range pile onto the nearest free ones.
#include "Kinemora/Timeline/Drags/CrossTrackMapping.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int P = 1;
constexpr int A = 2;
constexpr int O = 3;

TEST(CrossTrackMappingTest, TheClickedKindMovesByTheTracksOfItsKindPassed)
{
    struct Case {
        const char* what;
        std::vector<int> types;
        std::size_t primary;
        std::size_t current;
        std::set<std::size_t> dragged;
        std::map<std::size_t, std::size_t> expected;
    };
    const Case cases[] = {
        {"no move", {O, O, P, A}, 1, 1, {0, 1}, {{0, 0}, {1, 1}}},
        {"titles of object tracks 0 and 1 down one, three object tracks", {O, O, O, P}, 0, 1, {0, 1}, {{0, 1}, {1, 2}}},
        {"the same with two object tracks: every clip keeps its track", {O, O, P}, 0, 1, {0, 1}, {{0, 0}, {1, 1}}},
        {"a title onto an audio track after the last object track", {P, O, O, A}, 1, 3, {1}, {{1, 2}}},
        {"a title of the last object track onto that audio track", {P, O, O, A}, 2, 3, {2}, {{2, 2}}},
        {"up two object tracks", {O, O, O}, 2, 0, {2}, {{2, 0}}},
        {"up past the top: both stay", {O, O, O}, 1, 0, {0, 1}, {{0, 0}, {1, 1}}},
        {"an audio clip up across the photo track onto the object track above", {O, P, A, A}, 3, 0, {3}, {{3, 2}}},
        {"an audio clip down over a title track to the next audio track", {A, O, A}, 0, 2, {0}, {{0, 2}}},
        {"a gap in the dragged tracks stays a gap", {O, O, O, O}, 0, 1, {0, 2}, {{0, 1}, {2, 3}}},
        {"pushed past the bottom, the lower piles on the track above", {O, O, O, O}, 0, 2, {0, 2}, {{0, 2}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto moves = mapDraggedTracks(c.types, c.primary, c.current, c.dragged);
        const std::map<std::size_t, std::size_t> sorted(moves.begin(), moves.end());
        EXPECT_EQ(sorted, c.expected);
    }
}

} // namespace
