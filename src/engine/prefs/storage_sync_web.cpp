#include <emscripten.h>

#include "engine/prefs/storage_sync.h"

namespace bd::prefs {

// The page's script (src/app/web/storage.js) copies the folder to IndexedDB, one copy at a time.
void storageWritten() {
  EM_ASM({
    if (Module.blockdriveSaveToStorage) {
      Module.blockdriveSaveToStorage();
    }
  });
}

std::string storageProblem() {
  if (EM_ASM_INT({ return Module.blockdriveStorageProblem ? 1 : 0; }) == 0) {
    return {};
  }
  char* text = emscripten_run_script_string("Module.blockdriveStorageProblem");
  return text ? std::string(text) : std::string("the browser refuses storage");
}

}  // namespace bd::prefs
