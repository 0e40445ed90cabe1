// The transition's picture: its effect's plug-in, through the image-model factory.
#include "MotionFramework/Effects/Transition.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/EffectParameterKeys.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

namespace Parameters = EffectParameterKeys;

ImageModelPtr Transition::imageModelFromImageModel(const ImageModelPtr& from, const ImageModelPtr& to,
                                                   const geometry::Size& outputSize, float progress,
                                                   const MotionSessionPtr& motion_session) const
{
    DoThrowCheck(m_transition_effect != NULL);
    DoThrowCheck(motion_session != NULL);
    Foundation::Properties properties = m_transition_effect->properties();
    properties.setPropertyForKey(outputSize, Parameters::OutputSize);
    // Every mode but a movie export previews.
    const bool exporting = motion_session->renderingMode() == Imaging::RenderSessionKeys::ExportRenderingMode;
    properties.setPropertyForKey(Foundation::String(exporting ? Parameters::ModeExport : Parameters::ModePreview),
                                 Parameters::Mode);
    return Imaging::ImageModelFactory::instance()->transitionWithIdentifier(
        from, to, progress, m_transition_effect->identifier(), properties);
}

} // namespace Orbel::MotionFramework
