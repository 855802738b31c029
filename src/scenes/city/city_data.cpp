/*
 * Reads one TOML file into a CityData, single places from named sections and repeated ones from
 * tables of rows. The small row readers each turn a row into one value and are handed to readRows,
 * while readSections fills the single fields itself. Nothing partly read gets out: the first
 * refusal leaves its reason in `problem` and the caller receives nullopt, on which loadCityData
 * turns to the shipped file.
 */
#include "scenes/city/city_data.h"

#include "scenes/content/data_file.h"

namespace bd::scenes::city {

namespace {

constexpr const char* kCityFile = "city.toml";

// Takes the key names as arguments because a section may hold several places: the race has
// "heading" for its start line and "start_zone_heading" for its zone, where a table row has just
// "at" and "heading".
Placed placed(DataRow& row, const char* at, const char* heading) {
  return {row.triple(at), row.number(heading)};
}

Vec3 readAt(DataRow& row) {
  return row.triple("at");
}

Placed readPlaced(DataRow& row) {
  return placed(row, "at", "heading");
}

TeleportPlan readTeleport(DataRow& row) {
  return {row.triple("entry"), row.triple("destination")};
}

bool readSections(const toml::table& top, const std::string& file, CityData& city,
                  std::string& problem) {
  DataRow player = DataRow::section(top, file, "player");
  city.playerStart = player.triple("start");
  DataRow race = DataRow::section(top, file, "race");
  city.raceStartLine = placed(race, "start_line", "heading");
  city.raceStartPlace = race.triple("start_place");
  city.raceStartZone = placed(race, "start_zone", "start_zone_heading");
  DataRow parkour = DataRow::section(top, file, "parkour");
  city.parkourStartZone = placed(parkour, "start_zone", "start_zone_heading");
  city.parkourStartPad = placed(parkour, "start_pad", "start_pad_heading");
  DataRow jetPack = DataRow::section(top, file, "jet_pack");
  city.jetPackStand = jetPack.triple("stand");
  city.jetPackMissionPad = jetPack.triple("mission_pad");
  DataRow square = DataRow::section(top, file, "square");
  city.mealStand = square.triple("meal_stand");
  city.saveIcon = square.triple("save_icon");
  DataRow plane = DataRow::section(top, file, "plane");
  city.planeMissionPad = plane.triple("mission_pad");
  city.planeParking = plane.triple("parking");
  city.planeFlightStart = plane.triple("flight_start");
  // The sections are checked together after all their fields have been read, so a bad value may
  // already be in `city` when this returns false; the caller must then drop it. With several bad
  // sections, the first in this list is the one reported, so the plane's problem comes before the
  // square's though it is read later.
  for (const DataRow* section : {&player, &race, &parkour, &jetPack, &plane, &square}) {
    if (!section->ok()) {
      problem = section->problem();
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<CityData> readCityData(const std::filesystem::path& file, std::string& problem) {
  toml::table top;
  if (std::optional<std::string> unreadable = readDataFile(file, top)) {
    problem = *unreadable;
    return std::nullopt;
  }
  const std::string name = file.string();
  CityData city;
  // The && chain stops at the first part refused, so `problem` keeps that part's reason and the
  // later tables are not read. A bad "key" row, for example, means lives, teleports, cups and
  // rings are never looked at. A new table must join this chain, or its array keeps its default
  // values.
  const bool read = readSections(top, name, city, problem) &&
                    readRows(top, name, "car_spot", city.carSpots, readPlaced, problem) &&
                    readRows(top, name, "checkpoint", city.checkpoints, readPlaced, problem) &&
                    readRows(top, name, "racer_start", city.racerStarts, readAt, problem) &&
                    readRows(top, name, "key", city.keys, readAt, problem) &&
                    readRows(top, name, "life", city.lifePickups, readAt, problem) &&
                    readRows(top, name, "teleport", city.teleports, readTeleport, problem) &&
                    readRows(top, name, "cup", city.cups, readAt, problem) &&
                    readRows(top, name, "ring", city.rings, readPlaced, problem);
  if (!read) {
    return std::nullopt;
  }
  return city;
}

CityData loadCityData(const std::filesystem::path& assets) {
  // The choice is made for the file as a whole: one refused row in the folder's own file brings in
  // every placement from the shipped one, never a mix of the two.
  return ownOrShipped(assets, kCityFile, readCityData);
}

}  // namespace bd::scenes::city
