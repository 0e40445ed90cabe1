#pragma once
// The software rasterizer's own threads. Mesa's llvmpipe splits every scene among as many threads as the
// machine has processors. A process that already draws its frames on threads of its own, beside an
// encoder that keeps the other processors busy, gains no time from them and pays for them: a 3-D
// transition's scene at 1080p took 20-55 ms more processor time a frame on 15 threads than on the
// drawing thread alone (measured on a shared 15-processor machine). The preview, which draws one frame
// at a time for the eye, keeps them.
// Thread contract: call on the main thread, before the first OpenGL context is made.
namespace Kinemora::Platform {

// Has the software rasterizer draw each scene on the thread that asks for it (LP_NUM_THREADS=0), unless
// the variable is set already: the user's choice stands. Drivers of a graphics card ignore it.
void rasterizeScenesOnDrawingThreads();

} // namespace Kinemora::Platform
