#pragma once
// The MCS-48 gang adaptor's module: four sockets on one multiplexed address/data bus
// (A0-A7 and D0-D7 on the same lines), each socket selected by its own line (socket 1
// pin 4, sockets 2 to 4 pins 38, 37 and 36). A byte is pulsed into all four at once and
// read back socket by socket; verify and blank check run one socket at a time. Every
// operation powers the parts, works, and powers them down on every path, Vpp off
// before the supply, ending with initio.

#include <array>
#include <cstdint>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "mcs48/types.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"

namespace mcs48 {

inline constexpr int kSockets = 4;
inline constexpr int kTries = 20;
inline constexpr int kSecurityPulses = 50;
inline constexpr std::uint16_t kSecurityAddress = 0x1F;
inline constexpr std::uint8_t kBlank = 0x00;

// Per socket: failed, and where.
struct SocketResults {
  std::array<bool, kSockets> failed{};
  std::array<std::uint32_t, kSockets> address{};
  void clear() { failed = {}, address = {}; }
  bool all_failed() const { return failed[0] && failed[1] && failed[2] && failed[3]; }
  void fail(int s, std::uint32_t a) {
    failed[std::size_t(s)] = true;
    address[std::size_t(s)] = a;
  }
};

class Gang {
 public:
  Gang(port::Port& port, console::Console& console);

  // progop: the zone into all four sockets; 0, or 1 after ESC (every socket failed at
  // the address it had reached). The per-socket results tell the rest.
  int progop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer);
  // readop: socket 1 into the buffer; 0, or 1 after ESC.
  int readop(const Selected& t, const mcu_eprom::Zone& zone, console::Buffer& buffer);
  // verifyop and blankop of socket s (0 to 3): 0 passed, 1 failed (its result set) or
  // ESC (every socket failed, aborted()).
  int verifyop(const Selected& t, int s, const mcu_eprom::Zone& zone, const console::Buffer& buffer);
  int blankop(const Selected& t, int s, const mcu_eprom::Zone& zone);
  // The security bit into all four sockets; the results say which took it.
  void security(const Selected& t);

  // The byte reads of compare and display (socket 1): powered for reading, a byte at
  // an address, power-down.
  void read_begin(const Selected& t);
  std::uint8_t read_byte(std::uint32_t address);
  void read_end();

  SocketResults& results() { return results_; }
  bool aborted() const { return aborted_; }
  std::uint32_t resultadr() const { return resultadr_; }
  mcu_eprom::Engine& engine() { return engine_; }

 private:
  void setadr(std::uint32_t a);
  void select();
  void wrdata(std::uint8_t d);
  std::uint8_t rddata();
  void mode(const Selected& t);
  void sel_off();
  void vcc_on();
  void vhigh(const Selected& t, bool on);
  void vdd(bool on);
  void pulse(const Selected& t, int ms);
  void power_up(const Selected& t, std::uint16_t vpp);
  void power_down(const Selected& t, std::uint16_t fall_ms);
  // One program cycle at a with d on the bus into all sockets, then socket s read back.
  std::uint8_t program_cycle(const Selected& t, std::uint32_t a, std::uint8_t d, int s, int ms);
  int check(const Selected& t, int s, const mcu_eprom::Zone& zone, std::uint32_t length,
            const mcu_eprom::Engine::ByteCheck& good);

  port::Port& port_;
  mcu_eprom::Engine engine_;
  mcu_eprom::ByteSocket bus_;
  SocketResults results_;
  int socket_ = 0;
  bool all_sockets_ = false, aborted_ = false;
  std::uint32_t resultadr_ = 0;
  Selected reading_;  // the type read_begin powered
};

}  // namespace mcs48
