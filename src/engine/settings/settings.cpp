#include "engine/settings/settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bd {

namespace {

void merge(toml::table& into, const toml::table& from) {
  for (const auto& [key, value] : from) {
    if (const toml::table* sub = value.as_table()) {
      if (toml::table* existing = into[key].as_table()) {
        merge(*existing, *sub);
        continue;
      }
    }
    into.insert_or_assign(key, value);
  }
}

std::optional<toml::table> parseFile(const std::filesystem::path& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot read settings file " + path.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return toml::parse(text.str(), path.string());
  } catch (const toml::parse_error& error) {
    std::ostringstream why;
    why << "settings file " << path.string() << " is not valid TOML (line "
        << error.source().begin.line << ": " << error.description() << "); it is ignored";
    problem = why.str();
    return std::nullopt;
  }
}

}  // namespace

Settings Settings::load(const std::filesystem::path& defaults,
                        const std::optional<std::filesystem::path>& overrides) {
  Settings settings;
  std::string problem;
  if (auto shipped = parseFile(defaults, problem)) {
    settings.layOver(*shipped);
  } else {
    settings.problems_.push_back(problem);
  }
  if (overrides.has_value()) {
    std::error_code ec;
    if (std::filesystem::exists(*overrides, ec)) {
      if (auto own = parseFile(*overrides, problem)) {
        settings.layOver(*own);
      } else {
        settings.problems_.push_back(problem);
      }
    }
  }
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
  merge(table_, top);
}

int64_t Settings::getInt(std::string_view path, int64_t fallback) const {
  const toml::node_view<const toml::node> node = table_.at_path(path);
  if (auto v = node.value<int64_t>()) {
    return *v;
  }
  return fallback;
}

double Settings::getNumber(std::string_view path, double fallback) const {
  return table_.at_path(path).value<double>().value_or(fallback);
}

bool Settings::getBool(std::string_view path, bool fallback) const {
  return table_.at_path(path).value<bool>().value_or(fallback);
}

std::string Settings::getString(std::string_view path, std::string_view fallback) const {
  return table_.at_path(path).value<std::string>().value_or(std::string(fallback));
}

std::vector<std::string> Settings::getStrings(std::string_view path) const {
  std::vector<std::string> strings;
  if (const toml::array* array = table_.at_path(path).as_array()) {
    for (const toml::node& entry : *array) {
      if (auto text = entry.value<std::string>()) {
        strings.push_back(*text);
      }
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
