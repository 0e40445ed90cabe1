#pragma once
// A snapshot of one layout group of a photo track: the group and the part of the track that belongs to it,
// split from its neighbours at the middle of the transitions between them. The times are those of when
// the record was made; the weak pointers keep neither the track nor the group alive.
// Always held by a boost::shared_ptr; records of one group are equal (compare and key them with
// boost::hash as boost::shared_ptr<PhotoLayout>).
// Thread contract: main thread only.
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

namespace Orbel::MotionFramework {
class ConfigurableEffect;
class NewClip;
class NewConnectedClip;
} // namespace Orbel::MotionFramework

class PhotoDocumentTrack;

struct PhotoLayout {
    boost::weak_ptr<PhotoDocumentTrack> track;
    std::weak_ptr<Orbel::MotionFramework::NewConnectedClip> group;
    float startTime = 0;
    float endTime = 0;

    // The group's clips in order (none once the group is gone); an empty entry fails
    // "ASSERT FAILED sequence_clip != NULL".
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> sequenceClips() const;
    // The group's two effects; null once the group is gone.
    std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect> layoutEffect() const;
    std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect> backgroundEffect() const;
};

// Records of the same group are equal; an expired group counts as null.
bool operator==(const boost::shared_ptr<PhotoLayout>& a, const boost::shared_ptr<PhotoLayout>& b);
bool operator!=(const boost::shared_ptr<PhotoLayout>& a, const boost::shared_ptr<PhotoLayout>& b);
// The same for every record, so that equality decides in unordered containers.
std::size_t hash_value(const boost::shared_ptr<PhotoLayout>& layout);
