#include <gtest/gtest.h>

#include <string>

#include "engine/render/gl_platform.h"
#include "engine/render/gl_program.h"
#include "engine/render/shaders.h"

namespace bd::render {
namespace {

// The shaders are written once; each target gets its own first lines. On the desktop what the
// driver compiles must stay the source exactly as written.
TEST(ShaderHeader, TheDesktopCompilesTheSourceAsWritten) {
  for (const char* source :
       {kMeshVertexShader, kMeshFragmentShader, kParticleVertexShader, kParticleFragmentShader}) {
    EXPECT_EQ(forThisTarget(source), std::string(source));
  }
}

TEST(ShaderHeader, OnlyALeadingVersionLineGivesWay) {
  const std::string header(gl_platform::shaderHeader());
  struct Case {
    const char* source;
    std::string expected;
  };
  const Case cases[] = {
      {"#version 300 es\nvoid main() {}\n", header + "void main() {}\n"},
      {"void main() {}\n", header + "void main() {}\n"},
      {"// #version 330 core\nvoid main() {}\n", header + "// #version 330 core\nvoid main() {}\n"},
      {"#version 330 core", header},
      {"", header},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forThisTarget(c.source), c.expected) << c.source;
  }
}

}  // namespace
}  // namespace bd::render
