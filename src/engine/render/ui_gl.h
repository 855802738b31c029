#pragma once

#include <memory>
#include <string>

#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/ui_quads.h"

namespace bd::render {

// A GL object name with the call that frees it; needs the context current when it goes.
class UiGlName {
 public:
  using Free = void (*)(GLuint);
  UiGlName() = default;
  UiGlName(GLuint name, Free free) : name_(name), free_(free) {}
  ~UiGlName() { reset(); }
  UiGlName(UiGlName&& other) noexcept : name_(other.name_), free_(other.free_) { other.name_ = 0; }
  UiGlName& operator=(UiGlName&& other) noexcept;
  UiGlName(const UiGlName&) = delete;
  UiGlName& operator=(const UiGlName&) = delete;

  GLuint get() const { return name_; }
  void reset();

 private:
  GLuint name_ = 0;
  Free free_ = nullptr;
};

// The interface's shader for one source: sprites from an RGBA atlas (as painted or in greys) or
// letters from an alpha atlas, tinted; the fill cut-offs of images only in the filled sprites'
// program.
std::unique_ptr<GlProgram> buildUiProgram(UiSource source, std::string& error);

// A texture from pixels, top row first, filtered smoothly and clamped at its edges.
// `channels` is 4 (RGBA) or 1 (alpha only). Null pixels leave it unset, to be given areas later.
UiGlName uploadTexture(int width, int height, int channels, const unsigned char* pixels);
// Gives a texture one area of new pixels from `pixels`, the whole picture `width` texels a row,
// top row first, `channels` as the texture was made with.
void updateTextureArea(GLuint texture, int width, int channels, const AtlasArea& area,
                       const unsigned char* pixels);

}  // namespace bd::render
