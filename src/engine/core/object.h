#pragma once

#include <cstdint>
#include <memory>

namespace bd {

// Base of everything a scene owns. Its life token lets references notice destruction: the token
// is released the moment the object is destroyed, while its memory stays until the end of the
// frame, so code iterating the scene never touches freed memory.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool alive() const { return life_ != nullptr; }
  std::weak_ptr<const char> lifeToken() const { return life_; }

 protected:
  void releaseLife() { life_.reset(); }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

}  // namespace bd
