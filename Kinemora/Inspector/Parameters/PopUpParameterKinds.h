/*
 * Declares one class per set of choices, so that each can be registered with a panel under a type
 * name of its own; the constructors take the same two arguments as a panel's factory and pass them
 * on to the common pop-up. The classes add no state and override nothing. Q_OBJECT gives each its
 * own meta-object and with it a translation context of its own name, so their texts have to be
 * looked up explicitly in "QObject".
 */
#pragma once
// The pop-up editor kinds: each differs from the common pop-up only in its items, which its constructor
// adds. Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/PopUpConfigurableEffectParameterController.h"

// Four straight directions, 1 to 4; the horizontal and vertical kinds each offer half of them
// under the same numbers.
class SideDirectionConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    SideDirectionConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                       ConfigurableEffectParametersController* parametersController);
};

// Outwards is 1 and inwards is 2; no other value has an item.
class InOutConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    InOutConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                               ConfigurableEffectParametersController* parametersController);
};

// Growing is 1 and shrinking is 2, the numbers of the in and out kind under other texts.
class MotionConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    MotionConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                ConfigurableEffectParametersController* parametersController);
};

// An axis, 1 or 2, without telling apart the two ways along it, as the direction kinds do.
class OrientationConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    OrientationConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                     ConfigurableEffectParametersController* parametersController);
};

// One corner, 1 to 4. The side or corner kind numbers corners differently: "Bottom Right" is 3
// here and 5 there.
class CornerConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    CornerConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                ConfigurableEffectParametersController* parametersController);
};

// The sense of a turn, 1 or 2, without an amount.
class RotationDirectionConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    RotationDirectionConfigurableEffectParameterController(
        const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController);
};

// Four directions from a corner to the opposite one. The range 1 to 4 is that of the side
// direction kind, but the meanings differ.
class DiagonalDirectionConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    DiagonalDirectionConfigurableEffectParameterController(
        const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController);
};

// The values 3 and 4 of the side direction kind have no item here and show as no choice.
class HorizontalDirectionConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    HorizontalDirectionConfigurableEffectParameterController(
        const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController);
};

// Offers 3 and 4 only, so a stored 1 or 2 shows as no choice.
class VerticalDirectionConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    VerticalDirectionConfigurableEffectParameterController(
        const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController);
};

// Nine places, 0 to 8: the center, four corners and four sides.
class AnySideOrCornerConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    AnySideOrCornerConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                         ConfigurableEffectParametersController* parametersController);
};

// The only kind here with negative values; they run from -5 to 5 with gaps, and 0 is "None".
class LightRotationConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    LightRotationConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                       ConfigurableEffectParametersController* parametersController);
};

// A single edge, 1 to 4; the two sides kind chooses edges in pairs.
class EdgeConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    EdgeConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                              ConfigurableEffectParametersController* parametersController);
};

// Two choices, 1 or 2, each covering two opposite edges at once.
class TwoSidesConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    TwoSidesConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                  ConfigurableEffectParametersController* parametersController);
};

// Three orders, of which the last is random itself: an effect given it holds 3, not one of the
// other two.
class ColumnOrderConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    ColumnOrderConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                     ConfigurableEffectParametersController* parametersController);
};

// The counterpart of the column order for rows, with the same numbers; 3 is the random order in
// both.
class RowOrderConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    RowOrderConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                  ConfigurableEffectParametersController* parametersController);
};

// Five shapes, 1 to 5; a stored 0 shows as no choice.
class ShapeConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    ShapeConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                               ConfigurableEffectParametersController* parametersController);
};

// Three sizes as the codes 1 to 3; the actual measures are not kept here.
class TileSizeConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    TileSizeConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                  ConfigurableEffectParametersController* parametersController);
};

// Names one of three pictures by number, whereas the editor with an image well reads a string
// identifier.
class TileImageConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    TileImageConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                   ConfigurableEffectParametersController* parametersController);
};

// Four textures, 1 to 4, without a "None", which the motif kind has.
class TextureImageConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    TextureImageConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                      ConfigurableEffectParametersController* parametersController);
};

// Two motifs, 1 and 2, or none, 0.
class MotifImageConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    MotifImageConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                    ConfigurableEffectParametersController* parametersController);
};

// Ambient light or one of four sides, 1 to 5; the edge kind gives the same sides other numbers.
class LightingConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    LightingConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                  ConfigurableEffectParametersController* parametersController);
};

// Three widths of spacing, 1 to 3, or none, 0.
class SpacingStyleConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    SpacingStyleConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                      ConfigurableEffectParametersController* parametersController);
};

// Three strengths of border, 1 to 3, or none, 0.
class BorderStyleConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    BorderStyleConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                     ConfigurableEffectParametersController* parametersController);
};

// Six grid sizes, 0 to 5, in which 0 is the smallest grid and not "None".
class GridSizeConfigurableEffectParameterController : public PopUpConfigurableEffectParameterController {
    Q_OBJECT

public:
    GridSizeConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                                  ConfigurableEffectParametersController* parametersController);
};
