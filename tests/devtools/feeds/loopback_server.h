// A one-answer HTTP server on the loopback, for the fetch tests: it answers
// each request with the bytes given (head and body as they stand), or holds
// the connection open unanswered until stopped.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace halvar::testing {

// The constructor returns with the socket already listening, so Url can be used at once. One
// thread serves connections one after another until the destructor stops it; stop_ is the only
// member changed while that thread runs.
class LoopbackServer {
 public:
  // `hold`: never answer (a server that stalls).
  explicit LoopbackServer(std::string answer, bool hold = false) : answer_(std::move(answer)), hold_(hold) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for Url.
    addr.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because Serve uses the listening socket from its first step.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The flag must be set before the join, or Serve would never return. The socket is closed only
    // after the join, as the thread still polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }
  std::string Url(const std::string& path = "/feed.csv") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  static std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // The 50 ms timeout brings the loop back to check stop_ when no client comes.
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept(listen_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[4096];
      // Reads up to the blank line that ends the request head; what was asked for does not affect
      // the answer.
      while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 50) <= 0) continue;
        const ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      if (hold_) {
        while (!stop_) ::usleep(20000);
      } else {
        std::size_t sent = 0;
        while (sent < answer_.size()) {
          // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
          // that hung up early into an error return, where SIGPIPE would end the test process.
          const ssize_t n = ::send(c, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
        }
      }
      ::close(c);
    }
  }

  std::string answer_;
  bool hold_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace halvar::testing
