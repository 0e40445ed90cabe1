// The composited clip's archive form, its copies and its timeline memento.
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Core/SkippedClips.h"

#include <iostream>

#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CompositedClipTimelineState.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::String;
using Foundation::UnarchiverNode;

// The ratio goes to the constructor and copyFrom fills in the rest. This clip must already be
// owned by a shared_ptr, as shared_from_this needs one.
std::shared_ptr<NewClip> NewCompositedClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<NewCompositedClip>(aspectRatio());
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

void NewCompositedClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClip::copyFrom(other, keepIdentity);
    const auto composited_clip = std::dynamic_pointer_cast<const NewCompositedClip>(other);
    // A source of another type fails here, before the layers of this clip are removed.
    DoThrowCheck(composited_clip != NULL);
    removeAllClips();
    // Each layer gets a compositor of its own. Inserting at clipCount() appends, so the
    // bottom-first order of the source is kept, and going through the key announces each layer.
    for (const auto& compositor : composited_clip->m_clip_compositors)
        insertObjectAtIndex(std::make_shared<ClipCompositor>(compositor, keepIdentity), clipCount(),
                            ClipCompositorsKey);
    // The role is stored directly and not announced, while the ratio goes through setAspectRatio
    // and is.
    m_clip_type = composited_clip->clipType();
    setAspectRatio(composited_clip->aspectRatio());
}

// States are gathered bottom first, the order in which setTimelineState pairs them with the layers
// by index.
std::shared_ptr<TimelineState> NewCompositedClip::getTimelineState() const
{
    std::vector<std::shared_ptr<TimelineState>> layer_states;
    for (const auto& compositor : m_clip_compositors)
        layer_states.push_back(compositor->getTimelineState());
    return std::make_shared<CompositedClipTimelineState>(NewClip::getTimelineState(), std::move(layer_states));
}

void NewCompositedClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto composited_state = std::dynamic_pointer_cast<CompositedClipTimelineState>(state);
    DoThrowCheck(composited_state != NULL);
    const auto& layer_states = composited_state->clipCompositorStates();
    // The stack may have grown or shrunk since the memento was taken. With three saved states and
    // two layers, only the first two states are used; with one state and two layers, the upper
    // layer stays as it is.
    const std::size_t count = std::min(layer_states.size(), m_clip_compositors.size());
    for (std::size_t i = 0; i < count; ++i)
        m_clip_compositors[i]->setTimelineState(layer_states[i]);
    NewClip::setTimelineState(composited_state->clipState());
}

void NewCompositedClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    // The base gets the same typeName by reference, so this call must come before the assignment
    // at the end, which has the last word.
    NewClip::archive(node, typeName);
    const auto layers = boost::shared_ptr<ArchiverNode>(new ArchiverNode(ArchiveNames::CompositedClipCompositors));
    // Written bottom first; unarchive appends in reading order, which restores the same stack.
    for (const auto& compositor : m_clip_compositors)
        layers->addChild(ArchiveNames::CompositedClipCompositor, archivableHandle(compositor));
    node->children.push_back(layers);
    node->addChildValue<float>(ArchiveNames::CompositedClipAspectRatio, m_aspect_ratio);
    node->addChildValue<unsigned int>(ArchiveNames::CompositedClipRole, m_clip_type);
    typeName = ArchiveNames::CompositedClipType;
}

namespace {

// The type the layer's element names for its clip, for the report of a layer that could not be read.
String layerClipType(const boost::shared_ptr<UnarchiverNode>& layer)
{
    const auto clip = layer->child(ArchiveNames::CompositorClip);
    return clip ? clip->attribute(ArchiveNames::TypeAttribute) : String();
}

} // namespace

void NewCompositedClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    // The role is checked before anything is built from the element.
    unsigned int clip_type = m_clip_type;
    // An element without a role keeps the present one, which is then checked as well.
    if (const auto type_node = node->child(ArchiveNames::CompositedClipRole))
        clip_type = Foundation::unarchive<unsigned int>(type_node);
    DoThrowCheck(isTrackRole(clip_type));

    NewClip::unarchive(node);
    if (const auto layers = node->child(ArchiveNames::CompositedClipCompositors)) {
        for (const auto& child : layers->children()) {
            const auto compositor = std::make_shared<ClipCompositor>();
            compositor->unarchive(child);
            // A layer without clip would fail every later question about the stack.
            if (!compositor->clip()) {
                // A clip that was there but could not be read is counted where it was read.
                if (!child->child(ArchiveNames::CompositorClip))
                    noteSkippedClip(String());
                std::cerr << "NewCompositedClip: malformed data: a layer whose clip of type \"" << layerClipType(child)
                          << "\" cannot be read is skipped" << std::endl;
                continue;
            }
            // A skipped layer leaves no gap: when the second of three cannot be read, the third
            // goes in at index 1.
            insertObjectAtIndex(compositor, countOfObjects(ClipCompositorsKey), ClipCompositorsKey);
        }
    }
    // Without a stored ratio the present one stays; it is also the fallback handed to the repair
    // of a stored value.
    if (const auto ratio_node = node->child(ArchiveNames::CompositedClipAspectRatio))
        setAspectRatio(ReadValueRepair::repairedProportion(Foundation::unarchive<float>(ratio_node), aspectRatio()));
    // Set last, so a failure while reading the layers or the ratio leaves the old role in place.
    m_clip_type = clip_type;
}

} // namespace Orbel::MotionFramework
