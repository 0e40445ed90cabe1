#pragma once
// The textured background: a tinted texture repeated every half output height, optionally overprinted
// with a motif. It depends only on its three values and the output size, and is drawn once per pass for
// each such signature (the session's model cache).
// Thread contract: registered at start-up, shared by every document; no state.
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"

namespace Orbel::Effects {

inline constexpr wchar_t FabricBackgroundIdentifier[] = L"com.orbelworks.motion.background.Textured";

class FabricBackground : public MotionFramework::BackgroundPlugIn {
public:
    static constexpr wchar_t TextureImageKey[] = L"inputTextureImage";
    static constexpr wchar_t MotifImageKey[] = L"inputMotifImage";
    static constexpr wchar_t FabricColorKey[] = L"inputFabricColor";

    FabricBackground();

    // 2 fabric, 3 cloth, 4 wall, any other value noise.
    static Foundation::String textureResourceKey(unsigned int choice);
    // 1 hatch, 2 sun, moon and circle, any other value none (empty).
    static Foundation::String motifResourceKey(unsigned int choice);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& time, const geometry::Size& size,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
};

} // namespace Orbel::Effects
