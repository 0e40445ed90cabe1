// The transition's picture: its effect's plug-in, through the image-model factory.
#include "MotionFramework/Effects/Transition.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

namespace {
const wchar_t OutputSizeParameter[] = L"inputOutputSize";
const wchar_t ModeParameter[] = L"inputMode";
// Rendering mode 0 is a movie export; every other mode previews.
constexpr int ExportRenderingMode = 0;
} // namespace

ImageModelPtr Transition::imageModelFromImageModel(const ImageModelPtr& from, const ImageModelPtr& to,
                                                   const geometry::Size& outputSize, float progress,
                                                   const MotionSessionPtr& motion_session) const
{
    DoThrowCheck(m_transition_effect != NULL);
    DoThrowCheck(motion_session != NULL);
    Foundation::Properties properties = m_transition_effect->properties();
    properties.setPropertyForKey(outputSize, OutputSizeParameter);
    properties.setPropertyForKey(
        Foundation::String(motion_session->renderingMode() == ExportRenderingMode ? L"export" : L"preview"),
        ModeParameter);
    return Imaging::ImageModelFactory::instance()->transitionWithIdentifier(from, to, progress,
                                                                           m_transition_effect->identifier(), properties);
}

} // namespace Orbel::MotionFramework
