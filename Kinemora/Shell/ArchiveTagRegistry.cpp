/*
 * Binds the tag names found in archives to the model classes that recreate them, in one registry
 * shared by the whole process. Each tag is bound through the templated registration, except the
 * file video source, which needs a handler object because a factory makes it. The once function
 * wraps the plain one with a flag; only the wrapper sets that flag, so a direct call to the plain
 * function does not count as the first filling.
 */
#include "Kinemora/Shell/ArchiveTagRegistry.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/CutClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/UnarchiverManager.h"

namespace {

using Orbel::Foundation::UnarchiverManager;

// The platform's file video source, which reads itself like any other.
class UnarchiveFileVideoSourceHandler : public UnarchiverManager::Handler {
public:
    // The tag is ignored, since this handler is registered for one tag only. The source reads its
    // content from the node before it is handed out, so the receiver gets a filled object.
    boost::shared_ptr<Orbel::Foundation::Unarchivable>
    unarchiveObject(const Orbel::Foundation::String&,
                    const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override
    {
        // The deleter below has nothing to do itself: its captured copy of source is released with
        // the last boost pointer, and that lets the object go.
        const auto source = Orbel::MotionFramework::VideoSource::makeFileVideoSource();
        source->unarchive(node);
        // The boost pointer keeps the model's owner alive.
        return boost::shared_ptr<Orbel::Foundation::Unarchivable>(source.get(),
                                                                  [source](Orbel::Foundation::Unarchivable*) {});
    }
};

bool registryFilled = false;

} // namespace

void fillArchiveTagRegistry()
{
    using namespace Orbel::MotionFramework;
    UnarchiverManager& registry = UnarchiverManager::instance();
    // No tag occurs twice here, so the order of the registrations does not matter.
    registry.registerHandler<ClipCompositor>(L"clip-compositor");
    registry.registerHandler<ClipConnector>(L"clip-connector");
    registry.registerHandler<NewCompositedClip>(L"composited-clip");
    registry.registerHandler<NewConnectedClip>(L"connected-clip");
    registry.registerHandler<NewCutClip>(L"cut-clip");
    registry.registerHandler<NewConnectedClip>(L"decorator-clip");
    registry.registerHandler<NewAudioClip>(L"audio-clip");
    registry.registerHandler<NewShapeClip>(L"shape-clip");
    registry.registerHandler<GraphicClip>(L"graphic-clip");
    registry.registerHandler<NewTitleClip>(L"title-clip");
    registry.registerHandler<Transition>(L"transition");
    registry.registerHandler<KeyFrame>(L"key-frame");
    registry.registerHandler<NewMotionPath>(L"motion-clip");
    registry.registerHandler<BlankImageSource>(L"blank-image-source");
    registry.registerHandler<ImageSetEntry>(L"bitmap-image-source");
    registry.registerHandler<VideoClip>(L"video-clip");
    registry.registerHandler(L"file-video-source",
                             boost::shared_ptr<UnarchiverManager::Handler>(new UnarchiveFileVideoSourceHandler));
    registry.registerHandler<ConfigurableEffect>(L"configurable-effect");
    registry.registerHandler<MediaReference>(L"media-reference");
    registry.registerHandler<NewMarker>(L"marker");
}

bool fillArchiveTagRegistryOnce()
{
    if (registryFilled)
        return false;
    fillArchiveTagRegistry();
    // Set after the filling, so that an exception in it leaves the flag false and the next call
    // tries again.
    registryFilled = true;
    return true;
}
