#pragma once
// One copied track: its track clip with every clip it holds, its start time and its frame in the master
// clip (unit coordinates). Holds the live track clip, not a copy; lives while one timeline data payload
// is written or read.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {
class NewClip;
}

class TrackDescriptor : public Orbel::Foundation::Archivable, public Orbel::Foundation::Unarchivable {
public:
    TrackDescriptor();
    ~TrackDescriptor() override;

    // "track", "start-time" and "frame"; type "track-descriptor".
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                 Orbel::Foundation::String& typeName) override;
    // A missing or unreadable track stays null; a missing start time 0 and frame the unit square, damaged
    // ones repaired.
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override;

    std::shared_ptr<Orbel::MotionFramework::NewClip> m_track;
    Orbel::MotionFramework::MediaTime m_start_time;
    Orbel::geometry::Rectangle m_frame;
};
