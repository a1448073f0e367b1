/*
 * Serves canned HTTP replies from one background thread, one client at a time, on a port that the
 * system picks. The constructor binds and listens before it starts the thread, so a client can
 * connect as soon as the object exists. The two counters are atomic because the thread raises them
 * while a test reads them.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace tavinore {

// An HTTP server on 127.0.0.1 that sends a fixed reply for each path. On any other path it says nothing and
// waits for the client to hang up.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::map<std::string, std::string> replies) : _replies(std::move(replies)) {
    // The port stays 0, which asks the system for a free one; getsockname then writes the chosen
    // port into the same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, name, size) != 0 || listen(_socket, 8) != 0 || getsockname(_socket, name, &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
      for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
  }
  ~LoopbackServer() {
    // Shutting the socket down makes the waiting accept fail, which ends the loop. The descriptor
    // is closed only after the join, while no thread uses it.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }

  static std::string Reply(const std::string& status, const std::string& body) {
    return "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  static std::string Redirect(const std::string& target) {
    // The Location header travels inside the status, since Reply puts a line break after it.
    return Reply("302 Found\r\nLocation: " + target, "");
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }

  std::atomic<int> requests = 0;
  std::atomic<int> hangUps = 0;

 private:
  void Serve(int client) {
    std::string request;
    char byte = 0;
    while (!request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1) request += byte;
    ++requests;
    for (const auto& [path, reply] : _replies) {
      // The blank after the path demands a whole match: "/a" does not answer for "/ab".
      if (!request.starts_with("GET " + path + " ")) continue;
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      return;
    }
    if (read(client, &byte, 1) <= 0) ++hangUps;
  }

  std::map<std::string, std::string> _replies;
  int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int _port = 0;
  std::thread _thread;
};

}  // namespace tavinore
