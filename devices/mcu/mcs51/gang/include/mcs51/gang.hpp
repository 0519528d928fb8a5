#pragma once
// The MCS-51 gang adaptor's module: four sockets on common lines, each with its own
// enable (P2.7) on pins 28, 10, 11 and 12. A byte goes to all four with one pulse train
// and is read back from each socket in turn; results are per socket. Every operation
// powers the parts, works, and powers them down on every path, ending with initio. The
// data lines are released before any socket is enabled, so the programmer never
// drives them against a part's outputs.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "mcs51/types.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"

namespace mcs51 {

inline constexpr int kSockets = 4;

// Per socket: failed (sock_err) and where (sock_erradr).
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

// What an operation that applies Vpp answers.
enum class Power : std::uint8_t {
  Done,
  // The Atmel sockets answer different programming voltages (05h at 32h in some, not in
  // others): nothing was programmed, no Vpp was applied.
  MixedVoltage,
};

// The signature bytes of the four sockets at each address read.
struct Signatures {
  std::vector<std::uint16_t> addresses;
  std::vector<std::array<std::uint8_t, kSockets>> bytes;  // one row an address
};

class Gang {
 public:
  Gang(port::Port& port, console::Console& console);

  // progop: the zone into all four sockets; the last address in the COUNTER field.
  Power progop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
               const mcs51_encryption::KeyTable& key);
  // readop: socket s into the buffer, decoded; 0, or 1 when ESC stopped it.
  int readop(const Selected& t, int s, const mcu_eprom::Zone& zone, console::Buffer& buffer,
             const mcs51_encryption::KeyTable& key);
  // verifyop and blankop: every socket in turn. ESC fails the socket under way and those
  // not yet checked; those already checked keep their result.
  void verifyop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
                const mcs51_encryption::KeyTable& key);
  void blankop(const Selected& t, const mcu_eprom::Zone& zone);

  // Lock bit n (1 to 3) on all four sockets.
  Power lockbit(const Selected& t, int n);
  // The Philips lock-bit status of each socket, masked (C8h for 3 lock bits, else C0h).
  std::array<std::uint8_t, kSockets> lockread(const Selected& t);
  // The key table's bytes into all four sockets; no read-back.
  void encryptop(const Selected& t, const mcs51_encryption::KeyTable& key);
  // Chip erase of all four (Atmel).
  Power eraseop();
  // The option register of socket 1, and programmed into all four with the read-back
  // in the results.
  std::uint8_t option_read();
  void option_prog(std::uint8_t value);
  Signatures sigread(const Selected& t);

  // The byte reads of compare and display: socket s powered for reading, the raw byte
  // at an address, power-down.
  void read_begin(const Selected& t, int s);
  std::uint8_t read_raw(std::uint16_t address);
  void read_end(int s);

  SocketResults& results() { return results_; }
  mcu_eprom::Engine& engine() { return engine_; }

 private:
  // Pins and latches.
  void pin(int n, bool high);
  void setaddr(std::uint16_t a);
  void wrdata(std::uint8_t d);
  std::uint8_t rddata();
  void release_data();
  void vpp(bool on);
  void envcc();
  void enable(int s);
  void disable(int s);
  void enables(bool high);
  void prog_pulses(int count, port::DelayId low);
  void train(PulseTrain train);
  void mode_code();
  void mode_encrypt();
  void mode_bits(bool p26, bool p36, bool p37);
  void mode_sig() { mode_bits(false, false, false); }
  // check_5v_51; Done or MixedVoltage.
  Power check_5v();
  std::uint8_t read_socket(int s, bool fx);
  void program_down();
  // The supply off, its time to fall, the levels to 0, initio.
  void supply_down(std::uint16_t fall_ms);
  void read_down();
  bool program_address(const Selected& t, std::uint32_t a, std::uint8_t d, const mcs51_encryption::KeyTable& key);
  void lock_power_up(std::uint16_t vpp_code);
  using RawCheck = std::function<bool(std::uint32_t address, std::uint32_t buffer_address, std::uint8_t raw)>;
  void check_sockets(const Selected& t, const mcu_eprom::Zone& zone, std::uint32_t length, const RawCheck& good);
  void lock_power_down();

  port::Port& port_;
  mcu_eprom::Engine engine_;
  mcu_eprom::ByteSocket narrow_, wide_;  // without and with A14, A15
  const mcu_eprom::ByteSocket* socket_ = &narrow_;
  SocketResults results_;
};

}  // namespace mcs51
