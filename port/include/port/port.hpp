#pragma once
// The port layer of one program: its edition words, port state and shadows, delay set,
// pin lines, pin and voltage driver and operator checks, built from the program's port
// profile (its family sets it), and the profiles more than one family starts from.

#include <memory>
#include <string_view>

#include "platform/port_bus.hpp"
#include "port/delay_profile.hpp"
#include "port/delays.hpp"
#include "port/edition_block.hpp"
#include "port/latch_lines.hpp"
#include "port/latch_protocol.hpp"
#include "port/operator_checks.hpp"
#include "port/operator_profile.hpp"
#include "port/pin_driver.hpp"
#include "port/pin_driver_profile.hpp"

namespace port {

// Everything the port layer knows of one program.
struct PortProfile {
  EditionBlock words;  // stored edition block (layout 0 when it has none)
  KindTest ext_kind;
  DelayProfile delays;
  PinDriverProfile pins;
  OperatorProfile operator_checks;

  // The words the program starts with: the block with the delay set's stored factors.
  EditionBlock stored_words() const;
};

// Every part in its first form: no edition block, the flag-tested delay set with the
// count factors, the base initio and disvcc, the sampling button.
PortProfile plain_port();
// The plain form with the always-reading delay set and the key-filtered button.
PortProfile reference_port();
// The plain form calibrated again before every operation, with its initio and button.
PortProfile recalibrating_port(const StepList& initio, const ButtonProfile& button);
// A block of layout 2: the full register initio, every DAC sum clamped, factors stored
// as 1, the press-and-release button with the LED off, the extended kind never the
// earlier model, the adaptor register read on the extended kind.
PortProfile edition2_port(std::string_view Version, AttributeOrder order = AttributeOrder::F1First);
// A block of layout 1: the layout-2 form with the reset-kind initio, the earlier
// model's reads settled and the supply restored before the model test's closing initio.
PortProfile edition1_port(std::string_view Version, bool other1_kept);
// A block of a box-table layout (3 or 5): the kind-2 register initio, the waiting
// button, the adaptor register read on the extended kind.
PortProfile box_table_port(std::uint8_t layout, std::string_view Version);
// The LED kept through initio, every DAC sum clamped, the waiting button.
PortProfile waiting_mcu_port();

class Port {
 public:
  Port(const PortProfile& profile, platform::PortBus& bus);
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  EditionBlock edition;  // the words as they stand at run time
  PortState io;
  LatchLines lines;
  Delays delays;
  PinDriver pins;
  OperatorChecks checks;
};

}  // namespace port
