// The connected clip's archive form.
#include "MotionFramework/Composition/ConnectedClip.h"

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::String;
using Foundation::UnarchiverNode;

void NewConnectedClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    DecoratorClip::archive(node, typeName);
    refreshTiming();
    const auto connectors = boost::shared_ptr<ArchiverNode>(new ArchiverNode(ArchiveNames::ConnectedClipConnectors));
    for (const auto& connector : m_clip_connectors)
        connectors->addChild(ArchiveNames::ConnectedClipConnector, archivableHandle(connector));
    node->children.push_back(connectors);
    node->addChildValue<float>(ArchiveNames::ConnectedClipAspectRatio, m_aspect_ratio);
    node->addChildValue<unsigned int>(ArchiveNames::ConnectedClipClipType, m_clip_type);
    typeName = ArchiveNames::ConnectedClipType;
}

void NewConnectedClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowIn(FailureSource, node != NULL);
    DecoratorClip::unarchive(node);
    // An older decorator element wrapped its connected clip.
    const auto source_clip = node->child(ArchiveNames::ConnectedClipSourceClip);
    const auto element = source_clip ? source_clip : node;

    std::vector<std::shared_ptr<ClipConnector>> appended;
    if (const auto connectors = element->child(ArchiveNames::ConnectedClipConnectors)) {
        for (const auto& child : connectors->children()) {
            const auto connector = std::make_shared<ClipConnector>();
            connector->unarchive(child);
            if (!connector->clip())
                continue;
            insertObjectAtIndex(connector, clipCount(), ClipConnectorsKey);
            appended.push_back(connector);
        }
    }
    // A transition lasts at most as long as each clip it joins, so that no clip starts before the one
    // ahead of it and the whole never lasts less than nothing.
    for (std::size_t i = 0; i < appended.size(); ++i) {
        const auto& transition = appended[i]->transition();
        if (!transition)
            continue;
        MediaTime longest = appended[i]->clipDuration();
        if (i + 1 < appended.size())
            longest = std::min(longest, appended[i + 1]->clipDuration());
        if (transition->duration() > longest)
            transition->initialize(std::max(longest, MEDIA_TIME_ZERO), nullptr);
    }
    // Those transitions were cut without a report.
    forgetLengths();
    refreshTiming();
    // Every connector but the last joins the next one, if only with a cut.
    for (std::size_t i = 0; i + 1 < appended.size(); ++i)
        if (!appended[i]->transition())
            appended[i]->setTransition(std::make_shared<Transition>(MEDIA_TIME_ZERO));
    for (const auto& clip_connector : m_clip_connectors)
        ORBEL_FAILED_CHECK(FailureSource, __LINE__,
                           clip_connector->clip()->clipContainer() == NewClip::shared_from_this(),
                           "clip_connector->clip()->clipContainer() == shared_from_this()");
    if (const auto ratio = element->child(ArchiveNames::ConnectedClipAspectRatio))
        setAspectRatio(ReadValueRepair::repairedProportion(Foundation::unarchive<float>(ratio), m_aspect_ratio));
    if (const auto type = element->child(ArchiveNames::ConnectedClipClipType))
        m_clip_type = Foundation::unarchive<unsigned int>(type);
}

} // namespace Orbel::MotionFramework
