#include "engine/http/Http.h"

// The browser's HTTP: emscripten_fetch. The browser completes requests between frames; their
// results wait here until Poll() hands them to the callbacks, as the desktop's do. The same
// rules as there: only http and https, a bounded time and a bounded body. The error codes are
// the desktop's, so callers and messages stay the same.

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Platform.h"

namespace engine {
namespace {

constexpr int kCouldNotConnect = 7;   // the desktop's code for a failed connection
constexpr int kWriteError = 23;       // ... for a body over the cap
constexpr int kTimedOut = 28;         // ... for a request over its time
constexpr int kUnsupportedScheme = 1;

}  // namespace

struct Http::Impl {
  struct Request {
    int id = 0;
    Callback done;
    size_t maxBody = 0;
    long timeoutMs = 0;
    double started = 0;  // ms, emscripten_get_now
    emscripten_fetch_t* fetch = nullptr;  // null once finished
    bool finished = false;
    bool closing = false;  // the fetch is being closed by us: its reports are ignored
    HttpResult result;
  };
  std::map<int, std::unique_ptr<Request>> requests;
  int nextId = 1;

  static void Finish(emscripten_fetch_t* fetch, bool completed) {
    auto* request = static_cast<Request*>(fetch->userData);
    if (request->closing) return;  // our own close of a request still under way: it is decided
    HttpResult& r = request->result;
    if (completed || fetch->status != 0) {  // a reply came, an error status too
      r.status = fetch->status;
      if (fetch->numBytes > request->maxBody) {
        r.curlCode = kWriteError;
        r.error = "the reply is larger than " + std::to_string(request->maxBody) + " bytes";
      } else if (fetch->data) {
        r.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
      }
    } else if (emscripten_get_now() - request->started >= 0.95 * request->timeoutMs) {
      r.curlCode = kTimedOut;
      r.error = "the request timed out after " + std::to_string(request->timeoutMs) + " ms";
    } else {
      r.curlCode = kCouldNotConnect;
      r.error = "could not connect (network error, or the browser refused the address)";
    }
    request->finished = true;
    Close(*request, fetch);
  }

  // Closing a fetch still under way reports it to onerror from inside the close, and the
  // browser's request goes on writing into the freed fetch as it arrives. So the request is
  // stopped in the browser first, and the close's own report is ignored.
  static void Close(Request& request, emscripten_fetch_t* fetch) {
    request.closing = true;
    request.fetch = nullptr;
    if (fetch->readyState != 4) {  // not DONE
      EM_ASM(
          {
            var xhrs = Fetch.xhrs;
            var xhr = typeof xhrs.get === 'function' ? (xhrs.has($0) ? xhrs.get($0) : null)
                                                     : xhrs[$0 - 1];
            if (xhr) xhr.abort();
          },
          fetch->id);
    }
    emscripten_fetch_close(fetch);
  }

  static void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
  static void OnError(emscripten_fetch_t* fetch) { Finish(fetch, false); }
  // Ends a reply that grows past the cap as soon as the browser tells its size.
  static void OnProgress(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    const uint64_t seen = std::max<uint64_t>(fetch->totalBytes, fetch->dataOffset + fetch->numBytes);
    if (seen <= request->maxBody) return;
    request->result.curlCode = kWriteError;
    request->result.error =
        "the reply is larger than " + std::to_string(request->maxBody) + " bytes";
    request->finished = true;
    Close(*request, fetch);
  }
};

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
  for (auto& [id, request] : impl_->requests) {
    if (request->fetch) Impl::Close(*request, request->fetch);
  }
}

int Http::Get(const std::string& url, Callback done, long timeoutMs, size_t maxBodyBytes) {
  auto request = std::make_unique<Impl::Request>();
  request->id = impl_->nextId++;
  request->done = std::move(done);
  request->maxBody = maxBodyBytes;
  request->timeoutMs = timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs;
  request->started = emscripten_get_now();
  Impl::Request* raw = request.get();
  impl_->requests.emplace(raw->id, std::move(request));
  if (!Platform::IsWebAddress(url)) {
    raw->result.curlCode = kUnsupportedScheme;
    raw->result.error = "only http and https addresses are fetched";
    raw->finished = true;
    return raw->id;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(raw->timeoutMs);
  attr.userData = raw;
  attr.onsuccess = &Impl::OnSuccess;
  attr.onerror = &Impl::OnError;
  attr.onprogress = &Impl::OnProgress;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
  if (!fetch) {
    raw->result.curlCode = kCouldNotConnect;
    raw->result.error = "the browser could not start the request";
    raw->finished = true;
  } else if (!raw->finished) {  // a request refused at once is already closed
    raw->fetch = fetch;
  }
  return raw->id;
}

void Http::Cancel(int id) {
  auto it = impl_->requests.find(id);
  if (it == impl_->requests.end()) return;
  if (it->second->fetch) Impl::Close(*it->second, it->second->fetch);
  impl_->requests.erase(it);
}

size_t Http::Pending() const {
  return impl_->requests.size();
}

void Http::Poll() {
  // Collect first: a callback may start or cancel requests.
  std::vector<std::pair<Callback, HttpResult>> finished;
  for (auto it = impl_->requests.begin(); it != impl_->requests.end();) {
    if (!it->second->finished) {
      ++it;
      continue;
    }
    finished.emplace_back(std::move(it->second->done), std::move(it->second->result));
    it = impl_->requests.erase(it);
  }
  for (auto& [done, result] : finished) {
    if (done) done(result);
  }
}

}  // namespace engine
