/*
 * Fills a table of libcurl's functions at run time through dlopen and dlsym. The first request for
 * the table does the loading and later ones reuse its result, whether it worked or not. A separate
 * atomic flag lets callers ask whether that is over without starting it.
 */
#include "engine/net/curl_calls.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace bd::net {

namespace {

constexpr const char* kCurlLibrary = "libcurl.so.4";

template <typename Call>
bool findCall(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (call == nullptr) {
    spdlog::error("{} has no {}; every web request will give no text", kCurlLibrary, name);
  }
  return call != nullptr;
}

// The library stays loaded for the rest of the process, as a linked one would.
CurlCalls loadCurl() {
  // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
  // rather than a later call; RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
  void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    spdlog::error("{} cannot be loaded ({}); every web request will give no text", kCurlLibrary,
                  dlerror());
    return {};
  }
  CurlCalls c;
  // The chain stops at the first missing name, so only that one is logged.
  const bool all =
      findCall(library, "curl_global_init", c.globalInit) &&
      findCall(library, "curl_global_cleanup", c.globalCleanup) &&
      findCall(library, "curl_free", c.free) && findCall(library, "curl_easy_init", c.easyInit) &&
      findCall(library, "curl_easy_cleanup", c.easyCleanup) &&
      findCall(library, "curl_easy_setopt", c.easySetopt) &&
      findCall(library, "curl_easy_getinfo", c.easyGetinfo) &&
      findCall(library, "curl_easy_strerror", c.easyStrerror) &&
      findCall(library, "curl_multi_init", c.multiInit) &&
      findCall(library, "curl_multi_cleanup", c.multiCleanup) &&
      findCall(library, "curl_multi_add_handle", c.multiAddHandle) &&
      findCall(library, "curl_multi_remove_handle", c.multiRemoveHandle) &&
      findCall(library, "curl_multi_perform", c.multiPerform) &&
      findCall(library, "curl_multi_info_read", c.multiInfoRead) &&
      findCall(library, "curl_multi_strerror", c.multiStrerror) &&
      findCall(library, "curl_url", c.url) && findCall(library, "curl_url_cleanup", c.urlCleanup) &&
      findCall(library, "curl_url_set", c.urlSet) && findCall(library, "curl_url_get", c.urlGet);
  // A part-filled table is dropped, because loaded() looks at globalInit alone, which is found
  // first.
  return all ? c : CurlCalls{};
}

std::atomic<bool> curlReady{false};

}  // namespace

const CurlCalls& curlCalls() {
  static const CurlCalls calls = loadCurl();
  // Set after a failed load too: it says that the table is settled, not that it holds calls.
  curlReady.store(true, std::memory_order_release);
  return calls;
}

bool curlCallsReady() {
  return curlReady.load(std::memory_order_acquire);
}

}  // namespace bd::net
