#pragma once
// The row-serial gang protocol of the V8 parts: a 6-bit row address on parallel pins,
// serial data into all four sockets on one pin with one clock, one serial data output
// per socket, a strobe that loads a row into the shift register (verify) or writes the
// shift register into it (program), and the programming voltage on the edit pin.
// Every sequence starts from the idle latches, powers the parts in sigcheck_gal and
// ends in powerdown_gal. The signature lines and the reasons of a stop go to the
// operation's socket results.

#include <array>
#include <cstdint>
#include <vector>

#include "console/buffer.hpp"
#include "device/socket_results.hpp"
#include "gal16v8/algorithm.hpp"
#include "gal16v8/gang_protocol.hpp"
#include "gal16v8/types.hpp"
#include "gal16v8/variant.hpp"
#include "port/port.hpp"
#include "device/selection.hpp"

namespace gal16v8 {

inline constexpr int kSignatureRow = 58, kArchRow = 60, kSecurityRow = 61, kEraseRow = 63;

// The architecture row's order of fuses, first shifted first; none for parts whose
// device code names neither order.
enum class ArchOrder : std::uint8_t { A, B, None };
std::vector<int> arch_fuses(ArchOrder order, const FuseLayout& layout);

class GalDriver final : public GangProtocol {
 public:
  GalDriver(port::Port& port, GalVariant variant, const device::Selection& selection, console::Buffer& work);

  // --- pin routines
  void pins_idle_gal();
  void pins_edit_gal();
  void ttl_alllow() { port_.lines.apply(variant_.sets.alllow); }
  void ttl_e1e2_low() { port_.lines.apply(variant_.sets.e1e2_low); }
  void set_row_gal(int row);
  void shift_bit_gal(std::uint8_t c);
  void sclk_pulse();
  void stb_pulse_gal();
  void stb_pulse_long_gal();
  void pgm_pulse_gal(int ms);
  void erase_pulse_gal(int ms);
  char read_bit_gal(int s);
  void edit_on_gal();
  void edit_off_gal();
  void powerdown_gal();
  // Vop levels 121 up to vpp + 1, then vpp + 1 and vpp again.
  void vpp_ramp(int vpp);

  // --- the protocol over the fuse map (image 0 of the work buffer in, image s out)
  void read_sig_gal(int s);
  // 2 when the operation must stop (the parts are powered down), else the class; the
  // parts then stay in edit mode at 12.0 V.
  int sigcheck_gal(int last, device::SocketResults& results);
  // Erase, then the array rows, the UES and the architecture row into all four sockets.
  int program_gal(const FuseLayout& layout, device::SocketResults& results);
  // Every socket's rows into its image of the work buffer.
  int read_gal(const FuseLayout& layout, int last, device::SocketResults& results);
  int erase_gal(device::SocketResults& results);
  int security_gal(device::SocketResults& results);

  int program(const FuseLayout& layout, device::SocketResults& results) override {
    return program_gal(layout, results);
  }
  int read(const FuseLayout& layout, int last, device::SocketResults& results) override {
    return read_gal(layout, last, results);
  }
  int erase(device::SocketResults& results) override { return erase_gal(results); }
  int secure(device::SocketResults& results) override { return security_gal(results); }
  // Without an order the architecture row was neither written nor read.
  bool read_back(ErrorKind kind) const override {
    return arch_order() != ArchOrder::None || kind == ErrorKind::Array || kind == ErrorKind::Ues;
  }

  ArchOrder arch_order() const;

  std::array<Signature, kSockets> sigbytes{};
  std::array<int, kSockets> algorithm{-1, -1, -1, -1};  // -1: none
  AlgorithmClass algo_class;  // of the last accepted check

 private:
  port::LatchLines& lines() { return port_.lines; }
  // Signature check, Vpp, the row, one pulse on it, power down.
  template <class Pulse>
  int one_pulse(int row, device::SocketResults& results, Pulse pulse);
  bool accepts(std::uint8_t device_code) const;
  // Class-7 parts program together only with the same signature values.
  bool same_class7_values(const Signature& a, const Signature& b) const;
  bool ns() const { return selection_.mfgno == kNs; }
  // Powers down after the reason of the stop; 2.
  int stop(device::SocketResults& results, const char* reason);

  port::Port& port_;
  GalVariant variant_;
  const device::Selection& selection_;
  console::Buffer& work_;
  int checked_last_ = -1;
};

}  // namespace gal16v8
