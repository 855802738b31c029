#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <toml++/toml.h>

#include "engine/math/types.h"

// Reading the game's data files in assets/: a whole file into a TOML table, and the rows of one
// of its arrays of tables, each field checked for its presence and type. The first problem found
// is kept with the file, the row and the field it is in, so the message says where to look.
namespace bd::scenes {

// The assets folder the game was built with.
std::filesystem::path shippedAssets();
// Whether `own` is another file than `shipped`, so that refusing it leaves the shipped one to try.
bool isOwnFile(const std::filesystem::path& own, const std::filesystem::path& shipped);
// Writes the refusal of a file and the fallback to the shipped one to the log.
void logRefusal(const std::string& problem, const char* fileName);
[[noreturn]] void refuseShipped(const std::string& problem, const char* fileName);

// The data file `fileName` of `assets` as `read` reads it, else the shipped one; an empty `assets`
// means the shipped folder. `read(path, problem)` gives an optional of the data.
template <typename Read>
auto ownOrShipped(const std::filesystem::path& assets, const char* fileName, Read read) {
  const std::filesystem::path shipped = shippedAssets() / fileName;
  std::string problem;
  if (!assets.empty() && isOwnFile(assets / fileName, shipped)) {
    if (auto data = read(assets / fileName, problem)) {
      return std::move(*data);
    }
    logRefusal(problem, fileName);
  }
  auto data = read(shipped, problem);
  if (!data) {
    refuseShipped(problem, fileName);
  }
  return std::move(*data);
}

// Why `path` cannot be read as TOML, or nullopt with `table` read from it.
std::optional<std::string> readDataFile(const std::filesystem::path& path, toml::table& table);

// The rows of the array of tables `name` in `table`, or nullopt (with `problem` set) when it is
// missing, is not an array of tables, or does not hold exactly `count` rows.
std::optional<std::vector<const toml::table*>> dataRows(const toml::table& table,
                                                        const std::string& file,
                                                        const std::string& name, size_t count,
                                                        std::string& problem);

// One row of a data file. Each read returns a harmless value when the field is missing or of the
// wrong kind and records the first such problem; the caller refuses the row when ok() is false.
class DataRow {
 public:
  // `row` may be null: every read then finds its field missing.
  DataRow(const toml::table* row, std::string file, std::string table, size_t index);
  // The single table `name` of `top` ([name]), read as a row; messages name it so.
  static DataRow section(const toml::table& top, std::string file, const std::string& name);

  std::string text(const char* field);
  int whole(const char* field, int lowest, int highest);
  float number(const char* field);
  Vec3 triple(const char* field);
  // A sub-table of the row, read as a row of its own; its fields are named "name.field".
  DataRow part(const char* field);

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  // Takes the first problem of a part read apart from this row.
  void take(const DataRow& part);

 private:
  const toml::node* find(const char* field, const char* wanted);
  void refuse(const char* field, const std::string& why);

  const toml::table* row_;
  std::string file_;
  std::string table_;
  size_t index_;
  std::string prefix_;
  std::string problem_;
  bool single_ = false;
};

// Reads each row of the array of tables `name` of `top` into `out` with `read(DataRow&)`; false
// with `problem` at the first refusal, the count's included.
template <typename T, size_t Count, typename Read>
bool readRows(const toml::table& top, const std::string& file, const std::string& name,
              std::array<T, Count>& out, Read read, std::string& problem) {
  const auto rows = dataRows(top, file, name, Count, problem);
  if (!rows.has_value()) {
    return false;
  }
  for (size_t i = 0; i < Count; ++i) {
    DataRow row((*rows)[i], file, name, i);
    out[i] = read(row);
    if (!row.ok()) {
      problem = row.problem();
      return false;
    }
  }
  return true;
}

}  // namespace bd::scenes
