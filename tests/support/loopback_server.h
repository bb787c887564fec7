// A web server on 127.0.0.1 that gives one fixed answer to every request.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    std::string headers;  // Further header lines, each ending in "\r\n".
    bool stall = false;   // Take the request and say nothing.
  };

  explicit LoopbackServer(Answer answer);
  ~LoopbackServer();

  // Once the server is gone, this is an address that refuses connections.
  std::string Url() const;
  int RequestCount() const { return requests_; }

 private:
  void Serve();

  Answer answer_;
  int listener_;
  int port_ = 0;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

}  // namespace test
