/*
 * Checks that IsGraphicsCard tells real graphics hardware from renderers that draw on the
 * processor, judging by the renderer's name alone.
 */
#include "platform/desktop/Machine.h"

#include <gtest/gtest.h>

namespace {

TEST(MachineTest, ARendererThatDrawsOnTheProcessorIsNoGraphicsCard) {
    // zink and ANGLE wrap the name of what draws beneath them, so the telling word may stand
    // anywhere in the text. "LLVM" alone decides nothing, since the AMD card's name holds it too.
    // An empty name counts as no card.
    const struct {
        const char* renderer;
        bool isGraphicsCard;
    } renderers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"softpipe", false},
        {"Software Rasterizer", false},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", false},
        {"Google SwiftShader", false},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", false},
        {"GDI Generic", false},
        {"ANGLE (Microsoft, Microsoft Basic Render Driver Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"Apple Software Renderer", false},
        {"", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
        {"Apple M1", true},
        {"Mali-G78", true},
        {"virgl (NVIDIA GeForce GTX 1080)", true},
    };
    for (const auto& [renderer, isGraphicsCard] : renderers)
        EXPECT_EQ(IsGraphicsCard(renderer), isGraphicsCard) << renderer;
}

}  // namespace
