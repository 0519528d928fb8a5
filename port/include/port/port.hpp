#pragma once
// The port layer of one program: its edition words, port state and shadows, delay set,
// pin lines, pin and voltage driver and operator checks, built from the deliverable's name.

#include <memory>
#include <optional>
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

// Everything the port layer knows of one deliverable.
struct PortProfile {
  EditionBlock words;  // stored edition block (layout 0 when it has none)
  KindTest ext_kind;
  DelayProfile delays;
  PinDriverProfile pins;
  OperatorProfile operator_checks;
};

std::optional<PortProfile> port_profile(std::string_view deliverable);

class Port {
 public:
  Port(const PortProfile& profile, platform::PortBus& bus);
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  // The layer of a named deliverable; nothing for a name this layer does not know.
  static std::unique_ptr<Port> create(std::string_view deliverable, platform::PortBus& bus);

  EditionBlock edition;  // the words as they stand at run time
  PortState io;
  LatchLines lines;
  Delays delays;
  PinDriver pins;
  OperatorChecks checks;
};

}  // namespace port
