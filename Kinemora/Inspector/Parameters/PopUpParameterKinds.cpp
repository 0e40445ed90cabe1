/*
 * Fills the pop-up kinds with their choices: each constructor hands the base class pairs of text
 * and integer, which build later turns into rows in the order given here. The integer is what a
 * chosen row reports and what inspect looks for, so changing one makes stored values show as
 * another item or as none, while reordering the pairs leaves them valid. Numbers have a meaning
 * only within their kind: "Right" is 4 for a side or corner, 2 for an edge and 5 for lighting.
 * QT_TRANSLATE_NOOP merely marks a text for extraction; the translation happens when the
 * constructor runs.
 */
#include "Kinemora/Inspector/Parameters/PopUpParameterKinds.h"

#include <QObject>
#include <QtGlobal>

SideDirectionConfigurableEffectParameterController::SideDirectionConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Each direction stands next to its reverse: 1 and 2 run horizontally, 3 and 4 vertically.
    // Rows count from 0, so a stored 3 selects row 2, "Top to Bottom".
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Left to Right"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Right to Left"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Top to Bottom"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom to Top"), 4}});
}

InOutConfigurableEffectParameterController::InOutConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Choosing "In to Out" reports {1}; the "Random" that build appends reports {1, 2}, of which
    // the receiver applies one.
    addTranslatedMenuItems(
        {{QT_TRANSLATE_NOOP("QObject", "In to Out"), 1}, {QT_TRANSLATE_NOOP("QObject", "Out to In"), 2}});
}

MotionConfigurableEffectParameterController::MotionConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // There is no item for the absence of motion: a stored 0 leaves the pop-up without a current
    // row instead of falling back to "Grow".
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Grow"), 1}, {QT_TRANSLATE_NOOP("QObject", "Shrink"), 2}});
}

OrientationConfigurableEffectParameterController::OrientationConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // The numbers cannot be exchanged with those of the direction kinds: 2 is "Vertical" here but
    // "Right to Left" for a side direction.
    addTranslatedMenuItems(
        {{QT_TRANSLATE_NOOP("QObject", "Horizontal"), 1}, {QT_TRANSLATE_NOOP("QObject", "Vertical"), 2}});
}

CornerConfigurableEffectParameterController::CornerConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Numbered clockwise from the top left, so opposite corners are two apart: 1 faces 3, and 2
    // faces 4. Counting row by row instead would exchange the two bottom corners in stored values.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Top Left"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Top Right"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom Right"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom Left"), 4}});
}

RotationDirectionConfigurableEffectParameterController::RotationDirectionConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // The sense of the turn is a code, not a sign: a stored -1 finds no item and leaves the pop-up
    // without a choice.
    addTranslatedMenuItems(
        {{QT_TRANSLATE_NOOP("QObject", "Clockwise"), 1}, {QT_TRANSLATE_NOOP("QObject", "Counter-clockwise"), 2}});
}

DiagonalDirectionConfigurableEffectParameterController::DiagonalDirectionConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // The number is that of the starting corner in the clockwise order of the corner kind: 2
    // starts at the top right. A direction and its reverse are therefore two apart, as 1 and 3
    // are.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Top Left to Bottom Right"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Top Right to Bottom Left"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom Right to Top Left"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom Left to Top Right"), 4}});
}

HorizontalDirectionConfigurableEffectParameterController::HorizontalDirectionConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // These are the first two side directions with their numbers, so a stored 1 or 2 shows the
    // same text in either kind.
    addTranslatedMenuItems(
        {{QT_TRANSLATE_NOOP("QObject", "Left to Right"), 1}, {QT_TRANSLATE_NOOP("QObject", "Right to Left"), 2}});
}

VerticalDirectionConfigurableEffectParameterController::VerticalDirectionConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // The numbers are 3 and 4, as the side direction kind has them for the same texts, so "Random"
    // reports {3, 4}. Counting from 1 here would leave a stored 3 without an item.
    addTranslatedMenuItems(
        {{QT_TRANSLATE_NOOP("QObject", "Top to Bottom"), 3}, {QT_TRANSLATE_NOOP("QObject", "Bottom to Top"), 4}});
}

AnySideOrCornerConfigurableEffectParameterController::AnySideOrCornerConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // After 0 for the center, the numbers run clockwise from the top left, odd for corners and
    // even for sides. Opposite places are four apart: "Top" is 2 and "Bottom" 6, "Top Left" is 1
    // and "Bottom Right" 5.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Center"), 0},
                            {QT_TRANSLATE_NOOP("QObject", "Top Left"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Top"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Top Right"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Right"), 4},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom Right"), 5},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom"), 6},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom Left"), 7},
                            {QT_TRANSLATE_NOOP("QObject", "Left"), 8}});
}

LightRotationConfigurableEffectParameterController::LightRotationConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // The only word among the numerals, and so the only text here that is translated. It is an
    // ordinary item with the value 0, which makes nine candidates for "Random", this one included.
    addMenuItem(QObject::tr("None"), 0);
    // The turns read the same in every language.
    addMenuItem(QStringLiteral("-5"), -5);
    // The numbers have gaps: neither 4 nor -4 is offered, so a stored 4 shows no current item.
    // Rows and values do not run in step either, as -3 sits in row 2 and 1 in row 5, which is why
    // lookups go by value.
    addMenuItem(QStringLiteral("-3"), -3);
    addMenuItem(QStringLiteral("-2"), -2);
    addMenuItem(QStringLiteral("-1"), -1);
    addMenuItem(QStringLiteral("1"), 1);
    // Text and value are given separately and must agree: the pop-up shows the first and reports
    // the second.
    addMenuItem(QStringLiteral("2"), 2);
    addMenuItem(QStringLiteral("3"), 3);
    addMenuItem(QStringLiteral("5"), 5);
}

EdgeConfigurableEffectParameterController::EdgeConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Clockwise from the top, so opposite edges are two apart: "Top" is 1 and "Bottom" 3.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Top"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Right"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Left"), 4}});
}

TwoSidesConfigurableEffectParameterController::TwoSidesConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Each number stands for a pair of opposite edges and is not built from the edge numbers: 2 is
    // "Left and Right" here, while edge 2 is "Right" alone.
    addTranslatedMenuItems(
        {{QT_TRANSLATE_NOOP("QObject", "Top and Bottom"), 1}, {QT_TRANSLATE_NOOP("QObject", "Left and Right"), 2}});
}

ColumnOrderConfigurableEffectParameterController::ColumnOrderConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // "Random Order" is an ordinary item, not the "Random" that build appends: choosing it reports
    // {3}, while choosing "Random" reports {1, 2, 3}, and the receiver may then still pick 3.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Left to Right"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Right to Left"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Random Order"), 3}});
}

RowOrderConfigurableEffectParameterController::RowOrderConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // "Top to Bottom" is 1 here, although the vertical direction kind stores 3 for the same text;
    // a 3 in this kind means "Random Order".
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Top to Bottom"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom to Top"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Random Order"), 3}});
}

ShapeConfigurableEffectParameterController::ShapeConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Numbered from 1 in display order, so a shape's row is its value less one: "Star", 4, sits in
    // row 3. inspect does not rely on this, as it searches for the value.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Square"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Circle"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Diamond"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Star"), 4},
                            {QT_TRANSLATE_NOOP("QObject", "Heart"), 5}});
}

TileSizeConfigurableEffectParameterController::TileSizeConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // The numbers rise with the size and start at 1, so a stored 0 has no item.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Small"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Medium"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Large"), 3}});
}

TileImageConfigurableEffectParameterController::TileImageConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // A further picture needs a number not yet in use, such as 4, wherever it is placed in the
    // list; otherwise stored values would change their meaning.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Brick"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Hearts"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Victorian"), 3}});
}

TextureImageConfigurableEffectParameterController::TextureImageConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // "Fabric" and "Cloth" are separate choices in spite of their similar names; dropping one
    // would leave its stored value, 2 or 3, without an item.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Noise"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Fabric"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Cloth"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Wall"), 4}});
}

MotifImageConfigurableEffectParameterController::MotifImageConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // "None" is a real choice with the value 0: effects that all hold 0 show "None", while effects
    // that differ show no item at all. "Random" can pick it too.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "None"), 0},
                            {QT_TRANSLATE_NOOP("QObject", "Hatch"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Sun Moon Circle"), 2}});
}

LightingConfigurableEffectParameterController::LightingConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // "Ambient" takes 1, so the sides run from 2 to 5, in opposite pairs rather than clockwise:
    // "Top" 2 and "Bottom" 3, "Left" 4 and "Right" 5.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "Ambient"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Top"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Bottom"), 3},
                            {QT_TRANSLATE_NOOP("QObject", "Left"), 4},
                            {QT_TRANSLATE_NOOP("QObject", "Right"), 5}});
}

SpacingStyleConfigurableEffectParameterController::SpacingStyleConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // From "Small" on, the numbers are those of the tile size kind; "None" with 0 is the only
    // addition.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "None"), 0},
                            {QT_TRANSLATE_NOOP("QObject", "Small"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Medium"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Large"), 3}});
}

BorderStyleConfigurableEffectParameterController::BorderStyleConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Built like the spacing kind, with 0 for "None" and rising numbers, but 1 and 3 read "Thin"
    // and "Thick" here; "Medium" is 2 in both.
    addTranslatedMenuItems({{QT_TRANSLATE_NOOP("QObject", "None"), 0},
                            {QT_TRANSLATE_NOOP("QObject", "Thin"), 1},
                            {QT_TRANSLATE_NOOP("QObject", "Medium"), 2},
                            {QT_TRANSLATE_NOOP("QObject", "Thick"), 3}});
}

// Here 0 is a real grid, "1x1", not an absence as in the spacing and border kinds. The numbers are
// codes rather than cell counts: "2x2" is 3 and "3x1" is 4.
GridSizeConfigurableEffectParameterController::GridSizeConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : PopUpConfigurableEffectParameterController(description, parametersController)
{
    // Grid sizes read the same in every language.
    addMenuItem(QStringLiteral("1x1"), 0);
    addMenuItem(QStringLiteral("2x1"), 1);
    addMenuItem(QStringLiteral("1x2"), 2);
    addMenuItem(QStringLiteral("2x2"), 3);
    // "3x1" and "3x2" have no turned counterparts, unlike "2x1" and "1x2", so "Random" chooses
    // among six sizes.
    addMenuItem(QStringLiteral("3x1"), 4);
    addMenuItem(QStringLiteral("3x2"), 5);
}
