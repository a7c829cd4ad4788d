/*
 * Drives the HTTP client against a real server on the loopback address and against a port that
 * refuses connections. Requests are started with Get, and their callbacks run while later runtime
 * frames are processed, so a test starts its requests, runs frames until none is pending and only
 * then looks at the results. The cases cover plain replies, HTTP errors, failed connections,
 * oversized bodies, redirects to another scheme, retries from inside a callback and cancellation.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/http/Http.h"

namespace engine {
namespace {

// `size` zero bytes as a gzip stream: a few hundred bytes on the wire.
std::string GzipOfZeros(size_t size) {
  const std::string zeros(size, '\0');
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 15 + 16 /* gzip wrapper */, 9, Z_DEFAULT_STRATEGY);
  // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room for
  // the whole stream; the text is cut to the bytes really written afterwards.
  std::string out(deflateBound(&z, zeros.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
  z.avail_in = static_cast<uInt>(zeros.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A real server on 127.0.0.1 in its own thread.
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/gzip-bomb", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Encoding", "gzip");
      res.set_content(GzipOfZeros(4 << 20), "application/json");
    });
    server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        // The provider never reports the end of the body, so the reply goes on until the client
        // closes the connection and the write fails.
        static const std::string chunk(16 * 1024, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{\"BanBenID\":\"1.2.0\"}", "application/json");
    });
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    // Binding happens before the thread starts, so the port is known to Url() at once. The
    // constructor then waits until the server is running, so no test can send a request too early
    // and the destructor's stop() meets a running server.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // stop() makes the listening call return; without it join() would wait forever, and a
    // std::thread destroyed without being joined ends the program.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A port that refuses connections: bound, never listening.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; getsockname then tells which.
    // Keeping the socket open until the destructor prevents another program from taking the port
    // and answering on it.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~RefusingPort() { ::close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Frames until nothing is pending; the bound only stops a broken test from hanging.
void RunFramesUntilIdle(Runtime& rt, Http& http) {
  // The sleep gives the transfers real time to progress, since the frame's 0.01 s is only a number
  // passed in. 5000 rounds of 2 ms give up after 10 seconds or a little more.
  for (int i = 0; i < 5000 && http.Pending() > 0; ++i) {
    rt.Frame(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

class HttpTest : public EngineTest {
 protected:
  void SetUp() override {
    Http::ResetInstance();
    Http::AttachTo(rt);
  }
  // Runs before the members are destroyed, so the client and its transfers are gone before the
  // server stops.
  void TearDown() override { Http::ResetInstance(); }
  LocalServer server;
  RefusingPort refusing;
};

TEST_F(HttpTest, ResultsArriveInLaterFramesAsStatusOrConnectionError) {
  struct Case {
    std::string url;
    int curlCode;
    // Stays 0 when no reply came at all. A 404 or 500 is a completed transfer: curl code 0, with
    // the failure visible only in the status.
    long status;
    std::string body;
    bool ok, httpError, connectionError;
  };
  const std::vector<Case> cases = {
      {server.Url("/ok"), 0, 200, "{\"BanBenID\":\"1.2.0\"}", true, false, false},
      {server.Url("/fail"), 0, 500, "boom", false, true, false},
      {server.Url("/missing"), 0, 404, "", false, true, false},
      {refusing.Url(), 7 /* could not connect */, 0, "", false, false, true},
  };
  Http& http = Http::Instance();
  // Sized in advance, because the callbacks write into it by index; each captures its own i by
  // value, so replies may arrive in any order.
  std::vector<std::optional<HttpResult>> results(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    http.Get(cases[i].url, [&results, i](const HttpResult& r) { results[i] = r; });
  }
  for (const auto& r : results) EXPECT_FALSE(r.has_value());  // never inside Get
  RunFramesUntilIdle(rt, http);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    ASSERT_TRUE(results[i].has_value());
    const HttpResult& r = *results[i];
    EXPECT_EQ(r.curlCode, cases[i].curlCode);
    EXPECT_EQ(r.status, cases[i].status);
    EXPECT_EQ(r.body, cases[i].body);
    EXPECT_EQ(r.Ok(), cases[i].ok);
    EXPECT_EQ(r.IsHttpError(), cases[i].httpError);
    EXPECT_EQ(r.IsConnectionError(), cases[i].connectionError);
    // Only a failed connection carries an error text; an HTTP error is described by its status and
    // body.
    EXPECT_EQ(r.error.empty(), !cases[i].connectionError);
  }
}

// A reply over the cap, counted after decompression, and a redirect to another scheme end as
// connection errors, so the caller sees a failure instead of unpacking gigabytes or reading files.
TEST_F(HttpTest, LargeBodiesAndForeignRedirectsEndAsConnectionErrors) {
  // 64 * 1024 = 65536, the number in the expected messages. The gzip reply unpacks to 4 MiB, 64
  // times as much.
  constexpr size_t kCap = 64 * 1024;
  const std::vector<std::string> paths = {"/gzip-bomb", "/endless", "/to-file"};
  Http& http = Http::Instance();
  std::vector<std::optional<HttpResult>> results(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    http.Get(server.Url(paths[i]), [&results, i](const HttpResult& r) { results[i] = r; },
             Http::kDefaultTimeoutMs, kCap);
  }
  RunFramesUntilIdle(rt, http);
  for (size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    ASSERT_TRUE(results[i].has_value());
    EXPECT_TRUE(results[i]->IsConnectionError());
    // Whatever arrived before the cap was hit is dropped, so a caller never gets a truncated body.
    EXPECT_TRUE(results[i]->body.empty());
  }
  // Only the two size errors have their wording checked; for the redirect the kind of failure is
  // enough.
  EXPECT_EQ(results[0]->error, "the reply is larger than 65536 bytes");
  EXPECT_EQ(results[1]->error, "the reply is larger than 65536 bytes");
}

TEST_F(HttpTest, CallbackMayRetryAndCancelledRequestsStaySilent) {
  Http& http = Http::Instance();
  int failures = 0;
  std::optional<HttpResult> final;
  // The game's retry flow: a failure starts a fresh request from inside the callback.
  std::function<void(const HttpResult&)> onReply = [&](const HttpResult& r) {
    // The first failure makes the count 1 and tries the refusing port again; the second makes it 2
    // and falls through to the working address, whose reply ends the chain. The callback refers to
    // itself and to locals by reference, so the requests must finish before this test returns.
    if (r.IsConnectionError() && ++failures < 2) {
      http.Get(refusing.Url(), onReply);
    } else if (r.IsConnectionError()) {
      http.Get(server.Url("/ok"), onReply);
    } else {
      final = r;
    }
  };
  http.Get(refusing.Url(), onReply);
  bool cancelledCalled = false;
  const int cancelled =
      http.Get(server.Url("/ok"), [&](const HttpResult&) { cancelledCalled = true; });
  // Cancelled before any frame has run, so the reply could not have been delivered yet.
  http.Cancel(cancelled);
  // Pending() has to count requests started inside a callback, or this would stop after the first
  // failure.
  RunFramesUntilIdle(rt, http);
  EXPECT_EQ(failures, 2);
  ASSERT_TRUE(final.has_value());
  EXPECT_TRUE(final->Ok());
  EXPECT_FALSE(cancelledCalled);
}

}  // namespace
}  // namespace engine
