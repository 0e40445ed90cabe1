/*
 * Counts skipped clips into the tally of the innermost live scope; each scope restores its
 * predecessor, so scopes must end in reverse order.
 */
#include "MotionFramework/Core/SkippedClips.h"

#include <algorithm>

namespace Orbel::MotionFramework {

namespace {

SkippedClips* currentSkippedClips = nullptr;

} // namespace

SkippedClipsScope::SkippedClipsScope(SkippedClips& skipped)
    : m_outer(currentSkippedClips)
{
    currentSkippedClips = &skipped;
}

SkippedClipsScope::~SkippedClipsScope()
{
    currentSkippedClips = m_outer;
}

void noteSkippedClip(const Foundation::String& kind)
{
    if (!currentSkippedClips)
        return;
    // Two clips of one unknown kind and one with an empty kind give a count of 3 but one listed
    // kind.
    ++currentSkippedClips->count;
    std::vector<Foundation::String>& kinds = currentSkippedClips->unknownKinds;
    if (!kind.isEmpty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        kinds.push_back(kind);
}

} // namespace Orbel::MotionFramework
