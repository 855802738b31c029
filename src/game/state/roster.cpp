/*
 * Keeps one roster for the whole program: useRoster replaces it, marked as known, and roster()
 * lends it out.
 */
#include "game/state/roster.h"

#include <utility>

namespace bd::game {

namespace {

Roster& current() {
  static Roster inUse;
  return inUse;
}

}  // namespace

const Roster& roster() {
  return current();
}

void useRoster(Roster roster) {
  roster.known = true;
  current() = std::move(roster);
}

}  // namespace bd::game
