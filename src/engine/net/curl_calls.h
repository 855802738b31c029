#pragma once

#include <curl/curl.h>

namespace bd::net {

// libcurl's entry points, found in the library when the web is first needed rather than by the
// loader at start-up: libcurl and the twenty-odd libraries it brings (TLS, Kerberos, LDAP, ...)
// made every start slower, and most never ask the web anything early.
struct CurlCalls {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_global_cleanup) globalCleanup = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_multi_strerror) multiStrerror = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_cleanup) urlCleanup = nullptr;
  decltype(&curl_url_set) urlSet = nullptr;
  decltype(&curl_url_get) urlGet = nullptr;

  // False when the library or one of its calls could not be found: then none is set.
  bool loaded() const { return globalInit != nullptr; }
};

// Loads the library the first time, from any thread; a call meanwhile waits for that one, and
// every call gets the same table. A library that cannot be loaded is logged once.
const CurlCalls& curlCalls();
// True once a call to curlCalls has returned, so that the next one will not wait.
bool curlCallsReady();

}  // namespace bd::net
