#pragma once
// The media references of a document, as clips report them (buildMediaReferences); duplicates are
// kept, ordered by pointer.
// Thread contract: main thread only.
#include <memory>
#include <set>
#include <vector>

namespace Orbel::MotionFramework {

class MediaReference;

class MediaReferences {
public:
    MediaReferences();
    ~MediaReferences();

    // A null reference is ignored.
    void addMediaReference(const std::shared_ptr<MediaReference>& reference);
    unsigned int size() const { return static_cast<unsigned int>(m_references.size()); }
    bool isEmpty() const { return m_references.empty(); }
    // The members in the set's order (stable while the set is unchanged).
    std::vector<std::shared_ptr<MediaReference>> vector() const;

private:
    std::multiset<std::shared_ptr<MediaReference>> m_references;
};

} // namespace Orbel::MotionFramework
