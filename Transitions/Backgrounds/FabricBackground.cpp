/*
 * Describes the textured background and hands its drawing to a FabricGenerator. The stored choices
 * are read from the clip, turned into resource keys, and passed with the tint and size to the
 * generator, which computes the pixels. A signature built from the same values identifies the
 * result, so that the session's cache can reuse it.
 */
#include "Transitions/Backgrounds/FabricBackground.h"

#include <cstdint>

#include <boost/function.hpp>

#include "Imaging/Models/ImageModelCacheSignature.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Backgrounds/BackgroundParameters.h"
#include "Transitions/Backgrounds/FabricGenerator.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Effects {

using Foundation::Properties;
using Foundation::String;
using Graphics::Color;

FabricBackground::FabricBackground()
    : BackgroundPlugIn(FabricBackgroundIdentifier, Transitions::lookupTransitionsString(L"Textured"))
{
}

String FabricBackground::textureResourceKey(unsigned int choice)
{
    switch (choice) {
    case 2:
        return L"texture-fabric";
    case 3:
        return L"texture-cloth";
    case 4:
        return L"texture-wall";
    default:
        return L"texture-noise";
    }
}

String FabricBackground::motifResourceKey(unsigned int choice)
{
    switch (choice) {
    case 1:
        return L"motif-hatch";
    case 2:
        return L"motif-sun-moon-circle";
    default:
        return String();
    }
}

std::list<Properties> FabricBackground::parameterDescriptions() const
{
    // By default the picture is the fabric texture without a motif, since motif 0 falls to the
    // empty key.
    return {backgroundParameterDescription(TextureImageKey, 2, L"texture image", L"Texture"),
            backgroundParameterDescription(MotifImageKey, 0, L"motif image", L"Motif"),
            backgroundParameterDescription(FabricColorKey, Color(0.5f, 0.5f, 0.3f, 1.0f), L"color", L"Color")};
}

MotionFramework::ImageModelPtr
FabricBackground::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                    const MotionFramework::MediaTime&, const geometry::Size& size,
                                    const MotionFramework::MotionSessionPtr& session) const
{
    const unsigned int texture = backgroundChoice(decorator, TextureImageKey);
    const unsigned int motif = backgroundChoice(decorator, MotifImageKey);
    // The cast demands exactly a Color and throws for any other type, unlike the loose casts of
    // the two choices.
    const Color tint = boost::any_cast<Color>(backgroundParameter(decorator, FabricColorKey));

    // The signature must cover whatever changes the pixels; a new generator input left out here
    // would let the cache return a picture drawn with the old value. Texture and motif are both
    // plain unsigned entries, so their order tells texture 2 with motif 1 from texture 1 with
    // motif 2.
    Imaging::ImageModelCacheSignature signature;
    signature.append(Imaging::ImageModelCacheColorValue::create(tint, 0));
    signature.append(Imaging::ImageModelCacheUnsignedValue::create(texture, 0));
    signature.append(Imaging::ImageModelCacheUnsignedValue::create(motif, 0));
    // Sizes count as whole pixels, rounded to the nearest: 1919.6 and 1920 give the same entry.
    signature.append(Imaging::ImageModelCacheUnsignedValue::create(static_cast<std::uint32_t>(size.width + 0.5f), 0));
    signature.append(Imaging::ImageModelCacheUnsignedValue::create(static_cast<std::uint32_t>(size.height + 0.5f), 0));

    auto* factory = Imaging::ImageModelFactory::instance();
    // Building the generator reads no picture, so a result found in the cache need not cost a file
    // read.
    const auto model = factory->imageModelWithGenerator(
        size, FabricGenerator(size, textureResourceKey(texture), motifResourceKey(motif), tint), signature);
    return factory->imageModelCached(model, session->imageModelCache);
}

} // namespace Orbel::Effects
