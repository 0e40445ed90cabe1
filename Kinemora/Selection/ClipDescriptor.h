#pragma once
// One copied object or audio clip and its start time on its track (the timeline time: tracks start at 0).
// Holds the live clip, not a copy; lives while one timeline data payload is written or read.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {
class NewClip;
}

class ClipDescriptor : public Orbel::Foundation::Archivable, public Orbel::Foundation::Unarchivable {
public:
    ClipDescriptor();
    ~ClipDescriptor() override;

    // "clip" and "start-time"; type "clip-descriptor".
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                 Orbel::Foundation::String& typeName) override;
    // A missing or unreadable clip stays null; a missing start time 0, a damaged one repaired (a start
    // before 0 is no damage).
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override;

    std::shared_ptr<Orbel::MotionFramework::NewClip> m_clip;
    Orbel::MotionFramework::MediaTime m_start_time;
};
