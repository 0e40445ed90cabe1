#pragma once
// The fragment shader that draws one texture as it is, with nothing else, which Mesa's llvmpipe fills through
// its fast path. Its sampler is `picture`; the vertex shader hands it `texel`. The vertex shader of a rectangle
// whose corners come in device coordinates (`corner`) with their texture coordinates (`sourceCorner`).

namespace Orbel::Imaging {

inline constexpr const char* kTexturedCornerVertexShader = R"(
attribute highp vec2 corner;
attribute highp vec2 sourceCorner;
varying highp vec2 texel;
void main()
{
    texel = sourceCorner;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

inline constexpr const char* kTextureCopyFragmentShader = R"(
uniform sampler2D picture;
varying highp vec2 texel;
void main()
{
    gl_FragColor = texture2D(picture, texel);
}
)";

} // namespace Orbel::Imaging
