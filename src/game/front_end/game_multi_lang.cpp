/*
 * Loads key=text language files into one static table and answers lookups from it. LoadLanguage
 * takes a name from the prefs, has the file read whole, parsed and mended, and fills its gaps from
 * the default language before the result moves into the table. Trouble with a file goes to the log
 * rather than stopping the load, so the table can end up empty. It belongs to no single object:
 * each GameMultiLang that loads refills the same one, and the registered instance keeps the record
 * of gaps already logged.
 */
#include "game/front_end/game_multi_lang.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/type_builder.h"
#include "engine/core/whole_file.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/state/pref_keys.h"

namespace bd::game {

Published<GameMultiLang> GameMultiLang::Instance;
std::optional<LanguageTable> GameMultiLang::Fields;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// A broken file may have a problem on every line; the first ones tell what is wrong.
constexpr size_t kProblemsLogged = 20;
// Names and keys from outside are cut to this length in the log.
constexpr size_t kLoggedLength = 80;
// Far more than all the texts of a game; a bigger file is not read at all.
constexpr std::uintmax_t kLargestLanguageFile = 64u * 1024u * 1024u;

// The length of the well-formed UTF-8 sequence that starts `text`, or 0 when there is none.
size_t utf8SequenceLength(std::string_view text) {
  // Plain char may be signed, and the comparisons below would then see bytes from 0x80 up as
  // negative. The caller must pass at least one byte, since byte(0) is read unchecked.
  const auto byte = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  size_t length = 0;
  // These limits are for the second byte alone, the one place where the lead byte narrows the
  // range; later bytes take the full 0x80 to 0xBF. So E0 80 80 fails because its second byte is
  // below 0xA0.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;    // no overlong forms
    high = lead == 0xED ? 0x9F : high;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut off by the end of the text never has a missing
  // byte read.
  if (text.size() < length || byte(1) < low || byte(1) > high) {
    return 0;
  }
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
  }
  return length;
}

// Replaces each byte that starts no well-formed sequence; true when something was replaced.
bool mendUtf8(std::string& text) {
  std::string mended;
  bool replaced = false;
  for (size_t at = 0; at < text.size();) {
    const size_t length = utf8SequenceLength(std::string_view(text).substr(at));
    if (length == 0) {
      mended += kReplacement;
      replaced = true;
      // Only one byte is passed over, so reading resumes at the next possible lead: a text ending
      // in E2 82 gets two replacements, and an A after a stray FF is kept.
      ++at;
    } else {
      mended.append(text, at, length);
      at += length;
    }
  }
  if (replaced) {
    text = std::move(mended);
  }
  return replaced;
}

std::string withLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    // A backslash before anything else, or at the very end, is kept. The backslash itself has no
    // escape: two of them and an n give one backslash and a line break.
    if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
      result += '\n';
      ++at;
    } else {
      result += text[at];
    }
  }
  return result;
}

void readEntry(std::string_view line, size_t number, LanguageFile& file) {
  const size_t separator = line.find('=');
  std::string key(line.substr(0, separator));
  std::string text = withLineBreaks(line.substr(separator + 1));
  // Both calls are made before the test, because || would skip mending the text once the key had
  // needed it.
  const bool keyMended = mendUtf8(key);
  const bool textMended = mendUtf8(text);
  if (keyMended || textMended) {
    file.problems.push_back({number, "bytes that are not UTF-8 were replaced"});
  }
  // Keys are compared after mending, so two that differ only in broken bytes can count as repeats.
  if (file.entries.contains(key)) {
    file.problems.push_back({number, "the key [" + key.substr(0, kLoggedLength) +
                                         "] came before; the first text is kept"});
    return;
  }
  file.entries.emplace(std::move(key), std::move(text));
}

std::filesystem::path languageFilePath(const Engine& engine, std::string_view name) {
  return engine.options().assets / "Languages" / (std::string(name) + ".txt");
}

std::string fileLabel(std::string_view name) {
  return "Languages/" + std::string(name.substr(0, kLoggedLength));
}

void logProblems(std::string_view name, const std::vector<LanguageFileProblem>& problems) {
  for (size_t i = 0; i < problems.size() && i < kProblemsLogged; ++i) {
    spdlog::error("{} line {}: {}", fileLabel(name), problems[i].line, problems[i].what);
  }
  if (problems.size() > kProblemsLogged) {
    spdlog::error("{}: {} more lines with problems", fileLabel(name),
                  problems.size() - kProblemsLogged);
  }
}

// The table of one language, or nothing when its file cannot be read; either way the log says
// what was wrong and what the player sees `otherwise`.
std::optional<LanguageTable> readLanguageTable(const Engine& engine, std::string_view name,
                                               const std::string& otherwise) {
  const WholeFile file = readWholeFile(languageFilePath(engine, name), kLargestLanguageFile);
  if (!file.read()) {
    spdlog::error("the language file {} cannot be read ({}); {}", fileLabel(name), file.why,
                  otherwise);
    return std::nullopt;
  }
  LanguageFile parsed = parseLanguageFile(file.bytes);
  logProblems(name, parsed.problems);
  if (parsed.entries.empty()) {
    spdlog::error("the language file {} holds no texts; {}", fileLabel(name), otherwise);
  }
  // The move is written out because a member of a local object is not moved by a plain return.
  return std::move(parsed.entries);
}

}  // namespace

LanguageFile parseLanguageFile(std::string_view text) {
  LanguageFile file;
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  size_t number = 0;
  while (!text.empty()) {
    // Skipped lines count too, so the numbers in the log match those of the file.
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Without a closing LF the rest of the text is the last line, and a CR at its end then stays
    // part of it.
    if (end != std::string_view::npos && line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (!line.starts_with('#') && line.find('=') != std::string_view::npos) {
      readEntry(line, number, file);
    }
  }
  return file;
}

// Without dots and slashes a stored name cannot lead out of the Languages folder: pt-BR passes,
// ../en does not. The cast keeps negative values away from isalnum, which is undefined for them.
bool isLanguageName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
  });
}

// Static, so callers need no object. A key asked for before the first load ends like an unknown
// one, and the text returned is a copy that a later reload leaves unchanged.
std::string GameMultiLang::GetTraduction(std::string_view key) {
  if (Fields.has_value()) {
    if (auto found = Fields->find(key); found != Fields->end()) {
      return found->second;
    }
  }
  spdlog::error("There is no key with name: [{}] in your text files", key);
  return {};
}

void GameMultiLang::onLoad() {
  GameMultiLang* registered = Instance.in(engine());
  if (registered == nullptr) {
    Instance = this;
    // Only this object stays, not whatever it was put under.
    gameObject().setParent(nullptr);
    scene().keepAcrossLoads(gameObject());
  } else if (registered != this) {
    scene().destroy(gameObject());
  }
  LoadLanguage();
}

std::string GameMultiLang::languageToLoad() const {
  const std::string stored = engine().prefs().getString(keys::kLanguage, defaultLang);
  if (stored == defaultLang || isLanguageName(stored)) {
    return stored;
  }
  spdlog::warn("'{}' is not one of the game's languages; showing '{}'",
               stored.substr(0, kLoggedLength), defaultLang);
  return defaultLang;
}

void GameMultiLang::LoadLanguage() {
  if (!Fields.has_value()) {
    Fields.emplace();
  }
  Fields->clear();
  const std::string name = languageToLoad();
  prefs::PrefStore& store = engine().prefs();
  // Here -1 stands for no stored index; 0 is then written, so the key exists after a load.
  if (store.getInt(keys::kLanguageIndex, -1) == -1) {
    store.setInt(keys::kLanguageIndex, 0);
  }
  const bool isDefault = name == defaultLang;
  std::optional<LanguageTable> table = readLanguageTable(
      engine(), name, isDefault ? "texts show nothing" : "texts show in '" + defaultLang + "'");
  if (!isDefault) {
    addDefaultTexts(name, table);
  }
  // When no file could be read, the table stays present but empty, and every lookup logs its key.
  if (table.has_value()) {
    *Fields = std::move(*table);
  }
}

// Goes through the default table and adds only what is absent: with A=x loaded and a default of
// A=y and B=z, A stays x, B becomes z, and B is the one gap.
void GameMultiLang::addDefaultTexts(std::string_view name, std::optional<LanguageTable>& table) {
  const std::optional<LanguageTable> fallback = readLanguageTable(
      engine(), defaultLang, "texts that " + fileLabel(name) + " lacks show nothing");
  if (!fallback.has_value()) {
    return;
  }
  // A file that gave nothing was reported as a whole; naming each key would only repeat it.
  const bool reportEachKey = table.has_value() && !table->empty();
  if (!table.has_value()) {
    table.emplace();
  }
  std::vector<std::string> gaps;
  for (const auto& [key, text] : *fallback) {
    if (table->emplace(key, text).second && reportEachKey) {
      gaps.push_back(key);
    }
  }
  reportGaps(name, gaps);
}

void GameMultiLang::reportGaps(std::string_view name, const std::vector<std::string>& gaps) {
  // Every scene loads the table again; the one that stays remembers what the log was told.
  GameMultiLang* keeper = Instance.in(engine());
  std::set<std::pair<std::string, std::string>>& told =
      (keeper != nullptr ? keeper : this)->gapsTold_;
  size_t logged = 0;
  size_t more = 0;
  for (const std::string& key : gaps) {
    // A key is recorded even when it falls past the limit below: of 25 new gaps 20 are named and 5
    // counted, and the next load passes over all 25.
    if (!told.emplace(name, key).second) {
      continue;
    }
    if (logged < kProblemsLogged) {
      spdlog::warn("{} has no text for [{}]; it shows the '{}' text", fileLabel(name),
                   key.substr(0, kLoggedLength), defaultLang);
      ++logged;
    } else {
      ++more;
    }
  }
  if (more > 0) {
    spdlog::warn("{} has no text for {} more keys; they show the '{}' text", fileLabel(name), more,
                 defaultLang);
  }
}

void GameMultiLang::describe(TypeBuilder<GameMultiLang>& type) {
  type.computed("Instance", FieldKind::Reference,
                [](GameMultiLang& c) {
                  return static_cast<Component*>(GameMultiLang::Instance.in(c.engine()));
                })
      .field("defaultLang", &GameMultiLang::defaultLang)
      .operation("LoadLanguage", &GameMultiLang::LoadLanguage);
}

}  // namespace bd::game
