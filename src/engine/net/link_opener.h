#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/frame_system.h"
#include "engine/core/scene_host.h"

namespace bd {
class Settings;
}

namespace bd::net {

// An absolute http:// or https:// address with a host, written in the characters an address may
// hold (anything else percent-encoded), of a sane length.
bool isWebLink(std::string_view url);

// A web address from the settings: one that is not a web link is refused with its file and line,
// and `fallback` is used.
std::string webLinkSetting(const Settings& settings, std::string_view path,
                           std::string_view fallback);

// Opens a web link in the desktop's browser, through SDL_OpenURL: it starts "xdg-open" with the
// link as its one argument, with no shell in between, and returns without waiting for the
// browser. Anything that is not a web link is refused with a log line. False when refused or
// when the browser could not be started.
bool openLink(std::string_view url);

// The engine's way out to external links, such as the store page of the rate prompt:
//
//   engine().system<net::Links>().open(url);
//
// Until the app calls openOnDesktop() a link is only recorded, so that headless and scripted runs
// never open a browser, and tests can see what would have been opened.
class Links : public FrameSystem {
 public:
  using Opener = std::function<bool(std::string_view url)>;

  Links(SceneHost& host, const Settings& settings);

  void openOnDesktop() { setOpener(openLink); }
  // An empty opener only records.
  void setOpener(Opener opener) { opener_ = std::move(opener); }

  // Refuses what is not a web link; otherwise records it and hands it to the opener.
  bool open(std::string_view url);

  const std::string& lastLink() const { return lastLink_; }
  int linksOpened() const { return linksOpened_; }

 private:
  Opener opener_;
  std::string lastLink_;
  int linksOpened_ = 0;
};

}  // namespace bd::net
