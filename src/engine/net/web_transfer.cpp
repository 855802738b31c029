#include "engine/net/web_transfer.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/net/curl_calls.h"

namespace bd::net {

namespace {

// Plain http is what the world-clock service speaks; https for everything else. No other scheme
// (file://, ftp://, ...) is ever reached, not even through a redirect.
constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 5;
constexpr const char* kUserAgent = "blockdrive/0.1";

long milliseconds(double seconds) {
  return std::max(1L, std::lround(seconds * 1000.0));
}

}  // namespace

WebTransfer::WebTransfer(std::string url, const WebLimits& limits,
                         const std::shared_ptr<Pending<std::string>>& waiter)
    : url_(std::move(url)),
      maxAnswerBytes_(static_cast<size_t>(limits.maxAnswerBytes)),
      totalTimeoutSeconds_(limits.totalTimeoutSeconds),
      waiter_(waiter),
      easy_(curlCalls().loaded() ? curlCalls().easyInit() : nullptr) {
  if (easy_ != nullptr) {
    configure(limits);
  }
}

void WebTransfer::EasyCleanup::operator()(CURL* easy) const {
  curlCalls().easyCleanup(easy);
}

void WebTransfer::configure(const WebLimits& limits) {
  const auto setopt = curlCalls().easySetopt;
  setopt(handle(), CURLOPT_URL, url_.c_str());
  setopt(handle(), CURLOPT_HTTPGET, 1L);
  setopt(handle(), CURLOPT_PROTOCOLS_STR, kSchemes);
  setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
  setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
  setopt(handle(), CURLOPT_FAILONERROR, 1L);
  setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeoutSeconds));
  setopt(handle(), CURLOPT_TIMEOUT_MS, milliseconds(limits.totalTimeoutSeconds));
  // A declared length over the cap stops the transfer before the body; the write callback
  // catches answers that do not declare one.
  setopt(handle(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxAnswerBytes_));
  setopt(handle(), CURLOPT_WRITEFUNCTION, &WebTransfer::receive);
  setopt(handle(), CURLOPT_WRITEDATA, this);
  setopt(handle(), CURLOPT_ERRORBUFFER, error_);
  setopt(handle(), CURLOPT_USERAGENT, kUserAgent);
  // The frame loop is single-threaded; signals would reach whatever the main thread is doing.
  setopt(handle(), CURLOPT_NOSIGNAL, 1L);
  // Ending a transfer whose name lookup is still running must not wait for the lookup, or a
  // scene change or shutdown would stall the frame.
  setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
}

size_t WebTransfer::receive(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<WebTransfer*>(self);
  const size_t bytes = size * count;
  if (bytes > transfer.maxAnswerBytes_ - transfer.body_.size()) {
    transfer.overCap_ = true;
    return 0;  // taking less than was given aborts the transfer
  }
  transfer.body_.append(data, bytes);
  return bytes;
}

std::string WebTransfer::failureReason(CURLcode code) const {
  if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
    return "the answer is longer than " + std::to_string(maxAnswerBytes_) + " bytes";
  }
  if (code == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curlCalls().easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return "HTTP status " + std::to_string(status);
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    return fmt::format("no answer within {} s", totalTimeoutSeconds_);
  }
  const std::string summary = curlCalls().easyStrerror(code);
  const std::string detail = error_[0] != '\0' ? std::string(error_) : summary;
  return summary + ": " + detail;
}

void WebTransfer::finish(CURLcode code) {
  if (code != CURLE_OK) {
    fail(failureReason(code));
    return;
  }
  if (body_.empty()) {
    spdlog::info("web request to {} gave no text: the answer was empty", url_);
  }
  answer(std::move(body_));
}

void WebTransfer::fail(const std::string& why) {
  spdlog::info("web request to {} gave no text: {}", url_, why);
  answer(std::string());
}

void WebTransfer::answer(std::string text) {
  if (std::shared_ptr<Pending<std::string>> waiter = waiter_.lock()) {
    waiter->value = std::move(text);
  }
}

}  // namespace bd::net
