#pragma once
// The row-serial gang driver of the GAL22V10 parts (makers LATTICE and NS): serial data
// into all four sockets on one pin, a clock and a serial data out per socket, the row
// address shifted in after the data (least significant bit first), an architecture
// select in place of an address for the 20 architecture fuses, a strobe that loads a
// row (verify) or writes it (program), and the programming voltage on the edit pin.
// Every operation powers the parts in sigcheck, derives the level and pulse width from
// the algorithm code of the accepted signatures, and ends in power_off. The signature
// texts and the reasons of a stop go to the operation's socket results.

#include <array>
#include <cstdint>
#include <optional>

#include "console/buffer.hpp"
#include "device/socket_results.hpp"
#include "gal22v10/gang_driver.hpp"
#include "gal22v10/geometry.hpp"
#include "gal22v10/types.hpp"
#include "port/port.hpp"

namespace gal22v10 {

inline constexpr int kUesRow = 44, kPtRow = 45, kSignatureRow = 58, kSecurityRow = 61;
inline constexpr std::uint8_t kLatticeCode = 0xA1, kNsCode = 0x8F;

using Signature = std::array<std::uint8_t, 16>;

struct VoltageClass {
  int number = 0;  // 3 to 6, as sigcheck returns it
  int vop = 0;     // setvop level the ramps end on
  int pulse_ms = 0;
};
// The class of an algorithm code; nothing for a code outside the table.
std::optional<VoltageClass> voltage_class(int algorithm);

class GalDriver final : public GangDriver {
 public:
  GalDriver(port::Port& port, int maker, console::Buffer& work);

  // --- line primitives
  void clock(int s);
  void shift_bit(int s, std::uint8_t c);
  void arch_select(bool high);
  void strobe_pulse();
  void load_pulse();
  void prog_pulse(int ms);
  void erase_pulse();
  void vpp_on();
  void vpp_off();
  void pins_low();
  void clocks_low();
  void outs_high();
  void prog_levels();
  char read_bit(int s);
  void vop_ramp(int target);
  void power_off();

  // --- row transfers; the data come from image 0 of the work buffer
  void shift_addr(int s, int row);
  void shift_row(int s, int row);
  void shift_ues(int s);
  void shift_arch(int s);
  void shift_ptsum(int s, int row);
  void read_sig(int s);

  // 2 when the operation stops (the parts are powered down), else the class; the parts
  // stay powered at 12.0 V.
  int sigcheck(int last, device::SocketResults& results);
  // Each: 2 when the signature check stopped it, else 0 (the parts powered down).
  int program(device::SocketResults& results) override;
  int read(int last, device::SocketResults& results) override;  // sockets 0 to last into images 0 to last
  // A spared socket is shifted a row of ones for array row 0, which the pulse leaves as it is.
  int secure(device::SocketResults& results, const SocketMask& spared) override;
  int erase(device::SocketResults& results) override;

  std::array<Signature, kSockets> sigbytes{};
  VoltageClass voltage;  // of the last accepted check

 private:
  port::LatchLines& lines() { return port_.lines; }
  bool lattice() const { return maker_ == kLattice; }
  std::uint8_t fuse(int n) const { return std::uint8_t(work_.ReadBuffer(std::uint32_t(n))); }
  void store(int s, int n, char c);
  int stop(device::SocketResults& results, const char* reason);

  port::Port& port_;
  int maker_;
  console::Buffer& work_;
  Geometry g_ = kGalGeometry;
};

}  // namespace gal22v10
