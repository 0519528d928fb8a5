#pragma once
// The walking-column gang driver of the PALCE22V10 parts (maker AMD) on the 22V10 gang
// adaptor: clock, serial data, mode lines, strobe and Vhh common to the four sockets,
// a select line per socket (high: the socket takes the address and the data; low: it
// shows its outputs), ten macrocell outputs read back. Each socket's 4-bit ID code
// gives its ID and the ID the voltage class: the Vop level on the two program-enable
// pins and the end of the Vhh ramp of each pulse. Programming erases, then writes the
// 44 array rows, the product-term row of the Z part and the S0 and S1 rows with one
// Vhh pulse each; a read takes each row in 17 columns through walking patterns.

#include <array>
#include <optional>

#include "console/buffer.hpp"
#include "device/socket_results.hpp"
#include "gal22v10/gang_driver.hpp"
#include "gal22v10/geometry.hpp"
#include "gal22v10/types.hpp"
#include "palce_walk/layout.hpp"
#include "palce_walk/serial.hpp"
#include "port/port.hpp"

namespace gal22v10 {

inline constexpr int kPalcePtRow = 57, kPalceIdRow = 58, kPalceSecurityRow = 59, kS0Row = 60, kS1Row = 61;

// The 22V10 as the walking-column engine sees it.
const palce_walk::Layout& palce22v10_layout();

// A 4-bit ID code as an ID: 15 gives 0 (H/Q), 2, 3 and 12 give 1 (H/4, Q/4, H/Q/5), 8
// gives 2 (Z); nothing for any other code.
std::optional<int> palce_id(int code);
// The ID a type's parts show.
int palce_type_id(AmdType type);

struct PalceClass {
  int number = 0;                  // 3, 4 or 5, as idcheck returns it
  int id = 0;                      // the ID of its parts
  int vop_read_first = 0;          // Vop before a read: stepped from the check's level
  int vop_read = 0;                // up to this
  int vop_program = 0;             // Vop before program, erase and security
  int vop_program_from = 0;        // stepped from here (class 3), else set at once
  int vop_after_read = 0;          // Vop after a Vop cycle
  int vop_after_program = 0;
  int vhh_end = 0;                 // the Vhh ramp's last level
};
// The class of an ID; nothing outside the table.
std::optional<PalceClass> palce_class(int id);

class PalceDriver final : public GangDriver {
 public:
  PalceDriver(port::Port& port, AmdType type, console::Buffer& work);

  // 2 when the operation stops (the parts powered down), else the class; the parts stay
  // powered with Vop on. last 0: TEXTOOL 1 alone, which must show the type's ID; 3: the
  // gang, judged by the IDs of its four sockets.
  int idcheck(int last, device::SocketResults& results);
  int program(device::SocketResults& results) override;
  int read(int last, device::SocketResults& results) override;
  int secure(device::SocketResults& results, const SocketMask& spared) override;
  int erase(device::SocketResults& results) override;

  // The ID each socket showed in the last check; nothing for a code outside the table.
  std::array<std::optional<int>, kSockets> sock_id{};
  PalceClass voltage;  // of the last accepted check

 private:
  // --- the gang adaptor's lines
  void sel_shift(int s);  // s = 4: every usable socket
  void sel_read(int s);   // s = 4: every socket
  void outs(bool high);
  void pins_init();
  void vop_up(int level);
  void vop_down();
  void power_off();
  int stop(device::SocketResults& results, const char* reason);

  // --- transfers
  void shift_addr(int s, int row);
  void prog_pulse(int s, int vhh_end);
  void erase_pulses(int vhh_end, int id);
  int read_word(int s);  // the ten outputs, macrocell 0 in bit 9
  void read_column(int s, palce_walk::ReadMatrix& m, int column);
  palce_walk::ReadMatrix read_row(int s);
  palce_walk::ReadMatrix read_cols(int s);
  std::optional<int> read_id(int s);
  bool holds_part(int s);

  void vop_before_program();
  void vop_cycle(int level);
  bool z() const { return type_ == AmdType::Z; }
  char fuse(int n) const { return char(work_.ReadBuffer(std::uint32_t(n))); }
  void store(int s, int n, char c);

  port::Port& port_;
  AmdType type_;
  console::Buffer& work_;
  palce_walk::Serial serial_;
  const palce_walk::Layout& layout_;
  Geometry g_ = kPalceGeometry;
  int vop_ = 0;  // the last Vop level written
};

}  // namespace gal22v10
