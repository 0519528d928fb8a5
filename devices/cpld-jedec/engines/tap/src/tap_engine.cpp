#include "cpld_tap/tap_engine.hpp"

namespace cpld_tap {

void TapEngine::run(const Steps& steps) {
  for (Step s : steps) {
    switch (s) {
      case Step::TdiTmsLow: tdi_tms(false); break;
      case Step::TdiLow: tdi(false); break;
      case Step::TdiHigh: tdi(true); break;
      case Step::TmsLow: tms(false); break;
      case Step::TmsHigh: tms(true); break;
      case Step::Clock: tck(); break;
    }
  }
}

void TapEngine::tck() { lines_.pulse(wiring_.tck, true); }

void TapEngine::tdi_tms(bool high) {
  lines_.stage(wiring_.tdi, high);
  lines_.stage(wiring_.tms, high);
  const bool tms_first = profile_.tms_written_first && wiring_.tms.code != wiring_.tdi.code;
  lines_.write(tms_first ? wiring_.tms : wiring_.tdi);
  if (wiring_.tms.code != wiring_.tdi.code) lines_.write(tms_first ? wiring_.tdi : wiring_.tms);
}

bool TapEngine::tdo() {
  lines_.raise(wiring_.tdo);
  return lines_.read(wiring_.tdo);
}

void TapEngine::shift(bool bit, bool last) {
  if (last) tms(true);
  tdi(bit);
  tck();
}

bool TapEngine::shift_read(bool last) {
  const bool bit = tdo();
  if (last) tms(true);
  tck();
  return bit;
}

void TapEngine::shift_value(std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) shift((value >> i) & 1, i == count - 1);
}

std::uint64_t TapEngine::read_value(int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i)
    if (shift_read(i == count - 1)) value |= std::uint64_t(1) << i;
  return value;
}

void TapEngine::clocks(int count, bool tdi_level, bool tms_with_last) {
  tdi(tdi_level);
  for (int i = 0; i < count; ++i) {
    if (tms_with_last && i == count - 1) tms(true);
    tck();
  }
}

void TapEngine::instruction(std::uint32_t code) {
  run(profile_.ir_entry);
  shift_value(code, profile_.ir_length);
  run(profile_.ir_exit);
}

}  // namespace cpld_tap
