/*
 * Splits a decorator's frame into equal cells and draws one lane of a connected clip in each. Both
 * effect parameters are read through unsignedParameter, and the tables in GridCells turn them into
 * columns, rows and a gap, so shaping, drawing and source collection work from the same grid.
 * Drawing and source collection walk the same cell indices and hand index and count to the clip,
 * so lane i belongs to cell i in both. calculateAspectRatios is given a ratio instead of a frame,
 * so it repeats the cell arithmetic for a frame of height 1.
 */
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"

#include <cmath>

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "Imaging/Painter/CompositionMode.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

const wchar_t GridWord[] = L"Grid";
const wchar_t GridSizeWord[] = L"Grid Size";
const wchar_t SpacingStyleWord[] = L"Spacing Style";

// The default is stored as unsigned int, one of the types unsignedParameter accepts. The label is
// looked up on each call.
Properties describe(const wchar_t* key, const wchar_t* type, const wchar_t* label)
{
    Properties description;
    description.setPropertyForKey(String(key), Imaging::TRANSITION_DESCRIPTION_KEY);
    description.setPropertyForKey(String(type), Imaging::TRANSITION_DESCRIPTION_TYPE);
    description.setPropertyForKey(0u, Imaging::TRANSITION_DESCRIPTION_DEFAULT);
    description.setPropertyForKey(MotionFrameworkUI::instance()->lookupString(label),
                                  Imaging::TRANSITION_DESCRIPTION_LABEL);
    return description;
}

// The editors store int, the themes unsigned int; an empty or other value reads as 0.
unsigned int unsignedParameter(const std::shared_ptr<ConfigurableEffect>& effect, const wchar_t* key)
{
    // An empty boost::any reports typeid(void), so a null effect ends at the 0 below.
    const boost::any value = effect ? effect->parameterForKey(key) : boost::any();
    const auto& type = value.type();
    if (type == typeid(char) || type == typeid(int) || type == typeid(unsigned int) || type == typeid(long)
        || type == typeid(unsigned long))
        return Foundation::loose_int_cast<unsigned int>(value);
    return 0;
}

GridCells cellsOf(const std::shared_ptr<ConfigurableEffect>& effect, const geometry::Rectangle& frame)
{
    return GridCells(unsignedParameter(effect, GridLayoutPlugIn::GridSizeKey),
                     unsignedParameter(effect, GridLayoutPlugIn::SpacingStyleKey), frame);
}

} // namespace

GridCells::GridCells(unsigned int gridSize, unsigned int spacingStyle, const geometry::Rectangle& frame)
    : columns(columnsOf(gridSize))
    , rows(rowsOf(gridSize))
    , x(frame.origin.x())
    , y(frame.origin.y())
    , gap(gapFractionOf(spacingStyle) * frame.size.height)
{
    const float W = frame.size.width;
    const float H = frame.size.height;
    // There is one more gap than there are cells, since the outer edges get one too. A 640 x 480
    // frame with grid size 3 and spacing style 2 has a gap of 16, a width of (640 - 48) / 2 = 296
    // and a height of (480 - 48) / 2 = 216.
    width = (W - (columns + 1) * gap) / columns;
    height = (H - (rows + 1) * gap) / rows;
    // The negated tests also catch NaN. When the gaps use up the frame, the cells share it without
    // gaps; gap itself must become 0 because cell() adds it again.
    if (!(width > 0) || !(height > 0)) {
        gap = 0;
        width = W / columns;
        height = H / rows;
    }
    // The top row ends at the frame's top edge.
    y += H;
}

unsigned int GridCells::columnsOf(unsigned int gridSize)
{
    // Read together with the table in rowsOf: sizes 0 to 5 give 1x1, 2x1, 1x2, 2x2, 3x1 and 3x2.
    // Neither table holds a 0, so divisions by columns or rows are defined and count() is at least
    // 1.
    static const unsigned int columns[] = {1, 2, 1, 2, 3, 3};
    return gridSize < 6 ? columns[gridSize] : 1;
}

unsigned int GridCells::rowsOf(unsigned int gridSize)
{
    static const unsigned int rows[] = {1, 1, 2, 2, 1, 2};
    return gridSize < 6 ? rows[gridSize] : 1;
}

float GridCells::gapFractionOf(unsigned int spacingStyle)
{
    // Fractions of the height keep the spacing in proportion at different output sizes: style 2 is
    // 16 pixels at height 480 and 36 at 1080.
    static const float gaps[] = {0.0f, 8.0f / 480.0f, 16.0f / 480.0f, 32.0f / 480.0f};
    return spacingStyle < 4 ? gaps[spacingStyle] : 0.0f;
}

geometry::Rectangle GridCells::cell(unsigned int index) const
{
    const unsigned int r = index / columns;
    const unsigned int c = index % columns;
    // Rows are counted down from the top edge held in y. In the 640 x 480 example at origin 0,
    // cell 0 starts at (16, 480 - 232 = 248) and cell 3 at (328, 480 - 464 = 16).
    return geometry::Rectangle(x + gap + c * (width + gap), y - (r + 1) * (height + gap), width, height);
}

GridLayoutPlugIn::GridLayoutPlugIn()
    : LayoutPlugIn(GridLayoutIdentifier, MotionFrameworkUI::instance()->lookupString(GridWord))
{
}

std::list<Properties> GridLayoutPlugIn::parameterDescriptions() const
{
    return {describe(GridSizeKey, L"grid size", GridSizeWord),
            describe(SpacingStyleKey, L"spacing style", SpacingStyleWord)};
}

void GridLayoutPlugIn::calculateAspectRatios(const std::shared_ptr<ConfigurableEffect>& layoutEffect, float aspectRatio,
                                             std::vector<AspectRatioSpecifier>& specifiers) const
{
    const unsigned int gridSize = unsignedParameter(layoutEffect, GridSizeKey);
    const float columns = static_cast<float>(GridCells::columnsOf(gridSize));
    const float rows = static_cast<float>(GridCells::rowsOf(gridSize));
    const float g = GridCells::gapFractionOf(unsignedParameter(layoutEffect, SpacingStyleKey));
    // Width over height of a cell in a frame of height 1. For 16:9 with two columns, one row and g
    // = 1/30, this is (1.778 - 0.1) / 2 = 0.839 over 0.933, about 0.899.
    float cellRatio = ((aspectRatio - (columns + 1) * g) / columns) / ((1.0f - (rows + 1) * g) / rows);
    // A narrow frame can make the width term zero or negative; the ratio then is that of cells
    // without gaps, matching the fallback in the GridCells constructor.
    if (!(cellRatio > 0) || !std::isfinite(cellRatio))
        cellRatio = aspectRatio * rows / columns;
    for (auto& specifier : specifiers) {
        specifier.aspectRatioBehavior = 2;
        specifier.aspectRatio = cellRatio;
    }
}

ImageModelPtr GridLayoutPlugIn::imageModelForTime(const std::shared_ptr<DecoratorClip>& decorator, const MediaTime& t,
                                                  const geometry::Rectangle& frame,
                                                  const MotionSessionPtr& session) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const auto connected = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    // A null decorator fails the cast as well, so the code after this return can dereference
    // decorator.
    if (!connected)
        return factory->imageModelTransformedBy(factory->nullImageModelWithSize(frame.size),
                                                geometry::TransformTranslationToPoint(frame.origin));
    const GridCells cells = cellsOf(decorator->layoutEffect(), frame);
    const unsigned int count = cells.count();
    // Presence is recorded separately because the default point below looks the same as a stored
    // zero offset.
    const bool hadOffset = session->containsValueForKey(Imaging::RenderSessionKeys::LayoutOffset);
    const geometry::Point offset =
        session->pointValueForKey(Imaging::RenderSessionKeys::LayoutOffset, geometry::Point());
    ImageModelPtr result;
    for (unsigned int i = 0; i < count; ++i) {
        const geometry::Rectangle cell = cells.cell(i);
        // Each cell adds to the offset saved on entry, not to the previous cell's, so offsets do
        // not pile up: a saved (10, 20) and a cell at (328, 16) give (338, 36).
        session->setPointValue(geometry::Point(offset.x() + cell.origin.x(), offset.y() + cell.origin.y()),
                               Imaging::RenderSessionKeys::LayoutOffset);
        ImageModelPtr lane = connected->imageModelForTime(t, cell.size, session, i, count);
        // The lane is made at cell size and then moved. The cell origin already includes the frame
        // origin, so the finished result needs no further translation.
        lane = factory->imageModelTransformedBy(lane, geometry::TransformTranslationToPoint(cell.origin));
        result = result ? factory->imageModelCompositedOver(lane, result, Imaging::CompositionModeSourceOver) : lane;
    }
    if (hadOffset)
        session->setPointValue(offset, Imaging::RenderSessionKeys::LayoutOffset);
    else
        session->removeValueForKey(Imaging::RenderSessionKeys::LayoutOffset);
    return result;
}

LayoutPlugIn::ImageSourceSet
GridLayoutPlugIn::imageSourcesInTimeInterval(const std::shared_ptr<DecoratorClip>& decorator,
                                             const TimeInterval& interval) const
{
    ImageSourceSet sources;
    const auto connected = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (!connected)
        return sources;
    // The count depends on the grid size alone, so a unit frame will do here.
    const unsigned int count = cellsOf(decorator->layoutEffect(), geometry::Rectangle(0, 0, 1, 1)).count();
    for (unsigned int i = 0; i < count; ++i) {
        const auto lane = connected->imageSourcesInTimeInterval(interval, i, count);
        // The set keeps a source used by several lanes once.
        sources.insert(lane.begin(), lane.end());
    }
    return sources;
}

} // namespace Orbel::MotionFramework
