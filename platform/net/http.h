// A web request that runs on a thread of its own. Its owner looks for the answer once a frame:
//   HttpRequest request(url);
//   while (!request.IsDone()) co_await NextFrame();
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

struct HttpLimits {
  double timeoutSeconds = 30;  // For the whole request, on the real clock; 0 is no limit.
  std::size_t maxBodyBytes = 1 << 20;
};

enum class HttpResult {
  Success,
  ConnectionError,  // No whole answer: a bad address, no route, a timeout or a body over the limit.
  ProtocolError,    // An answer with a status of 400 or more.
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  int status = 0;
  std::string body;
  std::string error;  // For the log. It never repeats the address, which may hold a key.
};

class HttpRequest {
 public:
  // Sends a GET. Only http and https are spoken, also after a redirect, and certificates are checked.
  explicit HttpRequest(std::string url, HttpLimits limits = {});
  // Abandons a request that is still under way, without waiting for the server.
  ~HttpRequest();

  bool IsDone() const;
  // The invalid-operation error until the request is done.
  const HttpResponse& Response() const;

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace platform
