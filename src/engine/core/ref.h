#pragma once

#include <memory>

namespace bd {

// A non-owning reference to a scene object or component that reads null once its target is
// destroyed, so that a component holding one never reaches a destroyed object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT(google-explicit-constructor): null reads naturally
  Ref(T* target) : target_(target) {  // NOLINT(google-explicit-constructor)
    if (target_ != nullptr) {
      life_ = target_->lifeToken();
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

  T* get() const { return (target_ != nullptr && !life_.expired()) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const char> life_;
};

}  // namespace bd
