#include <gtest/gtest.h>

#include <vector>

#include "backend/Backend.hpp"

namespace tp::testing {
namespace {

// SDL_RENDER_DRIVER names the renderer and nothing else: naming the software
// one must not count as having a graphics device.
TEST(RendererChoice, TheDriverVariableChoosesOnlyTheRenderer) {
    struct Case {
        const char* variable;
        bool graphicsDevice;
        RendererKind expected;
    };
    const std::vector<Case> cases = {
        {nullptr, false, RendererKind::Software},
        {nullptr, true, RendererKind::Accelerated},
        {"", false, RendererKind::Software},
        {"", true, RendererKind::Accelerated},
        {"software", false, RendererKind::Software},
        {"software", true, RendererKind::Software},
        {"Software", true, RendererKind::Software},
        {"opengl", false, RendererKind::Accelerated},
        {"opengles2", true, RendererKind::Accelerated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable != nullptr ? c.variable : "(unset)") +
                     (c.graphicsDevice ? " with a GPU" : " without a GPU"));
        EXPECT_EQ(ChooseRenderer(c.variable, c.graphicsDevice), c.expected);
    }
}

}  // namespace
}  // namespace tp::testing
