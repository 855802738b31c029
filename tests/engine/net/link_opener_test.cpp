/*
 * Checks one rule, which addresses count as web links, wherever it is applied: the plain
 * predicate, an address read from settings, the desktop opener and the engine's Links system. The
 * first three are called as free functions with tables of good and bad text. Links is reached
 * through a fresh engine for each test, where a link first has to pass the rule, is then recorded,
 * and goes on to the opener if one was set.
 */
#include "engine/net/link_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings.h"

namespace bd::net {
namespace {

TEST(LinkOpenerTest, OnlyWebLinksWithAHostPass) {
  // The scheme may be in capitals, a port or a one-letter host will do, and a space passes only as
  // %20.
  for (const char* good : {"http://example.com", "https://example.com/app?id=a.b&x=1#top",
                           "HTTPS://EXAMPLE.COM", "http://127.0.0.1:8080/", "https://a/%20b"}) {
    EXPECT_TRUE(isWebLink(good)) << good;
  }
  // Well formed but 20 + 2100 = 2120 characters long, so only its length can get it refused.
  const std::string tooLong = "https://example.com/" + std::string(2100, 'a');
  // The view with a NUL inside gives its length, 14, because one made from the bare literal would
  // end at the NUL and look like a plain host address.
  for (std::string_view bad :
       {std::string_view(""), std::string_view("example.com"), std::string_view("ftp://x.org"),
        std::string_view("file:///etc/passwd"), std::string_view("javascript:alert(1)"),
        std::string_view("http://"), std::string_view("https:///path"),
        std::string_view("http://?q"), std::string_view(" http://x.org"),
        std::string_view("-http://x.org"), std::string_view("http://x.org/a b"),
        std::string_view("http://x.org/\n--help"), std::string_view("http://x.org/\"$(id)\""),
        std::string_view("http://x.org/`id`"), std::string_view("http://x.org/\\"),
        std::string_view("http://x.org/\xC3\xBC"), std::string_view("http://x.org\0/", 14),
        std::string_view(tooLong)}) {
    EXPECT_FALSE(isWebLink(bad)) << bad;
  }
}

TEST(LinkOpenerTest, AnAddressSettingThatIsNoWebLinkGivesWayToTheDefault) {
  // An empty fallback is handed back as it is, so a caller can end up with no address at all.
  const struct {
    const char* text;
    const char* fallback;
    const char* reads;
  } cases[] = {
      {"u = 'https://clock.example.org/now'", "http://d.org/", "https://clock.example.org/now"},
      {"u = 'file:///etc/passwd'", "http://d.org/", "http://d.org/"},
      {"u = ''", "http://d.org/", "http://d.org/"},
      {"u = 'ftp://x.org'", "", ""},
      {"u = ''", "", ""},
      {"", "http://d.org/", "http://d.org/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(webLinkSetting(Settings::fromText(c.text), "u", c.fallback), c.reads) << c.text;
  }
}

TEST(LinkOpenerTest, DesktopOpenerRefusesWhatIsNoWebLink) {
  for (const char* bad : {"", "file:///etc/passwd", "xdg-open", "--help", "mailto:a@b.c"}) {
    EXPECT_FALSE(openLink(bad)) << bad;
  }
}

class LinksTest : public ::testing::Test {
 protected:
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  // Declared last because it is built from the two members above and has to be destroyed before
  // them.
  Engine engine{store, types, SceneList{}};
};

TEST_F(LinksTest, LinksAreOnlyRecordedUntilAnOpenerIsSet) {
  Links& links = engine.system<Links>();
  EXPECT_TRUE(links.open("https://example.com/a"));
  EXPECT_EQ(links.lastLink(), "https://example.com/a");
  EXPECT_EQ(links.linksOpened(), 1);
  EXPECT_EQ(&engine.system<Links>(), &links);
}

TEST_F(LinksTest, RefusedLinksAreNeitherRecordedNorPassedOn) {
  Links& links = engine.system<Links>();
  int calls = 0;
  // This opener would say true, so a false from open() below can only be the refusal of Links
  // itself.
  links.setOpener([&calls](std::string_view) {
    ++calls;
    return true;
  });
  EXPECT_FALSE(links.open("file:///etc/shadow"));
  EXPECT_FALSE(links.open(""));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(links.linksOpened(), 0);
  EXPECT_EQ(links.lastLink(), "");
}

TEST_F(LinksTest, OpenerGetsTheLinkAndItsAnswerIsPassedBack) {
  Links& links = engine.system<Links>();
  std::vector<std::string> opened;
  links.setOpener([&opened](std::string_view url) {
    // Copied into a string, since the view need not outlive the call.
    opened.emplace_back(url);
    return false;  // the browser could not be started
  });
  // The opener's false comes back to the caller, yet the link still counts as the last one.
  EXPECT_FALSE(links.open("https://example.com/store"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/store"}));
  EXPECT_EQ(links.lastLink(), "https://example.com/store");
}

}  // namespace
}  // namespace bd::net
