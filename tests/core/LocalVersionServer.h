#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

/// A version server on 127.0.0.1 answering from a script of replies (the last one repeats).
class LocalVersionServer {
 public:
  struct Reply {
    int status;
    std::string body;
  };

  explicit LocalVersionServer(std::vector<Reply> replies) : replies_(std::move(replies)) {
    server_.Get("/KestrelWeb/PanDuan/YanZheng.txt",
                [this](const httplib::Request&, httplib::Response& res) {
                  const size_t i = std::min<size_t>(requests_++, replies_.size() - 1);
                  res.status = replies_[i].status;
                  res.set_content(replies_[i].body, "text/plain");
                });
    server_.set_keep_alive_max_count(1);  // no idle connections to wait for on stop
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The socket already listens after the bind; connections queue until the loop runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LocalVersionServer() {
    server_.stop();
    thread_.join();
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Requests() const { return requests_; }

 private:
  httplib::Server server_;
  std::vector<Reply> replies_;
  std::atomic<int> requests_{0};
  int port_ = 0;
  std::thread thread_;
};
