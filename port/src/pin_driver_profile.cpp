#include "port/pin_driver_profile.hpp"

namespace port {

namespace {

constexpr When kExt = When::ExtKind;

}  // namespace

VoltageProfile clamped_voltages() {
  VoltageProfile v;
  v.clamp_vop = v.clamp_vhh = v.clamp_vcc = true;
  return v;
}

namespace initio_preset {

StepList register_block(When when) {
  StepList s;
  for (std::uint8_t r = 0x01; r <= 0x07; ++r) s.load(r, r == 0x06 ? 0xFF : 0x00, when);
  return s;
}

StepList registers_zero(When when) {
  StepList s;
  for (std::uint8_t r = 0x01; r <= 0x07; ++r) s.load(r, 0x00, when);
  return s;
}

StepList keep_led() { return StepList().keep(latch::kOther1, latch::kLedBit).write(latch::kOther1); }

StepList dacs() { return StepList().write(0xE5).write(0xE6).write(0xE7); }

StepList kind2_block() { return StepList().raw(0xF6, 0x80, kExt).append(register_block(kExt)); }

StepList base() { return StepList().reset_shadows().groups().switches().append(dacs()).write(0xEF); }
StepList led_kept() { return base().append(keep_led()); }
StepList other1_unchanged() { return base().write(latch::kOther1); }
StepList registers_short() { return base().raw(0xF6, 0x80).load(0x01, 0).load(0x02, 0); }
StepList registers_full() { return led_kept().raw(0xF6, 0x80).append(register_block()); }
StepList registers_no_f6() { return base().append(registers_zero()).load(0x06, 0xFF); }
StepList registers_unconditional() {
  return base().raw(0xF6, 0x80).append(registers_zero()).load(0x06, 0xFF);
}
StepList registers_kind2() { return base().append(kind2_block()); }
StepList registers_kind2_led_kept() { return led_kept().append(kind2_block()); }

StepList reset_kind_first(bool other1_kept) {
  StepList s = StepList().reset_all(When::ResetKind).append(base());
  if (other1_kept)
    s.write(latch::kOther1);
  else
    s.load(latch::kOther1, 0);
  return s.raw(0xF6, 0x80).write(0x01).load(0x02, 0);
}

}  // namespace initio_preset

StepList disvcc_base() { return StepList().load(0xED, 0).load(0xEE, 0); }

StepList disvcc_dac_to_rest() {
  return StepList().keep(0xED, 0).keep(0xEE, 0).load(0xE7, 15).delay(DelayId::dly5m).write(0xED).write(0xEE);
}

StepList vcc_ramp(std::uint8_t ttl_mask, std::uint8_t switch_latch, std::uint8_t switch_mask,
                  std::uint16_t limit) {
  return StepList().set_bits(0xE3, ttl_mask).set_bits(switch_latch, switch_mask).ramp(51, limit);
}

}  // namespace port
