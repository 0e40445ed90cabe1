#pragma once
// Composition modes of the image graph, numbered as QPainter::CompositionMode so that a context can hand
// a value to its painter unchanged.

namespace Orbel::Imaging {

enum CompositionMode {
    CompositionModeSourceOver = 0,
    CompositionModeDestinationOver = 1,
    CompositionModeClear = 2,
    CompositionModeSource = 3,
    CompositionModeDestination = 4,
    CompositionModeSourceIn = 5,
    CompositionModeDestinationIn = 6,
    CompositionModeSourceOut = 7,
    CompositionModeDestinationOut = 8,
    CompositionModeSourceAtop = 9,
    CompositionModeDestinationAtop = 10,
    CompositionModeXor = 11,
    CompositionModePlus = 12,
    CompositionModeMultiply = 13,
    CompositionModeScreen = 14,
    CompositionModeOverlay = 15,
    CompositionModeDarken = 16,
    CompositionModeLighten = 17,
    CompositionModeColorDodge = 18,
    CompositionModeColorBurn = 19,
    CompositionModeHardLight = 20,
    CompositionModeSoftLight = 21,
    CompositionModeDifference = 22,
    CompositionModeExclusion = 23,
};

} // namespace Orbel::Imaging
