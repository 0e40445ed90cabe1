// The effect chain of a clip-effect group.
#include "MotionFramework/Effects/ClipEffectGroup.h"

#include "OrbelFoundation/OncePerKey.h"
#include <cmath>
#include <iostream>

#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/EffectParameterKeys.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

namespace Parameters = EffectParameterKeys;
namespace SessionKeys = Imaging::RenderSessionKeys;

// An effect no plug-in answers (a document from a system with more effects) is drawn as if absent;
// it is reported once per identifier, not at every frame.
void reportMissingPlugIn(const String& identifier)
{
    // The record is static, so it is shared by every group and lasts as long as the process: ten
    // groups with the same unknown identifier give one line of output.
    static Foundation::OncePerKey reported;
    if (reported.firstTime(identifier))
        std::cerr << "ClipEffectGroup: no clip-effect plug-in for " << identifier << "; the effect is skipped"
                  << std::endl;
}

} // namespace

// Works out where clipTime lies in the range, then hands the picture through the effects in list
// order. Outside the range, or with an empty effect list, the input pointer itself comes back.
ImageModelPtr ClipEffectGroup::imageModelForTimeWithEffects(const ImageModelPtr& input, const MediaTime& clipTime,
                                                            const MediaTime& clipDuration,
                                                            const geometry::Rectangle& rect,
                                                            const MotionSessionPtr& session)
{
    DoThrowCheck(session != NULL);
    // For a clip of 10 s and a range of 0.2 to 0.7, time 4.5 s gives f = 0.45, and further down x
    // = (0.45 - 0.2) / 0.5 = 0.5.
    const float f = clipTime.seconds() / clipDuration.seconds();
    // NaN, the 0 / 0 of a clip without duration, needs its own test because both comparisons are
    // false for it. A group whose start lies after its end never gets past this line, so the range
    // below cannot be negative.
    if (std::isnan(f) || f < m_start || f > m_end)
        return input;
    const String mode =
        session->renderingMode() == SessionKeys::ExportRenderingMode ? Parameters::ModeExport : Parameters::ModePreview;
    const geometry::Size masterSize = session->sizeValueForKey(SessionKeys::LayoutMasterSize, rect.size);
    // A range without length acts at one instant only; its position there is 0, not 0 / 0.
    const float range = m_end - m_start;
    // x runs linearly from 0 at the start to 1 at the end. Timing style and eases are not applied
    // here; the plug-in receives them as parameters.
    const float x = range == 0.0f ? 0.0f : (f - m_start) / range;

    ImageModelPtr model = input;
    for (const auto& effect : m_clip_effects) {
        const String identifier = effect->identifier();
        const auto plugIn = ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(identifier);
        if (!plugIn) {
            reportMissingPlugIn(identifier);
            continue;
        }
        // properties() returns a copy, so the drawing values added below stay out of the effect's
        // stored bag and announce no change.
        Properties properties = effect->properties();
        properties.setPropertyForKey(masterSize, Parameters::LayoutMasterSize);
        properties.setPropertyForKey(rect, L"inputLayoutRect");
        properties.setPropertyForKey(rect.size, Parameters::OutputSize);
        properties.setPropertyForKey(mode, Parameters::Mode);
        properties.setPropertyForKey(m_start, L"inputStart");
        properties.setPropertyForKey(m_end, L"inputEnd");
        properties.setPropertyForKey(m_ease_in, L"inputEaseIn");
        properties.setPropertyForKey(m_ease_out, L"inputEaseOut");
        properties.setPropertyForKey(clipTime.seconds(), Parameters::Time);
        properties.setPropertyForKey(clipDuration.seconds(), L"inputDuration");
        properties.setPropertyForKey(timingStyle(), Parameters::TimingStyle);
        // The result becomes the next effect's input, so the order of the list matters. A skipped
        // effect leaves model as it was.
        model = plugIn->imageModelWithProperties(model, x, properties, session);
    }
    return model;
}

} // namespace Orbel::MotionFramework
