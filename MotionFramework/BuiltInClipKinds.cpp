#include "MotionFramework/ClipFactory.h"

#include "MotionFramework/ArchiveNames.h"
#include "MotionFramework/CompositedClip.h"

namespace Orbel::MotionFramework {

// Each clip class adds its row here when it arrives, for example
//     factory.registerClipKind(ArchiveNames::CutClipType, [] { return std::make_shared<NewCutClip>(); });
// A connected clip answers both "connected-clip" and "decorator-clip"; a master clip and a plain
// object clip have no row.
void registerBuiltInClipKinds(ClipFactory& factory)
{
    factory.registerClipKind(ArchiveNames::CompositedClipType, [] { return std::make_shared<NewCompositedClip>(); });
}

} // namespace Orbel::MotionFramework
