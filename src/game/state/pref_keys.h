#pragma once

#include <string_view>

// The keys of the saved game. Their spelling is the saved game's format: never change one.
namespace bd::game::keys {

inline constexpr std::string_view kPrefMoney = "prefMoney";
inline constexpr std::string_view kFirstTimeGame = "FirstTimeGame";
inline constexpr std::string_view kContinue = "Continue";
inline constexpr std::string_view kPersonSelect = "PersonSelect";
inline constexpr std::string_view kCarSelect = "CarSelect";
inline constexpr std::string_view kDefaultChar = "defaultChar";
inline constexpr std::string_view kDefaultCar = "defaultCar";
// Ownership of characters 1..7 (5 is always owned and has no key).
inline constexpr std::string_view kJacket = "Jacket";
inline constexpr std::string_view kHoodie = "Hoodie";
inline constexpr std::string_view kFeJacket = "FeJacket";
inline constexpr std::string_view kBusinessWoman = "BusinessWoman";
inline constexpr std::string_view kFePolice = "FePolice";
inline constexpr std::string_view kFeCo = "FeCo";
// Ownership of cars 1..6 (5 and 7 are always owned and have no key).
inline constexpr std::string_view kAmerica = "America";
inline constexpr std::string_view kVan = "Van";
inline constexpr std::string_view kFe = "Fe";
inline constexpr std::string_view kMustang = "Mustang";
inline constexpr std::string_view kAmbulance = "Ambulance";
inline constexpr std::string_view kCarCont = "CarCont";
inline constexpr std::string_view kPlane = "Plane";
inline constexpr std::string_view kDes = "Des";
inline constexpr std::string_view kPlayDateOld = "PlayDateOld";
inline constexpr std::string_view kPlayGameCount = "PlayGameCount";
inline constexpr std::string_view kLanguage = "_language";
inline constexpr std::string_view kLanguageIndex = "_language_index";
// The fastest won parkour run, in whole milliseconds; absent until a run is won.
inline constexpr std::string_view kParkourBest = "ParkourBest";

// A flag means yes only when it holds exactly 1.
inline constexpr bool isSet(int value) {
  return value == 1;
}

}  // namespace bd::game::keys
