/*
 * Writes a track, its start time and its frame as three named children of an archive node, and
 * reads them back under the same names. A value that is absent on reading leaves its member
 * untouched, so a fresh descriptor keeps its defaults.
 */
#include "Kinemora/Selection/TrackDescriptor.h"

#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "OrbelFoundation/GeometryArchiving.h"

namespace Names = PasteboardArchiveNames;
using Orbel::geometry::Rectangle;

TrackDescriptor::TrackDescriptor()
    : m_frame(0, 0, 1, 1)
{
}

TrackDescriptor::~TrackDescriptor() = default;

void TrackDescriptor::archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                              Orbel::Foundation::String& typeName)
{
    node->addChild(Names::Track, Orbel::MotionFramework::archivableHandle(m_track));
    node->addChildValue(Names::StartTime, m_start_time.seconds());
    node->addChildValue(Names::Frame, m_frame);
    typeName = Names::TrackDescriptorType;
}

void TrackDescriptor::unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    if (const auto track = node->child(Names::Track))
        m_track = Orbel::MotionFramework::NewClip::unarchiveClip(track);
    // Read as plain seconds, the form archive writes, and repaired before it becomes a media time.
    float seconds = 0;
    if (node->readChildValue(Names::StartTime, seconds))
        m_start_time = Orbel::MotionFramework::ReadValueRepair::repairedSeconds(seconds);
    Rectangle frame;
    // The current frame goes in as the second argument; on a fresh descriptor that is the unit
    // square.
    if (node->readChildValue(Names::Frame, frame))
        m_frame = Orbel::MotionFramework::ReadValueRepair::repairedFrame(frame, m_frame);
}
