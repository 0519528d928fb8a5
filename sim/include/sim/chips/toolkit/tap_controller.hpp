#pragma once
// The IEEE 1149.1 test access port of a part: the 16-state controller stepped by TCK's
// rising edge with TMS, TDI shifted in and TDO driven on the falling edge, an
// instruction register of a given length with its capture value, and the data register
// each instruction selects (an instruction with none selects BYPASS). A part puts its
// registers in as data: a length, what Capture-DR loads and what Update-DR does with
// the shifted bits; it hears of the time spent in Run-Test/Idle under each instruction.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {
class Socket;
}

namespace sim::chips {

enum class TapState : std::uint8_t {
  TestLogicReset,
  RunTestIdle,
  SelectDrScan,
  CaptureDr,
  ShiftDr,
  Exit1Dr,
  PauseDr,
  Exit2Dr,
  UpdateDr,
  SelectIrScan,
  CaptureIr,
  ShiftIr,
  Exit1Ir,
  PauseIr,
  Exit2Ir,
  UpdateIr,
};

// The state after a rising edge of TCK with TMS at the level.
TapState next_state(TapState state, bool tms);
std::string_view state_name(TapState state);

// Bit 0 is the bit next to TDO: shifted out first.
using TapBits = std::vector<bool>;
TapBits tap_bits(std::uint64_t value, int length);
std::uint64_t tap_value(const TapBits& bits);  // bits 0..63

struct DataRegister {
  std::string name;
  int length = 1;
  // What Capture-DR loads (nothing: the register keeps what was shifted last).
  std::function<TapBits()> capture;
  // What the part does with the bits at Update-DR.
  std::function<void(const TapBits&)> update;
  // The length at Capture-DR where the part switches its scan path (nothing: `length`).
  std::function<int()> length_now;
};

struct TapShape {
  int ir_length = 6;
  std::uint32_t ir_capture = 0b01;  // the two low bits 01, as the standard asks
  std::uint32_t reset_instruction = 0;  // the instruction Test-Logic-Reset selects (IDCODE, else BYPASS)
};

class TapController {
 public:
  explicit TapController(TapShape shape);

  // The register an instruction selects; instructions without one select BYPASS.
  void define(std::uint32_t instruction, DataRegister reg);
  // Time spent in Run-Test/Idle, told when the controller leaves it (instruction, ns, TCK
  // rising edges there).
  void on_idle(std::function<void(std::uint32_t, std::uint64_t, int)> hook) { idle_hook_ = std::move(hook); }

  // The TCK pin's level with TMS and TDI at that moment; edges act.
  void tck(bool level, bool tms, bool tdi, std::uint64_t now_ns);
  // Power gone or TRST: Test-Logic-Reset, TDO released.
  void reset();

  // TDO: the bit driven, or nothing while the port leaves it floating.
  std::optional<bool> tdo() const { return tdo_; }
  TapState state() const { return state_; }
  std::uint32_t instruction() const { return instruction_; }
  const TapShape& shape() const { return shape_; }
  // Time in Run-Test/Idle so far, when there.
  std::uint64_t idle_ns(std::uint64_t now_ns) const;
  // TCK rising edges seen.
  std::uint64_t rising_edges() const { return rising_edges_; }

 private:
  void rising(bool tms, bool tdi, std::uint64_t now_ns);
  void falling();
  DataRegister* selected();

  TapShape shape_;
  std::map<std::uint32_t, DataRegister> registers_;
  DataRegister bypass_;
  std::function<void(std::uint32_t, std::uint64_t, int)> idle_hook_;
  TapState state_ = TapState::TestLogicReset;
  std::uint32_t instruction_;
  std::deque<bool> ir_shift_, dr_shift_;
  std::optional<bool> tdo_;
  bool tck_ = false;
  std::uint64_t idle_since_ns_ = 0;
  int idle_clocks_ = 0;
  std::uint64_t rising_edges_ = 0;
};

// The test port on socket pins: the controller follows TCK with TMS and TDI as the
// socket holds them, and TDO pulls its pin low for a 0 (the programmer reads its own
// high latch for a 1 or while TDO floats).
struct TapPins {
  int tck = 0, tms = 0, tdi = 0, tdo = 0;
};
void follow_pins(TapController& tap, Socket& socket, const TapPins& pins);

}  // namespace sim::chips
