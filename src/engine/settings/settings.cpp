#include "engine/settings/settings.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/core/whole_file.h"

namespace bd {

namespace {

std::string kindOf(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number with decimals";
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

// A player's table laid over the shipped one, key by key. A single value where the shipped file
// has a table would drop every setting under it, so it is refused. Values lose their place in the
// file when copied, so it is noted beside them for messages.
void Settings::merge(toml::table& into, const toml::table& from, const std::string& prefix) {
  for (const auto& [key, value] : from) {
    const std::string path = prefix + std::string(key.str());
    toml::table* existing = into[key].as_table();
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
  try {
    settings.layOver(toml::parse(text));
  } catch (const toml::parse_error& error) {
    settings.problems_.push_back(std::string(error.description()));
  }
  return settings;
}

void Settings::layOver(const toml::table& top) {
  merge(table_, top, "");
}

std::string Settings::where(std::string_view path) const {
  // An entry of a list, "keys[1]", is placed by its list.
  const std::string_view key = path.substr(0, path.find('['));
  const auto found = origins_.find(key);
  return std::string(path) + (found != origins_.end() ? found->second : "");
}

const toml::node* Settings::find(std::string_view path) const {
  return table_.at_path(path).node();
}

void Settings::wrongType(std::string_view path, const toml::node& node, std::string_view wanted,
                         std::string_view instead) const {
  warnOnce(path, "setting " + where(path) + " is " + kindOf(node) + ", not " + std::string(wanted) +
                     "; " + std::string(instead) + " is used");
}

void Settings::warnOnce(std::string_view path, const std::string& message) const {
  if (warned_.insert(std::string(path)).second) {
    spdlog::warn("{}", message);
  }
}

int64_t Settings::getInt(std::string_view path, int64_t fallback) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return fallback;
  }
  // toml++ would read true as 1; a flag where a number belongs is a mistake, not a number.
  if (!node->is_boolean()) {
    if (const std::optional<int64_t> value = node->value<int64_t>()) {
      return *value;
    }
  }
  wrongType(path, *node, "a whole number", std::to_string(fallback));
  return fallback;
}

int64_t Settings::getIntBetween(std::string_view path, int64_t lowest, int64_t highest,
                                int64_t fallback) const {
  const int64_t value = getInt(path, fallback);
  if (value >= lowest && value <= highest) {
    return value;
  }
  warnOnce(path, "setting " + where(path) + " = " + std::to_string(value) +
                     " is out of range: it takes " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + "; " + std::to_string(fallback) + " is used");
  return fallback;
}

double Settings::getNumber(std::string_view path, double fallback) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return fallback;
  }
  if (const std::optional<double> value = node->value<double>()) {
    return *value;
  }
  std::ostringstream instead;
  instead << fallback;
  wrongType(path, *node, "a number", instead.str());
  return fallback;
}

double Settings::getNumberBetween(std::string_view path, double lowest, double highest,
                                  double fallback) const {
  const double value = getNumber(path, fallback);
  if (value >= lowest && value <= highest) {
    return value;
  }
  std::ostringstream message;
  message << "setting " << where(path) << " = " << value << " is out of range: it takes " << lowest
          << " to " << highest << "; " << fallback << " is used";
  warnOnce(path, message.str());
  return fallback;
}

bool Settings::getBool(std::string_view path, bool fallback) const {
  const toml::node* node = find(path);
  if (node == nullptr) {
    return fallback;
  }
  if (const std::optional<bool> value = node->value<bool>()) {
    return *value;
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
      wrongType(std::string(path) + "[" + std::to_string(i) + "]", entry, "text in quotes",
                "nothing (the entry is left out)");
    }
  }
  return strings;
}

std::filesystem::path defaultSettingsPath() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
    return std::filesystem::path(config) / "blockdrive" / "settings.toml";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "blockdrive" /
         "settings.toml";
}

}  // namespace bd
