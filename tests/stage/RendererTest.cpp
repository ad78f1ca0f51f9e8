/*
 * Checks that the renderer's name alone tells drawing in software from a GPU.
 */
#include "stage/Renderer.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Renderer, SoftwareOpenGlIsToldFromAGpuByItsName)
{
    for (const char* software :
         {"llvmpipe (LLVM 15.0.7, 256 bits)", "softpipe", "Google SwiftShader", "Software Rasterizer", "GDI Generic",
          "Microsoft Basic Render Driver", "Apple Software Renderer"})
        EXPECT_TRUE(isSoftwareRasteriser(software)) << software;
    // One of these names carries the same `LLVM 15.0.7` as llvmpipe above, so that part of a name
    // must not decide.
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
          "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7, DRM 3.49)", "Apple M1", "virgl (Intel(R) UHD Graphics)"})
        EXPECT_FALSE(isSoftwareRasteriser(gpu)) << gpu;
}

} // namespace
} // namespace quorvel
