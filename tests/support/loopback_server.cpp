/*
 * Serves a prepared HTTP reply from a background thread. The constructor binds and listens before
 * it starts Serve, so connections can queue as soon as the object exists. Serve takes clients one
 * after another until the destructor shuts the listener down.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>
#include <vector>

namespace test {
namespace {

// Reads up to the blank line that ends the headers, or until the client closes or fails. A request
// body is left unread.
void ReadRequest(int client) {
  std::string request;
  char byte = 0;
  while (!request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1) request += byte;
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer)
    : answer_(std::move(answer)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address leaves the port at zero, so the system picks a free one, and getsockname writes it
  // back for Url to use.
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "loopback server");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener_, SHUT_RDWR);  // Makes the waiting accept() fail.
  // The thread must be finished before the descriptor is closed, since Serve still uses it.
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void LoopbackServer::Serve() {
  const std::string reply = "HTTP/1.1 " + std::to_string(answer_.status) + " \r\nConnection: close\r\n" +
                            answer_.headers + "Content-Length: " + std::to_string(answer_.body.size()) +
                            "\r\n\r\n" + answer_.body;
  // Connections stay open until serving ends, so a stalled client keeps waiting instead of seeing
  // a close. Answered clients rely on Content-Length to find the end.
  std::vector<int> clients;
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
    clients.push_back(client);
    ReadRequest(client);
    // Counted before the reply goes out, so a client that has its answer is already in
    // RequestCount.
    ++requests_;
    if (!answer_.stall) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }
  for (const int client : clients) close(client);
}

}  // namespace test
