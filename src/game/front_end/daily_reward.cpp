#include "game/front_end/daily_reward.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>
#include <string_view>

#include "engine/core/type_builder.h"
#include "engine/net/link_opener.h"
#include "engine/net/web_client.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"

namespace bd::game {

namespace {

namespace chrono = std::chrono;

constexpr std::string_view kDefaultProbeUrl = "https://www.example.com/";
constexpr std::string_view kDefaultClockUrl = "http://worldclockapi.com/api/json/est/now";
// The clock's answer is JSON, but all it is trusted for is the text after this marker.
constexpr std::string_view kDateMarker = "currentDateTime\":\"";
constexpr size_t kDateLength = 10;  // "yyyy-MM-dd"
// How far the world clock's date may run ahead of the device's and still be today. The clock
// answers in its own time zone, which a device far to the west of it can be a calendar day
// behind; one day more covers a device clock a little slow around midnight. Anything further
// ahead is a wrong answer (the clock is asked over plain http), and stored it would read as "the
// clock went back" on every later day.
constexpr chrono::days kClockLead{2};

struct CivilTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

std::optional<chrono::sys_seconds> toTime(const CivilTime& t) {
  const chrono::year_month_day date{chrono::year(t.year),
                                    chrono::month(static_cast<unsigned>(t.month)),
                                    chrono::day(static_cast<unsigned>(t.day))};
  if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return chrono::sys_days(date) + chrono::hours(t.hour) + chrono::minutes(t.minute) +
         chrono::seconds(t.second);
}

int number(const std::smatch& match, size_t group) {
  return match[group].matched ? std::stoi(match[group].str()) : 0;
}

// "h:mm:ss AM" to the hour of a 24-hour clock; -1 when the hour cannot carry the marker.
int dayHour(int hour, char marker) {
  if (marker == '\0') {
    return hour;
  }
  if (hour < 1 || hour > 12) {
    return -1;
  }
  const bool afternoon = marker == 'P' || marker == 'p';
  return hour % 12 + (afternoon ? 12 : 0);
}

// "yyyy-MM-dd", with an optional time "HH:mm" or "HH:mm:ss" after a space or a T.
std::optional<chrono::sys_seconds> readYearFirst(const std::string& text) {
  static const std::regex form(
      R"((\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) {
    return std::nullopt;
  }
  return toTime(
      {number(m, 1), number(m, 2), number(m, 3), number(m, 4), number(m, 5), number(m, 6)});
}

// "MM/dd/yyyy HH:mm:ss" as the invariant culture writes it, or "M/d/yyyy h:mm:ss tt" as the
// American one does. A first number above 12 can only be a day: "dd/MM/yyyy" cultures.
std::optional<chrono::sys_seconds> readSlashed(const std::string& text) {
  static const std::regex form(
      R"((\d{1,2})/(\d{1,2})/(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?(?: ?([AaPp])[Mm])?)?)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) {
    return std::nullopt;
  }
  int month = number(m, 1);
  int day = number(m, 2);
  if (month > 12) {
    std::swap(month, day);
  }
  const char marker = m[7].matched ? m[7].str()[0] : '\0';
  const int hour = dayHour(number(m, 4), marker);
  if (hour < 0) {
    return std::nullopt;
  }
  return toTime({number(m, 3), month, day, hour, number(m, 5), number(m, 6)});
}

// "dd.MM.yyyy HH:mm:ss", as German, Russian, Turkish or Azerbaijani devices write it.
std::optional<chrono::sys_seconds> readDotted(const std::string& text) {
  static const std::regex form(
      R"((\d{1,2})\.(\d{1,2})\.(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) {
    return std::nullopt;
  }
  return toTime(
      {number(m, 3), number(m, 2), number(m, 1), number(m, 4), number(m, 5), number(m, 6)});
}

// A stored date in any of the general forms a device may have written.
std::optional<chrono::sys_seconds> readDateTime(std::string_view raw) {
  const size_t first = raw.find_first_not_of(" \t");
  const size_t last = raw.find_last_not_of(" \t");
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string text(raw.substr(first, last - first + 1));
  if (auto time = readYearFirst(text)) {
    return time;
  }
  if (auto time = readSlashed(text)) {
    return time;
  }
  return readDotted(text);
}

// Exactly "yyyy-MM-dd": the device's date and the world clock's.
std::optional<chrono::sys_days> readDay(std::string_view text) {
  static const std::regex form(R"(\d{4}-\d{2}-\d{2})");
  const std::string day(text);
  if (!std::regex_match(day, form)) {
    return std::nullopt;
  }
  const std::optional<chrono::sys_seconds> time = readYearFirst(day);
  return time ? std::optional(chrono::floor<chrono::days>(*time)) : std::nullopt;
}

// What "PlayDateOld" holds after every check but the first: the day at midnight.
std::string dateText(chrono::sys_days day) {
  const chrono::year_month_day date{day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u 00:00:00", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// The date after the first marker, up to the next one; none when fewer than ten characters
// follow, or when they are no date: stored, such text would cost the player the next day's
// streak.
std::optional<std::string> dateInAnswer(std::string_view answer) {
  const size_t at = answer.find(kDateMarker);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const size_t from = at + kDateMarker.size();
  const size_t next = answer.find(kDateMarker, from);
  const std::string_view piece =
      answer.substr(from, next == std::string_view::npos ? next : next - from);
  if (piece.size() < kDateLength || !readDay(piece.substr(0, kDateLength))) {
    return std::nullopt;
  }
  return std::string(piece.substr(0, kDateLength));
}

// Further ahead of `device` than any time zone explains; a device date that is none cannot tell.
bool farAhead(chrono::sys_days day, const std::optional<chrono::sys_days>& device) {
  return device && day - *device > kClockLead;
}

// A stored date that neither the device nor the world clock has reached, and will not for days.
// A device clock set back leaves the stored date ahead of the device alone, which stays "the
// clock went back"; without the world clock's date there is nothing to tell the two apart.
bool aheadOfEveryClock(chrono::sys_seconds stored, chrono::sys_days today,
                       const std::string& webDate) {
  const chrono::sys_days day = chrono::floor<chrono::days>(stored);
  const std::optional<chrono::sys_days> web = readDay(webDate);
  return web && farAhead(day, today) && farAhead(day, web);
}

void show(const Ref<ui::Image>& image, bool shown) {
  if (image) {
    image->gameObject().setActive(shown);
  }
}

}  // namespace

void DailyReward::onLoad() {
  const Settings& settings = engine().settings();
  if (url.empty()) {
    url = net::webLinkSetting(settings, "daily_reward.probe_url", kDefaultProbeUrl);
  }
  if (urlDate.empty()) {
    urlDate = net::webLinkSetting(settings, "daily_reward.clock_url", kDefaultClockUrl);
  }
}

void DailyReward::onStart() {
  scene().startRoutine(*this, checkConnection());
}

Routine DailyReward::checkConnection() {
  std::shared_ptr<Pending<std::string>> probe = engine().system<net::WebClient>().get(url);
  const std::string text = co_await Await<std::string>{probe};
  if (text.empty()) {
    spdlog::info("Internet Yoxdu");
    show(noWifi, true);
    co_return;
  }
  spdlog::info("Internet Var");
  scene().startRoutine(*this, fetchDate());
  show(noWifi, false);
}

Routine DailyReward::fetchDate() {
  std::shared_ptr<Pending<std::string>> clock = engine().system<net::WebClient>().get(urlDate);
  const std::string text = co_await Await<std::string>{clock};
  const std::optional<std::string> date = dateInAnswer(text);
  if (!date) {
    if (!text.empty()) {
      spdlog::info(
          "the world clock's answer holds no date; the daily reward waits for the next visit");
    }
    co_return;
  }
  sDate = *date;
  if (dailyButton) {
    dailyButton->interactable = true;
  }
}

void DailyReward::dailyPanell() {
  DailyCheck();
  if (dailyPanel) {
    dailyPanel->setActive(true);
  }
}

void DailyReward::closePanel() {
  if (dailyPanel) {
    dailyPanel->setActive(false);
  }
}

void DailyReward::DailyCheck() {
  prefs::PrefStore& store = engine().prefs();
  const std::string stored = store.getString(keys::kPlayDateOld);
  const std::optional<chrono::sys_days> today = readDay(engine().options().today);
  if (stored.empty()) {
    firstCheck(today);
    return;
  }
  if (!today) {
    spdlog::error("the device's date '{}' is not a date; no daily reward",
                  engine().options().today);
    return;
  }
  const std::optional<chrono::sys_seconds> last = readDateTime(stored);
  // A date that reads as none (written by a device of another culture, or damaged) cannot tell
  // how many days have passed. Taking it as a broken streak still pays today's reward and
  // rewrites the date, so the next day counts again.
  if (!last) {
    spdlog::warn("stored PlayDateOld '{}' is no date; the daily streak starts again", stored);
    restartStreak();
  } else if (aheadOfEveryClock(*last, *today, sDate)) {
    // Such a date comes from a wrong clock answer taken as the day: read as "the clock went back"
    // it would hold back every reward to come, so the check starts afresh as a first one.
    spdlog::warn(
        "stored PlayDateOld '{}' is ahead of the device's date and of the world clock's; "
        "taken as no daily check yet",
        stored);
    firstCheck(today);
    return;
  } else {
    // Whole days, truncated toward zero, as the time of day of the old date may be past today's.
    const auto days = chrono::duration_cast<chrono::days>(*today - *last).count();
    if (days <= 0) {
      return;  // the same day, or the clock went back
    }
    if (days == 1) {
      nextDay();
    } else {
      restartStreak();
    }
  }
  store.setString(keys::kPlayDateOld, dateText(*today));
}

// The one check that takes the world clock's date as the day.
void DailyReward::firstCheck(const std::optional<std::chrono::sys_days>& today) {
  const std::optional<chrono::sys_days> web = readDay(sDate);
  if (web && farAhead(*web, today)) {
    spdlog::warn(
        "the world clock's date {} is far ahead of the device's date {}; taken as no clock "
        "answer, the first daily reward waits for a sound one",
        sDate, engine().options().today);
    return;
  }
  spdlog::info("First Game");
  unlock(0);
  engine().prefs().setString(keys::kPlayDateOld, sDate);
  engine().prefs().setInt(keys::kPlayGameCount, 1);
}

void DailyReward::nextDay() {
  prefs::PrefStore& store = engine().prefs();
  const int count = store.getInt(keys::kPlayGameCount);
  if (count == 2) {
    unlock(2);
  } else if (count == 1) {
    unlock(1);
    store.setInt(keys::kPlayGameCount, 2);
  }
  spdlog::info("Other Days");
}

void DailyReward::restartStreak() {
  unlock(0);
  engine().prefs().setInt(keys::kPlayGameCount, 1);
}

void DailyReward::unlock(size_t index) {
  if (index < rewardButton.size() && rewardButton[index]) {
    rewardButton[index]->interactable = true;
  }
}

void DailyReward::Reward(int count) {
  const auto index = static_cast<size_t>(count);
  if (count < 0 || index >= rewardCoin.size() || index >= rewardButton.size()) {
    spdlog::warn("there is no daily reward {}; nothing is paid", count);
    return;
  }
  Money* wallet = Money::instance.in(engine());
  if (wallet == nullptr) {
    spdlog::error("the daily reward has no wallet to pay into");
    return;
  }
  wallet->addMoney(rewardCoin[index]);
  wallet->SaveMoney();
  if (GameObject* pressed = engine().ui().selected()) {
    if (auto* button = pressed->get<ui::Button>()) {
      button->interactable = false;
    }
  }
}

void DailyReward::describe(TypeBuilder<DailyReward>& type) {
  type.field("url", &DailyReward::url)
      .field("urlDate", &DailyReward::urlDate)
      .field("sDate", &DailyReward::sDate)
      .field("rewardCoin", &DailyReward::rewardCoin)
      .field("rewardButton", &DailyReward::rewardButton)
      .field("dailyButton", &DailyReward::dailyButton)
      .field("dailyPanel", &DailyReward::dailyPanel)
      .field("noWifi", &DailyReward::noWifi)
      .operation("dailyPanell", &DailyReward::dailyPanell)
      .operation("DailyCheck", &DailyReward::DailyCheck)
      .operation("Reward", &DailyReward::Reward)
      .operation("closePanel", &DailyReward::closePanel);
}

}  // namespace bd::game
