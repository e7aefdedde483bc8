#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for download tests: it answers each path from a table
// (status, extra headers, body), can stall instead of answering, and closes after each answer.
// It runs on its own thread from construction to destruction; the port is picked by the system.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace tobtest {

class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string headers;  // extra header lines, each ending in \r\n
    bool stall = false;   // accept, read the request, then say nothing until the server stops
    bool noLength = false;  // no Content-Length: the body ends when the connection closes
  };

  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) throw std::runtime_error("no socket");
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 32) != 0)
      throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { loop(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void route(const std::string& path, Answer a) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(a);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

 private:
  void loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      serve(c);
    }
  }

  void serve(int c) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::read(c, buf, sizeof buf);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    std::size_t sp = request.find(' '), sp2 = request.find(' ', sp + 1);
    std::string path = sp == std::string::npos ? "" : request.substr(sp + 1, sp2 - sp - 1);
    Answer a;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++hits_[path];
      auto it = routes_.find(path);
      if (it == routes_.end()) a = Answer{404, "not here", "", false, false};
      else a = it->second;
    }
    if (a.stall) {
      // Headers but never the body: only the client's timeout ends this.
      std::string head = "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n";
      sendAll(c, head);
      while (!stop_) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0 && ::read(c, buf, sizeof buf) <= 0) break;
      }
    } else {
      std::string out = "HTTP/1.0 " + std::to_string(a.status) + " X\r\n";
      if (!a.noLength) out += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
      out += a.headers + "\r\n" + a.body;
      sendAll(c, out);
    }
    ::close(c);
  }

  static void sendAll(int c, const std::string& s) {
    std::size_t at = 0;
    while (at < s.size()) {
      ssize_t n = ::send(c, s.data() + at, s.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::map<std::string, int> hits_;
  std::thread thread_;
};

}  // namespace tobtest
