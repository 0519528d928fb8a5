#include "port/pin_driver.hpp"

namespace port {

void PinDriver::defio() {
  delays_.waitms(profile_.defio_wait_ms);
  initio();
}

void PinDriver::set_dac(std::uint8_t code, std::uint16_t level, std::uint8_t offset, bool clamp) {
  const std::uint32_t sum = std::uint32_t(level) + offset;
  io_.load_latch(code, clamp && sum > 0xFF ? std::uint8_t(0xFF) : std::uint8_t(sum));
  delays_.waitms(profile_.voltages.settle_ms);
}

void PinDriver::setvop(std::uint16_t code) {
  const VoltageProfile& v = profile_.voltages;
  set_dac(latch::kVopDac, code, v.vop_offset, v.clamp_vop);
}

void PinDriver::setvhh(std::uint16_t code) {
  const VoltageProfile& v = profile_.voltages;
  set_dac(latch::kVhhDac, code, v.vhh_offset, v.clamp_vhh);
}

void PinDriver::setvcc(std::uint16_t code) {
  const VoltageProfile& v = profile_.voltages;
  set_dac(latch::kVccDac, code, v.vcc_offset, v.clamp_vcc);
}

void PinDriver::levels_off_to_idle() {
  delays_.waitms(200);
  setvop(0);
  setvhh(0);
  setvcc(0);
  delays_.waitms(500);
  initio();
}

bool PinDriver::disvcc_dac() {
  if (profile_.disvcc_dac.empty()) return false;
  run(profile_.disvcc_dac);
  return true;
}

bool PinDriver::envcc_ramp(std::optional<std::uint16_t> limit) {
  if (profile_.envcc_ramp.empty()) return false;
  run(profile_.envcc_ramp, limit);
  return true;
}

bool PinDriver::holds(When when) const {
  switch (when) {
    case When::Always:
      return true;
    case When::ExtKind:
      return io_.extended_kind();
    case When::NotExtKind:
      return !io_.extended_kind();
    case When::ResetKind:
      return io_.words().PROGRAMMER == 2 || io_.words().PROGRAMMER == 3;
    case When::NotTm300:
      return io_.is_tm300 == 0;
    case When::Package40:
      return package_code == 0x40;
    case When::Package12:
      return package_code == 0x12;
    case When::PacWrongAtStart:
      break;
  }
  return io_.extended_kind() && io_.pac_wrong_at_start;
}

void PinDriver::run(std::span<const Step> steps, std::optional<std::uint16_t> ramp_limit) {
  for (const Step& s : steps)
    if (holds(s.when)) step(s, ramp_limit);
}

void PinDriver::step(const Step& s, std::optional<std::uint16_t> ramp_limit) {
  switch (s.op) {
    case StepOp::ResetShadows:
      io_.reset_shadows();
      return;
    case StepOp::ResetAll:
      io_.RESET_ALL();
      return;
    case StepOp::Groups:
      for (std::uint8_t g = 0; g < 5; ++g) {
        io_.write_latch(std::uint8_t(latch::kTtl + g));
        io_.write_latch(std::uint8_t(latch::kVopEnable + g));
        io_.write_latch(std::uint8_t(latch::kVhhEnable + g));
      }
      return;
    case StepOp::Switches:
      for (std::uint8_t k = 0; k < 2; ++k) {
        io_.write_latch(std::uint8_t(latch::kVccEnable + k));
        io_.write_latch(std::uint8_t(latch::kVhhEnableC + k));
      }
      return;
    case StepOp::Write:
      io_.write_latch(s.code);
      return;
    case StepOp::Load:
      io_.load_latch(s.code, s.value);
      return;
    case StepOp::Raw:
      io_.out_latch(s.code, s.value);
      return;
    case StepOp::Keep:
      io_.change_shadow(s.code, s.value, 0);
      return;
    case StepOp::Bits:
      io_.change_shadow(s.code, 0xFF, s.value);
      return;
    case StepOp::Delay:
      delays_.run(DelayId(s.value));
      return;
    case StepOp::WaitMs:
      delays_.waitms(s.arg);
      return;
    case StepOp::Ramp: {
      const std::uint16_t limit = ramp_limit.value_or(s.arg);
      for (std::uint32_t c = s.value; c < limit; c += 2)
        io_.load_latch(latch::kVccDac, std::uint8_t(c + 15));
      return;
    }
  }
}

}  // namespace port
