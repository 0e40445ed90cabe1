#pragma once
// Timeline data read back into objects, list by list, before paste changes anything. The data may come
// from any program: an element whose type is unknown, that yields no object or lacks what paste needs
// (a path descriptor without key frame or image source, a track clip of no track kind) is skipped with
// a message on standard error, and data that is no archive gives empty lists.
// Thread contract: main thread only.
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace Orbel::Foundation {
class Data;
}
namespace Orbel::MotionFramework {
class KeyFrame;
class NewClip;
} // namespace Orbel::MotionFramework

class ClipDescriptor;
class PathDescriptor;
class TrackDescriptor;

struct PasteboardContents {
    std::vector<std::shared_ptr<Orbel::MotionFramework::KeyFrame>> keyFrames;
    // Motion paths with a picture and key frames, and clips of other kinds that stand on a photo track.
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> sequenceClips;
    std::vector<boost::shared_ptr<PathDescriptor>> paths;
    // Descriptors with a clip; whether the clip is of the list's kind is paste's to decide.
    std::vector<boost::shared_ptr<ClipDescriptor>> objectClips;
    std::vector<boost::shared_ptr<ClipDescriptor>> audioClips;
    // Descriptors of photo, audio and object track clips.
    std::vector<boost::shared_ptr<TrackDescriptor>> tracks;
};

PasteboardContents readPasteboardContents(const Orbel::Foundation::Data& data);
