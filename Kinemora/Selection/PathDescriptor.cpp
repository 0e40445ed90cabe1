#include "Kinemora/Selection/PathDescriptor.h"

#include <utility>

#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

namespace Names = PasteboardArchiveNames;
using Orbel::MotionFramework::archivableHandle;

PathDescriptor::PathDescriptor() = default;

PathDescriptor::PathDescriptor(std::shared_ptr<Orbel::MotionFramework::KeyFrame> keyFrame,
                               std::shared_ptr<Orbel::MotionFramework::ImageSource> imageSource,
                               std::uint32_t motionPathId,
                               std::shared_ptr<Orbel::MotionFramework::Transition> transition)
    : m_key_frame(std::move(keyFrame))
    , m_image_source(std::move(imageSource))
    , m_motion_path_id(motionPathId)
    , m_transition(std::move(transition))
{
}

PathDescriptor::~PathDescriptor() = default;

void PathDescriptor::archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                             Orbel::Foundation::String& typeName)
{
    node->addChild(Names::KeyFrame, archivableHandle(m_key_frame));
    node->addChild(Names::ImageSource, archivableHandle(m_image_source));
    node->addChildValue(Names::MotionPathId, static_cast<unsigned int>(m_motion_path_id));
    if (m_transition)
        node->addChild(Names::Transition, archivableHandle(m_transition));
    typeName = Names::PathDescriptorType;
}

void PathDescriptor::unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    if (const auto keyFrame = node->child(Names::KeyFrame))
        m_key_frame = Orbel::MotionFramework::KeyFrame::unarchiveKeyFrame(keyFrame);
    if (const auto imageSource = node->child(Names::ImageSource))
        m_image_source = Orbel::MotionFramework::ImageSource::unarchiveImageSource(imageSource);
    unsigned int id = 0;
    node->readChildValue(Names::MotionPathId, id);
    m_motion_path_id = id;
    if (const auto transition = node->child(Names::Transition))
        m_transition = Orbel::MotionFramework::Transition::unarchiveTransition(transition);
}
