#pragma once
// The CY7C37x algorithms: the part addressed by row and column through one address
// latch (E1, latched by E3 bits 0 and 1), 8 fuse bits a byte on E0, the mode nibble on
// E4, bulk erase, and the program-cycle counter kept in the part's own fuses (read
// before every erase, written back after it, one more for a programming run).
//
// The fuse-number tables of the configuration rows (96-103) are not known: program
// refuses a map with a configuration fuse at 1 before anything is erased, read leaves
// the configuration fuses as they are, and verify and blank check leave them unchecked
// (`config_unchecked` says so).

#include <cstdint>
#include <functional>
#include <span>

#include "cpld_kit/fuse_bits.hpp"
#include "cy7c370/types.hpp"
#include "port/port.hpp"

namespace cy7c370 {

// Result codes of result_msg_37x; kNoConfigTable is this module's refusal.
inline constexpr int kOk = 0, kIdError = 1, kFailed = 3, kArrayFuse = 4, kConfigFuse = 5, kTotalConfigFuse = 6,
                     kUserIdFuse = 7, kNoConfigTable = 8;
inline constexpr std::uint32_t kCounterWarningAbove = 101;

struct Cy37xState {
  // The Internal Use menu's switch; true disables the ID check. On (false) at start,
  // never saved.
  bool id_check_disabled = false;
  bool counter_reset = false;  // set only while "Reset Program Counter" runs
  std::uint32_t prog_counter = 0;
  int failed_block = 0;
  std::uint32_t failed_fuse = 0;
  bool config_unchecked = false;  // the last verify, blank check or read left the configuration rows out
  // Shown while programming goes on: the counter passed kCounterWarningAbove.
  std::function<void()> counter_warning;
};

class Cy37xDriver {
 public:
  Cy37xDriver(port::Port& port, int type) : port_(port), type_(type) {}
  void select(int type) { type_ = type; }
  int type() const { return type_; }
  Cy37xState& state() { return state_; }

  int progop(std::span<const std::uint8_t> map);
  int readop(std::span<std::uint8_t> map);
  int verifyop(std::span<const std::uint8_t> map, std::span<std::uint8_t> work);
  int blankop(std::span<std::uint8_t> work);
  int eraseop();
  int securityop_37x();
  // The part powered without the ID check: its ID byte, counter and user ID.
  struct IdCounter {
    std::uint8_t id = 0, user_id = 0;
    std::uint32_t counter = 0;
  };
  IdCounter show_id_counter_37x();

  // Whether the map holds a configuration fuse at 1 (the rows this module cannot program).
  bool has_config_fuse(std::span<const std::uint8_t> map) const;

  // Program pulses given, in 0.1 ms units, and erase pulses, for the benchmarks.
  std::uint64_t pulse_units = 0;

 private:
  Geometry g() const { return geometry(type_); }
  int device_class() const { return g().device_class; }
  void waitms(std::uint16_t ms) { port_.delays.waitms(ms); }
  void e4_mode(std::uint8_t nibble);

  // The levels set, VCC and Vop on (100 ms each), the ID mode.
  void power_on_id_mode(std::uint16_t settle_ms);
  int power_up_id_37x();
  std::uint8_t read_id();
  void power_down_37x();
  void mode_prog_37x();
  void mode_read_37x();
  void set_row_37x(int row);
  void set_col_37x(int column);
  std::uint8_t rd_37x();
  int prog_byte_37x(std::uint8_t data, std::uint8_t mask);
  void pulse_ms_37x(std::uint16_t ms);
  // prog_byte_37x up to 4 times until it verifies, then once more; false when it never did.
  bool prog_verified(std::uint8_t data, std::uint8_t mask);
  void counter_read_37x();
  void counter_write_37x();
  void erase_with_counter(bool count_run);
  // The user ID's cells: row 124, column 16 (CY7C371) or bit 0 of columns 80-87.
  std::uint8_t read_user_id();
  bool program_user_id(std::uint8_t id);

  // The array bytes: (row, column) and the fuse of each data bit (-1: none).
  template <class Visit>
  bool walk_array(Visit visit);

  port::Port& port_;
  int type_;
  Cy37xState state_;
};

}  // namespace cy7c370
