#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace bd {

// For a row that holds for every volume, whatever its tag.
inline constexpr std::nullopt_t kAnyTag = std::nullopt;

// One row of a tag table: what the owner does when it enters, stays in or leaves a trigger volume
// whose object carries `tag`. A missing handler: nothing happens then.
template <class Owner>
struct TagRow {
  using Handler = void (Owner::*)(GameObject& volume);

  std::optional<std::string_view> tag;  // kAnyTag: every volume
  Handler onEnter = nullptr;
  Handler onStay = nullptr;
  Handler onLeave = nullptr;
};

// A component's trigger handling written as a table, one row a tag, dispatched from its three
// contact hooks. The rows are tested in their order, each on its own, so two rows of one tag both
// run.
template <class Owner>
class TagTable {
 public:
  using Row = TagRow<Owner>;

  TagTable(std::initializer_list<Row> rows) : rows_(rows) {}

  void enter(Owner& owner, GameObject& volume) const { run(&Row::onEnter, owner, volume); }
  void stay(Owner& owner, GameObject& volume) const { run(&Row::onStay, owner, volume); }
  void leave(Owner& owner, GameObject& volume) const { run(&Row::onLeave, owner, volume); }

 private:
  void run(typename Row::Handler Row::*phase, Owner& owner, GameObject& volume) const {
    // The tag the volume came with decides every row, whatever an earlier row does to it.
    const std::string tag = volume.tag();
    for (const Row& row : rows_) {
      const typename Row::Handler handler = row.*phase;
      if (handler != nullptr && (!row.tag || *row.tag == tag)) {
        (owner.*handler)(volume);
      }
    }
  }

  std::vector<Row> rows_;
};

}  // namespace bd
