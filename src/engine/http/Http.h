#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// The outcome of one request: a connection-level failure (curl's code and text), or the
/// HTTP status with the body.
struct HttpResult {
  int curlCode = 0;   ///< 0 when the exchange completed; e.g. 7 = could not connect
  std::string error;  ///< curl's description when curlCode != 0
  long status = 0;    ///< the HTTP status once the exchange completed
  std::string body;

  bool IsConnectionError() const { return curlCode != 0; }
  /// Completed with a status of 400 or more.
  bool IsHttpError() const { return curlCode == 0 && status >= 400; }
  bool Ok() const { return curlCode == 0 && status >= 200 && status < 300; }
};

/// Asynchronous HTTP GET. Requests progress only in Poll(), which never waits on the
/// network; completion callbacks run inside Poll on the game thread, in a later frame.
class Http {
 public:
  using Callback = std::function<void(const HttpResult&)>;
  static constexpr long kDefaultTimeoutMs = 10000;
  /// A body larger than this (after decompression) ends the request as a connection error.
  static constexpr size_t kDefaultMaxBodyBytes = 1 << 20;

  static Http& Instance();
  static bool HasInstance();
  /// Drops the instance and its pending requests (no callbacks).
  static void ResetInstance();
  /// Polls the shared instance at the start of every frame of `runtime`; returns the hook id.
  static int AttachTo(Runtime& runtime);

  Http();
  /// Pending requests are dropped without their callbacks.
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  /// Starts a GET; `done` gets the result later from Poll. Returns the request's id. Only
  /// http and https are followed, redirects included.
  int Get(const std::string& url, Callback done, long timeoutMs = kDefaultTimeoutMs,
          size_t maxBodyBytes = kDefaultMaxBodyBytes);
  /// Drops a pending request without calling it back.
  void Cancel(int id);
  /// Moves every transfer along as far as it can without blocking and reports the finished.
  void Poll();
  size_t Pending() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
