#include "engine/settings/settings.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/core/whole_file.h"
#include "engine/settings/toml_nesting.h"

namespace bd {

namespace {

std::string kindOf(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return std::isfinite(node.as_floating_point()->get()) ? "a number with decimals" : "a number";
    case toml::node_type::string:
      return "text";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::array:
      return "a list";
    case toml::node_type::table:
      return "a table";
    default:
      return "a date or time";
  }
}

// Where a node was written: " (in FILE, line 3)", or nothing for settings made from text.
std::string originOf(const toml::node& node) {
  const toml::source_region& source = node.source();
  if (source.path == nullptr || source.path->empty()) {
    return "";
  }
  return " (in " + *source.path + ", line " + std::to_string(source.begin.line) + ")";
}

}  // namespace

// A player's table laid over the shipped one, key by key. It goes one call a level, which the
// depth check before parsing keeps to a few dozen. A single value where the shipped file
// has a table would drop every setting under it, so it is refused. Values lose their place in the
// file when copied, so it is noted beside them for messages.
void Settings::merge(toml::table& into, const toml::table& from, const std::string& prefix) {
  for (const auto& [key, value] : from) {
    const std::string path = prefix + std::string(key.str());
    toml::table* existing = into[key].as_table();
    if (namesUnknown_ && !into.contains(key)) {
      // Nothing reads it: most likely a misspelt key, which would otherwise be silently in vain.
      problems_.push_back("setting " + path + originOf(value) +
                          " is not one the game has (is it misspelt?); it is ignored");
      continue;
    }
    if (const toml::table* sub = value.as_table()) {
      if (existing == nullptr && !into.contains(key)) {
        existing = into.insert_or_assign(key, toml::table()).first->second.as_table();
      }
      if (existing != nullptr) {
        merge(*existing, *sub, path + ".");
        continue;
      }
    } else if (existing != nullptr) {
      problems_.push_back("setting " + path + originOf(value) + " is " + kindOf(value) +
                          ", not a table of settings; it is ignored and the shipped [" + path +
                          "] is kept");
      continue;
    }
    into.insert_or_assign(key, value);
    origins_[path] = originOf(value);
  }
}

namespace {

// Why a text nests too deep to be given to toml++, which would overflow the stack on it.
std::optional<std::string> tooDeep(std::string_view text) {
  const TomlNesting nesting = measureTomlNesting(text, Settings::kDeepestKey);
  if (!nesting.tooDeep()) {
    return std::nullopt;
  }
  return "nests a key " + std::to_string(nesting.deepest) + " levels deep (line " +
         std::to_string(nesting.line) + "); settings go no deeper than " +
         std::to_string(Settings::kDeepestKey);
}

// Why the file cannot be used, or nullopt with `table` read from it.
std::optional<std::string> parseFile(const std::filesystem::path& path, toml::table& table) {
  constexpr std::uintmax_t kLargestSettings = 16u << 20;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return "the settings file " + path.string() + " is a folder, not a file";
  }
  const WholeFile file = readWholeFile(path, kLargestSettings);
  if (file.failure == WholeFile::Failure::Missing) {
    return "there is no settings file " + path.string();
  }
  if (!file.read()) {
    return "cannot read the settings file " + path.string() + " (" + file.why + ")";
  }
  if (std::optional<std::string> deep = tooDeep(file.bytes)) {
    return "the settings file " + path.string() + " " + *deep;
  }
  try {
    table = toml::parse(file.bytes, path.string());
  } catch (const toml::parse_error& error) {
    std::ostringstream why;
    why << "the settings file " << path.string() << " is not valid TOML (line "
        << error.source().begin.line << ": " << error.description() << ")";
    return why.str();
  }
  return std::nullopt;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& defaults,
                        const std::optional<std::filesystem::path>& overrides) {
  Settings settings;
  toml::table shipped;
  if (std::optional<std::string> problem = parseFile(defaults, shipped)) {
    settings.problems_.push_back(*problem + "; the game's own defaults are used");
  } else {
    settings.layOver(shipped);
  }
  std::error_code ec;
  // Having no player's file is normal and adds no problem. A failed check counts as absent too.
  if (!overrides.has_value() || !std::filesystem::exists(*overrides, ec)) {
    return settings;
  }
  toml::table own;
  if (std::optional<std::string> problem = parseFile(*overrides, own)) {
    settings.problems_.push_back(*problem + "; it is ignored");
  } else {
    settings.layOver(own);
  }
  return settings;
}

std::optional<Settings> Settings::loadNamed(const std::filesystem::path& defaults,
                                            const std::filesystem::path& named,
                                            std::string& error) {
  toml::table own;
  // The named file is parsed before the defaults are read, so a mistake in it ends the call at
  // once. Trouble with the defaults doesn't: it stays in the problems of the result.
  if (std::optional<std::string> problem = parseFile(named, own)) {
    error = *problem;
    return std::nullopt;
  }
  Settings settings = load(defaults, std::nullopt);
  settings.layOver(own);
  return settings;
}

Settings Settings::fromText(std::string_view text) {
  Settings settings;
  if (std::optional<std::string> deep = tooDeep(text)) {
    settings.problems_.push_back("the settings text " + *deep);
    return settings;
  }
  try {
    settings.layOver(toml::parse(text));
  } catch (const toml::parse_error& error) {
    settings.problems_.push_back(std::string(error.description()));
  }
  return settings;
}

// The first table laid is the whole set of settings; a later one may only change them.
void Settings::layOver(const toml::table& top) {
  namesUnknown_ = !table_.empty();
  merge(table_, top, "");
}

std::string Settings::where(std::string_view path) const {
  // An entry of a list, "keys[1]", is placed by its list.
  const std::string_view key = path.substr(0, path.find('['));
  const auto found = origins_.find(key);
  return std::string(path) + (found != origins_.end() ? found->second : "");
}

const toml::node* Settings::find(std::string_view path) const {
  // at_path follows both dots and list indexes; the node is null when nothing is there.
  return table_.at_path(path).node();
}

void Settings::wrongType(std::string_view path, const toml::node& node, std::string_view wanted,
                         std::string_view instead) const {
  warnOnce(path, "setting " + where(path) + " is " + kindOf(node) + ", not " + std::string(wanted) +
                     "; " + std::string(instead) + " is used");
}

void Settings::warnOnce(std::string_view path, const std::string& message) const {
  // insert() reports true only for a path not yet in the set. Type and range warnings share that
  // set, so a key gets one warning in all. The getters are const yet may write here, so threads
  // sharing one object need a lock.
  if (warned_.insert(std::string(path)).second) {
    spdlog::warn("{}", message);
  }
}

namespace {

std::string shown(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Whole numbers and numbers with decimals alike; nothing for any other kind of value.
std::optional<double> numberOf(const toml::node& node) {
  if (const toml::value<int64_t>* whole = node.as_integer()) {
    return static_cast<double>(whole->get());
  }
  if (const toml::value<double>* number = node.as_floating_point()) {
    return number->get();
  }
  return std::nullopt;
}

// How the value reads in a message: a whole number as written, not rounded to a double.
std::string shownValue(const toml::node& node, double value) {
  if (const toml::value<int64_t>* whole = node.as_integer()) {
    return std::to_string(whole->get());
  }
  return shown(value);
}

bool fitsWhole(double value) {
  return value >= -0x1p63 && value < 0x1p63;
}

}  // namespace

void Settings::refuse(std::string_view path, std::string_view value, std::string_view why,
                      std::string_view instead) const {
  const std::string equals = value.empty() ? "" : " = " + std::string(value);
  warnOnce(path, "setting " + where(path) + equals + " " + std::string(why) + "; " +
                     std::string(instead));
}

std::string Settings::used(const std::string& fallback) {
  return fallback + " is used";
}

int64_t Settings::getInt(std::string_view path, int64_t fallback) const {
  return getIntBetween(path, std::numeric_limits<int64_t>::min(),
                       std::numeric_limits<int64_t>::max(), fallback);
}

// A number with decimals that has none, such as 800.0, is a whole number too; one too large for
// any whole number is out of range rather than of the wrong kind.
int64_t Settings::getIntBetween(std::string_view path, int64_t lowest, int64_t highest,
                                int64_t fallback) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return fallback;
  }
  const std::string range = "it takes " + std::to_string(lowest) + " to " + std::to_string(highest);
  const std::string instead = used(std::to_string(fallback));
  const std::optional<double> number = numberOf(*node);
  if (node->is_integer()) {
    const int64_t value = node->as_integer()->get();
    if (value >= lowest && value <= highest) {
      return value;
    }
    refuse(path, std::to_string(value), "is out of range: " + range, instead);
  } else if (number.has_value() && std::isnan(*number)) {
    refuse(path, "nan", "is not a number: " + range, instead);
  } else if (number.has_value() && (std::isinf(*number) || *number == std::trunc(*number))) {
    if (fitsWhole(*number) && static_cast<int64_t>(*number) >= lowest &&
        static_cast<int64_t>(*number) <= highest) {
      return static_cast<int64_t>(*number);
    }
    refuse(path, shown(*number), "is out of range: " + range, instead);
  } else {
    wrongType(path, *node, "a whole number", std::to_string(fallback));
  }
  return fallback;
}

double Settings::getNumber(std::string_view path, double fallback) const {
  return checkedNumber(path, -std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::max(), shown(fallback),
                       "it takes a finite number")
      .value_or(fallback);
}

double Settings::getNumberBetween(std::string_view path, double lowest, double highest,
                                  double fallback) const {
  return findNumberBetween(path, lowest, highest, shown(fallback)).value_or(fallback);
}

std::optional<double> Settings::findNumberBetween(std::string_view path, double lowest,
                                                  double highest,
                                                  std::string_view usedInstead) const {
  return checkedNumber(path, lowest, highest, std::string(usedInstead),
                       "it takes " + shown(lowest) + " to " + shown(highest));
}

// A whole number is a number too. Neither nan nor an infinity is ever given back: no setting
// means them, and they would spread through every sum they join.
std::optional<double> Settings::checkedNumber(std::string_view path, double lowest, double highest,
                                              const std::string& usedInstead,
                                              const std::string& takes) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return std::nullopt;
  }
  const std::optional<double> value = numberOf(*node);
  if (!value.has_value()) {
    wrongType(path, *node, "a number", usedInstead);
  } else if (std::isnan(*value)) {
    refuse(path, "nan", "is not a number: " + takes, used(usedInstead));
  } else if (*value < lowest || *value > highest) {
    refuse(path, shownValue(*node, *value), "is out of range: " + takes, used(usedInstead));
  } else {
    return *value;
  }
  return std::nullopt;
}

// Only true and false: toml++ would read any whole number as a flag, so `fullscreen = 3` would
// pass for a choice.
bool Settings::getBool(std::string_view path, bool fallback) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return fallback;
  }
  if (const toml::value<bool>* flag = node->as_boolean()) {
    return flag->get();
  }
  wrongType(path, *node, "true or false", fallback ? "true" : "false");
  return fallback;
}

std::string Settings::getString(std::string_view path, std::string_view fallback) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return std::string(fallback);
  }
  if (std::optional<std::string> value = node->value<std::string>()) {
    return *value;
  }
  wrongType(path, *node, "text in quotes",
            fallback.empty() ? "nothing" : "\"" + std::string(fallback) + "\"");
  return std::string(fallback);
}

bool Settings::holdsText(std::string_view path) const {
  const toml::node* node = find(path);
  return node != nullptr && node->is_string();
}

// The result is empty alike for an absent key, a value that is no list and a list without text, so
// a caller with a default list has to put it in itself.
std::vector<std::string> Settings::getStrings(std::string_view path) const {
  std::vector<std::string> strings;
  const toml::node* node = find(path);
  if (node == nullptr) {
    return strings;
  }
  const toml::array* array = node->as_array();
  if (array == nullptr) {
    wrongType(path, *node, "a list of text", "the default list");
    return strings;
  }
  for (size_t i = 0; i < array->size(); ++i) {
    const toml::node& entry = *array->get(i);
    if (std::optional<std::string> text = entry.value<std::string>()) {
      strings.push_back(*text);
    } else {
      // The index is part of the path, so each bad entry is warned about separately: ["a", [],
      // "b"] gives "a" and "b" and one warning for entry [1].
      wrongType(std::string(path) + "[" + std::to_string(i) + "]", entry, "text in quotes",
                "nothing (the entry is left out)");
    }
  }
  return strings;
}

std::filesystem::path defaultSettingsPath() {
  // An empty XDG_CONFIG_HOME counts as unset.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
    return std::filesystem::path(config) / "blockdrive" / "settings.toml";
  }
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the working directory.
  return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "blockdrive" /
         "settings.toml";
}

}  // namespace bd
