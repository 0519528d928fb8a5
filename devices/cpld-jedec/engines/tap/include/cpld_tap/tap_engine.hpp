#pragma once
// A part's IEEE 1149.1 test port driven through the programmer's latches: TCK, TMS, TDI
// and TDO as latch lines (a wiring per adaptor), and a family's clocking as step lists
// (a profile: the instruction length, the steps from Run-Test/Idle into Shift-IR and
// Shift-DR and back, the way to Test-Logic-Reset), so that each family's sequences are
// data to be checked line by line.

#include <cstdint>
#include <vector>

#include "port/latch_lines.hpp"

namespace cpld_tap {

struct Wiring {
  port::LatchLine tck, tms, tdi, tdo;
};

enum class Step : std::uint8_t {
  TdiTmsLow,  // both lines low (one write when they share a latch)
  TdiLow,
  TdiHigh,
  TmsLow,
  TmsHigh,
  Clock,      // TCK high, then low
};
using Steps = std::vector<Step>;

struct Profile {
  int ir_length = 6;
  Steps ir_entry;  // Run-Test/Idle to Shift-IR
  Steps ir_exit;   // after the last instruction bit (TMS high): back to Run-Test/Idle
  Steps dr_entry;  // Run-Test/Idle to Shift-DR
  Steps dr_exit;   // after the last data bit (TMS high): back to Run-Test/Idle
  Steps reset;     // to Test-Logic-Reset from any state
  bool tms_written_first = false;  // TDI and TMS together: TMS's latch written before TDI's
};

class TapEngine {
 public:
  TapEngine(port::LatchLines& lines, Wiring wiring, Profile profile)
      : lines_(lines), wiring_(wiring), profile_(std::move(profile)) {}

  void rewire(Wiring wiring) { wiring_ = wiring; }
  void reprofile(Profile profile) { profile_ = std::move(profile); }
  const Wiring& wiring() const { return wiring_; }
  const Profile& profile() const { return profile_; }

  void run(const Steps& steps);
  void tck();
  void tms(bool high) { lines_.drive(wiring_.tms, high); }
  void tdi(bool high) { lines_.drive(wiring_.tdi, high); }
  void tdi_tms(bool high);
  // TDO's latch bit driven high, then the line read back: the part pulls it low for a 0.
  bool tdo();

  // One bit on TDI, TMS raised first when it is the last, then TCK.
  void shift(bool bit, bool last);
  // TDO read, then TMS raised when last, then TCK; TDI stays as it is.
  bool shift_read(bool last);
  // The value's `count` bits, least significant first, the last with TMS.
  void shift_value(std::uint64_t value, int count);
  // `count` bits read from TDO, the first as bit 0, the last with TMS.
  std::uint64_t read_value(int count);
  // `count` clocks with TDI at a level, the last with TMS when asked.
  void clocks(int count, bool tdi_level, bool tms_with_last);

  // The instruction: into Shift-IR, its bits least significant first with TMS raised
  // before the last, back to Run-Test/Idle.
  void instruction(std::uint32_t code);
  void enter_dr() { run(profile_.dr_entry); }
  void exit_dr() { run(profile_.dr_exit); }
  void reset() { run(profile_.reset); }

  port::LatchLines& lines() { return lines_; }

 private:
  port::LatchLines& lines_;
  Wiring wiring_;
  Profile profile_;
};

}  // namespace cpld_tap
