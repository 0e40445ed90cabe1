#include "Transitions/Catalogue/TransitionCatalogue.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Resources/TransitionsStrings.h"

#include <cwchar>

namespace Orbel::Transitions {

using namespace Orbel::Imaging;
using Foundation::Properties;
using Foundation::String;
using Value = TransitionParameter::Value;

namespace {

using P = TransitionParameter;

const P SideDirection{L"inputSideDirection", TRANSITION_PARAMETER_SIDE_DIRECTION, L"Side Direction", Value::Integer, 1};
const P InOut{L"inputInOut", TRANSITION_PARAMETER_IN_OUT, L"In Out", Value::Integer, 2};
const P Motion{L"inputMotion", TRANSITION_PARAMETER_MOTION, L"Motion", Value::Integer, 1};
const P ColorInput{L"inputColor", TRANSITION_PARAMETER_COLOR, L"Color", Value::White, 0};
const P Balance{L"inputBalance", TRANSITION_PARAMETER_BALANCE, L"Balance", Value::Real, 0};
const P Clockwise{L"inputRotationDirection", TRANSITION_PARAMETER_ROTATION_DIRECTION, L"Rotation Direction",
                  Value::Integer, 1};
const P CounterClockwise{L"inputRotationDirection", TRANSITION_PARAMETER_ROTATION_DIRECTION, L"Rotation Direction",
                         Value::Integer, 2};
const P Corner{L"inputCorner", TRANSITION_PARAMETER_CORNER, L"Corner", Value::Integer, 1};
const P DiagonalDirection{L"inputDiagonalDirection", TRANSITION_PARAMETER_DIAGONAL_DIRECTION, L"Diagonal Direction",
                          Value::Integer, 1};
const P Angle135{L"inputAngle", TRANSITION_PARAMETER_ANGLE, L"Angle", Value::Real, 135};
const P Angle360{L"inputAngle", TRANSITION_PARAMETER_ANGLE, L"Angle", Value::Real, 360};
const P StartAngle{L"inputStartAngle", TRANSITION_PARAMETER_ANGLE, L"Start Angle", Value::Real, 90};
const P Radius{L"inputRadius", TRANSITION_PARAMETER_RADIUS, L"Radius", Value::Real, 100};
const P Edge{L"inputEdge", TRANSITION_PARAMETER_EDGE, L"Edge", Value::Integer, 1};
const P VerticalDirection{L"inputVerticalDirection", TRANSITION_PARAMETER_VERTICAL_DIRECTION, L"Vertical Direction",
                          Value::Integer, 3};
const P TwoSides{L"inputTwoSides", TRANSITION_PARAMETER_TWO_SIDES, L"Two Sides", Value::Integer, 2};
const P Concurrency{L"inputMotionConcurrency", TRANSITION_PARAMETER_MOTION_CONCURRENCY, L"Motion Concurrency",
                    Value::Real, 0.25f};
const P BlindsConcurrency{L"inputMotionConcurrency", TRANSITION_PARAMETER_MOTION_CONCURRENCY, L"Motion Concurrency",
                          Value::Real, 0.5f};
const P Overlap{L"inputOverlap", TRANSITION_PARAMETER_OVERLAP, L"Overlap", Value::Real, 0.1f};
const P Strength{L"inputStrength", TRANSITION_PARAMETER_PERCENTAGE, L"Color Strength", Value::Real, 0.5f};
const P SquareShape{L"inputShape", TRANSITION_PARAMETER_SHAPE, L"Shape", Value::Integer, 1};
const P CircleShape{L"inputShape", TRANSITION_PARAMETER_SHAPE, L"Shape", Value::Integer, 2};
const P TileSize{L"inputTileSize", TRANSITION_PARAMETER_TILE_SIZE, L"Tile Size", Value::Integer, 2};
const P BlindSize{L"inputTileSize", TRANSITION_PARAMETER_TILE_SIZE, L"Blind Size", Value::Integer, 2};
const P BarSize{L"inputTileSize", TRANSITION_PARAMETER_TILE_SIZE, L"Bar Size", Value::Integer, 2};
const P Lighting{L"inputLighting", TRANSITION_PARAMETER_LIGHTING, L"Lighting", Value::Integer, 1};
const P HorizontalDirection{L"inputHorizontalDirection", TRANSITION_PARAMETER_HORIZONTAL_DIRECTION,
                            L"Horizontal Direction", Value::Integer, 1};
const P ColumnOrder{L"inputColumnOrder", TRANSITION_PARAMETER_COLUMN_ORDER, L"Column Order", Value::Integer, 1};
const P RowOrder{L"inputRowOrder", TRANSITION_PARAMETER_ROW_ORDER, L"Row Order", Value::Integer, 1};
const P Orientation{L"inputOrientation", TRANSITION_PARAMETER_ORIENTATION, L"Orientation", Value::Integer, 1};

constexpr bool TwoD = false;
constexpr bool ThreeD = true;
const wchar_t* const Basic = TRANSITION_CATEGORY_BASIC;
const wchar_t* const Advanced = TRANSITION_CATEGORY_ADVANCED;

std::vector<TransitionCatalogueEntry> makeCatalogue()
{
    // clang-format off
    return {
        {L"AccordianPush", L"com.orbelworks.extended.AccordianPush3DTransition", L"Accordian Push", Advanced, ThreeD, {SideDirection, Lighting}},
        {L"AccordianSlide", L"com.orbelworks.extended.AccordianSlide3DTransition", L"Accordian Slide", Advanced, ThreeD, {Motion, SideDirection, Lighting}},
        {L"BarnDoor", L"com.orbelworks.extended.BarnDoor2DTransition", L"Barn Door", Basic, TwoD, {InOut, TwoSides}},
        {L"Blinds", L"com.orbelworks.core.Blinds3DTransition", L"Blinds", Basic, ThreeD, {SideDirection, BlindsConcurrency, BlindSize}},
        {L"Carousel", L"com.orbelworks.extended.Carousel3DTransition", L"Carousel", Advanced, ThreeD, {SideDirection}},
        {L"CheckerboardIris", L"com.orbelworks.extended.CheckerboardIris2DTransition", L"Checkerboard Iris", Advanced, TwoD, {Corner, Concurrency, TileSize, InOut, SquareShape}},
        {L"CheckerboardWipe", L"com.orbelworks.extended.CheckerboardWipe2DTransition", L"Checkerboard Wipe", Advanced, TwoD, {Corner, Concurrency, TileSize, SideDirection}},
        {L"ColorDrop", L"com.orbelworks.extended.ColorDrop2DTransition", L"Color Drop", Basic, TwoD, {ColorInput, Strength}},
        {L"ColorFade", L"com.orbelworks.core.ColorFade2DTransition", L"Color Fade", Basic, TwoD, {ColorInput, Balance}},
        {L"ColorPlanes", L"com.orbelworks.extended.ColorPlanes3DTransition", L"Color Planes", Advanced, ThreeD, {SideDirection}},
        {L"ColumnPush", L"com.orbelworks.extended.ColumnPush2DTransition", L"Column Push", Advanced, TwoD, {ColumnOrder, Concurrency, SideDirection}},
        {L"ColumnSlide", L"com.orbelworks.extended.ColumnSlide2DTransition", L"Column Slide", Advanced, TwoD, {ColumnOrder, Concurrency, InOut, SideDirection}},
        {L"ColumnWipe", L"com.orbelworks.extended.ColumnWipe2DTransition", L"Column Wipe", Advanced, TwoD, {ColumnOrder, Concurrency, SideDirection}},
        {L"CrossBar", L"com.orbelworks.extended.CrossBar3DTransition", L"Cross Bar", Advanced, ThreeD, {Orientation, BarSize}},
        {L"Cube", L"com.orbelworks.core.Cube3DTransition", L"Cube", Basic, ThreeD, {SideDirection}},
        {L"Cut", L"com.orbelworks.core.Cut2DTransition", L"Cut", Basic, TwoD, {Balance}},
        {L"DiagonalSlide", L"com.orbelworks.extended.DiagonalSlide2DTransition", L"Diagonal Slide", Basic, TwoD, {InOut, DiagonalDirection}},
        {L"Door", L"com.orbelworks.core.Door3DTransition", L"Door", Basic, ThreeD, {InOut, Edge}},
        {L"DoubleSweep", L"com.orbelworks.extended.DoubleSweep2DTransition", L"Double Sweep", Advanced, TwoD, {SideDirection}},
        {L"Droplet", L"com.orbelworks.core.DropletQCTransition", L"Droplet", Basic, ThreeD, {}},
        {L"EdgeBox", L"com.orbelworks.extended.EdgeBox2DTransition", L"Edge Box", Basic, TwoD, {InOut, Edge}},
        {L"FallingTiles", L"com.orbelworks.extended.FallingTiles2DTransition", L"Falling Tiles", Advanced, TwoD, {InOut, VerticalDirection, Concurrency}},
        {L"Flip", L"com.orbelworks.core.Flip3DTransition", L"Flip", Basic, ThreeD, {SideDirection}},
        {L"GradientWipe", L"com.orbelworks.core.GradientWipe2DTransition", L"Gradient Wipe", Basic, TwoD, {SideDirection, Overlap}},
        {L"Iris", L"com.orbelworks.core.Iris2DTransition", L"Iris", Basic, TwoD, {InOut, SquareShape}},
        {L"Mosaic", L"com.orbelworks.core.Mosaic3DTransition", L"Mosaic", Basic, ThreeD, {SideDirection, Corner, Concurrency, TileSize}},
        {L"OmniSlide", L"com.orbelworks.extended.OmniSlide2DTransition", L"Omni Slide", Basic, TwoD, {InOut, Angle135}},
        {L"OverlayZoom", L"com.orbelworks.extended.OverlayZoom2DTransition", L"Overlay Zoom", Advanced, TwoD, {InOut, Clockwise, Angle135}},
        {L"PageCurl", L"com.orbelworks.core.PageCurlQCTransition", L"Page Curl", Basic, ThreeD, {Radius, Angle135}},
        {L"PivotPush", L"com.orbelworks.extended.PivotPush2DTransition", L"Pivot Push", Basic, TwoD, {Clockwise, Corner}},
        {L"PivotSlide", L"com.orbelworks.core.PivotSlide2DTransition", L"Pivot Slide", Basic, TwoD, {InOut, Clockwise, Corner}},
        {L"PropellerWipe", L"com.orbelworks.extended.PropellerWipe2DTransition", L"Propeller Wipe", Advanced, TwoD, {Clockwise}},
        {L"Push", L"com.orbelworks.core.Push2DTransition", L"Push", Basic, TwoD, {SideDirection}},
        {L"RadialBands", L"com.orbelworks.extended.RadialBands2DTransition", L"Radial Bands", Advanced, TwoD, {Clockwise, StartAngle, Concurrency}},
        {L"RadialWipe", L"com.orbelworks.core.RadialWipe2DTransition", L"Radial Wipe", Basic, TwoD, {Clockwise, StartAngle}},
        {L"Reflection", L"com.orbelworks.core.Reflection3DTransition", L"Reflection", Basic, ThreeD, {HorizontalDirection}},
        {L"RevolvingDoor", L"com.orbelworks.core.RevolvingDoor3DTransition", L"Revolving Door", Basic, ThreeD, {InOut, Edge}},
        {L"Rotate", L"com.orbelworks.core.Rotate3DTransition", L"Rotate", Basic, ThreeD, {InOut, SideDirection}},
        {L"RowPush", L"com.orbelworks.extended.RowPush2DTransition", L"Row Push", Advanced, TwoD, {RowOrder, Concurrency, SideDirection}},
        {L"RowSlide", L"com.orbelworks.extended.RowSlide2DTransition", L"Row Slide", Advanced, TwoD, {RowOrder, Concurrency, InOut, SideDirection}},
        {L"RowWipe", L"com.orbelworks.extended.RowWipe2DTransition", L"Row Wipe", Advanced, TwoD, {RowOrder, Concurrency, SideDirection}},
        {L"Shutter", L"com.orbelworks.extended.Shutter3DTransition", L"Shutter", Advanced, ThreeD, {}},
        {L"SlideAway", L"com.orbelworks.extended.SlideAway3DTransition", L"Slide Away", Advanced, ThreeD, {SideDirection}},
        {L"SlideChanger", L"com.orbelworks.core.SlideChanger2DTransition", L"Slide Changer", Basic, TwoD, {SideDirection, ColorInput}},
        {L"Slide", L"com.orbelworks.core.Slide2DTransition", L"Slide", Basic, TwoD, {InOut, SideDirection}},
        {L"SoftIris", L"com.orbelworks.extended.SoftIris2DTransition", L"Soft Iris", Basic, TwoD, {InOut, CircleShape, Overlap}},
        {L"Spin", L"com.orbelworks.core.Spin2DTransition", L"Spin", Basic, TwoD, {InOut, CounterClockwise, Angle360}},
        {L"SwingDoor", L"com.orbelworks.extended.SwingDoor3DTransition", L"Swing Door", Advanced, ThreeD, {InOut, TwoSides}},
        {L"Swoosh", L"com.orbelworks.core.Swoosh3DTransition", L"Swoosh", Basic, ThreeD, {Corner}},
        {L"Tumble", L"com.orbelworks.extended.Tumble3DTransition", L"Tumble", Advanced, ThreeD, {InOut, SideDirection}},
        {L"Wipe", L"com.orbelworks.core.Wipe2DTransition", L"Wipe", Basic, TwoD, {SideDirection}},
        {L"ZoomFly", L"com.orbelworks.extended.ZoomFly3DTransition", L"Zoom Fly", Advanced, ThreeD, {SideDirection}},
        {L"Zoom", L"com.orbelworks.core.Zoom2DTransition", L"Zoom", Basic, TwoD, {InOut}},
    };
    // clang-format on
}

boost::any defaultValue(const TransitionParameter& parameter)
{
    switch (parameter.value) {
    case Value::Integer:
        return static_cast<int>(parameter.number);
    case Value::Real:
        return parameter.number;
    case Value::White:
        return Graphics::Color::white();
    }
    return {};
}

} // namespace

const std::vector<TransitionCatalogueEntry>& transitionCatalogue()
{
    static const std::vector<TransitionCatalogueEntry> catalogue = makeCatalogue();
    return catalogue;
}

const TransitionCatalogueEntry& transitionCatalogueEntry(const wchar_t* transitionName)
{
    for (const TransitionCatalogueEntry& entry : transitionCatalogue()) {
        if (std::wcscmp(entry.name, transitionName) == 0)
            return entry;
    }
    DoThrowCheck(false);
    return transitionCatalogue().front();
}

std::list<Properties> parameterDescriptions(const TransitionCatalogueEntry& entry)
{
    std::list<Properties> descriptions;
    for (const TransitionParameter& parameter : entry.parameters) {
        Properties description;
        description.setPropertyForKey(String(parameter.key), TRANSITION_DESCRIPTION_KEY);
        description.setPropertyForKey(defaultValue(parameter), TRANSITION_DESCRIPTION_DEFAULT);
        description.setPropertyForKey(String(parameter.type), TRANSITION_DESCRIPTION_TYPE);
        description.setPropertyForKey(lookupTransitionsString(parameter.label), TRANSITION_DESCRIPTION_LABEL);
        descriptions.push_back(description);
    }
    return descriptions;
}

} // namespace Orbel::Transitions
