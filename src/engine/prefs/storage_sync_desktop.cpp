#include "engine/prefs/storage_sync.h"

namespace bd::prefs {

// On the desktop the file is the storage: a commit is already durable.
void storageWritten() {}

std::string storageProblem() {
  return {};
}

}  // namespace bd::prefs
