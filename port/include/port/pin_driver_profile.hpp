#pragma once
// What a deliverable's generic pin and voltage driver does: its initio sequence, the
// defio wait, the DAC offsets and limits, its disvcc and supply-ramp sequences.

#include <cstdint>
#include <optional>
#include <string_view>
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

struct PinDriverProfile {
  std::vector<Step> initio;
  std::uint16_t defio_wait_ms = 0;
  VoltageProfile voltages;
  std::vector<Step> disvcc;
  std::vector<Step> disvcc_dac;  // empty: the deliverable has none
  std::vector<Step> envcc_ramp;  // empty: the deliverable has none
};

// Presets of the initio variants.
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
}  // namespace initio_preset

StepList disvcc_base();

// The programmer kind with the extended latches as the deliverable tests it.
KindTest ext_kind_of(std::string_view deliverable);

std::optional<PinDriverProfile> pin_driver_profile(std::string_view deliverable);

}  // namespace port
