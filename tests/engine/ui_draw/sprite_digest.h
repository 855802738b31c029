#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_recipes.h"

namespace bd::render::testing {

// FNV-1a over the bytes: enough to tell one painting from another.
inline uint64_t digestOf(const std::vector<uint8_t>& bytes) {
  uint64_t digest = 14695981039346656037ull;
  for (uint8_t byte : bytes) {
    digest ^= byte;
    digest *= 1099511628211ull;
  }
  return digest;
}

struct StoredDigest {
  std::string_view name;
  uint64_t digest;  // of the sprite's pixels at the size of its recipe
};

// Paints each named sprite at its recipe's size and compares it with the digest stored for it.
// A stored table holds what the painters made when it was stored, so that a run or a build that
// paints differently fails; when a picture is changed on purpose, the failure prints the table
// to store in its place.
inline void expectStoredPixels(const SpriteRecipes& recipes, std::span<const StoredDigest> stored) {
  std::ostringstream table;
  std::vector<std::string> differ;
  for (const StoredDigest& entry : stored) {
    const SpriteRecipe& recipe = recipes.recipeOf(entry.name);
    const uint64_t digest = recipes.knows(entry.name)
                                ? digestOf(recipes.paint(entry.name, recipe.width, recipe.height))
                                : 0;
    table << "    {\"" << entry.name << "\", 0x" << std::hex << std::setw(16) << std::setfill('0')
          << digest << std::dec << "ull},\n";
    if (digest != entry.digest) {
      differ.emplace_back(entry.name);
    }
  }
  std::ostringstream names;
  for (const std::string& name : differ) {
    names << " " << name;
  }
  EXPECT_TRUE(differ.empty()) << "painted differently from the stored pixels:" << names.str()
                              << "\nif the pictures were changed on purpose, store:\n"
                              << table.str();
}

}  // namespace bd::render::testing
