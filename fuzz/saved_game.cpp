// The saved-game opener, fed any bytes as the database file of a saved game and its -wal. It must
// salvage what reads or refuse with a message, never crash, and leave a store the game can play on.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/prefs/sqlite_pref_store.h"
#include "engine/prefs/store_access.h"
#include "fuzz_support.h"

namespace {

// Plays a little on the store; returns the money it left.
int32_t playOn(bd::prefs::SqlitePrefStore& store) {
  const int32_t money = store.getInt("prefMoney");
  const int32_t next = money == INT32_MAX ? 0 : money + 1;
  store.setInt("prefMoney", next);
  bd::fuzz::require(store.getInt("prefMoney") == next, "a write did not read back");
  store.getString("Des");
  store.setString("Des", "End");
  store.hasKey("Jacket");
  return next;
}

// What a crash leaves: the database, and after this mark the writes waiting in its -wal.
constexpr std::string_view kWalMark = "BDWAL";

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void open(std::string_view bytes, bd::prefs::StoreAccess access) {
  const bd::fuzz::ScratchFolder folder;
  const size_t mark = bytes.find(kWalMark);
  const std::filesystem::path file = folder.write("prefs.sqlite3", bytes.substr(0, mark));
  if (mark != std::string_view::npos) {
    folder.write("prefs.sqlite3-wal", bytes.substr(mark + kWalMark.size()));
  }
  const std::string before = bytesOf(file);
  std::unique_ptr<bd::prefs::SqlitePrefStore> store =
      bd::prefs::SqlitePrefStore::open(file, access);
  bd::fuzz::require(store != nullptr, "no store");
  const bool saved = store->savesToDisk();
  const int32_t money = playOn(*store);
  store.reset();
  if (access == bd::prefs::StoreAccess::ReadOnlyFolder) {
    bd::fuzz::require(!saved && bytesOf(file) == before,
                      "a saved game that takes no writes changed");
    return;
  }
  // What a session saved, the next one finds.
  auto again = bd::prefs::SqlitePrefStore::open(file, access);
  bd::fuzz::require(!saved || again->getInt("prefMoney") == money, "the saved money was lost");
  playOn(*again);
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
