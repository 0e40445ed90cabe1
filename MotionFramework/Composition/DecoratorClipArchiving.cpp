// The decorated clip's archive form and copying.
#include "MotionFramework/Composition/DecoratorClip.h"

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/EffectsWithBehavior.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Properties;
using Foundation::String;
using Foundation::UnarchiverNode;

void DecoratorClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    // The base writes its children first. It also receives typeName, so this class sets its own
    // type name at the very end, where nothing overwrites it.
    NewClipContainer::archive(node, typeName);
    node->addChild(ArchiveNames::DecoratorLayoutEffect, archivableHandle(m_layout_effect));
    node->addChild(ArchiveNames::DecoratorBackgroundEffect, archivableHandle(m_background_effect));
    node->addChildValue<geometry::Rectangle>(ArchiveNames::DecoratorFrame, m_frame);
    const auto sources = boost::shared_ptr<ArchiverNode>(new ArchiverNode(ArchiveNames::DecoratorImageSources));
    for (const auto& source : m_image_sources)
        sources->addChild(ArchiveNames::DecoratorImageSource, archivableHandle(source));
    // The list node is added even when there are no sources, so the archive then holds an empty
    // list.
    node->children.push_back(sources);
    // Written for older readers; never read.
    node->addChildValue<int>(ArchiveNames::DecoratorLayoutStyle, 0);
    node->addChildValue<Graphics::Color>(ArchiveNames::DecoratorBorderColor, Graphics::Color(1, 1, 1, 1));
    typeName = ArchiveNames::DecoratorClipType;
}

// Each child is optional: if one is missing, the value already held stays, which for a new clip is
// the constructor's default. Effects and frame are set without notifications, and the layout's
// shapes are not worked out here.
void DecoratorClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    NewClipContainer::unarchive(node);
    if (const auto layout = node->child(ArchiveNames::DecoratorLayoutEffect))
        replaceLayoutEffect(readEffectWithBehavior<LayoutEffectBehavior>(layout, GridLayoutIdentifier));
    if (const auto background = node->child(ArchiveNames::DecoratorBackgroundEffect))
        replaceBackgroundEffect(
            readEffectWithBehavior<BackgroundEffectBehavior>(background, SolidBackgroundIdentifier));
    if (const auto frame = node->child(ArchiveNames::DecoratorFrame))
        m_frame = Foundation::unarchive<geometry::Rectangle>(frame);
    if (const auto sources = node->child(ArchiveNames::DecoratorImageSources)) {
        // Children that yield no source are skipped. The others go through the normal insertion in
        // archive order, so each is claimed by this clip and announced.
        for (const auto& child : sources->children())
            if (const auto source = ImageSource::unarchiveImageSource(child))
                addImageSource(source);
    }
}

// The other clip must be a DecoratorClip as well; null or another kind of clip fails the check
// below.
void DecoratorClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClipContainer::copyFrom(other, keepIdentity);
    const auto decorator_clip = std::dynamic_pointer_cast<const DecoratorClip>(other);
    DoThrowCheck(decorator_clip != NULL);
    replaceLayoutEffect(copyEffectWithBehavior<LayoutEffectBehavior>(decorator_clip->m_layout_effect));
    replaceBackgroundEffect(copyEffectWithBehavior<BackgroundEffectBehavior>(decorator_clip->m_background_effect));
    m_frame = decorator_clip->m_frame;
    for (const auto& source : decorator_clip->m_image_sources) {
        // The sources keep their identities whatever keepIdentity says. A photo with a given uuid
        // in the original is thus found under the same uuid by imageSourceForUuid on the copy.
        const auto copy = source->copy(true);
        // Each copy is claimed by this clip before it is listed. It is added directly to the
        // vector, so copying announces no insertions.
        copy->setImageSourceContainer(this);
        m_image_sources.push_back(copy);
    }
}

} // namespace Orbel::MotionFramework
