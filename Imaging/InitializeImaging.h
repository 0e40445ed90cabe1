#pragma once

namespace Orbel::Imaging {

// Registers the property converters of the graphics values (size, point, rectangle, colour, attributed
// string and its ranges). Main thread, once, before any archive is read or written; processes call it
// through InitializeSharedCore.
void InitializeImaging();

} // namespace Orbel::Imaging
