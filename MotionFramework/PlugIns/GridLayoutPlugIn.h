#pragma once
// The fixed grid layout, the default of every layout group and photo track: "gridSize" picks columns
// x rows, "spacingStyle" the gap between cells; each cell shows one lane of the connected clip.
#include "MotionFramework/PlugIns/LayoutPlugIn.h"

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::MotionFramework {

inline constexpr wchar_t GridLayoutIdentifier[] = L"com.orbelworks.motion.layout.GridLayout";

// The cells of a grid over a frame, row 0 at the top, in output pixels with y upwards.
struct GridCells {
    // The grid size (0 to 5) and spacing style (0 to 3) of the layout effect; others read as 0.
    GridCells(unsigned int gridSize, unsigned int spacingStyle, const geometry::Rectangle& frame);
    static unsigned int columnsOf(unsigned int gridSize);
    static unsigned int rowsOf(unsigned int gridSize);
    // The gap as a fraction of the frame height.
    static float gapFractionOf(unsigned int spacingStyle);

    unsigned int count() const { return columns * rows; }
    geometry::Rectangle cell(unsigned int index) const;

    unsigned int columns;
    unsigned int rows;
    float x, y, gap, width, height;
};

class GridLayoutPlugIn : public LayoutPlugIn {
public:
    static constexpr wchar_t GridSizeKey[] = L"gridSize";
    static constexpr wchar_t SpacingStyleKey[] = L"spacingStyle";

    GridLayoutPlugIn();

    std::list<Foundation::Properties> parameterDescriptions() const override;
    // Every clip is offered its cell's shape.
    void calculateAspectRatios(const std::shared_ptr<ConfigurableEffect>& layoutEffect, float aspectRatio,
                               std::vector<AspectRatioSpecifier>& specifiers) const override;
    // Lane i of n = columns x rows in cell i; the session's "layoutOffset" holds the cell origin while
    // the lane is drawn and is put back afterwards.
    ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>& decorator, const MediaTime& t,
                                    const geometry::Rectangle& frame, const MotionSessionPtr& session) const override;
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<DecoratorClip>& decorator,
                                              const TimeInterval& interval) const override;
};

} // namespace Orbel::MotionFramework
