/*
 * Turns GLSL source into a linked program, or into a message holding the driver's log. build()
 * compiles the vertex and then the fragment stage, each through forThisTarget(), links them and
 * hands the program's name to a GlProgram, which deletes it. Each failing path deletes the GL
 * objects made so far. withDefine() works on text alone, before build().
 */
#include "engine/render/gl_program.h"

#include <vector>

#include "engine/render/gl_platform.h"

namespace bd::render {
namespace {

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so a driver that reports no log still leaves a terminated, empty
  // string to return.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text.data();
}

std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program, length, nullptr, text.data());
  return text.data();
}

// Gives the shader's name, which the caller must delete, or 0 with `error` set; GL never names a
// shader 0.
GLuint compile(GLenum stage, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const std::string text = forThisTarget(source);
  // GL copies the source during glShaderSource, so `text` need only live until that call returns.
  const char* lines = text.c_str();
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + shaderLog(shader);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::string forThisTarget(std::string_view source) {
  std::string text(gl_platform::shaderHeader());
  // GLSL allows one #version, ahead of all other code, so the source's own line is cut. A source
  // that is only that line, without a newline, leaves just the header.
  if (source.starts_with("#version")) {
    const size_t lineEnd = source.find('\n');
    source.remove_prefix(lineEnd == std::string_view::npos ? source.size() : lineEnd + 1);
  }
  return text.append(source);
}

std::string withDefine(std::string_view source, std::string_view name) {
  // The define cannot go ahead of #version. For "#version 330 core\n" the newline is at 17, so the
  // text is split at 18; without a #version it is split at 0.
  size_t afterVersion = 0;
  if (source.starts_with("#version")) {
    const size_t lineEnd = source.find('\n');
    afterVersion = lineEnd == std::string_view::npos ? source.size() : lineEnd + 1;
  }
  std::string text(source.substr(0, afterVersion));
  // A version line that ends the source without a newline would otherwise run into the #define.
  if (!text.empty() && text.back() != '\n') {
    text += '\n';
  }
  text.append("#define ").append(name).append("\n");
  return text.append(source.substr(afterVersion));
}

std::unique_ptr<GlProgram> GlProgram::build(const char* vertexSource, const char* fragmentSource,
                                            std::string& error) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vertex == 0) {
    return nullptr;
  }
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Shaders still attached are only marked for deletion and go with the program, so this is right
  // whether or not the link succeeded.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    error = "shader program does not link: " + programLog(program);
    glDeleteProgram(program);
    return nullptr;
  }
  return std::make_unique<GlProgram>(Made{}, program);
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace bd::render
