// The web client in the browser: the same requests, limits and answers as on the desktop, made
// with the browser's own HTTP (emscripten_fetch) instead of libcurl. The browser follows
// redirects and owns the connection, so the connect time-out is part of the total one; the page
// may only ask servers that allow it (CORS), and a refusal answers empty text like any failure.
#include <emscripten.h>
#include <emscripten/fetch.h>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/web_client.h"

namespace bd::net {

namespace {

bool isWebAddress(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const size_t host = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
  if (host == 0 || url.size() <= host || url[host] == '/') {
    return false;
  }
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

// One GET the browser is making. Its callbacks only note what happened; the client's poll
// answers the waiter, in a frame, as on the desktop.
class WebTransfer {
 public:
  WebTransfer(std::string url, const WebLimits& limits,
              const std::shared_ptr<Pending<std::string>>& waiter)
      : url_(std::move(url)),
        maxAnswerBytes_(static_cast<uint64_t>(limits.maxAnswerBytes)),
        totalTimeoutSeconds_(limits.totalTimeoutSeconds),
        deadline_(emscripten_get_now() + limits.totalTimeoutSeconds * 1000.0),
        waiter_(waiter) {}
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  // A request still running is stopped first: its callbacks must never see this object again.
  ~WebTransfer() {
    if (fetch_ == nullptr) {
      return;
    }
    fetch_->userData = nullptr;
    if (!ended_) {
      EM_ASM(
          {
            var request = Fetch.xhrs[$0 - 1];
            if (request) {
              request.abort();
            }
          },
          fetch_->id);
    }
    emscripten_fetch_close(fetch_);
  }

  void start() {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs =
        static_cast<uint32_t>(std::max(1L, std::lround(totalTimeoutSeconds_ * 1000.0)));
    attributes.userData = this;
    attributes.onsuccess = &WebTransfer::succeeded;
    attributes.onerror = &WebTransfer::failed;
    attributes.onprogress = &WebTransfer::progressed;
    fetch_ = emscripten_fetch(&attributes, url_.c_str());
    if (fetch_ == nullptr) {
      end("the browser could not start the request");
    }
  }

  const std::string& url() const { return url_; }
  bool abandoned() const { return waiter_.expired(); }
  bool ended() const { return ended_; }

  // Past its time or its size cap, a running request ends as failed.
  void enforceLimits() {
    if (ended_) {
      return;
    }
    if (overCap_) {
      end(capText());
    } else if (emscripten_get_now() > deadline_) {
      end(fmt::format("no answer within {} s", totalTimeoutSeconds_));
    }
  }

  // The waiter gets the body, or empty text with a development log line saying why.
  void answer() {
    if (!failure_.empty()) {
      spdlog::info("web request to {} gave no text: {}", url_, failure_);
    } else if (body_.empty()) {
      spdlog::info("web request to {} gave no text: the answer was empty", url_);
    }
    if (std::shared_ptr<Pending<std::string>> waiter = waiter_.lock()) {
      waiter->value = failure_.empty() ? std::move(body_) : std::string();
    }
  }

  void fail(const std::string& why) {
    end(why);
    answer();
  }

 private:
  static WebTransfer* of(emscripten_fetch_t* fetch) {
    return static_cast<WebTransfer*>(fetch->userData);
  }

  static void succeeded(emscripten_fetch_t* fetch) {
    WebTransfer* self = of(fetch);
    if (self == nullptr || self->ended_) {
      return;
    }
    if (fetch->numBytes > self->maxAnswerBytes_) {
      self->end(self->capText());
      return;
    }
    self->body_.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    self->ended_ = true;
  }

  static void failed(emscripten_fetch_t* fetch) {
    WebTransfer* self = of(fetch);
    if (self == nullptr || self->ended_) {
      return;
    }
    if (fetch->status >= 400 && fetch->status < 600) {
      self->end("HTTP status " + std::to_string(fetch->status));
    } else if (emscripten_get_now() >= self->deadline_) {
      self->end(fmt::format("no answer within {} s", self->totalTimeoutSeconds_));
    } else {
      self->end(
          "the browser could not reach it (offline, or the server does not let this page ask)");
    }
  }

  // A declared length over the cap, or more bytes than it, stops the request at the next poll.
  static void progressed(emscripten_fetch_t* fetch) {
    WebTransfer* self = of(fetch);
    if (self != nullptr &&
        (fetch->totalBytes > self->maxAnswerBytes_ || fetch->dataOffset > self->maxAnswerBytes_)) {
      self->overCap_ = true;
    }
  }

  std::string capText() const {
    return "the answer is longer than " + std::to_string(maxAnswerBytes_) + " bytes";
  }

  void end(std::string why) {
    ended_ = true;
    failure_ = std::move(why);
    body_.clear();
  }

  std::string url_;
  uint64_t maxAnswerBytes_;
  double totalTimeoutSeconds_;
  double deadline_;  // milliseconds, on the page's clock
  std::weak_ptr<Pending<std::string>> waiter_;
  emscripten_fetch_t* fetch_ = nullptr;
  std::string body_;
  std::string failure_;
  bool ended_ = false;
  bool overCap_ = false;
};

WebClient::WebClient(SceneHost& /*host*/, const Settings& settings)
    : WebClient(WebLimits::fromSettings(settings)) {}

// The browser's HTTP needs no library set up: a session holds nothing.
WebClient::Session::Session() = default;

WebClient::Session::~Session() = default;

WebClient::WebClient(WebLimits limits) : limits_(limits) {}

WebClient::~WebClient() = default;

std::shared_ptr<Pending<std::string>> WebClient::get(const std::string& url) {
  auto answer = std::make_shared<Pending<std::string>>();
  auto transfer = std::make_unique<WebTransfer>(url, limits_, answer);
  if (!isWebAddress(url)) {
    transfer->fail("only http:// and https:// addresses are asked");
    return answer;
  }
  transfer->start();
  transfers_.push_back(std::move(transfer));
  return answer;
}

void WebClient::frame(Scene& /*scene*/) {
  poll();
}

void WebClient::poll() {
  dropAbandoned();
  for (const auto& transfer : transfers_) {
    transfer->enforceLimits();
  }
  collectFinished();
}

bool WebClient::busy() const {
  return std::any_of(transfers_.begin(), transfers_.end(),
                     [](const auto& transfer) { return !transfer->abandoned(); });
}

void WebClient::dropAbandoned() {
  std::erase_if(transfers_, [](const std::unique_ptr<WebTransfer>& transfer) {
    if (!transfer->abandoned()) {
      return false;
    }
    spdlog::debug("web request to {} dropped: nobody waits for it any more", transfer->url());
    return true;
  });
}

void WebClient::collectFinished() {
  std::vector<std::unique_ptr<WebTransfer>> done;
  std::erase_if(transfers_, [&done](std::unique_ptr<WebTransfer>& transfer) {
    if (!transfer->ended()) {
      return false;
    }
    done.push_back(std::move(transfer));
    return true;
  });
  for (const auto& transfer : done) {
    transfer->answer();
  }
}

// The browser's requests leave nothing behind in a shared handle.
void WebClient::remove(const WebTransfer&) {}

}  // namespace bd::net
