#pragma once
// The failed checks of the selection's per-kind controllers: each names the controllers' unit and a
// fixed line, so that a report reads the same whichever file raised it.
#include "OrbelFoundation/Exception.h"

namespace SelectionPrivate::Checks {

inline constexpr char Source[] = "Kinemora/SelectionPrivate";

struct Check {
    int line;
    const char* expression;
};

// clang-format off
inline constexpr Check RangeItemNumbered{68, "index != NOT_FOUND"};
inline constexpr Check AboutToClearHasFirst{106, "items().empty() || firstItem() != NULL"};
inline constexpr Check AddedItemIsSet{147, "item != NULL"};
inline constexpr Check ForwardHasFirst{279, "m_items.empty() || firstItem() != NULL"};
inline constexpr Check ForwardItemExists{292, "itemAtAbsoluteIndex(max_index+1) != NULL"};
inline constexpr Check ForwardSelectsOne{294, "m_items.size() == 1"};
inline constexpr Check ForwardStaysOne{296, "m_items.size() == 1"};
inline constexpr Check BackwardHasFirst{302, "m_items.empty() || firstItem() != NULL"};
inline constexpr Check BackwardItemExists{310, "itemAtAbsoluteIndex(min_index-1) != NULL"};
inline constexpr Check BackwardSelectsOne{312, "m_items.size() == 1"};
inline constexpr Check BackwardStaysOne{314, "m_items.size() == 1"};
inline constexpr Check SelectAllHasFirst{324, "first_item != NULL"};
inline constexpr Check LowestHasFirst{374, "items().empty() || firstItem() != NULL"};
inline constexpr Check SelectAllObjectClipsHasFirst{649, "first_item != NULL"};
inline constexpr Check SelectAllAudioClipsHasFirst{741, "first_item != NULL"};
// clang-format on

inline void require(bool condition, const Check& check)
{
    ORBEL_FAILED_CHECK(Source, check.line, condition, check.expression);
}

} // namespace SelectionPrivate::Checks
