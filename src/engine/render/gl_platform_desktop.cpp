/*
 * Asks SDL for an OpenGL 3.3 core context and checks through epoxy what the driver gave. SDL reads
 * the attributes when the window and context are made, so askForContext() comes first;
 * contextProblem() and setSwapInterval() need the context current. The version asked for, the one
 * checked and the #version line must change together.
 */
#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/gl_api.h"
#include "engine/render/gl_platform.h"

namespace bd::render::gl_platform {
namespace {

constexpr int kNeededGlVersion = 33;  // major * 10 + minor, as epoxy counts

// Splits epoxy's number again: 46 gives 4 and 6, hence "4.6".
std::string glVersionText(int version) {
  return std::to_string(version / 10) + "." + std::to_string(version % 10);
}

}  // namespace

std::string_view shaderHeader() {
  return "#version 330 core\n";
}

void askForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

std::string contextProblem() {
  if (const int version = epoxy_gl_version(); version < kNeededGlVersion) {
    return "OpenGL 3.3 is needed; this driver offers " + glVersionText(version);
  }
  return {};
}

// True when the driver takes the interval; a refusal leaves the frame pacer to keep time.
bool setSwapInterval(bool vsync) {
  if (!vsync) {
    // Interval 0 swaps without waiting for the display, so false tells the caller to pace frames
    // itself.
    SDL_GL_SetSwapInterval(0);
    return false;
  }
  if (SDL_GL_SetSwapInterval(1) != 0) {
    spdlog::warn("the driver refused vsync: {}", SDL_GetError());
    return false;
  }
  return true;
}

std::string_view contextName() {
  return "OpenGL 3.3 core";
}

}  // namespace bd::render::gl_platform
