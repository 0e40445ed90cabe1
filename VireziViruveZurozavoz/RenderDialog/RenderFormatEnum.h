#pragma once
// The kinds of render panel the render dialog can offer. Its type is fixed, so any int is a value: the
// dialog refuses the others.

namespace Orbel::Rendering {

enum RenderFormatEnum : int {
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
