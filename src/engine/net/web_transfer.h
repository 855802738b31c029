#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/web_limits.h"

namespace bd::net {

// One GET in flight: its transfer handle, the answer gathered so far and who waits for it. The
// waiter is held weakly: once the routine that asked is gone, nobody needs the answer.
class WebTransfer {
 public:
  WebTransfer(std::string url, const WebLimits& limits,
              const std::shared_ptr<Pending<std::string>>& waiter);
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  // Null when the library could not make a handle; the transfer then fails at once.
  CURL* handle() const { return easy_.get(); }
  const std::string& url() const { return url_; }
  bool abandoned() const { return waiter_.expired(); }

  // The library ended the transfer with `code`: the waiter gets the body, or empty text with a
  // development log line saying why.
  void finish(CURLcode code);
  // Ends the transfer before the library did, with empty text for the waiter.
  void fail(const std::string& why);

 private:
  static size_t receive(char* data, size_t size, size_t count, void* self);
  void configure(const WebLimits& limits);
  std::string failureReason(CURLcode code) const;
  void answer(std::string text);

  std::string url_;
  size_t maxAnswerBytes_;
  double totalTimeoutSeconds_;
  std::string body_;
  bool overCap_ = false;
  char error_[CURL_ERROR_SIZE] = {};
  std::weak_ptr<Pending<std::string>> waiter_;
  struct EasyCleanup {
    void operator()(CURL* easy) const;
  };
  std::unique_ptr<CURL, EasyCleanup> easy_;
};

}  // namespace bd::net
