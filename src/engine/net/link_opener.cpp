#include "engine/net/link_opener.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/settings/settings.h"

namespace bd::net {

namespace {

// Longer addresses are refused by common browsers and are no store page.
constexpr size_t kMaxLinkLength = 2048;
constexpr size_t kLoggedLength = 200;

void logRefusal(std::string_view url) {
  spdlog::warn("not opening '{}': only http:// and https:// links are opened",
               url.substr(0, kLoggedLength));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
           return std::tolower(static_cast<unsigned char>(given)) == wanted;
         });
}

// The unreserved and reserved characters of an address, and '%' for the encoded rest. Spaces,
// quotes, control characters and raw non-ASCII bytes never reach the opener: xdg-open is a shell
// script and browsers differ in how they read them.
bool isAddressCharacter(char c) {
  constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         kPunctuation.find(c) != std::string_view::npos;
}

std::string_view afterScheme(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (startsWithNoCase(url, scheme)) {
      return url.substr(scheme.size());
    }
  }
  return {};
}

}  // namespace

bool isWebLink(std::string_view url) {
  if (url.size() > kMaxLinkLength || !std::all_of(url.begin(), url.end(), isAddressCharacter)) {
    return false;
  }
  const std::string_view rest = afterScheme(url);
  // A host must follow the scheme.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

std::string webLinkSetting(const Settings& settings, std::string_view path,
                           std::string_view fallback) {
  std::string link = settings.getString(path, fallback);
  if (link == fallback || isWebLink(link)) {
    return link;
  }
  settings.refuse(path, "\"" + link + "\"", "is not an http:// or https:// address of a host",
                  fallback.empty() ? std::string("no address is used")
                                   : Settings::used("\"" + std::string(fallback) + "\""));
  return std::string(fallback);
}

bool openLink(std::string_view url) {
  if (!isWebLink(url)) {
    logRefusal(url);
    return false;
  }
  const std::string link(url);
  if (SDL_OpenURL(link.c_str()) != 0) {
    spdlog::warn("could not open '{}': {}", link, SDL_GetError());
    return false;
  }
  spdlog::info("opened {}", link);
  return true;
}

Links::Links(SceneHost& /*host*/, const Settings& /*settings*/) {}

bool Links::open(std::string_view url) {
  if (!isWebLink(url)) {
    logRefusal(url);
    return false;
  }
  lastLink_ = std::string(url);
  ++linksOpened_;
  if (!opener_) {
    spdlog::info("link recorded, not opened (links are off in this run): {}", lastLink_);
    return true;
  }
  return opener_(lastLink_);
}

}  // namespace bd::net
