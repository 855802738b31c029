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
       {kMeshVertexShader, kMeshFragmentShader, kDepthVertexShader, kDepthFragmentShader,
        kParticleVertexShader, kParticleFragmentShader}) {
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

// A variant's define must come after the #version line, which GLSL wants first, and must not
// glue itself to the line it follows.
TEST(ShaderHeader, ADefineGoesRightAfterTheVersionLine) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"#version 330 core\nvoid main() {}\n", "#version 330 core\n#define X\nvoid main() {}\n"},
      {"void main() {}\n", "#define X\nvoid main() {}\n"},
      {"#version 330 core", "#version 330 core\n#define X\n"},
      {"", "#define X\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withDefine(c.source, "X"), c.expected) << c.source;
  }
  EXPECT_EQ(forThisTarget(withDefine("#version 300 es\nvoid main() {}\n", "X")),
            std::string(gl_platform::shaderHeader()) + "#define X\nvoid main() {}\n")
      << "the target's header still replaces the version line";
}

}  // namespace
}  // namespace bd::render
