// The language file reader, fed any bytes as the text of a file under assets/Languages.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "game/front_end/game_multi_lang.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = bd::fuzz::bytesOf(data, size);
  const bd::game::LanguageFile file = bd::game::parseLanguageFile(text);
  for (const auto& [key, shown] : file.entries) {
    // Labels show these as they are: every one must be text a font can draw.
    bd::fuzz::require(bd::fuzz::isUtf8(key) && bd::fuzz::isUtf8(shown), "a text is not UTF-8");
    bd::fuzz::require(key.find('\n') == std::string::npos, "a key spans lines");
  }
  for (const bd::game::LanguageFileProblem& problem : file.problems) {
    bd::fuzz::require(problem.line >= 1 && problem.line <= size + 1, "a problem off the file");
  }
  // Lines end with LF or CR LF alike: the same file saved on Windows gives the same texts.
  if (text.find('\r') == std::string_view::npos) {
    std::string windows;
    for (char c : text) {
      windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    bd::fuzz::require(bd::game::parseLanguageFile(windows).entries == file.entries,
                      "CR LF lines read otherwise than LF lines");
  }
  return 0;
}
