// The saved-game opener, fed any bytes as the database file of a saved game and its -wal. It must
// salvage what reads or refuse with a message, never crash, and leave a store the game can play on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prefs/sqlite_pref_store.h"
#include "engine/prefs/store_access.h"
#include "fuzz_support.h"

namespace {

void playOn(bd::prefs::SqlitePrefStore& store) {
  const int32_t money = store.getInt("prefMoney");
  store.setInt("prefMoney", money == INT32_MAX ? 0 : money + 1);
  bd::fuzz::require(store.getInt("prefMoney") == (money == INT32_MAX ? 0 : money + 1),
                    "a write did not read back");
  store.getString("Des");
  store.setString("Des", "End");
  store.hasKey("Jacket");
}

// What a crash leaves: the database, and after this mark the writes waiting in its -wal.
constexpr std::string_view kWalMark = "BDWAL";

void open(std::string_view bytes, bd::prefs::StoreAccess access) {
  const bd::fuzz::ScratchFolder folder;
  const size_t mark = bytes.find(kWalMark);
  const std::filesystem::path file = folder.write("prefs.sqlite3", bytes.substr(0, mark));
  if (mark != std::string_view::npos) {
    folder.write("prefs.sqlite3-wal", bytes.substr(mark + kWalMark.size()));
  }
  std::unique_ptr<bd::prefs::SqlitePrefStore> store =
      bd::prefs::SqlitePrefStore::open(file, access);
  bd::fuzz::require(store != nullptr, "no store");
  playOn(*store);
  store.reset();
  if (access == bd::prefs::StoreAccess::ReadWrite) {
    // What the first session kept, the next one finds.
    auto again = bd::prefs::SqlitePrefStore::open(file, access);
    playOn(*again);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = bd::fuzz::bytesOf(data, size);
  open(bytes, bd::prefs::StoreAccess::ReadWrite);
  open(bytes, bd::prefs::StoreAccess::ReadOnlyFolder);
  return 0;
}
