#pragma once
// Test support for the services: a real HTTP server on 127.0.0.1 run by
// the test itself, a settings store of the test's own, and a frame loop on
// the wall clock (network answers arrive in real time).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Prefs.h"

class LocalServer {
 public:
  LocalServer() {
    server_.set_keep_alive_max_count(1);
    server_.set_read_timeout(2, 0);
    server_.set_write_timeout(2, 0);
  }
  ~LocalServer() { stop(); }

  httplib::Server& http() { return server_; }

  /// Starts listening on a free loopback port.
  void start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& path = "/config") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

/// A loopback port where nothing listens: connections are refused at once.
inline int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);  // bound, never listened, closed: connecting is refused
  return ntohs(addr.sin_port);
}

/// A settings store in a temporary file, used through Prefs while it lives.
class TestStore {
 public:
  TestStore() {
    static int counter = 0;
    path_ = (std::filesystem::path(testing::TempDir()) /
             ("wob-svc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".db"))
                .string();
    removeFiles();  // a file left by an earlier run under the same process id
    open();
  }
  ~TestStore() {
    close();
    removeFiles();
  }
  void removeFiles() const {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
  }
  /// Closes and opens the file again, as a new start of the game would.
  void reopen() {
    close();
    open();
  }

 private:
  void open() {
    store_ = eng::SettingsStore::open(path_);
    Prefs::Use(store_.get());
  }
  void close() {
    Prefs::Use(nullptr);
    store_.reset();
  }
  std::string path_;
  std::unique_ptr<eng::SettingsStore> store_;
};

/// Runs frames of 1/60 s on the wall clock until the condition holds or `seconds` pass.
inline bool RunRealTimeUntil(eng::Engine& e, const std::function<bool()>& done, double seconds) {
  const auto begin = std::chrono::steady_clock::now();
  auto last = begin;
  while (std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() < seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto now = std::chrono::steady_clock::now();
    e.frame(std::chrono::duration<float>(now - last).count());
    last = now;
    if (done()) return true;
  }
  return false;
}

inline double SecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
