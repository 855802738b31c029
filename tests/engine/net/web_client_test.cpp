/*
 * Runs the web client inside a real engine against an HTTP server on this machine, and checks what
 * its callers get and that no frame waits for the network. A request returns a shared pending
 * answer, the test runs frames until that is ready, and failures of every kind tried here read as
 * empty text. The fixture owns the server, a port that refuses connections and the engine, which
 * each test starts with its own limits. The tests of the limits themselves need no server and are
 * built either way.
 */
#include "engine/net/web_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/curl_calls.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "local_server.h"

namespace bd::testing {
namespace {

#if defined(BD_HAS_LOCAL_SERVER)

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Answer = std::shared_ptr<Pending<std::string>>;

// Has to equal max_answer_bytes in kLimits: /exact and /long are sized from it to fall on the cap
// and one byte past it.
constexpr int kCap = 4096;
// Shorter than the 300 ms that /slow takes, so a frame that blocked on that answer would be
// noticed.
constexpr auto kPromptFrame = 200ms;
// The total of 3 s is well under the 8 s that frameUntil allows, so a request that times out still
// shows up as an answer.
const char* const kLimits =
    "[net]\nconnect_timeout_s = 2\ntotal_timeout_s = 3\nmax_answer_bytes = 4096\n";

// Streams 1 KB chunks for as long as the client takes them.
void serveEndlessly(httplib::Response& response, LocalServer& server) {
  // A chunked response declares no length, so the client can find it too long only by counting
  // what arrives. Returning false ends the stream, either because the server is stopping or
  // because the client has gone; without the first check a stop could wait on this handler.
  response.set_chunked_content_provider(
      "text/plain", [&server](size_t /*offset*/, httplib::DataSink& sink) {
        // Four chunks make 4096 bytes, exactly the cap, and the fifth goes past it.
        const std::string chunk(1024, 'z');
        return !server.stopping() && sink.write(chunk.data(), chunk.size());
      });
}

// The handlers run on the server's threads and keep references to `self` and `slowServed`, so both
// must outlive the serving.
void addRoutes(httplib::Server& s, LocalServer& self, std::atomic<bool>& slowServed) {
  using Request = const httplib::Request&;
  using Response = httplib::Response&;
  s.Get("/hello", [](Request, Response r) { r.set_content("hello, world", "text/plain"); });
  s.Get("/empty", [](Request, Response r) { r.set_content("", "text/plain"); });
  s.Get("/missing", [](Request, Response r) {
    r.status = 404;
    r.set_content("nothing here", "text/plain");
  });
  s.Get("/broken", [](Request, Response r) {
    r.status = 500;
    r.set_content("server fault", "text/plain");
  });
  s.Get("/exact", [](Request, Response r) { r.set_content(std::string(kCap, 'x'), "text/plain"); });
  // Sent with its length, 4097, declared up front, unlike /endless.
  s.Get("/long",
        [](Request, Response r) { r.set_content(std::string(kCap + 1, 'x'), "text/plain"); });
  s.Get("/endless", [&self](Request, Response r) { serveEndlessly(r, self); });
  s.Get("/to-hello", [](Request, Response r) { r.set_redirect("/hello"); });
  s.Get("/to-file", [](Request, Response r) { r.set_redirect("file:///etc/hostname"); });
  // Held for up to 20 s, longer than any total time-out set in these tests, so the client always
  // gives up first.
  s.Get("/silent", [&self](Request, Response r) {
    self.holdUntilStopped();
    r.set_content("too late", "text/plain");
  });
  s.Get("/slow", [&slowServed](Request, Response r) {
    std::this_thread::sleep_for(300ms);
    r.set_content("slow answer", "text/plain");
    // Set before the response is sent, so a test that sees it must still allow time for the answer
    // to travel.
    slowServed = true;
  });
}

// Asks for an address when it starts and writes the answer where the test looks.
class Asker : public Component {
 public:
  std::string url;
  // Must be set before the routine resumes, and what it points to must live until then.
  std::string* answer = nullptr;

  void onStart() override { scene().startRoutine(*this, ask()); }

 private:
  // The pending answer is a local of the routine, so it is let go together with the routine when
  // the scene ends.
  Routine ask() {
    Answer pending = engine().system<net::WebClient>().get(url);
    *answer = co_await Await<std::string>{pending};
  }
};

class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.ready());
    ASSERT_TRUE(closed.ready());
    // Loaded first, as a game's first request finds it, so each request here is sent in the
    // frame that makes it; WebClientBeforeItsLibrary covers a request made earlier.
    ASSERT_TRUE(net::curlCalls().loaded());
  }

  void startEngine(
      const std::string& settings, SceneList::Builder first = [](Scene&) {}) {
    // The engine starts in the scene added first; "Other" is there only to be switched to.
    SceneList list;
    list.add("Test", std::move(first));
    list.add("Other", [](Scene&) {});
    engine = std::make_unique<Engine>(store, types, std::move(list), EngineOptions{},
                                      Settings::fromText(settings));
    engine->start();
  }
  net::WebClient& web() { return engine->system<net::WebClient>(); }

  // One frame, which must come back at once whatever the network does.
  void frame() {
    // Wall-clock time is measured here, apart from the fixed 1/60 s the game is told has passed.
    const auto began = Clock::now();
    engine->runFrame(1.0f / 60.0f);
    EXPECT_LT(Clock::now() - began, kPromptFrame) << "a frame waited for the network";
  }
  // Runs frames until `done` holds or `limit` of wall-clock time has passed.
  bool frameUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 8000ms) {
    const auto deadline = Clock::now() + limit;
    // The condition is tested before each frame, so if it already holds no frame is run.
    while (!done()) {
      if (Clock::now() > deadline) {
        return false;
      }
      frame();
      // Gives the server's threads time to work instead of spinning through frames.
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  // Comes before the server, whose handlers write to it until the server's destructor has joined
  // its thread.
  std::atomic<bool> slowServed{false};
  LocalServer server{
      [this](httplib::Server& s, LocalServer& self) { addRoutes(s, self, slowServed); }};
  ClosedPort closed;
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;  // goes before the server, closing its connections
};

struct AnswerCase {
  const char* what;
  std::string url;
  std::string expected;
};

// A caller cannot tell a failure from an empty body: both are "". An answer of exactly 4096 bytes
// is kept whole, while one of 4097 is dropped entirely, not cut to fit.
TEST_F(WebClientTest, AnAnswerIsItsBodyOrEmptyText) {
  startEngine(kLimits);
  const std::vector<AnswerCase> cases = {
      {"plain answer", server.url("/hello"), "hello, world"},
      {"empty answer", server.url("/empty"), ""},
      {"not found", server.url("/missing"), ""},
      {"server error", server.url("/broken"), ""},
      {"exactly the cap", server.url("/exact"), std::string(kCap, 'x')},
      {"declared length over the cap", server.url("/long"), ""},
      {"redirect to the same server", server.url("/to-hello"), "hello, world"},
      {"redirect to a file", server.url("/to-file"), ""},
      {"refused connection", closed.url("/hello"), ""},
  };
  // All in flight at once, as the menu's two requests may be.
  std::vector<Answer> answers;
  for (const AnswerCase& c : cases) {
    answers.push_back(web().get(c.url));
  }
  EXPECT_TRUE(web().busy());
  ASSERT_TRUE(frameUntil([&] {
    return std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a->ready(); });
  }));
  // The values are read only now, after the wait has shown each one to be ready.
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(*answers[i]->value, cases[i].expected) << cases[i].what;
  }
  EXPECT_FALSE(web().busy());
}

TEST_F(WebClientTest, OtherAddressesAnswerEmptyTextAtOnce) {
  startEngine(kLimits);
  // No frame is run here, so the answer must be there when get() returns and nothing may be left
  // in flight.
  for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/",
                                "127.0.0.1/hello", "not an address", ""}) {
    Answer answer = web().get(url);
    ASSERT_TRUE(answer->ready()) << url;
    EXPECT_EQ(*answer->value, "") << url;
    EXPECT_FALSE(web().busy()) << url;
  }
}

TEST_F(WebClientTest, AnAnswerPastTheCapIsCutOffAsItArrives) {
  // The time-out of 10 s is longer than the 8 s frameUntil waits, so a transfer that is not cut
  // off at the cap fails the test instead of ending as an empty answer.
  startEngine("[net]\ntotal_timeout_s = 10\nmax_answer_bytes = 4096\n");
  const auto began = Clock::now();
  Answer answer = web().get(server.url("/endless"));
  ASSERT_TRUE(frameUntil([&] { return answer->ready(); }));
  EXPECT_EQ(*answer->value, "");
  EXPECT_LT(Clock::now() - began, 5s) << "the transfer ran on to its time-out";
}

TEST_F(WebClientTest, AServerThatNeverAnswersRunsOutOfTime) {
  startEngine("[net]\ntotal_timeout_s = 0.5\n");
  const auto began = Clock::now();
  Answer answer = web().get(server.url("/silent"));
  EXPECT_TRUE(web().busy());
  ASSERT_TRUE(frameUntil([&] { return answer->ready(); }, 5000ms));
  EXPECT_EQ(*answer->value, "");
  // The lower bound, 100 ms short of the time-out, shows that the request really waited and did
  // not fail at once.
  EXPECT_GE(Clock::now() - began, 400ms);
  EXPECT_FALSE(web().busy());
}

TEST_F(WebClientTest, ARequestNobodyWaitsForIsDropped) {
  startEngine(kLimits);
  Answer answer = web().get(server.url("/silent"));
  frame();
  EXPECT_TRUE(web().busy());
  // This was the caller's only reference. The client must stop being busy right away, before
  // another frame, so it may not count a reference of its own as somebody waiting.
  answer.reset();
  EXPECT_FALSE(web().busy());
  // Further frames must cope with the abandoned transfer and not bring it back.
  frame();
  frame();
  EXPECT_FALSE(web().busy());
}

TEST_F(WebClientTest, AnAnswerOutlivingItsSceneIsDropped) {
  // Differs from the "" of a failed request, so a late write of either kind would show.
  std::string answer = "unanswered";
  startEngine(kLimits, [&](Scene& s) {
    auto& asker = s.create("Asker").add<Asker>();
    asker.url = server.url("/slow");
    asker.answer = &answer;
  });
  frame();
  EXPECT_TRUE(web().busy());
  // The load is only requested here; the scene changes during the next frame, while /slow is still
  // being served.
  ASSERT_TRUE(engine->requestLoad("Other"));
  frame();
  EXPECT_EQ(engine->scene().name(), "Other");
  ASSERT_TRUE(frameUntil([&] { return slowServed.load(); }));
  const auto settleUntil = Clock::now() + 200ms;
  // The condition is the time itself, so this just runs frames for 200 ms, in which a late answer
  // could arrive; the result says nothing.
  frameUntil([&] { return Clock::now() > settleUntil; });
  EXPECT_EQ(answer, "unanswered");
  EXPECT_FALSE(web().busy());
}

// A process's first request finds the library not loaded yet: the request waits, in flight as
// far as anyone can tell, while the library loads beside the game, and is sent once it has.
class WebClientBeforeItsLibrary : public WebClientTest {
 protected:
  // Leaves out the base's loading step. The child process runs SetUp too, and loading there would
  // spoil the very state under test.
  void SetUp() override { ASSERT_TRUE(server.ready()); }
};

TEST_F(WebClientBeforeItsLibrary, ARequestMadeMeanwhileIsSentOnceItHasLoaded) {
  // In a process of its own, where nothing has loaded the library.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's findings reach this process only through its exit code, so all the conditions are
  // folded into 0 or 1.
  EXPECT_EXIT(
      {
        const bool notLoaded = !net::curlCallsReady();
        startEngine(kLimits);
        Answer answer = web().get(server.url("/hello"));
        const bool waiting = !answer->ready() && web().busy();
        const bool answered = frameUntil([&] { return answer->ready(); });
        std::exit(notLoaded && waiting && answered && *answer->value == "hello, world" &&
                          !web().busy()
                      ? 0
                      : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(WebClientTest, ShutsDownPromptlyWithRequestsInFlight) {
  startEngine(kLimits);
  Answer silent = web().get(server.url("/silent"));
  Answer slow = web().get(server.url("/slow"));
  frame();
  ASSERT_TRUE(web().busy());
  const auto began = Clock::now();
  engine.reset();
  // Well under the 3 s total time-out, so a shutdown that waited for the requests to run out would
  // fail.
  EXPECT_LT(Clock::now() - began, 1s);
  // The test still holds both pending answers, which outlive the engine and must simply stay
  // unanswered.
  EXPECT_FALSE(silent->ready());
  EXPECT_FALSE(slow->ready());
}

#else

// May share its suite name with the fixture above only because the two are never compiled
// together.
TEST(WebClientTest, NeedsTheLocalServerLibrary) {
  FAIL() << "unit_tests is built without cpp-httplib (pkg-config module cpp-httplib: its flags "
            "and its library); the tests of the web client and the daily reward cannot run";
}

#endif

struct LimitsCase {
  const char* settings;
  double connect;
  double total;
  int64_t cap;
};

TEST(WebLimitsTest, ComeFromSettingsAndKeepTheirDefaultsForNonsense) {
  // Each value is judged alone and replaced by its default, not clamped: 301 s to connect gives 5,
  // not 300. The last row shows that 300 s, 3600 s and 16777216 bytes are still accepted. Zero,
  // negative, non-finite and wrongly typed values fall back as well, and so does a fractional byte
  // count.
  const LimitsCase cases[] = {
      {"", 5.0, 10.0, 1048576},
      {"[net]\nconnect_timeout_s = 1.5\ntotal_timeout_s = 4\nmax_answer_bytes = 100", 1.5, 4.0,
       100},
      {"[net]\nconnect_timeout_s = 0\ntotal_timeout_s = -3\nmax_answer_bytes = -1", 5.0, 10.0,
       1048576},
      {"[net]\nconnect_timeout_s = nan\ntotal_timeout_s = inf\nmax_answer_bytes = 0", 5.0, 10.0,
       1048576},
      {"[net]\nconnect_timeout_s = 'soon'\nmax_answer_bytes = 2.5", 5.0, 10.0, 1048576},
      {"[net]\nconnect_timeout_s = 301\ntotal_timeout_s = 1e308\n"
       "max_answer_bytes = 9223372036854775807",
       5.0, 10.0, 1048576},
      {"[net]\nconnect_timeout_s = 300\ntotal_timeout_s = 3600\nmax_answer_bytes = 16777216", 300.0,
       3600.0, 16777216},
  };
  for (const LimitsCase& c : cases) {
    const net::WebLimits limits = net::WebLimits::fromSettings(Settings::fromText(c.settings));
    EXPECT_DOUBLE_EQ(limits.connectTimeoutSeconds, c.connect) << c.settings;
    EXPECT_DOUBLE_EQ(limits.totalTimeoutSeconds, c.total) << c.settings;
    EXPECT_EQ(limits.maxAnswerBytes, c.cap) << c.settings;
  }
}

}  // namespace
}  // namespace bd::testing
