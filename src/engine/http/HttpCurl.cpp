#include "engine/http/Http.h"

// The desktop's HTTP: libcurl's multi interface, moved along without blocking in Poll().

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Body {
  std::string text;
  size_t max = 0;
  bool tooLarge = false;
};

// Gets the body after decompression, so the cap bounds what a small gzip can unpack to.
// Returning less than was given makes curl stop the transfer with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  Body& body = *static_cast<Body*>(user);
  const size_t n = size * count;
  if (body.text.size() + n > body.max) {
    body.tooLarge = true;
    return 0;
  }
  body.text.append(data, n);
  return n;
}

}  // namespace

struct Http::Impl {
  struct Request {
    int id = 0;
    Callback done;
    Body body;
    char error[CURL_ERROR_SIZE] = {};
  };
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Request>> requests;
  int nextId = 1;

  void Remove(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    requests.erase(easy);
  }
};

Http::Http() : impl_(std::make_unique<Impl>()) {
  static std::once_flag global;
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->multi = curl_multi_init();
}

Http::~Http() {
  while (!impl_->requests.empty()) impl_->Remove(impl_->requests.begin()->first);
  curl_multi_cleanup(impl_->multi);
}

int Http::Get(const std::string& url, Callback done, long timeoutMs, size_t maxBodyBytes) {
  auto request = std::make_unique<Impl::Request>();
  request->id = impl_->nextId++;
  request->done = std::move(done);
  request->body.max = maxBodyBytes;
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // Neither the address nor a redirect may lead to files or other schemes.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // No signals: timeouts must not raise SIGALRM in the game thread.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
  const int id = request->id;
  impl_->requests.emplace(easy, std::move(request));
  curl_multi_add_handle(impl_->multi, easy);
  return id;
}

void Http::Cancel(int id) {
  for (auto& [easy, request] : impl_->requests) {
    if (request->id == id) {
      impl_->Remove(easy);
      return;
    }
  }
}

size_t Http::Pending() const {
  return impl_->requests.size();
}

void Http::Poll() {
  if (impl_->requests.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  // Collect first: a callback may start or cancel requests.
  std::vector<std::pair<Callback, HttpResult>> finished;
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    auto it = impl_->requests.find(easy);
    if (it == impl_->requests.end()) continue;
    Impl::Request& request = *it->second;
    HttpResult result;
    result.curlCode = static_cast<int>(msg->data.result);
    if (result.curlCode == CURLE_OK) {
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
      result.body = std::move(request.body.text);
    } else if (request.body.tooLarge) {
      result.error = "the reply is larger than " + std::to_string(request.body.max) + " bytes";
    } else {
      result.error = request.error[0] ? request.error : curl_easy_strerror(msg->data.result);
    }
    finished.emplace_back(std::move(request.done), std::move(result));
    impl_->Remove(easy);
  }
  for (auto& [done, result] : finished) {
    if (done) done(result);
  }
}

}  // namespace engine
