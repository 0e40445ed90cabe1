#pragma once
// The "QuickTime" tab: movie files of one format, "QuickTime Movie", with its built-in presets.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/RenderDialog/StandardRenderPanel.h"

namespace Orbel::Rendering {

class AVRenderPanel : public StandardRenderPanel {
    Q_OBJECT

public:
    // The option is not used.
    AVRenderPanel(int option, const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize);

    // Within 0.00001 of 16/9.
    static bool isSixteenByNine(const MotionFramework::AspectRatio& aspectRatio);

private:
    void buildAVMovieFormats();
};

} // namespace Orbel::Rendering
