#pragma once
// The MAPL serial loads on the shift-chain engine: a row of fuse data, then the row
// address, block and mode fields, one pulse a row; the architecture loads; the
// signature check that chooses variant A or B; program, read, verify, blank check,
// security, erase and power_down_mapl over the character image ("1" erased).

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "cpld_shift/shift_chain.hpp"
#include "mapl/types.hpp"
#include "port/port.hpp"

namespace mapl {

inline constexpr int kOk = 0, kRefused = 1, kArrayError = 4, kGlobalError = 5, kArchError = 6, kUesError = 7;
inline constexpr int kRowBits = 71, kRowReadBits = 85, kArchBits = 27, kArchReadBits = 35;
inline constexpr int kSignatureRow = 61, kSecurityRow = 60, kUesRow = 62, kEraseMode = 15;

// The failing fuse: err_pos (product term or index in the region) and err_sub (input line).
struct MaplFailure {
  int pos = 0, sub = 0;
  friend bool operator==(const MaplFailure&, const MaplFailure&) = default;
};

// Each bit of a load: the fuse it carries, or none for a fixed "1".
using Load = std::vector<std::optional<std::uint32_t>>;
// The 71-bit load of row address k of block a; the 27-bit load of architecture row n.
Load row_load(int type, int block, int row);
Load arch_load(int type, int n);
// (block, row address) in programming order: rows 0-15 block by block, then rows
// 16-57, then the UES row 62.
std::vector<std::pair<int, int>> row_order();

class MaplDriver {
 public:
  MaplDriver(port::Port& port, int type);
  void select(int type) { type_ = type; }
  int type() const { return type_; }

  int dev_check_mapl();
  int progop_mapl(std::span<const std::uint8_t> image);
  int readop_mapl(std::span<std::uint8_t> work);
  int verifyop_mapl(std::span<const std::uint8_t> image, std::span<std::uint8_t> work);
  int blankop_mapl(std::span<std::uint8_t> work);
  int secure_mapl();
  int eraseop_mapl();
  void power_down_mapl();

  const MaplFailure& failure() const { return failure_; }
  char variant() const { return variant_b_ ? 'B' : 'A'; }
  // Text at row 22, column 41 (the signature check's messages).
  std::function<void(const char*)> notice;
  bool quiet = false;  // mapl_quiet: the device display's read shows no signature message

  // The pin steps, for the tests of the wiring.
  void vcc_on_mapl();
  void vop_ramp();
  void shift_field(int value, int bits);

 private:
  void rest();
  void all_high();
  void all_low();
  void vop(bool on);
  void line(port::LatchLine l, bool high) { port_.lines.drive(l, high); }
  void pgm_pulse_mapl(int ms);
  void load_strobe();
  void shift_load(const Load& load, std::span<const std::uint8_t> image);
  void read_into(const Load& load, int bits, std::span<std::uint8_t> work);
  void array_mode_on();
  int compare(std::span<const std::uint8_t> want, std::span<const std::uint8_t> got);
  int pulse_ms() const { return variant_b_ ? 30 : 80; }
  void waitms(int ms) { port_.delays.waitms(std::uint16_t(ms)); }

  port::Port& port_;
  int type_;
  cpld_shift::ShiftChain chain_;
  bool variant_b_ = false;
  MaplFailure failure_;
};

}  // namespace mapl
