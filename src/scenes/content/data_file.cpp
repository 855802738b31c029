#include "scenes/content/data_file.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/whole_file.h"
#include "engine/settings/toml_nesting.h"

namespace bd::scenes {

namespace {

// The data files nest a row's part at most; anything far deeper is not one of them, and toml++
// would recurse once a level through it.
constexpr size_t kDeepestKey = 8;
// 1 MiB (1,048,576 bytes), the limit handed to readWholeFile.
constexpr std::uintmax_t kLargestDataFile = 1u << 20;

// The wording fits after "is" in a refusal, as in "is a list, not a number". The default covers
// TOML's separate date, time and date-time types.
const char* kindOf(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return "text";
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number";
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

}  // namespace

std::filesystem::path shippedAssets() {
  return BLOCKDRIVE_ASSETS_DIR;
}

// Compares the files themselves, not the spelling of their paths, so a link to the shipped file
// counts as the shipped one. When the comparison fails, for instance because `own` does not exist,
// the answer is true: ownOrShipped then tries it, logs the reason and falls back.
bool isOwnFile(const std::filesystem::path& own, const std::filesystem::path& shipped) {
  std::error_code ec;
  return !std::filesystem::equivalent(own, shipped, ec);
}

void logRefusal(const std::string& problem, const char* fileName) {
  spdlog::error("{}; the shipped {} is used instead", problem, fileName);
}

// With the shipped file refused there is nothing left to fall back on, so this throws.
// ownOrShipped depends on it not returning, as it dereferences its data right afterwards.
void refuseShipped(const std::string& problem, const char* fileName) {
  throw std::runtime_error("the game's own " + std::string(fileName) +
                           " cannot be used: " + problem);
}

// `table` is assigned only once the parse has succeeded, so after any refusal it still holds what
// the caller passed in.
std::optional<std::string> readDataFile(const std::filesystem::path& path, toml::table& table) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return path.string() + " is a folder, not a data file";
  }
  const WholeFile file = readWholeFile(path, kLargestDataFile);
  if (file.failure == WholeFile::Failure::Missing) {
    return "there is no data file " + path.string();
  }
  if (!file.read()) {
    return "cannot read the data file " + path.string() + " (" + file.why + ")";
  }
  // Measured on the raw bytes, before the parse: by the time toml::parse could report the depth,
  // it would already have recursed through it.
  const TomlNesting nesting = measureTomlNesting(file.bytes, kDeepestKey);
  if (nesting.tooDeep()) {
    return path.string() + ": line " + std::to_string(nesting.line) + " nests keys " +
           std::to_string(nesting.deepest) + " deep, deeper than any data file goes";
  }
  try {
    table = toml::parse(file.bytes, path.string());
  } catch (const toml::parse_error& error) {
    std::ostringstream why;
    why << path.string() << ": line " << error.source().begin.line
        << " is not valid TOML: " << error.description();
    return why.str();
  }
  return std::nullopt;
}

std::optional<std::vector<const toml::table*>> dataRows(const toml::table& table,
                                                        const std::string& file,
                                                        const std::string& name, size_t count,
                                                        std::string& problem) {
  // Null both when the key is absent and when it holds something other than an array, so the two
  // cases share one message.
  const toml::array* rows = table[name].as_array();
  if (rows == nullptr) {
    problem = file + ": there is no [[" + name + "]] row";
    return std::nullopt;
  }
  std::vector<const toml::table*> out;
  for (size_t i = 0; i < rows->size(); ++i) {
    const toml::table* row = (*rows)[i].as_table();
    if (row == nullptr) {
      problem = file + ": " + name + " row " + std::to_string(i + 1) + " is not a table";
      return std::nullopt;
    }
    out.push_back(row);
  }
  // Compared after the loop, so a row of the wrong kind is reported ahead of a wrong number of
  // rows.
  if (out.size() != count) {
    problem = file + ": " + std::to_string(out.size()) + " [[" + name +
              "]] rows, but there must be " + std::to_string(count);
    return std::nullopt;
  }
  return out;
}

DataRow::DataRow(const toml::table* row, std::string file, std::string table, size_t index)
    : row_(row), file_(std::move(file)), table_(std::move(table)), index_(index) {}

// A null row is treated like a row without the field, which lets reads go on after a missing
// table. `wanted` appears only in the message for a missing field; a wrong type is for the caller
// to refuse.
const toml::node* DataRow::find(const char* field, const char* wanted) {
  const toml::node* node = row_ == nullptr ? nullptr : row_->get(field);
  if (node == nullptr) {
    refuse(field, std::string("is missing (it should be ") + wanted + ")");
  }
  return node;
}

DataRow DataRow::section(const toml::table& top, std::string file, const std::string& name) {
  DataRow row(top[name].as_table(), std::move(file), name, 0);
  row.single_ = true;
  if (row.row_ == nullptr) {
    // Recorded at once, so that the missing table is what gets reported and not the first field
    // read from it. Uses row.file_ because `file` has been moved from.
    row.problem_ = row.file_ + ": there is no [" + name + "] table";
  }
  return row;
}

// Only the first problem is kept, since later ones are often its consequences. For index 2, prefix
// "size." and field "x" of table "car", the message reads "car row 3, field size.x"; a single
// table is named "[car]" instead.
void DataRow::refuse(const char* field, const std::string& why) {
  if (!problem_.empty()) {
    return;
  }
  const std::string where =
      single_ ? "[" + table_ + "]" : table_ + " row " + std::to_string(index_ + 1);
  problem_ = file_ + ": " + where + ", field " + prefix_ + field + ": " + why;
}

std::string DataRow::text(const char* field) {
  const toml::node* node = find(field, "text");
  if (node == nullptr) {
    return {};
  }
  if (const auto* value = node->as_string()) {
    return value->get();
  }
  refuse(field, std::string("is ") + kindOf(*node) + ", not text");
  return {};
}

// Both bounds are inclusive. Every failure returns `lowest`, so the result is in range even before
// ok() is asked.
int DataRow::whole(const char* field, int lowest, int highest) {
  const toml::node* node = find(field, "a whole number");
  if (node == nullptr) {
    return lowest;
  }
  const auto* value = node->as_integer();
  if (value == nullptr) {
    refuse(field, std::string("is ") + kindOf(*node) + ", not a whole number");
    return lowest;
  }
  // Checked on TOML's 64-bit value before narrowing: 4294967297 is refused here, where a cast to
  // int first could have turned it into 1.
  if (value->get() < lowest || value->get() > highest) {
    refuse(field, std::to_string(value->get()) + " is outside " + std::to_string(lowest) + ".." +
                      std::to_string(highest));
    return lowest;
  }
  return static_cast<int>(value->get());
}

float DataRow::number(const char* field) {
  const toml::node* node = find(field, "a number");
  if (node == nullptr) {
    return 0.0f;
  }
  std::optional<double> value;
  if (const auto* real = node->as_floating_point()) {
    // Whole numbers are accepted too, so a file may say 2 as well as 2.0.
    value = real->get();
  } else if (const auto* integer = node->as_integer()) {
    value = static_cast<double>(integer->get());
  }
  if (!value.has_value()) {
    refuse(field, std::string("is ") + kindOf(*node) + ", not a number");
    return 0.0f;
  }
  // TOML can spell inf and nan, and both arrive as ordinary floating-point values.
  if (!std::isfinite(*value)) {
    refuse(field, "is not a finite number");
    return 0.0f;
  }
  return static_cast<float>(*value);
}

Vec3 DataRow::triple(const char* field) {
  const toml::node* node = find(field, "a list of three numbers");
  if (node == nullptr) {
    return Vec3(0.0f);
  }
  const toml::array* list = node->as_array();
  if (list == nullptr || list->size() != 3) {
    refuse(field, std::string("is ") + kindOf(*node) + ", not a list of three numbers");
    return Vec3(0.0f);
  }
  Vec3 out(0.0f);
  for (size_t i = 0; i < 3; ++i) {
    const toml::node& item = *list->get(i);
    if (!item.is_number()) {
      refuse(field, "holds " + std::string(kindOf(item)) + " where a number should be");
      // One bad item gives up the whole triple, so a half-filled vector is not returned.
      return Vec3(0.0f);
    }
    // is_number() has already ruled out everything but the two number types, so when this is null
    // as_integer() is not.
    const auto* real = item.as_floating_point();
    out[static_cast<int>(i)] = real != nullptr ? static_cast<float>(real->get())
                                               : static_cast<float>(item.as_integer()->get());
  }
  return out;
}

// The sub-row carries the parent's file, table and index, and its prefix grows with each level, so
// messages still lead to the right row. A missing or mistyped table is refused on the parent, and
// the sub-row stays null. Problems met later while reading the part stay in the part until take()
// brings them over.
DataRow DataRow::part(const char* field) {
  DataRow sub(nullptr, file_, table_, index_);
  sub.single_ = single_;
  sub.prefix_ = prefix_ + field + ".";
  const toml::node* node = find(field, "a table");
  if (node != nullptr) {
    sub.row_ = node->as_table();
    if (sub.row_ == nullptr) {
      refuse(field, std::string("is ") + kindOf(*node) + ", not a table");
    }
  }
  return sub;
}

// Call it after the part's fields have been read, as it copies the problem found up to then. An
// earlier problem of this row wins.
void DataRow::take(const DataRow& part) {
  if (problem_.empty()) {
    problem_ = part.problem_;
  }
}

}  // namespace bd::scenes
