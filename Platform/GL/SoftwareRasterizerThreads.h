#pragma once
// The software rasterizer's own threads. Mesa's llvmpipe splits every scene among as many threads as the
// process may run on. A process that already draws its frames on render threads of its own, beside an
// encoder that keeps the other processors busy, pays for a wide split in processor time: on a shared
// 15-processor machine a 3-D transition's frame at 1080p took 10-18 ms more with 11 rasterizer threads
// than with 2. With none (each scene drawn on the thread that asks for it) the render threads' scenes
// wait for one another and the encoder waits for them. The preview keeps Mesa's choice.
// Thread contract: call on the main thread, before the first OpenGL context is made.
namespace Kinemora::Platform {

// The rasterizer threads of the render tool (and of the tools that measure its frames).
constexpr int RenderToolRasterizerThreads = 2;

// Has the software rasterizer split each scene among RenderToolRasterizerThreads threads of its own
// (LP_NUM_THREADS), unless the variable is set already: the user's choice stands. Drivers of a graphics
// card ignore it.
void useRenderToolRasterizerThreads();

} // namespace Kinemora::Platform
