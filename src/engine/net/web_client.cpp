/*
 * Runs web GETs on libcurl's multi interface, stepped from the frame loop. A request goes straight
 * to a transfer when the library is ready, or waits in a queue while background work loads it;
 * text that cannot be a web address is answered empty at once. Each poll drops requests nobody
 * waits for, begins the queued ones, steps the transfers and then hands finished ones their
 * result. Queue and transfers hold their waiters weakly, so the caller's pointer alone keeps a
 * request wanted.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/net/curl_calls.h"
#include "engine/net/web_transfer.h"

namespace bd::net {

namespace {

// The scheme of a well-formed absolute address, lower case; empty when the text is not one.
std::string schemeOf(const std::string& url) {
  const CurlCalls& curl = curlCalls();
  CURLU* parts = curl.url();
  std::string scheme;
  char* found = nullptr;
  // With no flags set, libcurl refuses an address that lacks a scheme, so "example.org/a" yields
  // an empty result here instead of a guessed scheme.
  if (parts != nullptr && curl.urlSet(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl.urlGet(parts, CURLUPART_SCHEME, &found, 0) == CURLUE_OK) {
    scheme = found;
  }
  curl.free(found);
  curl.urlCleanup(parts);
  return scheme;
}

constexpr const char* kOnlyWebAddresses = "only http:// and https:// addresses are asked";

// Whether the text starts as a web address does, in any case.
bool mayBeWebAddress(std::string_view url) {
  auto startsWith = [url](std::string_view scheme) {
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return startsWith("http://") || startsWith("https://");
}

bool isWebAddress(const std::string& url) {
  const std::string scheme = schemeOf(url);
  return scheme == "http" || scheme == "https";
}

CURLM* multiOf(void* multi) {
  return static_cast<CURLM*>(multi);
}

}  // namespace

WebClient::WebClient(SceneHost& /*host*/, const Settings& settings)
    : WebClient(WebLimits::fromSettings(settings)) {}

WebClient::Session::Session() {
  const CurlCalls& curl = curlCalls();
  curl.globalInit(CURL_GLOBAL_DEFAULT);
  multi = curl.multiInit();
}

WebClient::Session::~Session() {
  const CurlCalls& curl = curlCalls();
  // The multi handle has to go before the library's global state that it relies on.
  curl.multiCleanup(multiOf(multi));
  curl.globalCleanup();
}

WebClient::WebClient(WebLimits limits) : limits_(limits) {}

WebClient::~WebClient() {
  // Requests still in flight are dropped: nobody is left to wait for them.
  for (const auto& transfer : transfers_) {
    // Handles leave the multi handle here, while the session still exists. Members are then
    // destroyed in reverse order of declaration, so the transfers free their own handles before
    // the session closes the library.
    remove(*transfer);
  }
}

WebClient::Session* WebClient::session() {
  if (!session_ && curlCalls().loaded()) {
    session_ = std::make_unique<Session>();
  }
  // A session whose multi handle is null is kept, so a failed start is not tried again on later
  // requests.
  if (session_ && session_->multi != nullptr) {
    return session_.get();
  }
  if (!toldNoSession_) {
    spdlog::error("the web client could not start; every web request will give no text");
    toldNoSession_ = true;
  }
  return nullptr;
}

std::shared_ptr<Pending<std::string>> WebClient::get(const std::string& url) {
  auto answer = std::make_shared<Pending<std::string>>();
  // What cannot be a web address is answered at once, even before the library is there to read
  // the address whole.
  if (curlCallsReady() || !mayBeWebAddress(url)) {
    begin(url, answer);
    return answer;
  }
  if (!loading_) {
    loading_ = std::make_unique<BackgroundWork>([] { curlCalls(); });
  }
  // The queue entry keeps only a weak pointer to the answer; if the caller lets go of it before
  // loading ends, the request is never begun.
  asked_.push_back({url, answer});
  return answer;
}

void WebClient::begin(const std::string& url, const std::shared_ptr<Pending<std::string>>& answer) {
  if (!mayBeWebAddress(url)) {
    spdlog::info("web request to {} gave no text: {}", url, kOnlyWebAddresses);
    answer->value = std::string();
    return;
  }
  // The session comes before the transfer because its constructor sets the library up globally,
  // and the transfer's constructor already asks for an easy handle.
  Session* started = session();
  auto transfer = std::make_unique<WebTransfer>(url, limits_, answer);
  if (started == nullptr) {
    transfer->fail("the web client could not start a transfer");
  } else if (!isWebAddress(url)) {
    transfer->fail(kOnlyWebAddresses);
  } else if (transfer->handle() == nullptr) {
    transfer->fail("the web client could not start a transfer");
  } else if (CURLMcode code =
                 curlCalls().multiAddHandle(multiOf(started->multi), transfer->handle());
             code != CURLM_OK) {
    transfer->fail(curlCalls().multiStrerror(code));
  } else {
    // Only a transfer the multi handle accepted is kept. On the other branches it has already
    // answered its waiter and is destroyed on return.
    transfers_.push_back(std::move(transfer));
  }
}

void WebClient::beginAsked() {
  if (asked_.empty() || !curlCallsReady()) {
    return;
  }
  // The queue is emptied before the first request begins, so each entry is taken once. Locking the
  // waiter keeps it alive through begin.
  for (const Asked& asked : std::exchange(asked_, {})) {
    if (const std::shared_ptr<Pending<std::string>> answer = asked.waiter.lock()) {
      begin(asked.url, answer);
    }
  }
}

void WebClient::frame(Scene& /*scene*/) {
  poll();
}

void WebClient::poll() {
  dropAbandoned();
  beginAsked();
  if (transfers_.empty()) {
    return;
  }
  int running = 0;
  const CurlCalls& curl = curlCalls();
  // The session needs no check: a transfer enters the list only after session() returned one.
  // After an error, transfers that did finish are still collected below.
  if (CURLMcode code = curl.multiPerform(multiOf(session_->multi), &running); code != CURLM_OK) {
    spdlog::error("web transfers could not go on: {}", curl.multiStrerror(code));
  }
  collectFinished();
}

bool WebClient::busy() const {
  return std::any_of(transfers_.begin(), transfers_.end(),
                     [](const auto& transfer) { return !transfer->abandoned(); }) ||
         std::any_of(asked_.begin(), asked_.end(),
                     [](const Asked& asked) { return !asked.waiter.expired(); });
}

void WebClient::dropAbandoned() {
  std::erase_if(asked_, [](const Asked& asked) {
    if (!asked.waiter.expired()) {
      return false;
    }
    spdlog::debug("web request to {} dropped: nobody waits for it any more", asked.url);
    return true;
  });
  std::erase_if(transfers_, [this](const std::unique_ptr<WebTransfer>& transfer) {
    if (!transfer->abandoned()) {
      return false;
    }
    spdlog::debug("web request to {} dropped: nobody waits for it any more", transfer->url());
    // Removal must precede the erase, which destroys the transfer and its easy handle with it.
    remove(*transfer);
    return true;
  });
}

void WebClient::collectFinished() {
  int queued = 0;
  while (CURLMsg* message = curlCalls().multiInfoRead(multiOf(session_->multi), &queued)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    // The message goes away with its handle, so take what it says first.
    CURL* handle = message->easy_handle;
    const CURLcode code = message->data.result;
    auto found = std::find_if(transfers_.begin(), transfers_.end(), [handle](const auto& transfer) {
      return transfer->handle() == handle;
    });
    if (found == transfers_.end()) {
      continue;
    }
    // Ownership moves out of the list before the erase, keeping the transfer alive until the end
    // of this pass. finish still needs its handle: for a 404 it reads the status from there to log
    // "HTTP status 404".
    std::unique_ptr<WebTransfer> done = std::move(*found);
    transfers_.erase(found);
    remove(*done);
    done->finish(code);
  }
}

void WebClient::remove(const WebTransfer& transfer) {
  if (session_ && session_->multi != nullptr && transfer.handle() != nullptr) {
    curlCalls().multiRemoveHandle(multiOf(session_->multi), transfer.handle());
  }
}

}  // namespace bd::net
