/*
 * Lets a camera reuse its last picture for several frames by drawing into a buffer of its own and
 * blitting that into the frame. Each frame runs startFrame(), then prepare() for each camera, with
 * show() after a Redraw or Kept answer, then dropUnused(). The frame counter ties them together:
 * prepare() stamps a buffer with it, and dropUnused() removes those without the current stamp.
 */
#include "engine/render/kept_pictures.h"

#include "engine/render/camera.h"

namespace bd::render {

KeptPictures::~KeptPictures() = default;

KeptPictures::Target::~Target() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &colour);
  glDeleteRenderbuffers(1, &depth);
}

std::unique_ptr<KeptPictures::Target> KeptPictures::makeTarget(int width, int height) {
  auto target = std::make_unique<Target>();
  target->width = width;
  target->height = height;
  glGenRenderbuffers(1, &target->colour);
  glBindRenderbuffer(GL_RENDERBUFFER, target->colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &target->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &target->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // When incomplete, `target` is destroyed on return and its destructor deletes the three GL
  // names.
  return complete ? std::move(target) : nullptr;
}

KeptPictures::Picture KeptPictures::prepare(const Camera& camera, glm::ivec4 rect) {
  if (camera.redrawEvery <= 1 || !camera.clearColour) {
    return Picture::DrawHere;
  }
  // Indexing adds a null entry for a new camera. It must be filled or erased before returning, as
  // show() and dropUnused() dereference entries unchecked.
  std::unique_ptr<Target>& target = targets_[&camera];
  const bool fresh = !target || target->width != rect.z || target->height != rect.w;
  if (fresh) {
    target = makeTarget(rect.z, rect.w);
    if (!target) {
      targets_.erase(&camera);
      return Picture::DrawHere;
    }
  }
  target->usedFrame = frame_;
  // With redrawEvery 3 and a picture drawn in frame 10, frames 11 and 12 keep it and frame 13
  // redraws. A new or resized buffer has no picture yet, so it never counts as kept.
  if (!fresh && frame_ - target->drawnFrame < camera.redrawEvery) {
    return Picture::Kept;
  }
  target->drawnFrame = frame_;
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  return Picture::Redraw;
}

void KeptPictures::show(const Camera& camera, glm::ivec4 rect, GLuint frame) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  const auto found = targets_.find(&camera);
  if (found == targets_.end()) {
    return;
  }
  const Target& target = *found->second;
  // The scissor test also clips blits, so one left on could cut the picture.
  glDisable(GL_SCISSOR_TEST);
  // Only the read side changes; `frame` stays bound for drawing and receives the blit.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
  glBlitFramebuffer(0, 0, target.width, target.height, rect.x, rect.y, rect.x + rect.z,
                    rect.y + rect.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
}

void KeptPictures::dropUnused() {
  std::erase_if(targets_, [this](const auto& entry) { return entry.second->usedFrame != frame_; });
}

}  // namespace bd::render
