#pragma once
// The clips a document's reading skips (a kind this program does not know, a clip whose data is
// malformed), gathered while a document reads so that its window can tell the user: saving keeps only
// what was read. Each skip also goes to standard error. Thread contract: main thread only.
#include "OrbelFoundation/String.h"

#include <vector>

namespace Orbel::MotionFramework {

struct SkippedClips {
    int count = 0;
    // The unknown kinds met, each once, in the order met.
    std::vector<Foundation::String> unknownKinds;

    bool isEmpty() const { return count == 0; }
};

// While it lives, skipped clips are counted into `skipped`. Scopes nest: the outer one comes back when an
// inner one ends.
class SkippedClipsScope {
public:
    explicit SkippedClipsScope(SkippedClips& skipped);
    ~SkippedClipsScope();
    SkippedClipsScope(const SkippedClipsScope&) = delete;
    SkippedClipsScope& operator=(const SkippedClipsScope&) = delete;

private:
    SkippedClips* const m_outer;
};

// A clip of an unknown kind (`kind`) or, with an empty kind, one whose data could not be read, is skipped.
void noteSkippedClip(const Foundation::String& kind);

} // namespace Orbel::MotionFramework
