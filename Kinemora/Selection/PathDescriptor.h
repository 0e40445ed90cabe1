#pragma once
// One key frame of a copied motion path, with what a paste needs to rebuild the path around it: the
// path's picture, the path's place among the photo track's sequence clips (counted from 1; equal ids mark
// key frames of one path) and, on the path's last key frame only, the transition after the path.
// Holds the live objects, not copies; lives while one timeline data payload is written or read.
// Thread contract: main thread only.
#include <cstdint>
#include <memory>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {
class ImageSource;
class KeyFrame;
class Transition;
} // namespace Orbel::MotionFramework

class PathDescriptor : public Orbel::Foundation::Archivable, public Orbel::Foundation::Unarchivable {
public:
    // Empty: no key frame, image source or transition, id 0; filled by unarchive.
    PathDescriptor();
    PathDescriptor(std::shared_ptr<Orbel::MotionFramework::KeyFrame> keyFrame,
                   std::shared_ptr<Orbel::MotionFramework::ImageSource> imageSource, std::uint32_t motionPathId,
                   std::shared_ptr<Orbel::MotionFramework::Transition> transition);
    ~PathDescriptor() override;

    // "key-frame", "image-source", "motion-path-id" and, when set, "transition"; type "path-descriptor".
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                 Orbel::Foundation::String& typeName) override;
    // Reads what is there: a missing or unreadable key frame or image source stays null, a missing id 0,
    // and the transition is kept unless the node holds one.
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override;

    std::shared_ptr<Orbel::MotionFramework::KeyFrame> m_key_frame;
    std::shared_ptr<Orbel::MotionFramework::ImageSource> m_image_source;
    std::uint32_t m_motion_path_id = 0;
    std::shared_ptr<Orbel::MotionFramework::Transition> m_transition;
};
