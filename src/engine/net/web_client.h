#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/routine.h"
#include "engine/core/scene_host.h"
#include "engine/core/worker_threads.h"
#include "engine/net/web_limits.h"

namespace bd {
class Settings;
}

namespace bd::net {

class WebTransfer;

// HTTP GET for waiting routines. Requests run on libcurl's multi interface, which the engine
// steps once per frame on the main thread, so no frame ever waits for the network. A request's
// answer is its body text, or empty text when it failed, got an HTTP error status, ran out of
// time or grew past the size cap; a development log line says which.
//
//   std::shared_ptr<Pending<std::string>> answer = engine().system<net::WebClient>().get(url);
//   std::string text = co_await Await<std::string>{answer};
//
// The routine keeps the answer alive; when it ends first (its scene was left), the request is
// dropped at the next frame.
class WebClient : public FrameSystem {
 public:
  WebClient(SceneHost& host, const Settings& settings);
  explicit WebClient(WebLimits limits);
  ~WebClient() override;
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Only http:// and https:// addresses are asked; anything else answers empty text at once.
  std::shared_ptr<Pending<std::string>> get(const std::string& url);

  void frame(Scene& scene) override;
  // True while a request that someone waits for is in flight.
  bool busy() const override;

  // Drives the transfers without waiting: what a frame does.
  void poll();
  const WebLimits& limits() const { return limits_; }

 private:
  // The library, set up from the first request for as long as the client lives, around the
  // handles; its multi handle is null when it could not start.
  struct Session {
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    void* multi = nullptr;
  };
  // A request made before the library was loaded, begun once it is.
  struct Asked {
    std::string url;
    std::weak_ptr<Pending<std::string>> waiter;
  };

  void begin(const std::string& url, const std::shared_ptr<Pending<std::string>>& answer);
  void beginAsked();
  // Null, said once, when the library cannot serve.
  Session* session();
  void dropAbandoned();
  void collectFinished();
  void remove(const WebTransfer& transfer);

  // The library is loaded beside the game from the first request on: no frame waits for it.
  std::unique_ptr<BackgroundWork> loading_;
  WebLimits limits_;
  std::unique_ptr<Session> session_;
  bool toldNoSession_ = false;
  std::vector<Asked> asked_;
  std::vector<std::unique_ptr<WebTransfer>> transfers_;
};

}  // namespace bd::net
