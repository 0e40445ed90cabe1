#pragma once
// A run of absolute indexes of one kind of selected item: the lowest index and how many follow it.
// A plain value; safe on any thread.
#include <cstdint>

struct SelectionRange {
    std::uint32_t location = 0;
    std::uint32_t length = 0;

    // The smallest range that covers both; an empty range still takes part with its location.
    SelectionRange unionRange(const SelectionRange& other) const
    {
        const std::uint32_t low = location < other.location ? location : other.location;
        const std::uint32_t end = location + length;
        const std::uint32_t otherEnd = other.location + other.length;
        return {low, (end > otherEnd ? end : otherEnd) - low};
    }

    bool operator==(const SelectionRange& other) const { return location == other.location && length == other.length; }
    bool operator!=(const SelectionRange& other) const { return !(*this == other); }
};
