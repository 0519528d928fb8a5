#pragma once
// The PALCE16V8/20V8 gang protocol: one socket at a time takes its programming level
// (Vop or VHH by the algorithm byte it shows) on an edit pin of its own, and one select
// line a socket enables its outputs; a three-bit mode code, the 6-bit row address
// shifted in serially (bit 5 first), 64 data bits into every socket in programming
// mode, and eight device outputs read in parallel, eight reads a row with a walking
// one in the data register. Every sequence starts from the idle latches, powers the
// parts in the signature check and ends in powerdown_ce.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "device/selection.hpp"
#include "device/socket_results.hpp"
#include "gal16v8/gang_protocol.hpp"
#include "gal16v8/types.hpp"
#include "port/port.hpp"

namespace palce_v8 {

using gal16v8::FuseLayout;
using gal16v8::kSockets;

inline constexpr int kPtRow = 57, kSignatureRow = 58, kSecurityRow = 59;
inline constexpr int kXorRow = 60, kAc1Row = 61, kSynRow = 62, kAc0Row = 63;

// The supply ramps of the edit pin, as setvop and setvhh levels.
struct Ramp {
  int first, last, step;
};
inline constexpr Ramp kVopRamp{93, 133, 2}, kVhhRamp{43, 153, 2};
// The programmer's highest Vop (20.0 V) and VHH (12.5 V) levels: the ramps stay below.
inline constexpr int kVopLimit = 200, kVhhLimit = 213;
static_assert(kVopRamp.last <= kVopLimit && kVhhRamp.last <= kVhhLimit);

enum class SignatureRead : std::uint8_t {
  Row58,          // each socket in programming mode, row 58 read through the outputs
  SignaturePin,   // Vop on the data-in pin, each socket selected and its outputs read
};

// What differs between the two programs.
struct PalceVariant {
  std::uint8_t vop_byte = 1;             // the algorithm byte whose part takes Vop
  std::vector<std::uint8_t> vhh_bytes;   // the bytes whose parts take VHH
  std::array<std::vector<std::uint8_t>, 2> accepted;  // the accepted bytes of type 0 and type 1
  SignatureRead signature = SignatureRead::Row58;
  bool idle_after_select = false;  // pins_idle_20v8 after each socket is switched on
  bool z_type1 = false;            // type 1 is the PALCE16V8Z: row 57, 25 ms after each pulse
};

// The preset of palce16v8-pld or palce20v8-pld; nothing for another name.
std::optional<PalceVariant> palce_variant(std::string_view deliverable);

// The 64 bits of a row write, first shifted first (characters '0'/'1'; a fuse byte
// other than '0' counts as '1').
std::vector<std::uint8_t> row_bits(const FuseLayout& layout, int row, const console::Buffer& image);

class PalceDriver final : public gal16v8::GangProtocol {
 public:
  PalceDriver(port::Port& port, PalceVariant variant, const device::Selection& selection, console::Buffer& work);

  // --- pin routines
  void envcc_ce();
  void sock_on_ce(int s);
  void sock_off_ce(int s);
  void clk_pulse_ce();
  void shift_bit_ce(std::uint8_t c);
  void shift_addr_ce(int row);
  void shift_pattern_ce();
  void mode_ce(int code);
  std::uint8_t read_outputs();
  std::uint8_t read_byte_ce();
  void pgm_pulse_ce();
  void powerdown_ce();
  // The ramp of socket s's supply; false for a byte in neither column.
  bool supply_ramp(int s);

  // 2 when the operation must stop (the parts are powered down), else 0; the parts
  // stay powered with every edit pin off.
  int sigcheck_ce(int last, device::SocketResults& results);

  int program(const FuseLayout& layout, device::SocketResults& results) override;
  int read(const FuseLayout& layout, int last, device::SocketResults& results) override;
  int erase(device::SocketResults& results) override;
  int secure(device::SocketResults& results) override;

  std::array<std::uint8_t, kSockets> algorithm{};  // the byte each socket showed

 private:
  port::LatchLines& lines() { return port_.lines; }
  bool z() const { return variant_.z_type1 && selection_.typno == 1; }
  // Ramps and switches on every usable socket.
  void select_usable();
  void bulk_erase();
  void write_row(const FuseLayout& layout, int row);
  void read_row(const FuseLayout& layout, int row, int s);

  port::Port& port_;
  PalceVariant variant_;
  const device::Selection& selection_;
  console::Buffer& work_;
};

}  // namespace palce_v8
