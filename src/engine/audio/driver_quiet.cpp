/*
 * Silences two libraries that write to standard error: one through an environment variable, the
 * other by giving it an error handler that does nothing.
 */
#include "engine/audio/driver_quiet.h"

#include <dlfcn.h>

#include <cstdlib>

namespace bd::audio {

namespace {

constexpr const char* kOpenAlLogLevel = "ALSOFT_LOGLEVEL";

// The shape of ALSA's error handler (snd_lib_error_handler_t).
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietOpenAlLog() {
  constexpr int kKeepUsersValue = 0;
  setenv(kOpenAlLogLevel, "0", kKeepUsersValue);
}

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
  // Without the library there is nothing to silence, and the empty handle means `Closer` never
  // runs.
  if (!library_) {
    return;
  }
  auto setHandler =
      reinterpret_cast<SetAlsaErrorHandler>(dlsym(library_.get(), "snd_lib_error_set_handler"));
  if (setHandler != nullptr) {
    setHandler(&ignoreAlsaError);
  }
}

void QuietAlsa::Closer::operator()(void* library) const {
  dlclose(library);
}

}  // namespace bd::audio
