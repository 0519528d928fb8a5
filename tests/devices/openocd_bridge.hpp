/*
 * Lets an external OpenOCD process drive a TapEngine over a loopback TCP connection. run_openocd
 * builds a BitbangBridge, starts OpenOCD on the bridge's port and waits for it to exit, while the
 * bridge's thread turns the received characters into latch writes and TDO replies. The engine is
 * thus used from that thread during the run, and the caller stays blocked until OpenOCD ends.
 */
#pragma once
// OpenOCD's remote_bitbang adapter joined to a test-port engine: a bridge on a loopback
// port moves TCK, TMS and TDI through the programmer's latches and reads TDO back, so
// OpenOCD scans the chain of a simulated part.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "cpld_tap/tap_engine.hpp"

namespace openocd_bridge {

// One remote_bitbang client served: '0'-'7' set TCK (bit 2), TMS (bit 1) and TDI (bit 0),
// 'R' answers TDO as '0' or '1', 'Q' ends; blink and reset requests change nothing.
class BitbangBridge {
 public:
  explicit BitbangBridge(cpld_tap::TapEngine& tap) : tap_(tap) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // sin_port is still zero here, so the system picks a free port and getsockname reads it back.
    // If a step fails, port_ stays 0 and no thread starts.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~BitbangBridge() {
    // The shutdown wakes an accept that no client ever reached; without it the join could wait
    // forever. The descriptor is closed only after the thread has finished with it.
    if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  int port() const { return port_; }

 private:
  void serve() {
    const int c = ::accept(listener_, nullptr, nullptr);
    if (c < 0) return;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(c, buffer, sizeof buffer);
      if (n <= 0) break;
      std::string answer;
      bool quit = false;
      for (ssize_t i = 0; i < n; ++i) {
        const char k = buffer[i];
        if (k >= '0' && k <= '7') {
          const int v = k - '0';
          // Data lines settle before the clock moves: '6' (binary 110) puts TMS at 1 and TDI at 0,
          // then drives TCK high. When both lines share a latch code, one write carries both.
          tap_.lines().stage(tap_.wiring().tms, v & 2);
          tap_.lines().stage(tap_.wiring().tdi, v & 1);
          tap_.lines().write(tap_.wiring().tdi);
          if (tap_.wiring().tms.code != tap_.wiring().tdi.code) tap_.lines().write(tap_.wiring().tms);
          tap_.lines().drive(tap_.wiring().tck, v & 4);
        } else if (k == 'R') {
          answer += tap_.tdo() ? '1' : '0';
        } else if (k == 'Q') {
          quit = true;
        }
      }
      // Replies to one read are gathered in request order and sent together; a short write ends
      // the session.
      if (!answer.empty() && ::write(c, answer.data(), answer.size()) != ssize_t(answer.size())) break;
      if (quit) break;
    }
    ::close(c);
  }

  cpld_tap::TapEngine& tap_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

struct OpenOcdRun {
  int status = -1;
  std::string output;
};

// commands reaches the shell as written, so it must bring its own -c options and quotes. status is
// the raw value from std::system, not a plain exit code.
inline OpenOcdRun run_openocd(cpld_tap::TapEngine& tap, const std::string& commands) {
  BitbangBridge bridge(tap);
  // The process id keeps test processes running side by side from sharing a log.
  const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                    ("openocd_" + std::to_string(::getpid()) + ".log");
  const std::string cmd = "openocd -c 'adapter driver remote_bitbang' -c 'remote_bitbang host 127.0.0.1' -c "
                          "'remote_bitbang port " +
                          std::to_string(bridge.port()) + "' -c 'transport select jtag' " + commands + " > " +
                          log.string() + " 2>&1";
  OpenOcdRun r;
  r.status = std::system(cmd.c_str());
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  r.output = s.str();
  std::filesystem::remove(log);
  return r;
}

inline bool have_openocd() { return std::system("command -v openocd > /dev/null 2>&1") == 0; }

}  // namespace openocd_bridge
