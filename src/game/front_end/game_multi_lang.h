#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"

namespace bd::game {

// Key to text, for one language.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

// A line of a language file that was skipped or mended, by its number from 1.
struct LanguageFileProblem {
  size_t line = 0;
  std::string what;
};

struct LanguageFile {
  LanguageTable entries;
  std::vector<LanguageFileProblem> problems;
};

// Reads the text of a language file: key=text lines, ended by LF or CR LF; lines without "=" and
// lines starting with "#" are skipped; the key is everything before the first "=", the text
// everything after it, untrimmed, with each "\n" written in the file turned into a line break.
// A repeated key keeps its first text and the rest of the file still counts; bytes that are not
// UTF-8 become U+FFFD, so that labels always hold readable text.
LanguageFile parseLanguageFile(std::string_view text);

// A stored language name becomes part of a file path: only letters, digits, '-' and '_' pass.
bool isLanguageName(std::string_view name);

// The localisation of the game: loads the table of the chosen language and answers lookups for
// the whole run. The first one stays across scene loads; every later one removes itself but
// reloads the table first, so that reloading a scene after a language change shows the new one.
class GameMultiLang : public Component {
 public:
  static Published<GameMultiLang> Instance;
  // Absent until the first load.
  static std::optional<LanguageTable> Fields;

  // The text of `key`; when there is none, an error line in the log and empty text.
  static std::string GetTraduction(std::string_view key);

  // Empties the table and fills it from the language stored under "_language" (the default
  // language when none is stored, or when the stored name is not one of the game's languages).
  // What that language's file lacks, or all of it when the file cannot be read or is empty, is
  // taken from the default language, and the log names each key so taken once in a run.
  void LoadLanguage();

  static void describe(TypeBuilder<GameMultiLang>& type);
  void onLoad() override;

 private:
  std::string languageToLoad() const;
  void addDefaultTexts(std::string_view name, std::optional<LanguageTable>& table);
  void reportGaps(std::string_view name, const std::vector<std::string>& gaps);

  std::string defaultLang = "en";
  // Language name and key of each text taken from the default language that the log was told of.
  std::set<std::pair<std::string, std::string>> gapsTold_;
};

}  // namespace bd::game
