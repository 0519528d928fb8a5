// The JTAG MACH model checked by OpenOCD: its remote_bitbang adapter talks over a
// loopback port to a bridge that moves TCK, TMS and TDI through the programmer's latches
// and reads TDO back, so OpenOCD scans the chain, reads the IDCODE with irscan and drscan
// and plays an SVF file of the IDCODE read. Skipped where openocd is not installed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "mach_rig.hpp"

namespace {

using mach_test::MachRig;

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
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~BitbangBridge() {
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
          tap_.lines().stage(tap_.wiring().tms, v & 2);
          tap_.lines().stage(tap_.wiring().tdi, v & 1);
          tap_.lines().write(tap_.wiring().tdi);
          tap_.lines().drive(tap_.wiring().tck, v & 4);
        } else if (k == 'R') {
          answer += tap_.tdo() ? '1' : '0';
        } else if (k == 'Q') {
          quit = true;
        }
      }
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

OpenOcdRun run_openocd(MachRig& rig, const std::string& commands) {
  BitbangBridge bridge(rig.routines.tap());
  const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                    ("mach_openocd_" + std::to_string(::getpid()) + ".log");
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

bool have_openocd() { return std::system("command -v openocd > /dev/null 2>&1") == 0; }

std::string write_svf(const std::string& name, const std::string& tdo) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".svf");
  std::ofstream(p) << "! The IDCODE read: instruction 1, 32 bits of TDO.\n"
                      "TRST ABSENT;\nENDIR IDLE;\nENDDR IDLE;\nSTATE RESET;\nSTATE IDLE;\n"
                      "SIR 6 TDI (01);\n"
                      "SDR 32 TDI (00000000) TDO ("
                   << tdo << ") MASK (FFFFFFFF);\n";
  return p.string();
}

TEST(MachOpenOcd, ScansTheChainAndReadsTheIdcodeThroughTheModelsPins) {
  if (!have_openocd()) GTEST_SKIP() << "openocd is not installed";
  MachRig rig(5, "mach445");
  rig.routines.supply_on(mach::kVccNormal);
  const std::string good = write_svf("mach_idcode_", "07568003");
  const OpenOcdRun r = run_openocd(rig, "-c 'jtag newtap mach tap -irlen 6 -expected-id 0x07568003' -c init "
                                        "-c scan_chain -c 'irscan mach.tap 1' -c 'drscan mach.tap 32 0' "
                                        "-c 'svf -quiet " + good + "' -c shutdown");
  std::filesystem::remove(good);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("0x07568003"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("07568003"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("UNEXPECTED"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("programmed successfully for 7 commands with 0 errors"), std::string::npos) << r.output;
  EXPECT_EQ(rig.chip->tap().instruction(), 1u);
  rig.routines.mach_powerdown();
}

TEST(MachOpenOcd, FindsAnotherIdcodeUnexpectedAndTheSvfCheckFails) {
  if (!have_openocd()) GTEST_SKIP() << "openocd is not installed";
  MachRig rig(5, "mach445:blank+id=0756A003");
  rig.routines.supply_on(mach::kVccNormal);
  const std::string svf = write_svf("mach_wrong_", "07568003");
  const OpenOcdRun r = run_openocd(rig, "-c 'jtag newtap mach tap -irlen 6 -expected-id 0x07568003' "
                                        "-c 'jtag init' -c 'svf -quiet " + svf + "' -c shutdown");
  std::filesystem::remove(svf);
  EXPECT_NE(r.output.find("0x0756a003"), std::string::npos) << r.output;
  EXPECT_NE(r.status, 0) << r.output;
  rig.routines.mach_powerdown();
}

}  // namespace
