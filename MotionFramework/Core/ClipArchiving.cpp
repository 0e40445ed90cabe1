// The clip base's part of every clip element, and the clip factory.
#include "MotionFramework/Core/Clip.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/Core/MalformedData.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/SkippedClips.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/OncePerKey.h"

#include <iostream>

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Properties;
using Foundation::String;
using Foundation::UnarchiverNode;

namespace {

// A clip kind this program does not know (a document from a newer one) is skipped; it is reported once
// per type, not for every clip.
void reportUnknownClipType(const String& type)
{
    // The static lives as long as the program, so a type already reported stays silent for later
    // documents too.
    static Foundation::OncePerKey reported;
    if (reported.firstTime(type))
        std::cerr << "NewClip: unknown clip type \"" << type << "\"; such clips are skipped" << std::endl;
}

} // namespace

void NewClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    node->addChildValue<Properties>(ArchiveNames::ClipAttributes, m_clip_attributes);
    node->addChildValue<String>(ArchiveNames::ClipUuid, m_uuid.toString());

    const auto markers = boost::shared_ptr<ArchiverNode>(new ArchiverNode(ArchiveNames::ClipMarkers));
    // Elements are written in list order and unarchive() appends them in that order, so marker
    // indexes survive a save and load. An empty list still writes its parent element.
    for (const auto& marker : m_markers)
        markers->addChild(ArchiveNames::ClipMarker, archivableHandle(marker));
    node->children.push_back(markers);

    const auto groups = boost::shared_ptr<ArchiverNode>(new ArchiverNode(ArchiveNames::ClipEffectGroups));
    for (const auto& group : m_clip_effect_groups)
        groups->addChild(ArchiveNames::ClipEffectGroupElement, archivableHandle(group));
    node->children.push_back(groups);

    // A subclass that calls this method must set its own type name afterwards, because
    // registerBuiltInClipKinds has no row for a plain clip.
    typeName = ArchiveNames::ClipType;
}

void NewClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    // An absent element leaves the current value alone; a clip stored without a uuid keeps the one
    // its constructor made.
    if (const auto attributes = node->child(ArchiveNames::ClipAttributes))
        m_clip_attributes = Foundation::unarchive<Properties>(attributes);
    if (const auto uuid = node->child(ArchiveNames::ClipUuid))
        m_uuid = Foundation::Uuid(Foundation::unarchive<String>(uuid));
    // A repeated "markers" or "clipEffectGroups" element is damaged input: child() gives none, and
    // the element is skipped.
    if (const auto markers = node->child(ArchiveNames::ClipMarkers)) {
        // Each marker is read completely before it is inserted, so observers are told of a filled
        // marker. Inserting through insertObjectAtIndex instead of pushing onto the vector sets
        // the container and sends the notifications. The count is taken anew each time: with two
        // markers listed, the next goes to index 2.
        for (const auto& child : markers->children()) {
            const auto marker = std::make_shared<NewMarker>();
            marker->unarchive(child);
            insertObjectAtIndex(marker, countOfObjects(MarkersKey), MarkersKey);
        }
    }
    if (const auto groups = node->child(ArchiveNames::ClipEffectGroups)) {
        for (const auto& child : groups->children()) {
            const auto group = std::make_shared<ClipEffectGroup>();
            group->unarchive(child);
            insertObjectAtIndex(group, countOfObjects(ClipEffectGroupsKey), ClipEffectGroupsKey);
        }
    }
}

std::shared_ptr<NewClip> NewClip::unarchiveClip(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    const String type = node->attribute(ArchiveNames::TypeAttribute);
    const auto clip = ClipFactory::instance().makeClip(type);
    if (!clip) {
        // Ten clips of one unknown type give one line on the error stream, but noteSkippedClip is
        // called for all ten.
        reportUnknownClipType(type);
        noteSkippedClip(type);
        return clip;
    }
    // Only MalformedData turns into a skipped clip; other exceptions reach the caller. The
    // half-read clip is released on return, and its destructor detaches the groups it had already
    // taken in.
    try {
        clip->unarchive(node);
    } catch (const MalformedData& error) {
        std::cerr << "NewClip: malformed data: " << error.what() << "; the clip is skipped" << std::endl;
        noteSkippedClip(String());
        return nullptr;
    }
    return clip;
}

// Reads an element as one of two container kinds without using the clip factory. Unlike
// unarchiveClip, it returns null for other types without reporting or noting them, and it lets
// MalformedData pass to the caller, who must handle both cases.
std::shared_ptr<NewClipContainer>
NewClipContainer::unarchiveClipContainer(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    const String type = node->attribute(ArchiveNames::TypeAttribute);
    std::shared_ptr<NewClipContainer> container;
    if (type == ArchiveNames::ConnectedClipType)
        container = std::make_shared<NewConnectedClip>(1.0f);
    else if (type == ArchiveNames::CompositedClipType)
        container = std::make_shared<NewCompositedClip>(1.0f);
    if (container)
        container->unarchive(node);
    return container;
}

} // namespace Orbel::MotionFramework
