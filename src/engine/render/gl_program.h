#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gl_api.h"

namespace bd::render {

// A shader's source as this target compiles it: its own #version line, if any, gives way to the
// target's header (gl_platform.h), so one source serves OpenGL 3.3 core and OpenGL ES 3.0.
std::string forThisTarget(std::string_view source);
// The source with `#define name` as its first line after its #version line, if it has one: for
// building one shader source into variants that leave out what they do not need.
std::string withDefine(std::string_view source, std::string_view name);

// A linked shader program; owns its GL name. Needs a current context to make and to destroy.
class GlProgram {
  struct Made {};  // only build() makes one

 public:
  // Null and a message with the compiler's log when a stage does not compile or link.
  static std::unique_ptr<GlProgram> build(const char* vertexSource, const char* fragmentSource,
                                          std::string& error);
  GlProgram(const Made&, GLuint id) : id_(id) {}
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;
};

}  // namespace bd::render
