#pragma once

namespace Orbel::Imaging {

// The one start-up call of every process that reads, writes or draws documents (the programs, the
// test main and the benchmarks): the property converters of the graphics values (InitializeImaging;
// without them colours and sizes in parameter bags are dropped from archives) and the Qt SVG painter
// (without it SVG graphics draw nothing). Main thread, after the application object exists; a second
// call does nothing.
void InitializeSharedCore();

} // namespace Orbel::Imaging
