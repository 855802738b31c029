#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace bd::render {

// A rectangle of atlas pixels, rows counted from the top.
struct AtlasArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Zeroed pixels that cost nothing until they are written: a large block comes from the system
// already zeroed, so the parts of an atlas never painted are never touched.
template <typename T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  explicit ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t count) {
    void* block = std::calloc(count, sizeof(T));
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    return static_cast<T*>(block);
  }
  void deallocate(T* block, size_t) { std::free(block); }
  // Value-initialising is left to calloc; any other construction is the usual one.
  template <typename U>
  void construct(U*) {}
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  bool operator==(const ZeroedAllocator&) const = default;
};

using AtlasPixels = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;

}  // namespace bd::render
