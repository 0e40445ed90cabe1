/*
 * Collects references in a multiset and hands them out as a new vector, which shares the
 * references but is unaffected by later additions to the set.
 */
#include "MotionFramework/Core/MediaReferences.h"

#include "MotionFramework/Core/MediaReference.h"

namespace Orbel::MotionFramework {

MediaReferences::MediaReferences() = default;

MediaReferences::~MediaReferences() = default;

void MediaReferences::addMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    if (reference)
        m_references.insert(reference);
}

std::vector<std::shared_ptr<MediaReference>> MediaReferences::vector() const
{
    return {m_references.begin(), m_references.end()};
}

} // namespace Orbel::MotionFramework
