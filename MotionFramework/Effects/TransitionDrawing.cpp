// The transition's picture: its effect's plug-in, through the image-model factory.
#include "MotionFramework/Effects/Transition.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/EffectParameterKeys.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

namespace Parameters = EffectParameterKeys;

namespace {

// The instance method and the static dissolve both end here, so their pictures can differ only
// through the identifier and properties each one passes in.
ImageModelPtr pictureOfPlugIn(const Foundation::String& identifier, Foundation::Properties properties,
                              const ImageModelPtr& from, const ImageModelPtr& to, const geometry::Size& outputSize,
                              float progress, const MotionSessionPtr& motion_session)
{
    // The session is dereferenced just below for its rendering mode, so a null one has to stop
    // here.
    DoThrowCheck(motion_session != NULL);
    properties.setPropertyForKey(outputSize, Parameters::OutputSize);
    // Every mode but a movie export previews.
    const bool exporting = motion_session->renderingMode() == Imaging::RenderSessionKeys::ExportRenderingMode;
    properties.setPropertyForKey(Foundation::String(exporting ? Parameters::ModeExport : Parameters::ModePreview),
                                 Parameters::Mode);
    // The factory takes the two pictures and the progress ahead of the identifier, the reverse of
    // this function's own parameter order.
    return Imaging::ImageModelFactory::instance()->transitionWithIdentifier(from, to, progress, identifier, properties);
}

} // namespace

ImageModelPtr Transition::imageModelFromImageModel(const ImageModelPtr& from, const ImageModelPtr& to,
                                                   const geometry::Size& outputSize, float progress,
                                                   const MotionSessionPtr& motion_session) const
{
    // The effect supplies both the plug-in identifier and the parameters, so without one there is
    // nothing to draw with.
    DoThrowCheck(m_transition_effect != NULL);
    return pictureOfPlugIn(m_transition_effect->identifier(), m_transition_effect->properties(), from, to, outputSize,
                           progress, motion_session);
}

ImageModelPtr Transition::dissolveImageModel(const ImageModelPtr& from, const ImageModelPtr& to,
                                             const geometry::Size& outputSize, float progress,
                                             const MotionSessionPtr& session)
{
    Foundation::Properties defaults;
    // A temporary behaviour fills in the parameters for the dissolve identifier, which spares
    // creating a transition or an effect. This has to come before the drawing call, which adds
    // only the output size and the mode.
    TransitionEffectBehavior().populateParameters(defaults, DissolveIdentifier, false);
    return pictureOfPlugIn(DissolveIdentifier, defaults, from, to, outputSize, progress, session);
}

} // namespace Orbel::MotionFramework
