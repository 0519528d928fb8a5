#include "port/port.hpp"

namespace port {

std::optional<PortProfile> port_profile(std::string_view deliverable) {
  auto words = stored_words(deliverable);
  auto delays = delay_profile(deliverable);
  auto pins = pin_driver_profile(deliverable);
  auto checks = operator_profile(deliverable);
  if (!words || !delays || !pins || !checks) return std::nullopt;
  return PortProfile{*words, ext_kind_of(deliverable), *delays, std::move(*pins), *checks};
}

Port::Port(const PortProfile& profile, platform::PortBus& bus)
    : edition(profile.words),
      io(bus, edition, profile.ext_kind),
      lines(io),
      delays(bus.clock(), edition.tick, profile.delays),
      pins(io, delays, profile.pins),
      checks(pins, profile.operator_checks) {}

std::unique_ptr<Port> Port::create(std::string_view deliverable, platform::PortBus& bus) {
  auto profile = port_profile(deliverable);
  if (!profile) return nullptr;
  return std::make_unique<Port>(*profile, bus);
}

}  // namespace port
