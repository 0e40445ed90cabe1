#pragma once
// The metadata of one audio source as the audio clip and its inspector show it. A plain record: an
// audio movie fills it once, and callers that want other values change a copy.
// Thread contract: a record is used by one thread at a time.
#include <boost/shared_ptr.hpp>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/String.h"

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::MotionFramework {

class AudioInfo {
public:
    AudioInfo();
    // Copies every field of the other record (the defaults when it is null); the artwork is shared.
    explicit AudioInfo(const std::shared_ptr<const AudioInfo>& other);
    ~AudioInfo();

    Foundation::String name;
    Foundation::String artist;
    Foundation::String album;
    // No reader fills it.
    Foundation::String kind;
    // Bits per second.
    int bitRate = 0;
    // Hz.
    int sampleRate = 0;
    MediaTime duration;
    // Null when the source has no cover picture.
    boost::shared_ptr<Imaging::Image> artwork;
};

} // namespace Orbel::MotionFramework
