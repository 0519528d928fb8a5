#pragma once
// What a program's generic pin and voltage driver does: its initio sequence, the
// defio wait, the DAC offsets and limits, its disvcc and supply-ramp sequences; and the
// sequences and fragments more than one family builds its own from.

#include <cstdint>
#include <vector>

#include "port/latch_protocol.hpp"
#include "port/pin_steps.hpp"

namespace port {

struct VoltageProfile {
  std::uint8_t vop_offset = 6;
  std::uint8_t vhh_offset = 10;
  std::uint8_t vcc_offset = 15;
  // A sum above FFh is written as FFh; otherwise its low byte is.
  bool clamp_vop = false, clamp_vhh = false, clamp_vcc = false;
  std::uint16_t settle_ms = 0;  // wait after each DAC write
  friend bool operator==(const VoltageProfile&, const VoltageProfile&) = default;
};

// Every DAC sum above FFh written as FFh.
VoltageProfile clamped_voltages();

struct PinDriverProfile {
  std::vector<Step> initio;
  std::uint16_t defio_wait_ms = 0;
  VoltageProfile voltages;
  std::vector<Step> disvcc;
  std::vector<Step> disvcc_dac;  // empty: the program has none
  std::vector<Step> envcc_ramp;  // empty: the program has none
  friend bool operator==(const PinDriverProfile&, const PinDriverProfile&) = default;
};

// Presets of the initio variants and the fragments they are made of.
namespace initio_preset {
StepList base();
StepList led_kept();
StepList other1_unchanged();
StepList registers_short();
StepList registers_full();
StepList registers_no_f6();
StepList registers_unconditional();
StepList registers_kind2();
StepList registers_kind2_led_kept();
// RESET_ALL on the reset kinds, the base sequence, other1 written (kept) or cleared,
// F6h 80h and registers 01h, 02h.
StepList reset_kind_first(bool other1_kept);

// Registers 01h..07h at rest: 01h-05h 0, 06h FFh, 07h 0.
StepList register_block(When when = When::Always);
// Registers 01h..07h all 0.
StepList registers_zero(When when = When::Always);
// other1 down to its LED bit, written.
StepList keep_led();
// The DAC and other-enable latches that end the base sequence.
StepList dacs();
// F6h 80h and the register block, on the extended kind only.
StepList kind2_block();
}  // namespace initio_preset

StepList disvcc_base();
// VCC and VOP DAC to their rest (E7h 15), dly5m, then the VCC and VHH switches written
// with their shadows cleared.
StepList disvcc_dac_to_rest();
// The VCC switch bit with its TTL pin (E3h first), then the DAC ramp from 51 below `limit`.
StepList vcc_ramp(std::uint8_t ttl_mask, std::uint8_t switch_latch, std::uint8_t switch_mask,
                  std::uint16_t limit);

}  // namespace port
