#pragma once

#include <string_view>

// The scenes by the names the game loads them with.
namespace bd::game::scenes {

inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kSelectionMenu = "SelectionMenu";
inline constexpr std::string_view kCity = "SampleScene";

}  // namespace bd::game::scenes
