#include "engine/render/ui_gl.h"

namespace bd::render {

namespace {

// Positions are in pixels from the bottom left: on a screen 800 wide, x 400 becomes 0 in clip
// space.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 local;
layout(location = 4) in vec2 fill;
layout(location = 5) in float source;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec2 vFill;
out float vSource;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = uv;
  vColour = colour;
  vLocal = local;
  vFill = fill;
  vSource = source;
}
)";

// Fill 1 keeps the part left of the amount; fill 2 keeps a pie clockwise from the top. Built as
// three programs, for letters (with kGlyphsDefine), for plain sprites and for sprites cut by a
// fill (with kFillsDefine): a software renderer runs both sides of a choice at every pixel, so
// one program choosing per pixel would read both atlases, and work out the pie's bearing,
// everywhere.
// Parts of sprites all of one colour come in that colour, through a fourth program (kFlatDefine)
// that reads no atlas.
constexpr const char* kGlyphsDefine = "GLYPHS";
constexpr const char* kFillsDefine = "FILLS";
constexpr const char* kFlatDefine = "FLAT";
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec2 vFill;
in float vSource;
uniform sampler2D sprites;
uniform sampler2D glyphs;
out vec4 outColour;
const float kTurn = 6.28318531;
void main() {
#ifdef FILLS
  if (vFill.x > 0.5 && vFill.x < 1.5 && vLocal.x > vFill.y) {
    discard;
  }
  if (vFill.x > 1.5) {
    vec2 d = vLocal - vec2(0.5);
    float bearing = atan(d.x, d.y);
    if (bearing < 0.0) {
      bearing += kTurn;
    }
    if (vFill.y <= 0.0 || bearing > vFill.y * kTurn) {
      discard;
    }
  }
#endif
#if defined(FLAT)
  outColour = vColour;
#elif defined(GLYPHS)
  outColour = vec4(1.0, 1.0, 1.0, texture(glyphs, vUv).r) * vColour;
#else
  outColour = texture(sprites, vUv) * vColour;
  if (vSource > 1.5) {
    outColour.rgb = vec3(dot(outColour.rgb, vec3(0.299, 0.587, 0.114)));
  }
#endif
}
)";

void freeTexture(GLuint name) {
  glDeleteTextures(1, &name);
}

}  // namespace

UiGlName& UiGlName::operator=(UiGlName&& other) noexcept {
  // Without this check a self-move would free the name it is meant to keep.
  if (this != &other) {
    reset();
    name_ = other.name_;
    free_ = other.free_;
    // The source must forget the name, or both objects would free it.
    other.name_ = 0;
  }
  return *this;
}

void UiGlName::reset() {
  if (name_ != 0 && free_ != nullptr) {
    free_(name_);
  }
  // Clearing the name makes a second reset do nothing.
  name_ = 0;
}

std::unique_ptr<GlProgram> buildUiProgram(UiSource source, std::string& error) {
  std::string fragment(kFragmentShader);
  if (source == UiSource::Glyphs) {
    fragment = withDefine(fragment, kGlyphsDefine);
  } else if (source == UiSource::FilledSprites) {
    fragment = withDefine(fragment, kFillsDefine);
  } else if (source == UiSource::Flat) {
    fragment = withDefine(fragment, kFlatDefine);
  }
  std::unique_ptr<GlProgram> program = GlProgram::build(kVertexShader, fragment.c_str(), error);
  if (!program) {
    error = "the interface shader does not build: " + error;
  }
  return program;
}

UiGlName uploadTexture(int width, int height, int channels, const unsigned char* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  UiGlName texture(name, freeTexture);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows arrive tightly packed. With GL's default of 4, a one-channel row 5 pixels wide would be
  // read as 8 bytes and the picture would skew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Any channel count but 4 is taken as one, stored in red, where the fragment shader reads glyph
  // coverage.
  const GLint internal = channels == 4 ? GL_RGBA8 : GL_R8;
  const GLenum format = channels == 4 ? GL_RGBA : GL_RED;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  // GL's default minifying filter expects mipmaps, and only level 0 is uploaded, so the texture
  // would be incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Puts back GL's default for later uploads; the texture itself stays bound.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return texture;
}

void updateTextureArea(GLuint texture, int width, int channels, const AtlasArea& area,
                       const unsigned char* pixels) {
  const size_t first =
      (static_cast<size_t>(area.y) * static_cast<size_t>(width) + static_cast<size_t>(area.x)) *
      static_cast<size_t>(channels);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                  channels == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels + first);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace bd::render
