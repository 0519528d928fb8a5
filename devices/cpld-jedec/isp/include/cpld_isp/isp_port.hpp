#pragma once
// The five-wire serial programming port of the pLSI and ispLSI parts: MODE, SDI, SCLK and
// SDO as latch lines of a program's pin profile (the fifth, the enable, is the
// program's). MODE high at a clock moves the part's state machine (SDI high: one state
// on, SDI low: back to the ID state); MODE low shifts in the state. A command step is a
// 5-bit command followed by the kind-0 state step into its execute state; an execute
// step is one clock that starts the command, its wait, and the state step that ends it.

#include <cstdint>
#include <functional>

#include "cpld_shift/shift_chain.hpp"
#include "port/latch_lines.hpp"

namespace cpld_isp {

struct IspLines {
  port::LatchLine mode, sdi, sclk, sdo;  // SDO's latch bit is raised before each read
};

using Wait = std::function<void()>;

inline constexpr int kAddressShift = 1, kDataShift = 2, kProgramSecurity = 9, kLoadSignature = 17;

class IspPort {
 public:
  IspPort(port::LatchLines& lines, IspLines map);

  // Kind 0: MODE high, SDI high, the wait, a clock, SDI low, MODE low.
  void state0(const Wait& wait = {});
  // Kind 1: MODE high, the wait, a clock, MODE low.
  void state1(const Wait& wait = {});
  // Kind 2: a clock, then the wait.
  void state2(const Wait& wait = {});

  // SDI at the bit, a clock, SDI low.
  void bit_in(bool bit);
  // SDO as read, then a clock.
  bool bit_out() { return chain_.read(); }
  // The 5 low bits of c, bit 0 first.
  void command(int c);
  // Eight bits out, the first read is bit 0.
  std::uint8_t read8();

  void command_step(int c) {
    command(c);
    state0();
  }
  // A clock with the wait after it, then the kind-0 step with its own wait before its clock.
  void execute_step(const Wait& wait, const Wait& closing = {}) {
    state2(wait);
    state0(closing);
  }
  void execute(int c, const Wait& wait, const Wait& closing = {}) {
    command_step(c);
    execute_step(wait, closing);
  }

  // Command step 1, then `rows` bits, bit k set only for k = row, k = 0 first; kind 0.
  void row_select(int row, int rows);
  // Command step 2, `count` bits in (bit(0) first), kind 0.
  void shift_in(int count, const std::function<bool(int)>& bit);
  // Command step 2, `count` bits out (store(i, bit) for the i-th read), kind 0.
  void shift_out(int count, const std::function<void(int, bool)>& store);
  // The identification: kind 1, then eight bits out.
  std::uint8_t read_id();
  // The PES/UES register: kind 0, command 17 started and ended after 0.1 ms, then its
  // bits shifted out.
  void read_signature(int count, const std::function<void(int, bool)>& store, const Wait& settle);

  const IspLines& map() const { return map_; }
  void remap(IspLines map);
  port::LatchLines& lines() { return chain_.lines(); }

 private:
  static cpld_shift::ChainLines chain_lines(const IspLines& l) { return {l.sdi, l.sclk, l.sdo, true, true}; }
  void drive(port::LatchLine line, bool high) { chain_.lines().drive(line, high); }

  IspLines map_;
  cpld_shift::ShiftChain chain_;
};

}  // namespace cpld_isp
