/*
 * Writes a clip and its start time under two names in an archive node and reads them back by the
 * same names, so archive and unarchive must change together.
 */
#include "Kinemora/Selection/ClipDescriptor.h"

#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/ReadValueRepair.h"

namespace Names = PasteboardArchiveNames;

ClipDescriptor::ClipDescriptor() = default;

ClipDescriptor::~ClipDescriptor() = default;

void ClipDescriptor::archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                             Orbel::Foundation::String& typeName)
{
    node->addChild(Names::Clip, Orbel::MotionFramework::archivableHandle(m_clip));
    node->addChildValue(Names::StartTime, m_start_time.seconds());
    typeName = Names::ClipDescriptorType;
}

// Each field is assigned only when its child is found; otherwise it keeps the value it had before
// the call.
void ClipDescriptor::unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    if (const auto clip = node->child(Names::Clip))
        m_clip = Orbel::MotionFramework::NewClip::unarchiveClip(clip);
    float seconds = 0;
    // The number read passes through the repair before it becomes the start time.
    if (node->readChildValue(Names::StartTime, seconds))
        m_start_time = Orbel::MotionFramework::ReadValueRepair::repairedStartTime(seconds);
}
