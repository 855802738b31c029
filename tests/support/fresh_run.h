#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bd::testing {

// Expects `describe` to give the same text here and in a fresh run of this test in another
// process of this test binary. What two calls in one process share (the seed of an unseeded draw,
// the addresses objects get, the order a folder lists in) differs between processes, so a run
// that does not repeat shows only there. In the fresh run itself, `describe` runs once and hands
// its text back.
void expectTheSameInAFreshRun(const std::function<std::string()>& describe);

// A short fingerprint of bytes, for descriptions of large content such as sound samples.
uint64_t fingerprint(std::string_view bytes);

}  // namespace bd::testing
