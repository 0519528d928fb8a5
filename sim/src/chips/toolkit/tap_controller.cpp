#include "sim/chips/toolkit/tap_controller.hpp"

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

TapState next_state(TapState s, bool tms) {
  using S = TapState;
  switch (s) {
    case S::TestLogicReset: return tms ? S::TestLogicReset : S::RunTestIdle;
    case S::RunTestIdle: return tms ? S::SelectDrScan : S::RunTestIdle;
    case S::SelectDrScan: return tms ? S::SelectIrScan : S::CaptureDr;
    case S::CaptureDr: return tms ? S::Exit1Dr : S::ShiftDr;
    case S::ShiftDr: return tms ? S::Exit1Dr : S::ShiftDr;
    case S::Exit1Dr: return tms ? S::UpdateDr : S::PauseDr;
    case S::PauseDr: return tms ? S::Exit2Dr : S::PauseDr;
    case S::Exit2Dr: return tms ? S::UpdateDr : S::ShiftDr;
    case S::UpdateDr: return tms ? S::SelectDrScan : S::RunTestIdle;
    case S::SelectIrScan: return tms ? S::TestLogicReset : S::CaptureIr;
    case S::CaptureIr: return tms ? S::Exit1Ir : S::ShiftIr;
    case S::ShiftIr: return tms ? S::Exit1Ir : S::ShiftIr;
    case S::Exit1Ir: return tms ? S::UpdateIr : S::PauseIr;
    case S::PauseIr: return tms ? S::Exit2Ir : S::PauseIr;
    case S::Exit2Ir: return tms ? S::UpdateIr : S::ShiftIr;
    case S::UpdateIr: return tms ? S::SelectDrScan : S::RunTestIdle;
  }
  return S::TestLogicReset;
}

std::string_view state_name(TapState s) {
  static constexpr std::string_view names[] = {
      "Test-Logic-Reset", "Run-Test/Idle", "Select-DR-Scan", "Capture-DR", "Shift-DR",  "Exit1-DR",
      "Pause-DR",         "Exit2-DR",      "Update-DR",      "Select-IR-Scan", "Capture-IR", "Shift-IR",
      "Exit1-IR",         "Pause-IR",      "Exit2-IR",       "Update-IR"};
  return names[int(s)];
}

TapBits tap_bits(std::uint64_t value, int length) {
  TapBits bits(std::size_t(length > 0 ? length : 0));
  for (int i = 0; i < length && i < 64; ++i) bits[std::size_t(i)] = (value >> i) & 1;
  return bits;
}

std::uint64_t tap_value(const TapBits& bits) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < bits.size() && i < 64; ++i) v |= std::uint64_t(bits[i]) << i;
  return v;
}

TapController::TapController(TapShape shape)
    : shape_(shape),
      bypass_{"BYPASS", 1, [] { return TapBits{false}; }, nullptr},
      instruction_(shape.reset_instruction) {}

void TapController::define(std::uint32_t instruction, DataRegister reg) {
  registers_.insert_or_assign(instruction, std::move(reg));
}

DataRegister* TapController::selected() {
  const auto it = registers_.find(instruction_);
  return it == registers_.end() ? &bypass_ : &it->second;
}

void TapController::reset() {
  state_ = TapState::TestLogicReset;
  instruction_ = shape_.reset_instruction;
  tdo_.reset();
  tck_ = false;
}

std::uint64_t TapController::idle_ns(std::uint64_t now_ns) const {
  return state_ == TapState::RunTestIdle ? now_ns - idle_since_ns_ : 0;
}

void TapController::tck(bool level, bool tms, bool tdi, std::uint64_t now_ns) {
  if (level == tck_) return;
  tck_ = level;
  if (level) rising(tms, tdi, now_ns);
  else falling();
}

void TapController::rising(bool tms, bool tdi, std::uint64_t now_ns) {
  ++rising_edges_;
  switch (state_) {
    case TapState::CaptureIr:
      {
        const TapBits bits = tap_bits(shape_.ir_capture, shape_.ir_length);
        ir_shift_.assign(bits.begin(), bits.end());
      }
      break;
    case TapState::ShiftIr:
      if (!ir_shift_.empty()) {
        ir_shift_.pop_front();
        ir_shift_.push_back(tdi);
      }
      break;
    case TapState::CaptureDr: {
      DataRegister& r = *selected();
      if (r.capture) {
        const TapBits bits = r.capture();
        dr_shift_.assign(bits.begin(), bits.end());
      }
      dr_shift_.resize(std::size_t(r.length_now ? r.length_now() : r.length));
      break;
    }
    case TapState::ShiftDr:
      if (!dr_shift_.empty()) {
        dr_shift_.pop_front();
        dr_shift_.push_back(tdi);
      }
      break;
    case TapState::RunTestIdle:
      if (tms) {
        if (idle_hook_) idle_hook_(instruction_, now_ns - idle_since_ns_, idle_clocks_);
      } else {
        ++idle_clocks_;
      }
      break;
    default: break;
  }
  const TapState before = state_;
  state_ = next_state(state_, tms);
  if (state_ == TapState::RunTestIdle && before != TapState::RunTestIdle) {
    idle_since_ns_ = now_ns;
    idle_clocks_ = 0;
  }
}

void TapController::falling() {
  switch (state_) {
    case TapState::TestLogicReset: instruction_ = shape_.reset_instruction; break;
    case TapState::UpdateIr: instruction_ = std::uint32_t(tap_value(TapBits(ir_shift_.begin(), ir_shift_.end()))); break;
    case TapState::UpdateDr:
      if (DataRegister& r = *selected(); r.update) r.update(TapBits(dr_shift_.begin(), dr_shift_.end()));
      break;
    default: break;
  }
  if (state_ == TapState::ShiftIr) tdo_ = !ir_shift_.empty() && ir_shift_.front();
  else if (state_ == TapState::ShiftDr) tdo_ = !dr_shift_.empty() && dr_shift_.front();
  else tdo_.reset();
}

void follow_pins(TapController& tap, Socket& socket, const TapPins& pins) {
  tap.tck(socket.programmer_high(pins.tck), socket.programmer_high(pins.tms), socket.programmer_high(pins.tdi),
          socket.now_ns());
  const std::optional<bool> out = tap.tdo();
  if (out && !*out) socket.drive_pin(pins.tdo, false);
  else socket.release(latch::pin_bit(pins.tdo));
}

}  // namespace sim::chips
