#pragma once
// The kinds of render panel the render dialog can offer.

namespace Orbel::Rendering {

enum RenderFormatEnum {
    // A movie file (the "QuickTime" tab).
    AVRenderFormat = 2,
    // The movie handed to a DVD authoring program.
    IDVDRenderFormat = 6,
    // The movie uploaded to a video site.
    YouTubeRenderFormat = 12,
    // The movie uploaded to a social network.
    FacebookRenderFormat = 17,
};

} // namespace Orbel::Rendering
