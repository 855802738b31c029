/*
 * Carries out HTTP GETs on one curl multi handle without blocking. get() either fails a request on
 * the spot or adds it to transfers_, and each later poll() drops requests nobody waits for, steps
 * the rest and hands results to their waiters. A handle is always detached from the multi handle
 * before its WebTransfer is destroyed.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/net/web_transfer.h"

namespace bd::net {

namespace {

// The scheme of a well-formed absolute address, lower case; empty when the text is not one.
std::string schemeOf(const std::string& url) {
  CURLU* parts = curl_url();
  std::string scheme;
  char* found = nullptr;
  // With no flags set, libcurl does not guess a missing scheme, so a bare host name fails here and
  // gives empty text.
  if (parts != nullptr && curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parts, CURLUPART_SCHEME, &found, 0) == CURLUE_OK) {
    scheme = found;
  }
  // Both cleanups accept null, so the failure paths need no branch of their own.
  curl_free(found);
  curl_url_cleanup(parts);
  return scheme;
}

bool isWebAddress(const std::string& url) {
  const std::string scheme = schemeOf(url);
  return scheme == "http" || scheme == "https";
}

void endMulti(void* multi) {
  curl_multi_cleanup(static_cast<CURLM*>(multi));
}

}  // namespace

WebClient::WebClient(Engine& engine) : WebClient(WebLimits::fromSettings(engine.settings())) {}

// library_ is the first member, so this runs before curl_multi_init() and the matching cleanup
// runs after every handle is gone.
WebClient::Library::Library() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

WebClient::Library::~Library() {
  curl_global_cleanup();
}

WebClient::WebClient(WebLimits limits) : limits_(limits), multi_(curl_multi_init(), &endMulti) {
  if (multi_ == nullptr) {
    spdlog::error("the web client could not start; every web request will give no text");
  }
}

WebClient::~WebClient() {
  // Requests still in flight are dropped: nobody is left to wait for them.
  for (const auto& transfer : transfers_) {
    remove(*transfer);
  }
}

// A refused request is answered before this returns: fail() sets the value while the local answer
// keeps the weakly held waiter alive.
std::shared_ptr<Pending<std::string>> WebClient::get(const std::string& url) {
  auto answer = std::make_shared<Pending<std::string>>();
  auto transfer = std::make_unique<WebTransfer>(url, limits_, answer);
  if (!isWebAddress(url)) {
    transfer->fail("only http:// and https:// addresses are asked");
  } else if (multi_ == nullptr || transfer->handle() == nullptr) {
    transfer->fail("the web client could not start a transfer");
  } else if (CURLMcode code = curl_multi_add_handle(multi_.get(), transfer->handle());
             code != CURLM_OK) {
    transfer->fail(curl_multi_strerror(code));
  } else {
    // Only the owning pointer moves; the WebTransfer stays at the address curl was given for its
    // write callback.
    transfers_.push_back(std::move(transfer));
  }
  return answer;
}

void WebClient::frame(Scene& /*scene*/) {
  poll();
}

void WebClient::poll() {
  dropAbandoned();
  // Also covers a null multi_, since get() stores no transfer without one.
  if (transfers_.empty()) {
    return;
  }
  int running = 0;
  if (CURLMcode code = curl_multi_perform(multi_.get(), &running); code != CURLM_OK) {
    spdlog::error("web transfers could not go on: {}", curl_multi_strerror(code));
  }
  collectFinished();
}

// Abandoned requests stay in the list until the next poll, so they are left out here.
bool WebClient::busy() const {
  return std::any_of(transfers_.begin(), transfers_.end(),
                     [](const auto& transfer) { return !transfer->abandoned(); });
}

void WebClient::dropAbandoned() {
  std::erase_if(transfers_, [this](const std::unique_ptr<WebTransfer>& transfer) {
    if (!transfer->abandoned()) {
      return false;
    }
    spdlog::debug("web request to {} dropped: nobody waits for it any more", transfer->url());
    remove(*transfer);
    return true;
  });
}

void WebClient::collectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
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
    // Owning the transfer here keeps its handle alive past the erase; finish() may still read the
    // HTTP status from it.
    std::unique_ptr<WebTransfer> done = std::move(*found);
    transfers_.erase(found);
    remove(*done);
    done->finish(code);
  }
}

void WebClient::remove(const WebTransfer& transfer) {
  if (multi_ != nullptr && transfer.handle() != nullptr) {
    curl_multi_remove_handle(multi_.get(), transfer.handle());
  }
}

}  // namespace bd::net
