/*
 * Fills a clip factory with one maker for each type name that a stored clip element can carry. A
 * maker is a lambda without captures that builds a new default-constructed clip on every call, so
 * registration itself creates no clips. NewClip::unarchiveClip asks the factory for a clip by the
 * element's type and then lets that clip read the element, so the rows have to be in place before
 * clips are read.
 */
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/CutClip.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"

namespace Orbel::MotionFramework {

// Each clip class adds its row here when it arrives, for example
//     factory.registerClipKind(ArchiveNames::CutClipType, [] { return std::make_shared<NewCutClip>(); });
// A connected clip answers both "connected-clip" and "decorator-clip"; a master clip and a plain
// object clip have no row.
void registerBuiltInClipKinds(ClipFactory& factory)
{
    // The makers return shared pointers because a clip calls shared_from_this() while it reads its
    // markers, which needs an existing shared owner.
    factory.registerClipKind(ArchiveNames::MotionClipType, [] { return std::make_shared<NewMotionPath>(); });
    factory.registerClipKind(ArchiveNames::ConnectedClipType, [] { return std::make_shared<NewConnectedClip>(); });
    // NewClipContainer::unarchiveClipContainer has no branch for this second name; it compares
    // with ConnectedClipType and CompositedClipType.
    factory.registerClipKind(ArchiveNames::DecoratorClipType, [] { return std::make_shared<NewConnectedClip>(); });
    factory.registerClipKind(ArchiveNames::CompositedClipType, [] { return std::make_shared<NewCompositedClip>(); });
    factory.registerClipKind(ArchiveNames::CutClipType, [] { return std::make_shared<NewCutClip>(); });
    factory.registerClipKind(ArchiveNames::TitleClipType, [] { return std::make_shared<NewTitleClip>(); });
    factory.registerClipKind(ArchiveNames::GraphicClipType, [] { return std::make_shared<GraphicClip>(); });
    factory.registerClipKind(ArchiveNames::ShapeClipType, [] { return std::make_shared<NewShapeClip>(); });
    factory.registerClipKind(ArchiveNames::AudioClipType, [] { return std::make_shared<NewAudioClip>(); });
    factory.registerClipKind(ArchiveNames::VideoClipType, [] { return std::make_shared<VideoClip>(); });
}

} // namespace Orbel::MotionFramework
