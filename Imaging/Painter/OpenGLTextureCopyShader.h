#pragma once
// The fragment shader that draws one texture as it is, with nothing else, which Mesa's llvmpipe fills through
// its fast path. Its sampler is `picture`; the vertex shader hands it `texel`.

namespace Orbel::Imaging {

inline constexpr const char* kTextureCopyFragmentShader = R"(
uniform sampler2D picture;
varying highp vec2 texel;
void main()
{
    gl_FragColor = texture2D(picture, texel);
}
)";

} // namespace Orbel::Imaging
